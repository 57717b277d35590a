/*
 * Fetches files named by a configuration on the web and keeps them in a disk cache, downloading a
 * key again only when its configured hash differs from the cached one. Initialize runs Update,
 * which fills the map of hashes, the order of keys and the base address; GetFile, State and List
 * answer from these and from the cache service. The file operations hand shared_from_this() to
 * coroutines that hold it, so a running operation keeps the client alive, and the client has to be
 * owned by a shared_ptr.
 */
#include "features/downloads/web_file_client.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/json.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"
#include "features/services/web_request.hpp"

namespace Mirrowen::Features {

namespace fs = std::filesystem;

namespace {

// Tells only that the device has some network, not that the host can be reached.
bool Online() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

// Up to `count` bytes from the start of a file.
std::string ReadStart(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // A file shorter than `count` ends the read early, and gcount then tells how much came. A file
    // that does not open gives an empty string.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

Engine::Task<void> Download(std::string url, WebFileClient::Timeouts timeouts,
                            std::shared_ptr<Engine::FileStream> stream, Engine::CancellationToken cancel) {
    WebRequest request{.url = url,
                       .connectTimeout = timeouts.connect,
                       .stallTimeout = timeouts.stall,
                       .totalTimeout = timeouts.total,
                       .maxBytes = WebFileClient::MaxDownloadBytes};
    // The body goes to the stream chunk by chunk instead of being gathered in memory. The callback
    // holds its own share of the stream, which keeps it open as long as the request may write.
    request.receive = [stream](std::string_view chunk) {
        stream->Write(std::as_bytes(std::span(chunk.data(), chunk.size())));
        return true;
    };
    Engine::Task<WebResponse> sent = SendWebRequest(std::move(request), cancel);
    const WebResponse response = co_await sent;
    // Parts of an error page may already be in the stream when the status is looked at, so this
    // throw is what tells the caller that the written bytes are not the file.
    if (!response.Ok())
        throw std::runtime_error(response.error.empty() ? "the host answered " + std::to_string(response.status)
                                                        : response.error);
}

// What a download of the key must read as: the caller's check, else one by the key's kind (unless a preprocess makes
// it into what it is only afterwards).
FileCheck CheckFor(const std::string& key, const GetFileParameters& parameters) {
    // With a preprocess and no check the result is empty: the raw bytes of "a.json" may become
    // JSON only once processed, and a test by kind would refuse them.
    if (parameters.Check || parameters.Preprocess)
        return parameters.Check;
    // `end` is given in lower case and only the key's letters are lowered, so "A.PNG" matches
    // ".png". The cast is needed because tolower is undefined for negative char values.
    const auto endsWith = [&key](std::string_view end) {
        return key.size() >= end.size() &&
               std::equal(end.begin(), end.end(), key.end() - static_cast<std::ptrdiff_t>(end.size()),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (endsWith(".json"))
        return [](const std::string& path) -> std::string {
            const std::string text = ReadStart(path, WebFileClient::MaxDownloadBytes);
            // Nesting is measured before the syntax, so text that is valid but too deep is refused
            // with its own message.
            if (Engine::JsonNesting(text) > Engine::MaxJsonDepth)
                return std::string(Engine::JsonTooDeepText());
            return nlohmann::json::accept(text) ? "" : "it is not JSON";
        };
    if (endsWith(".png"))
        return [](const std::string& path) -> std::string {
            // A file of fewer than eight bytes gives a shorter string, which fails the comparison
            // as well.
            return ReadStart(path, 8) == "\x89PNG\r\n\x1a\n" ? "" : "it is not a PNG picture";
        };
    if (endsWith(".jpg") || endsWith(".jpeg"))
        return [](const std::string& path) -> std::string {
            return ReadStart(path, 3) == "\xff\xd8\xff" ? "" : "it is not a JPEG picture";
        };
    return {};
}

} // namespace

// Finds the folder that keys are appended to, or nothing when the result is not a web address. For
// a configuration at /a/b/config.json on its host, the base "files/" gives /a/b/files, "/files"
// gives /files on that host, and an empty base gives /a/b.
std::optional<std::string> WebFileClient::ResolveBaseUrl(const std::string& configFileUrl, std::string base) {
    // KeyAddress puts its own slash between base and key, so none may be left at the end.
    while (base.ends_with('/'))
        base.pop_back();
    if (base.find("://") != std::string::npos)
        return IsWebAddress(base) ? std::optional(base) : std::nullopt;
    // "name:..." is an address of another scheme; "//host/..." would take the configuration's scheme elsewhere.
    const std::size_t colon = base.find(':');
    // When there is no slash, find gives npos, which is greater than any position: "name:x" is
    // refused, while "a/b:c" passes because its slash comes before the colon.
    if (colon != std::string::npos && base.find('/') > colon)
        return std::nullopt;
    if (base.starts_with("//") || base.find('\\') != std::string::npos || !IsWebAddress(configFileUrl))
        return std::nullopt;
    const std::size_t hostStart = configFileUrl.find("://") + 3;
    // An address that is only a host has none of these characters; min turns npos into the length
    // so that the substr and the comparison below hold.
    const std::size_t pathStart = std::min(configFileUrl.find_first_of("/?#", hostStart), configFileUrl.size());
    std::string url;
    if (base.starts_with('/')) {
        url = configFileUrl.substr(0, pathStart) + base;
    } else {
        // The query is cut off before the last slash is looked for, since a query may hold slashes
        // of its own.
        std::string folder = configFileUrl.substr(0, configFileUrl.find_first_of("?#", hostStart));
        // Without a path the last slash would be one of the two in front of the host, so the
        // address is then kept whole.
        folder = folder.size() > pathStart ? folder.substr(0, folder.rfind('/')) : folder;
        url = base.empty() ? folder : folder + "/" + base;
    }
    return IsWebAddress(url) ? std::optional(url) : std::nullopt;
}

const char* ToString(InitializationState state) {
    switch (state) {
    case InitializationState::NotInitialized:
        return "NotInitialized";
    case InitializationState::NoInternet:
        return "NoInternet";
    case InitializationState::Initializing:
        return "Initializing";
    case InitializationState::Initialized:
        return "Initialized";
    case InitializationState::Failed:
        return "Failed";
    }
    return "?";
}

// Tests the key part by part between slashes. "Gifts/bath.json" and "a..b" pass; "a//b", "a/" and
// "a/../b" fail because one part is empty or made of dots only.
bool IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/')
        return false;
    // A backslash separates folders on Windows and a colon names a drive there. The cast keeps
    // bytes of 0x80 and above, as in UTF-8 names, from counting as negative and being refused as
    // control characters.
    for (const char c : key)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = key.find('/', start);
        const std::string_view part = key.substr(start, slash == std::string_view::npos ? key.npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

// Moves the processed file over the stored one, so processedPath is gone afterwards. The first
// rename reports through ec because its failure is expected across file systems; a failure of the
// copy or of the second rename throws.
void ReplaceWithProcessed(const std::string& storedPath, const std::string& processedPath) {
    std::error_code ec;
    fs::rename(processedPath, storedPath, ec);
    if (!ec)
        return;
    // Another file system: copy beside the stored file, then rename over it.
    const std::string part = storedPath + ".part";
    fs::copy_file(processedPath, part, fs::copy_options::overwrite_existing);
    // The part file lies in the same folder, so this rename stays within one file system and the
    // stored path never shows a half-copied file.
    fs::rename(part, storedPath);
    // The stored file is already in place, so a leftover that cannot be removed is not treated as
    // an error.
    fs::remove(processedPath, ec);
}

std::string WebFileClient::KeyAddress(const std::string& base, const std::string& key) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string url = base + "/";
    for (const unsigned char c : key) {
        // Slashes stay, so the key's folders remain folders in the address. Other bytes are
        // escaped one at a time: a space, 0x20, becomes %20, and a two-byte UTF-8 letter becomes
        // two escapes.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

WebFileClient::WebFileClient(std::string configFileUrl, const fs::path& cacheDirectory)
    : configFileUrl_(std::move(configFileUrl)), cacheService_(FileCacheService::ForFolder(cacheDirectory)) {}

WebFileClient::~WebFileClient() = default;

std::shared_ptr<WebFileClient> WebFileClient::Create(std::string configFileUrl, const fs::path& cacheDirectory) {
    if (configFileUrl.empty())
        throw std::invalid_argument("configFileUrl");
    if (cacheDirectory.empty())
        throw std::invalid_argument("cacheDirectory");
    // The operations call shared_from_this(), which throws std::bad_weak_ptr for an object that no
    // shared_ptr owns; this is why a shared_ptr is handed out.
    return std::shared_ptr<WebFileClient>(new WebFileClient(std::move(configFileUrl), cacheDirectory));
}

// Setting the same state again raises nothing. The field changes before the event, so a listener
// that reads the state sees the new one.
void WebFileClient::SetInitState(InitializationState state) {
    if (state == initState_)
        return;
    initState_ = state;
    InitStateChanged.Raise(state);
}

// Loads the configuration and replaces what the client knows of it. An std::exception does not
// leave this coroutine: it is logged and becomes the state Failed, so waiters learn the outcome
// from initState_.
Engine::Task<void> WebFileClient::Update(std::shared_ptr<WebFileClient> self) {
    self->SetInitState(InitializationState::Initializing);
    // The map, the order and the base address are emptied together, so that keys of the new
    // configuration are never joined to the base of the old one.
    self->existingObjects_.emplace();
    self->order_.clear();
    self->basePath_.clear();
    try {
        WebRequest request{.url = self->configFileUrl_,
                           .connectTimeout = self->timeouts_.connect,
                           .stallTimeout = self->timeouts_.stall,
                           .totalTimeout = self->timeouts_.total,
                           .maxBytes = MaxDownloadBytes};
        // No token goes along, because one update may serve several waiting callers and a cancel
        // by one must not end it for the others.
        Engine::Task<WebResponse> sent = SendWebRequest(std::move(request));
        const WebResponse response = co_await sent;
        if (!response.Ok())
            throw std::runtime_error(response.error.empty() ? "the host answered " + std::to_string(response.status)
                                                            : response.error);
        DataHostingConfig config;
        Engine::FromJson(response.body, config);
        for (DataHostingConfig::FileInfo& info : config.FileInfos) {
            // One unsafe key is skipped and the rest of the configuration stays usable, whereas a
            // key named twice fails the whole of it, since it is unclear which hash would count.
            if (!IsSafeKey(info.Key)) {
                Engine::LogWarning("file configuration: the key \"{}\" leaves its folder; it counts as missing",
                                   info.Key);
                continue;
            }
            if (!self->existingObjects_->emplace(info.Key, info.Hash).second)
                throw std::runtime_error("the key " + info.Key + " is named twice");
            self->order_.push_back(info.Key);
        }
        std::optional<std::string> base = ResolveBaseUrl(self->configFileUrl_, config.BaseUrl);
        if (!base)
            throw std::runtime_error("the base address \"" + config.BaseUrl + "\" is not http or https");
        // Stored before the state is announced, so a listener that fetches a file as soon as it
        // hears Initialized finds the base address set.
        self->basePath_ = std::move(*base);
        self->SetInitState(InitializationState::Initialized);
    } catch (const std::exception& e) {
        self->SetInitState(InitializationState::Failed);
        Engine::LogError("Failed to get hosting config{}", e.what());
    }
}

Engine::Task<void> WebFileClient::WaitForUpdate(Engine::Task<void> update) {
    // Several callers may wait for one update, and a task hands its end to one waiter only.
    while (!update.IsDone())
        co_await Engine::NextFrame();
}

Engine::Task<void> WebFileClient::InitializeAsync(bool force, Engine::CancellationToken) {
    return Initialize(shared_from_this(), force);
}

Engine::Task<void> WebFileClient::Initialize(std::shared_ptr<WebFileClient> self, bool force) {
    // Only Initialized ends here at once. After Failed or NoInternet the next call tries again,
    // without `force`.
    if (self->initState_ == InitializationState::Initialized && !force)
        co_return;
    if (!Online()) {
        self->SetInitState(InitializationState::NoInternet);
        co_return;
    }
    // A call that comes while an update is running joins it, even with `force`, so two updates
    // never fill the map at the same time.
    if (!self->updateExistingTask_ || self->updateExistingTask_->IsDone()) {
        if (self->existingObjects_)
            self->existingObjects_->clear();
        self->updateExistingTask_ = Update(self);
    }
    // Returns normally when the update failed too; the caller has to look at the state or at the
    // map.
    co_await WaitForUpdate(*self->updateExistingTask_);
}

Engine::Task<std::optional<std::string>> WebFileClient::GetFileAsync(GetFileParameters parameters,
                                                                     Engine::CancellationToken cancel) {
    return GetFile(shared_from_this(), std::move(parameters), cancel);
}

// Answers the local path of a key, downloading it first when the cached hash is not the configured
// one. Without a configured hash it falls back on what is cached.
Engine::Task<std::optional<std::string>> WebFileClient::GetFile(std::shared_ptr<WebFileClient> self,
                                                                GetFileParameters parameters,
                                                                Engine::CancellationToken cancel) {
    const std::string key = parameters.Key;
    if (!IsSafeKey(key)) {
        Engine::LogWarning("files: the key \"{}\" leaves its folder; it counts as missing", key);
        co_return std::nullopt;
    }
    FileCacheService& cache = *self->cacheService_;
    const bool online = Online();
    // There is no configuration to compare with and no way to load one, so a cached copy is
    // answered whatever its hash.
    if (!online && self->initState_ != InitializationState::Initialized) {
        FileCacheService::Handle handle = co_await cache.GetHandleAsync(key, cancel);
        if (std::optional<std::string> path = cache.GetFileInfo(handle).first)
            co_return path;
        Engine::LogWarning("Internet not reachable");
        co_return std::nullopt;
    }
    // This can end in Failed without throwing. The key then counts as not configured and the
    // cached copy, if there is one, is used below.
    co_await Initialize(self, false);
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    FileCacheService::Handle handle = co_await cache.GetHandleAsync(key, cancel);
    auto [path, hash] = cache.GetFileInfo(handle);
    bool justDownloaded = false;
    // Without a base address (a configuration that failed part way) no key is known.
    std::optional<std::string> configured;
    if (self->existingObjects_ && !self->basePath_.empty())
        if (const auto it = self->existingObjects_->find(key); it != self->existingObjects_->end())
            configured = it->second;
    if (configured) {
        const std::string wanted = *configured;
        // An equal hash ends the call here, before the preprocess, so a copy that was processed
        // after its download is not processed a second time.
        if (path && hash == wanted)
            co_return path;
        if (!online) {
            Engine::LogWarning("Internet not reachable");
            co_return std::nullopt;
        }
        // Waits for a free slot, looking again every 0.2 seconds. Nothing is awaited between the
        // last test and the insert, so no other coroutine on this thread can take the slot in
        // between.
        while (static_cast<int>(self->downloading_.size()) >= MaxDownloads)
            co_await Engine::RealSeconds{0.2f};
        self->downloading_.insert(key);
        const std::string url = KeyAddress(self->basePath_, key);
        // The writer holds copies of what it needs and does not refer to this coroutine's locals.
        FileCacheService::WriteData writer = [url, timeouts = self->timeouts_,
                                              cancel](std::shared_ptr<Engine::FileStream> stream) {
            return Download(url, timeouts, std::move(stream), cancel);
        };
        std::string failed;
        try {
            // The configured hash goes in with the file; the comparison above finds it again at
            // the next call and skips the download.
            Engine::Task<void> store = cache.AddFileAsync(handle, std::move(writer), wanted, CheckFor(key, parameters));
            co_await store;
        } catch (const std::exception& e) {
            // Every way out of the download has to erase the key. One left behind would keep its
            // slot taken and make State answer Downloading. A cancel is passed on even when an
            // older copy exists, because the caller no longer wants an answer.
            self->downloading_.erase(key);
            // A copy of an older version is still better than none; without one the fetch fails.
            if (!path || dynamic_cast<const Engine::TaskCancelled*>(&e))
                throw;
            failed = e.what();
        } catch (...) {
            self->downloading_.erase(key);
            throw;
        }
        self->downloading_.erase(key);
        if (!failed.empty()) {
            Engine::LogError("files: the download of {} failed ({}); the copy cached before stays in use", key, failed);
            co_return path;
        }
        justDownloaded = true;
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
    } else {
        Engine::LogWarning("{} does not exist in {} dictionary! Init state is {} dictionary size is {}", key,
                           "_existingObjects", ToString(self->initState_),
                           self->existingObjects_ ? self->existingObjects_->size() : 0);
    }
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    // Asked again because the first answer dates from before the download and may have been empty.
    path = cache.GetFileInfo(handle).first;
    if (justDownloaded && !path)
        Engine::LogError("Just downloaded {} but file does not exist!", key);
    if (!parameters.Preprocess || !path)
        co_return path;
    const std::string processed = co_await parameters.Preprocess(*path, cancel);
    // A preprocess that worked in place answers the path it was given, and then nothing is moved.
    // Otherwise its output takes the place of the cached file, and the path answered to the caller
    // stays the same.
    if (processed != *path)
        ReplaceWithProcessed(*path, processed);
    co_return path;
}

Engine::Task<bool> WebFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                              Engine::CancellationToken cancel) {
    return Process(shared_from_this(), std::move(key), std::move(preprocess), cancel);
}

// Works on the cached copy only and downloads nothing: an unsafe key, or one that is not cached,
// gives false without calling the preprocess.
Engine::Task<bool> WebFileClient::Process(std::shared_ptr<WebFileClient> self, std::string key,
                                          PreprocessDelegate preprocess, Engine::CancellationToken cancel) {
    if (!IsSafeKey(key))
        co_return false;
    FileCacheService& cache = *self->cacheService_;
    FileCacheService::Handle handle = co_await cache.GetHandleAsync(key, cancel);
    const std::optional<std::string> path = cache.GetFileInfo(handle).first;
    if (!path || path->empty())
        co_return false;
    const std::string processed = co_await preprocess(*path, cancel);
    if (processed != *path)
        ReplaceWithProcessed(*path, processed);
    co_return true;
}

Engine::Task<FileState> WebFileClient::GetFileState(std::string key, Engine::CancellationToken cancel) {
    return State(shared_from_this(), std::move(key), cancel);
}

Engine::Task<FileState> WebFileClient::State(std::shared_ptr<WebFileClient> self, std::string key,
                                             Engine::CancellationToken cancel) {
    if (!IsSafeKey(key))
        co_return FileState::None;
    // Looked at before the cache is asked, so a running download is reported at once without
    // waiting for the key's handle.
    if (self->downloading_.contains(key))
        co_return FileState::Downloading;
    FileCacheService& cache = *self->cacheService_;
    FileCacheService::Handle handle = co_await cache.GetHandleAsync(key, cancel);
    const auto [path, hash] = cache.GetFileInfo(handle);
    if (!path)
        co_return FileState::None;
    // During an update the map is empty or half filled, and a comparison with it would miss keys
    // still to come.
    while (self->updateExistingTask_ && !self->updateExistingTask_->IsDone())
        co_await Engine::NextFrame();
    if (self->existingObjects_) {
        // A cached hash "a1" against a configured "b2" gives RequireUpdate. A cached key that the
        // configuration does not name falls through to Ready, as there is nothing newer to fetch.
        if (const auto it = self->existingObjects_->find(key); it != self->existingObjects_->end())
            co_return hash == it->second ? FileState::Ready : FileState::RequireUpdate;
    }
    co_return FileState::Ready;
}

Engine::Task<std::vector<std::string>> WebFileClient::ListFilesAsync(std::string directory,
                                                                     Engine::CancellationToken cancel) {
    return List(shared_from_this(), std::move(directory), cancel);
}

Engine::Task<std::vector<std::string>> WebFileClient::List(std::shared_ptr<WebFileClient> self, std::string directory,
                                                           Engine::CancellationToken cancel) {
    // With no configuration and no network the keys in the cache are listed; otherwise the
    // configured keys are, whether they are downloaded or not.
    if (self->initState_ != InitializationState::Initialized) {
        if (!Online()) {
            std::function<bool(const std::string&)> inDirectory = [directory](const std::string& key) {
                return key.starts_with(directory);
            };
            Engine::Task<std::vector<std::string>> stored =
                self->cacheService_->GetLocalKeys(std::move(inDirectory), cancel);
            co_return co_await stored;
        }
        co_await Initialize(self, false);
        if (cancel.IsCancelled())
            throw Engine::TaskCancelled();
    }
    std::vector<std::string> keys;
    if (!self->existingObjects_ || self->existingObjects_->empty())
        co_return keys;
    // The directory is compared as a plain prefix: "Gifts" also finds "GiftsOld/a.json", while
    // "Gifts/" does not. Going through order_ keeps the order of the configuration.
    for (const std::string& key : self->order_)
        if (key.starts_with(directory) && self->existingObjects_->contains(key))
            keys.push_back(key);
    co_return keys;
}

Engine::Task<void> WebFileClient::DeleteCache() {
    // The cache service is a parameter and not a capture: the lambda object dies at the end of
    // this statement and its captures with it, while parameters live on in the coroutine. The
    // deletion can therefore outlast the client.
    return [](std::shared_ptr<FileCacheService> cache) -> Engine::Task<void> {
        co_await cache->DeleteAllCachedFiles();
    }(cacheService_);
}

MW_ENUM(InitializationState, NotInitialized, NoInternet, Initializing, Initialized, Failed);
MW_ENUM(FileState, None, Ready, Downloading, RequireUpdate);
// Update reads the configuration through these registrations, so the field names are also the
// names expected in the JSON.
MW_STRUCT(DataHostingConfig::FileInfo, Key, Hash);
MW_STRUCT(DataHostingConfig, BaseUrl, FileInfos);

} // namespace Mirrowen::Features
