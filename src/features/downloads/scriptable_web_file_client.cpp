/*
 * Lets a data asset act as a file client by making a WebFileClient on demand and passing each
 * operation on to it. Every operation awaits CheckCreatedClient first, which makes the client or
 * throws when the settings do not allow one. The address and the folder are read at that moment
 * only, so later changes to the fields do not reach a client that exists. Relay passes the inner
 * client's state changes on through the asset.
 */
#include "features/downloads/scriptable_web_file_client.hpp"

#include <filesystem>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "features/services/web_host.hpp"

namespace Mirrowen::Features {

namespace fs = std::filesystem;

// An empty address comes back as it is, which MakeClient relies on having refused before. Leading
// slashes are dropped, so "FileConfig.json" and "/FileConfig.json" give the same address below the
// host.
std::string ScriptableWebFileClient::ResolvedConfigUrl() const {
    if (_configFileUrl.empty() || _configFileUrl.find("://") != std::string::npos)
        return _configFileUrl;
    std::string path = _configFileUrl;
    while (path.starts_with('/'))
        path.erase(0, 1);
    return WebHostAddress() + "/" + path;
}

void ScriptableWebFileClient::OverrideConfigFileUrl(const std::string& configFileUrl) {
    if (configFileUrl.empty()) {
        Engine::LogWarning("Will not set config url to empty value. Using default!");
        return;
    }
    // Has an effect only before the client is made, since MakeClient does nothing once there is
    // one.
    _configFileUrl = configFileUrl;
}

void ScriptableWebFileClient::Relay(InitializationState state) {
    SetInitState(state);
    SendInitStateChanged(state);
}

void ScriptableWebFileClient::MakeClient() {
    if (_webClient)
        return;
    if (_configFileUrl.empty())
        throw std::invalid_argument("configFileUrl");
    const std::string folder = _cacheSubfolder.empty() ? std::string("WebFileClient") : _cacheSubfolder;
    // The folder has to pass the same test as a key: "../x" would climb out, and an absolute path
    // on the right of the join would replace the data folder altogether.
    if (!IsSafeKey(folder))
        throw std::invalid_argument("the cache folder \"" + folder + "\" leaves the data folder");
    const fs::path cache = Engine::Folders::Persistent() / folder;
    fs::create_directories(cache);
    _webClient = WebFileClient::Create(ResolvedConfigUrl(), cache);
    // Reached once for each asset, thanks to the test at the top; a second subscription would
    // relay every change twice.
    _webClient->InitStateChanged.Add<&ScriptableWebFileClient::Relay>(this);
}

Engine::Task<void> ScriptableWebFileClient::CheckCreatedClient() {
    MakeClient();
    co_return;
}

Engine::Task<void> ScriptableWebFileClient::InitializeAsync(bool force, Engine::CancellationToken cancel) {
    co_await CheckCreatedClient();
    co_await _webClient->InitializeAsync(force, cancel);
}

Engine::Task<std::optional<std::string>> ScriptableWebFileClient::GetFileAsync(GetFileParameters parameters,
                                                                               Engine::CancellationToken cancel) {
    co_await CheckCreatedClient();
    co_return co_await _webClient->GetFileAsync(std::move(parameters), cancel);
}

Engine::Task<bool> ScriptableWebFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                        Engine::CancellationToken cancel) {
    co_await CheckCreatedClient();
    co_return co_await _webClient->ProcessFile(std::move(key), std::move(preprocess), cancel);
}

Engine::Task<FileState> ScriptableWebFileClient::GetFileState(std::string key, Engine::CancellationToken cancel) {
    co_await CheckCreatedClient();
    co_return co_await _webClient->GetFileState(std::move(key), cancel);
}

Engine::Task<std::vector<std::string>> ScriptableWebFileClient::ListFilesAsync(std::string directory,
                                                                               Engine::CancellationToken cancel) {
    co_await CheckCreatedClient();
    co_return co_await _webClient->ListFilesAsync(std::move(directory), cancel);
}

Engine::Task<void> ScriptableWebFileClient::DeleteCache() {
    co_await CheckCreatedClient();
    co_await _webClient->DeleteCache();
}

// Content sets these two fields by name, so renaming one means changing the content too.
MW_COMPONENT(ScriptableWebFileClient, ScriptableFileClient, _configFileUrl, _cacheSubfolder);

} // namespace Mirrowen::Features
