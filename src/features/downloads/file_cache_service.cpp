/*
 * Stores downloaded files under generated names and keeps a JSON index from each key to its file
 * name and hash. The state lives in Shared, which tasks and worker jobs hold on their own, so they
 * can outlast the service. A caller first gets a Handle, which waits for the index to be read and
 * reserves the key, and passes it to the calls that look up, add or remove that key's file.
 * Changes raise requiresSave; AutoSave writes the index about once a second, while SaveNow,
 * DeleteAllCachedFiles and the destructor write it directly.
 */
#include "features/downloads/file_cache_service.hpp"

#include <atomic>
#include <fstream>
#include <set>
#include <utility>

#include "engine/device/uuid.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/json.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

namespace fs = std::filesystem;

namespace {

// The stored bytes run in the order of the identifier's fields: the first three groups of the text read backwards.
std::array<std::uint8_t, 16> SwapGroups(std::array<std::uint8_t, 16> b) {
    // The swaps undo themselves, so one function serves both ways: 00 11 22 33 becomes 33 22 11
    // 00, and a second pass restores it. Bytes 8 to 15 stay put.
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
    std::swap(b[4], b[5]);
    std::swap(b[6], b[7]);
    return b;
}

std::vector<std::uint8_t> NewFileBytes() {
    const std::array<std::uint8_t, 16> b = SwapGroups(Engine::Uuid::New().bytes);
    return {b.begin(), b.end()};
}

// A file that is already gone is no error to fs::remove, so it passes without a log line.
void DeleteQuietly(const fs::path& path, const std::string& key) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec)
        Engine::LogError("cache: cannot delete the file of {} ({}): {}", key, path.string(), ec.message());
}

// Weak pointers, so the map does not keep a service alive; the entry of one that is gone stays
// until its folder is asked for again.
std::map<std::string, std::weak_ptr<FileCacheService>>& Services() {
    static std::map<std::string, std::weak_ptr<FileCacheService>> services;
    return services;
}

} // namespace

// Apart from the service so that AutoSave, the first read and a running AddFileAsync can go on
// with it after the service is destroyed.
struct FileCacheService::Shared {
    fs::path directory, indexPath;
    mutable std::mutex mutex; // guards entries
    std::map<std::string, CacheEntry> entries;
    std::set<std::string> held; // main thread only
    std::atomic<bool> requiresSave{false};
    std::atomic<bool> stopped{false};
    std::mutex saving; // one index write at a time

    // Takes the entries read at the start, unless a key is there already.
    void Adopt(std::vector<CacheEntry>& read) {
        std::lock_guard lock(mutex);
        for (CacheEntry& entry : read) {
            // Copied out first, because the entry holding the key is moved from in the next line.
            const std::string key = entry.Key;
            entries.try_emplace(key, std::move(entry));
        }
    }

    // Writes the index when the folder is still there; false when it could not, leaving the change pending.
    bool Save() {
        // The order is saving, then mutex; no code takes saving while it holds mutex, which rules
        // out a deadlock. The mutex covers the copying of the entries and not the disk write, so
        // lookups do not wait for the disk.
        std::lock_guard writing(saving);
        std::error_code ec;
        // With the folder gone the entries would name files that no longer exist, so they are
        // dropped. The folder is not made again here; AddFileAsync does that at the next download.
        if (!fs::is_directory(directory, ec)) {
            std::lock_guard lock(mutex);
            entries.clear();
            Engine::LogInfo("Cache directory was deleted, cleaning entries!!");
            return false;
        }
        requiresSave = false; // a change made during the write is saved by the next pass
        CacheFile index;
        {
            std::lock_guard lock(mutex);
            for (const auto& [key, entry] : entries)
                index.Entries.push_back(entry);
        }
        try {
            WriteCacheIndex(indexPath, index);
            return true;
        } catch (const std::exception& e) {
            requiresSave = true;
            Engine::LogError("cache: cannot write the index {}: {}", indexPath.string(), e.what());
            return false;
        }
    }
};

std::string FileCacheService::CacheEntry::FileName() const {
    // An empty name marks an entry that cannot be used. ReadIndex skips it, since joining an empty
    // name to the folder would give the folder itself.
    if (FileBytes.size() != 16)
        return {};
    Engine::Uuid id;
    std::copy(FileBytes.begin(), FileBytes.end(), id.bytes.begin());
    id.bytes = SwapGroups(id.bytes);
    return id.ToString();
}

