// A web file client whose configuration address is a remote value: before it makes its connection it waits up to
// five seconds for the value, then takes it (an empty one keeps the address the content gives).
#pragma once

#include "features/downloads/scriptable_web_file_client.hpp"
#include "features/services/remote_config.hpp"

namespace Mirrowen::Features {

class ScriptableRemoteConfigWebFileClient : public ScriptableWebFileClient {
public:
    Engine::Ref<FirebaseCDNRemoteConfig> _firebaseCdnRemoteConfig;

protected:
    Engine::Task<void> CheckCreatedClient() override;
};

} // namespace Mirrowen::Features
