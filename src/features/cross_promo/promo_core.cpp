/*
 * Picks the configuration's file key for the platform, reads that file when the component starts
 * and passes its groups to the handlers under their keys. The load is repeated only while the
 * internet is unreachable; another outcome ends it. Subscribing and loading reach a key's state
 * through the same lookup, so either may come first.
 */
#include "features/cross_promo/promo_core.hpp"

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

void CrossPromoCoreBehaviour::StateData::SendEvents() {
    if (CurrentValue == _oldGroup)
        return;
    // Marked before the handlers run, and even when there are none: SubscribeGroupChange gives a
    // later subscriber CurrentValue. Pointers are compared, so a reloaded configuration is sent
    // again even with equal contents.
    _oldGroup = CurrentValue;
    if (Callbacks.HasHandlers())
        Callbacks.Raise(CurrentValue);
}

std::string CrossPromoCoreBehaviour::GetConfigurationKey() const {
    std::string format = FallbackConfigurationKey;
    if (Engine::App::Platform() == Engine::PlatformKind::Android)
        format = AndroidConfigurationKey;
    else if (Engine::App::Platform() == Engine::PlatformKind::IPhone)
        format = IosConfigurationKey;
    // With the default Android format, the id "org.a.b" gives "Android/org.a.b.json". Only the
    // first "{0}" is replaced; a format without it is used unchanged.
    if (const auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, Engine::App::Identifier());
    return format;
}

void CrossPromoCoreBehaviour::WhenStarted() {
    UpdateConfig(Engine::CancellationToken::WhenDestroyed(*this));
}

Engine::Task<> CrossPromoCoreBehaviour::UpdateConfig(Engine::CancellationToken cancel) {
    for (;;) {
        bool unreachable = false;
        try {
            co_await UpdateConfigAsync(GetConfigurationKey(), cancel);
        } catch (const InternetNotReachableException&) {
            // Only noted here, since C++ allows no co_await inside a catch handler.
            unreachable = true;
        } catch (const Engine::TaskCancelled&) {
            co_return;
        } catch (const std::exception& e) {
            Engine::LogError("Cross promotion: the configuration was not read: {}", e.what());
            co_return;
        }
        if (!unreachable)
            co_return;
        Engine::LogWarning("Internet not reachable!");
        co_await Engine::Seconds(2.f);
        // The component may be destroyed during the wait, so this comes before the next round uses
        // its members.
        if (cancel.IsCancelled())
            co_return;
    }
}

Engine::Task<ConfigurationPtr> CrossPromoCoreBehaviour::UpdateConfigAsync(std::string configurationKey,
                                                                          Engine::CancellationToken cancel) {
    if (!_fileClientCore)
        throw std::invalid_argument("_fileClientCore");
    std::optional<std::string> text =
        co_await Detail::ReadKeyText(_fileClientCore->FileClient(), configurationKey, cancel, false);
    // No file is what an offline first start gets, and only said; a file that does not read is an error.
    if (!text) {
        Engine::LogWarning("Failed to get cross promo config {}", configurationKey);
        co_return nullptr;
    }
    std::optional<CrossPromoConfiguration> parsed = CrossPromoConfiguration::FromJson(*text);
    if (!parsed) {
        Engine::LogError("Failed to get cross promo config {}", configurationKey);
        co_return nullptr;
    }
    auto configuration = std::make_shared<const CrossPromoConfiguration>(std::move(*parsed));
    UpdateGroups(configuration);
    co_return configuration;
}

void CrossPromoCoreBehaviour::UpdateGroups(ConfigurationPtr configuration) {
    configuration_ = configuration;
    for (const GamesGroup& group : configuration->Groups) {
        // A group without a key reaches nobody; the groups after it still do.
        if (group.GroupKey.empty())
            continue;
        StateData& state = GetStateData(group.GroupKey);
        // Points at one group but shares ownership of the whole configuration, so a view holding
        // the group keeps it valid after a newer load.
        state.CurrentValue = GroupPtr(configuration, &group);
        state.SendEvents();
    }
    if (ConfigurationChanged.HasHandlers())
        ConfigurationChanged.Raise(configuration);
}

CrossPromoCoreBehaviour::StateData& CrossPromoCoreBehaviour::GetStateData(const std::string& key) {
    // An unknown key gets an empty state, which lets a view subscribe before the load. References
    // into a std::map stay valid when a handler adds other keys.
    return _bannerListeners[key];
}

MW_COMPONENT(CrossPromoCoreBehaviour, Core::MWBehaviour, _fileClientCore, FallbackConfigurationKey,
             AndroidConfigurationKey, AmazonConfigurationKey, IosConfigurationKey, HuaweiConfigurationKey);

} // namespace Mirrowen::Features