FileCacheService::Handle& FileCacheService::Handle::operator=(Handle&& o) noexcept {
    if (this != &o) {
        // The key held so far is released before the new one is taken over, or it would stay
        // reserved. Emptying o.free_ keeps the source from releasing the key a second time.
        Dispose();
        key_ = std::move(o.key_);
        free_ = std::exchange(o.free_, nullptr);
    }
    return *this;
}

void FileCacheService::Handle::Dispose() {
    // free_ is emptied before the call, so a second Dispose does nothing.
    if (auto free = std::exchange(free_, nullptr))
        free(key_);
}

// Writes beside the index and then renames, so a run that ends in the middle leaves the former
// index whole. Failures are thrown as IoError, which Save turns into a change still pending.
void WriteCacheIndex(const fs::path& path, const FileCacheService::CacheFile& index) {
    const std::string json = Engine::ToJson(index);
    fs::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
        // Flushed before the test, because a full disk may show only when the buffer is written
        // out. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out)
            throw Engine::IoError("cannot write " + part.string());
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        throw Engine::IoError("cannot put " + path.string() + " in place: " + ec.message());
    }
}

std::shared_ptr<FileCacheService> FileCacheService::ForFolder(const fs::path& folder) {
    // Made absolute and canonical, so that "cache" and "./cache" find the same service. Two
    // services on one folder would overwrite each other's index.
    const std::string name = fs::weakly_canonical(fs::absolute(folder)).string();
    auto& services = Services();
    // For a new folder the lookup adds an empty weak pointer, whose lock gives null, the same as
    // for a service that is gone.
    if (std::shared_ptr<FileCacheService> held = services[name].lock())
        return held;
    auto made = std::make_shared<FileCacheService>(folder);
    services[name] = made;
    return made;
}

namespace {

// Reads an index left by an earlier run, keeping the entries whose files are there and not empty.
std::vector<FileCacheService::CacheEntry> ReadIndex(const fs::path& indexPath, const fs::path& directory) {
    std::vector<FileCacheService::CacheEntry> kept;
    std::error_code ec;
    if (!fs::exists(indexPath, ec))
        return kept;
    // A folder in the index's place, or an index that does not read, is kept aside: its files are downloaded again.
    const auto keepAside = [&](const std::string& why) {
        // One index is kept aside at a time: an older ".bad" is removed to make room for the
        // rename. Both calls report through ec, so a failure here does not throw.
        fs::path aside = indexPath;
        aside += ".bad";
        fs::remove_all(aside, ec);
        fs::rename(indexPath, aside, ec);
        Engine::LogError("cache: the index {} {}: it is kept as {}", indexPath.string(), why, aside.string());
    };
    if (fs::is_directory(indexPath, ec)) {
        keepAside("is a folder");
        return kept;
    }
    try {
        std::ifstream in(indexPath, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof())
            throw Engine::IoError("cannot read " + indexPath.string());
        FileCacheService::CacheFile index;
        try {
            Engine::FromJson(text, index);
        } catch (const std::exception& e) {
            keepAside(std::string("does not read (") + e.what() + ")");
            return kept;
        }
        std::set<std::string> seen;
        for (FileCacheService::CacheEntry& entry : index.Entries) {
            // Caught for each entry, so that one bad entry does not cost the rest of the index.
            try {
                const std::string name = entry.FileName();
                if (name.empty())
                    continue;
                const fs::path file = directory / name;
                if (!fs::is_regular_file(file))
                    continue;
                // An empty file holds nothing to serve; it is deleted and its key counts as not
                // cached.
                if (fs::file_size(file) == 0) {
                    fs::remove(file);
                    continue;
                }
                // Of two entries with the same key the first is kept.
                if (seen.insert(entry.Key).second)
                    kept.push_back(std::move(entry));
            } catch (const std::exception& e) {
                Engine::LogError("cache: an index entry of {} cannot be used: {}", entry.Key, e.what());
            }
        }
    } catch (const std::exception& e) {
        Engine::LogError("Exception while reading cache file:{}", e.what());
    }
    return kept;
}

} // namespace

