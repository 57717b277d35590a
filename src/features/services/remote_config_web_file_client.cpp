/*
 * Delays a web file client's creation until its remote address is ready or the time limit has
 * passed, then hands over to the base class.
 */
#include "features/services/remote_config_web_file_client.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Features {

namespace {
constexpr double AddressWait = 5; // seconds of the wall clock
}

Engine::Task<void> ScriptableRemoteConfigWebFileClient::CheckCreatedClient() {
    if (IsClientCreated())
        co_return;
    const double until = Engine::Now().realTime + AddressWait;
    // Checks once a frame. With no asset assigned it waits out the full limit, then passes an
    // empty address.
    while (!(_firebaseCdnRemoteConfig && _firebaseCdnRemoteConfig->IsReady()) && Engine::Now().realTime < until)
        co_await Engine::NextFrame();
    OverrideConfigFileUrl(_firebaseCdnRemoteConfig ? _firebaseCdnRemoteConfig->GetURL() : std::string());
    co_await ScriptableWebFileClient::CheckCreatedClient();
}

MW_COMPONENT(ScriptableRemoteConfigWebFileClient, ScriptableWebFileClient, _firebaseCdnRemoteConfig);

} // namespace Mirrowen::Features
