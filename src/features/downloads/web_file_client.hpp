// The release file client: reads the host's file configuration, downloads a key's file when the cached copy is
// missing or of another version, keeps it in its disk cache and answers the local path. With no network it plays on
// what the cache holds.
//
// Only http and https are fetched, the configuration's base address included; a key that would leave its folder is
// not looked up. Every request has connect, stall and total time-outs, so a silent or dripping host ends as a failed
// request, and no download may be longer than MaxDownloadBytes. A download takes the place of the cached copy only
// once it is whole and reads (GetFileParameters::Check); until then, and when it fails, the copy cached before stays
// in use.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/downloads/file_cache_service.hpp"
#include "features/downloads/file_client.hpp"

namespace Mirrowen::Features {

class WebFileClient final : public IFileClient, public std::enable_shared_from_this<WebFileClient> {
public:
    static constexpr int MaxDownloads = 4;
    // The longest file a download may bring, the configuration included; a longer one fails as it arrives.
    static constexpr std::size_t MaxDownloadBytes = std::size_t{32} << 20;

    // Throws std::invalid_argument ("configFileUrl" or "cacheDirectory") when either is empty. Clients over one
    // folder share its cache service.
    static std::shared_ptr<WebFileClient> Create(std::string configFileUrl,
                                                 const std::filesystem::path& cacheDirectory);
    ~WebFileClient() override;

    InitializationState InitState() const override { return initState_; }
    Engine::Task<void> InitializeAsync(bool force, Engine::CancellationToken cancel) override;
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters parameters,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                   Engine::CancellationToken cancel) override;
    Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken cancel) override;
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<void> DeleteCache() override;

    // How long a request may wait for a connection, and for the next byte, before it ends as a failure.
    struct Timeouts {
        std::chrono::milliseconds connect{4000};
        std::chrono::milliseconds stall{8000};
        std::chrono::milliseconds total{30000};
    };
    void SetTimeouts(Timeouts timeouts) { timeouts_ = timeouts; }

    FileCacheService& Cache() { return *cacheService_; }
    const std::string& ConfigFileUrl() const { return configFileUrl_; }
    // The configuration's base address; empty before one was read, or when it was not http or https.
    const std::string& BasePath() const { return basePath_; }

    // The address of a key below a base: "/" and the key with every character that may not stand in a path as
    // "%" and two lower-case hexadecimal digits per byte ("/" stays).
    static std::string KeyAddress(const std::string& base, const std::string& key);
    // The configuration's "BaseUrl" as an address: absolute http or https as it stands, or a path taken from the
    // configuration's own address ("files" beside it, "/files" on its host). Nothing for another scheme.
    static std::optional<std::string> ResolveBaseUrl(const std::string& configFileUrl, std::string base);

private:
    struct State;
    WebFileClient(std::string configFileUrl, const std::filesystem::path& cacheDirectory);
    void SetInitState(InitializationState state);
    Engine::Task<void> UpdateExistingObjectsAsync();
    static Engine::Task<void> Initialize(std::shared_ptr<WebFileClient> self, bool force);
    static Engine::Task<std::optional<std::string>>
    GetFile(std::shared_ptr<WebFileClient> self, GetFileParameters parameters, Engine::CancellationToken cancel);
    static Engine::Task<bool> Process(std::shared_ptr<WebFileClient> self, std::string key,
                                      PreprocessDelegate preprocess, Engine::CancellationToken cancel);
    static Engine::Task<FileState> State(std::shared_ptr<WebFileClient> self, std::string key,
                                         Engine::CancellationToken cancel);
    static Engine::Task<std::vector<std::string>> List(std::shared_ptr<WebFileClient> self, std::string directory,
                                                       Engine::CancellationToken cancel);
    static Engine::Task<void> Update(std::shared_ptr<WebFileClient> self);
    static Engine::Task<void> WaitForUpdate(Engine::Task<void> update);

    std::string basePath_;
    std::string configFileUrl_;
    std::shared_ptr<FileCacheService> cacheService_;
    std::optional<std::map<std::string, std::string>> existingObjects_;
    std::vector<std::string> order_; // the configuration's keys in its order, for listing
    std::set<std::string> downloading_;
    std::optional<Engine::Task<void>> updateExistingTask_;
    InitializationState initState_ = InitializationState::NotInitialized;
    Timeouts timeouts_;
};

// Puts a processed file in the place of the original; a rename over it, so the key never has no file.
void ReplaceWithProcessed(const std::string& storedPath, const std::string& processedPath);

} // namespace Mirrowen::Features
