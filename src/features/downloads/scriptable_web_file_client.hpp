// The web file client as a data asset: content names the configuration address and the cache folder, and the
// client is made at the first operation, with its cache in the game's data folder.
//
//   # content/features/release_files.yaml
//   ScriptableWebFileClient: {_configFileUrl: FileConfig.json, _cacheSubfolder: WebFileClient}
//
// An address without a scheme is taken below the family's web host (WebHostAddress()). Two assets that name one
// cache folder share its cache service, so they never write over each other's index.
#pragma once

#include <memory>
#include <string>

#include "features/downloads/web_file_client.hpp"

namespace Mirrowen::Features {

class ScriptableWebFileClient : public ScriptableFileClient {
public:
    std::string _configFileUrl;
    std::string _cacheSubfolder = "WebFileClient";

    Engine::Task<void> InitializeAsync(bool force, Engine::CancellationToken cancel) override;
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters parameters,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                   Engine::CancellationToken cancel) override;
    Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken cancel) override;
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<void> DeleteCache() override;

    // The configuration address as the client will use it: absolute, or below the web host.
    std::string ResolvedConfigUrl() const;
    // The client, once an operation made it.
    std::shared_ptr<WebFileClient> Client() const { return _webClient; }

protected:
    // Makes the client when there is none; a derived asset that learns the address at run time sets it first.
    virtual Engine::Task<void> CheckCreatedClient();
    // An empty address is refused with a warning and the old one stays.
    void OverrideConfigFileUrl(const std::string& configFileUrl);
    bool IsClientCreated() const { return _webClient != nullptr; }

private:
    void MakeClient();
    void Relay(InitializationState state);
    std::shared_ptr<WebFileClient> _webClient;
};

} // namespace Mirrowen::Features
