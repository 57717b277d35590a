#include "features/downloads/web_files_start.hpp"

#include "engine/log/log.hpp"
#include "features/downloads/feature_data.hpp"
#include "features/services/web_host.hpp"

namespace Mirrowen::Features {

void StartWebFiles(const std::string& webHost) {
    if (!webHost.empty())
        SetWebHostAddress(webHost);
    Engine::LogInfo("web files come from {}", WebHostAddress());
    const Engine::Ref<FeatureDataProvider> provider = FeatureDataProvider::Instance();
    if (!provider)
        return;
    if (const Engine::Ref<ScriptableFileClient> client = provider->ClientForThisBuild())
        client->InitializeAsync(false, {}); // runs on by itself; its failures are its own log lines
}

} // namespace Mirrowen::Features