FileCacheService::FileCacheService(const fs::path& folder)
    : cacheDirectory_(folder / "CacheFilesV2"),
      cacheFilePath_(cacheDirectory_ / "CacheFile.json"),
      shared_(std::make_shared<Shared>()) {
    shared_->directory = cacheDirectory_;
    shared_->indexPath = cacheFilePath_;
    std::error_code ec;
    // Asked before the folder is made: a new folder has no index to read, so reading_ stays false
    // and callers do not wait.
    const bool existed = fs::is_directory(cacheDirectory_, ec);
    if (!existed) {
        fs::create_directories(cacheDirectory_, ec);
        if (ec)
            Engine::LogError("cache: cannot make {}: {}", cacheDirectory_.string(), ec.message());
    }
    AutoSave(shared_);
    if (existed) {
        reading_ = true;
        readCacheFileTask_ = ReadCacheFileAsync(shared_);
    }
}

FileCacheService::~FileCacheService() {
    // Ends the AutoSave loop at its next turn. A change not yet written would be lost with it,
    // hence the save here.
    shared_->stopped = true;
    if (shared_->requiresSave)
        shared_->Save();
}

Engine::Task<void> FileCacheService::ReadCacheFileAsync(std::shared_ptr<Shared> shared) {
    // Shared with the worker, which fills it; the entries are adopted after the wait, so the map
    // is not touched while the disk is read.
    auto read = std::make_shared<std::vector<CacheEntry>>();
    // Made apart from the wait: gcc 12 destroys a closure made inside an awaiting expression once too often.
    Engine::Task<void> job =
        Engine::RunOnWorker([shared, read] { *read = ReadIndex(shared->indexPath, shared->directory); });
    co_await job;
    shared->Adopt(*read);
}

Engine::Task<void> FileCacheService::AutoSave(std::shared_ptr<Shared> shared) {
    std::weak_ptr<Shared> weak = shared;
    shared.reset(); // the loop does not keep the service's state alive
    for (;;) {
        co_await Engine::RealSeconds{1.0f};
        std::shared_ptr<Shared> alive = weak.lock();
        // alive is a strong reference for the length of one pass, so the state cannot go away
        // while the worker writes the index.
        if (!alive || alive->stopped)
            co_return;
        if (alive->requiresSave) {
            Engine::Task<void> job = Engine::RunOnWorker([alive] { alive->Save(); });
            co_await job;
        }
    }
}

Engine::Task<void> FileCacheService::WaitReadCacheFileAsync(Engine::CancellationToken cancel) {
    // reading_ is tested first because the task is set only when there was a folder to read.
    while (reading_ && !readCacheFileTask_.IsDone()) {
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        co_await Engine::NextFrame();
    }
}

Engine::Task<FileCacheService::Handle> FileCacheService::GetHandleAsync(std::string key,
                                                                        Engine::CancellationToken cancel) {
    co_await WaitReadCacheFileAsync(cancel);
    for (;;) {
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
        // The insert both tests and takes the key, with no wait in between, so two callers cannot
        // get it together. Those who lose try again each frame; there is no queue, so the order of
        // asking gives no claim.
        if (shared_->held.insert(key).second) {
            // Weak, so a handle may outlive the service; releasing it then does nothing.
            std::weak_ptr<Shared> weak = shared_;
            co_return Handle(key, [weak](const std::string& k) {
                if (std::shared_ptr<Shared> shared = weak.lock())
                    shared->held.erase(k);
            });
        }
        co_await Engine::NextFrame();
    }
}

std::pair<std::optional<std::string>, std::optional<std::string>>
FileCacheService::GetFileInfo(const Handle& handle) const {
    // Both values are empty when the key is unknown or its file has vanished from the disk, so a
    // stale entry looks like a missing one.
    std::lock_guard lock(shared_->mutex);
    const auto it = shared_->entries.find(handle.Key());
    if (it == shared_->entries.end())
        return {};
    const fs::path file = cacheDirectory_ / it->second.FileName();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {};
    return {file.string(), it->second.Hash};
}

