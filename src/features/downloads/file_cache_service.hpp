// The disk cache of one web file client: one file per key under a random name, and an index of each key's file and
// the version it was downloaded as, saved at most once a second.
//
//   <folder>/CacheFilesV2/CacheFile.json                          the index
//   <folder>/CacheFilesV2/0f8fad5b-d9cb-469f-a165-70867728950e   a cached file, the bytes as downloaded
//
// One key is held by one operation at a time (GetHandleAsync); different keys go on in parallel. A file is written
// under a temporary name and joins the index, in the place of the key's older file, only once it is whole and reads;
// the index is written the same way. So a crash, a host that stops half way or one that sends garbage never leaves a
// torn file that reads as current, and never costs the copy that was there before. The service is made and used on the
// main thread; its file work runs on workers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/files.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Features {

class FileCacheService {
public:
    struct CacheEntry {
        std::string Key;
        std::string Hash;                    // the version tag the client stored it as
        std::vector<std::uint8_t> FileBytes; // 16 bytes: the identifier that names the file
        std::string FileName() const;        // the identifier's usual text form
    };
    struct CacheFile {
        std::vector<CacheEntry> Entries;
    };

    // Holds a key until disposed (or destroyed).
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& o) noexcept : key_(std::move(o.key_)), free_(std::exchange(o.free_, nullptr)) {}
        Handle& operator=(Handle&& o) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Dispose(); }
        const std::string& Key() const { return key_; }
        void Dispose(); // a second call does nothing

    private:
        friend class FileCacheService;
        Handle(std::string key, std::function<void(const std::string&)> free)
            : key_(std::move(key)), free_(std::move(free)) {}
        std::string key_;
        std::function<void(const std::string&)> free_;
    };

    // Writes a downloaded file into the open stream (on any thread) and ends when it is whole.
    using WriteData = std::function<Engine::Task<void>(std::shared_ptr<Engine::FileStream> stream)>;

    // The cache lies in folder/CacheFilesV2; an index left there by an earlier run is read on a worker.
    explicit FileCacheService(const std::filesystem::path& folder);
    // Ends the save loop and writes a pending change of the index.
    ~FileCacheService();
    FileCacheService(const FileCacheService&) = delete;
    FileCacheService& operator=(const FileCacheService&) = delete;

    // The one service over a folder while anybody holds it (main thread).
    static std::shared_ptr<FileCacheService> ForFolder(const std::filesystem::path& folder);

    const std::filesystem::path& CacheDirectory() const { return cacheDirectory_; }
    const std::filesystem::path& CacheFilePath() const { return cacheFilePath_; }

    // Waits for the index, then for the key to be free.
    Engine::Task<Handle> GetHandleAsync(std::string key, Engine::CancellationToken cancel);
    // The stored file's path and its version, or nothing when there is no entry or its file is gone.
    std::pair<std::optional<std::string>, std::optional<std::string>> GetFileInfo(const Handle& handle) const;
    // Replaces the key's file with what writeData writes, stored as this version, once it is whole and `check` (run
    // on a worker, when given) finds nothing wrong with it. When writeData fails or the check refuses the file, the
    // key keeps the file and version it had, and the task fails with the error (a DownloadRefused for the check).
    Engine::Task<void> AddFileAsync(const Handle& handle, WriteData writeData, std::string hash,
                                    std::function<std::string(const std::string& path)> check = {});
    void RemoveFile(const Handle& handle);
    Engine::Task<std::vector<std::string>> GetLocalKeys(std::function<bool(const std::string&)> isValid,
                                                        Engine::CancellationToken cancel);
    // Deletes the file of every entry (files no entry names stay) and writes the empty index at once.
    Engine::Task<void> DeleteAllCachedFiles();

    // Writes the index now when it changed (the loop does this once a second); false when the write failed, which
    // leaves the change pending.
    bool SaveNow();
    bool RequiresSave() const;

private:
    struct Shared;
    static Engine::Task<void> AutoSave(std::shared_ptr<Shared> shared);
    static Engine::Task<void> ReadCacheFileAsync(std::shared_ptr<Shared> shared);
    Engine::Task<void> WaitReadCacheFileAsync(Engine::CancellationToken cancel);

    std::filesystem::path cacheDirectory_;
    std::filesystem::path cacheFilePath_;
    std::shared_ptr<Shared> shared_;
    Engine::Task<void> readCacheFileTask_;
    bool reading_ = false;
};

// A downloaded file that does not read as what it should be.
class DownloadRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves an index, as the service writes it, to a temporary file beside it and renames it over the old one.
void WriteCacheIndex(const std::filesystem::path& path, const FileCacheService::CacheFile& index);

} // namespace Mirrowen::Features