Engine::Task<void> FileCacheService::AddFileAsync(const Handle& handle, WriteData writeData, std::string hash,
                                                  std::function<std::string(const std::string& path)> check) {
    const std::string key = handle.Key();
    std::shared_ptr<Shared> shared = shared_; // the service may go while the writer runs
    // A fresh name for each download, so the older file of the key stays whole until the new entry
    // has replaced it.
    CacheEntry entry{key, std::move(hash), NewFileBytes()};
    const fs::path file = shared->directory / entry.FileName();
    fs::path part = file;
    part += ".part";
    std::exception_ptr failure;
    try {
        fs::create_directories(shared->directory);
        auto stream = std::make_shared<Engine::FileStream>(part, Engine::FileMode::Create);
        co_await writeData(stream);
        if (stream->Length() == 0)
            Engine::LogError("Downloaded {} but stream size is 0!", key);
        // Gives up the stream before the check reads the file and the rename moves it; a writer
        // that kept its own pointer would hold the file open.
        stream.reset();
        if (check) {
            Engine::Task<std::string> checking =
                Engine::RunOnWorker([check, path = part.string()] { return check(path); });
            // An empty answer accepts the file. Other text is the reason for refusal, and the
            // throw goes through the same clean-up as a failed write.
            if (const std::string why = co_await checking; !why.empty())
                throw DownloadRefused("the download of " + key + " does not read: " + why);
        }
        fs::rename(part, file);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The key keeps what it had: the older file was not touched.
        std::error_code ec;
        fs::remove(part, ec);
        fs::remove(file, ec);
        std::rethrow_exception(failure);
    }
    // The entry is exchanged under the lock and the old file deleted after it, so the map does not
    // name a deleted file. If the run ends before the next save, the index on disk still names the
    // old file, and ReadIndex leaves that entry out.
    std::optional<CacheEntry> old;
    {
        std::lock_guard lock(shared->mutex);
        if (auto it = shared->entries.find(key); it != shared->entries.end())
            old = std::move(it->second);
        shared->entries.insert_or_assign(key, std::move(entry));
    }
    shared->requiresSave = true;
    if (old)
        DeleteQuietly(shared->directory / old->FileName(), key);
}

// The lock covers the map alone; the file is deleted after it is released. A key without an entry
// changes nothing and asks for no save.
void FileCacheService::RemoveFile(const Handle& handle) {
    std::optional<CacheEntry> old;
    {
        std::lock_guard lock(shared_->mutex);
        if (auto it = shared_->entries.find(handle.Key()); it != shared_->entries.end()) {
            old = std::move(it->second);
            shared_->entries.erase(it);
        }
    }
    if (!old)
        return;
    shared_->requiresSave = true;
    std::error_code ec;
    if (fs::exists(cacheDirectory_ / old->FileName(), ec))
        DeleteQuietly(cacheDirectory_ / old->FileName(), handle.Key());
}

Engine::Task<std::vector<std::string>> FileCacheService::GetLocalKeys(std::function<bool(const std::string&)> isValid,
                                                                      Engine::CancellationToken cancel) {
    co_await WaitReadCacheFileAsync(cancel);
    std::vector<std::string> keys;
    // isValid runs while the lock is held, so it must not call back into a method that takes the
    // same mutex, such as GetFileInfo; that would block for good. An empty isValid accepts all
    // keys.
    std::lock_guard lock(shared_->mutex);
    for (const auto& [key, entry] : shared_->entries)
        if (!isValid || isValid(key))
            keys.push_back(key);
    co_return keys;
}

// Does not look at the reserved keys: files go even while a Handle for them is held.
Engine::Task<void> FileCacheService::DeleteAllCachedFiles() {
    co_await WaitReadCacheFileAsync({});
    std::map<std::string, CacheEntry> entries;
    {
        std::lock_guard lock(shared_->mutex);
        // Takes the whole map in one step, so the deleting runs without the lock and an entry
        // added meanwhile is left alone.
        entries.swap(shared_->entries);
    }
    for (const auto& [key, entry] : entries) {
        std::error_code ec;
        if (fs::exists(cacheDirectory_ / entry.FileName(), ec))
            DeleteQuietly(cacheDirectory_ / entry.FileName(), key);
    }
    shared_->requiresSave = true;
    shared_->Save();
}

// True also when there was nothing to write; false when the folder is gone or the write failed.
bool FileCacheService::SaveNow() {
    if (!shared_->requiresSave)
        return true;
    return shared_->Save();
}

bool FileCacheService::RequiresSave() const {
    return shared_->requiresSave;
}

// These member names are the fields of the index on disk, so renaming one breaks the match with
// indexes written earlier.
MW_STRUCT(FileCacheService::CacheEntry, Key, Hash, FileBytes);
MW_STRUCT(FileCacheService::CacheFile, Entries);

} // namespace Mirrowen::Features
