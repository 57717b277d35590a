// Files that live on the family's web host, by key.
//
// A key is a relative path with forward slashes ("CrossPromo/banner.png"). The host's file configuration lists each
// key with a version tag and the base address of the files; a client downloads a key's file when its cached copy is
// missing or of another version, and answers the local path of the current copy. Callers read the file themselves,
// or through the helpers of file_client_extensions.hpp.
//
//   std::optional<std::string> path = co_await client.GetFileAsync(GetFileParameters("CrossPromo/a.png"), cancel);
//   if (!path) { ... no file to offer: keep the built-in picture ... }
//
// Every operation starts on the main thread and its task finishes there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Features {

enum class InitializationState : std::int32_t {
    NotInitialized = 0,
    NoInternet = 1,   // an initialisation was asked for with no network
    Initializing = 2, // the configuration is being downloaded
    Initialized = 3,  // keys and versions are known
    Failed = 4,       // the last configuration download or parse failed
};

enum class FileState : std::int32_t {
    None = 0,          // nothing cached
    Ready = 1,         // cached and current, or a key the configuration does not name
    Downloading = 2,   // a download of the key is running
    RequireUpdate = 3, // cached, of another version than the configuration's
};

const char* ToString(InitializationState state);

// Bytes received so far, and the announced length.
using ProgressDelegate = std::function<void(std::uint64_t progress, std::uint64_t total)>;
// Turns a local file into a processed one and answers its path; when that differs, the processed file takes the
// original's place.
using PreprocessDelegate = std::function<Engine::Task<std::string>(std::string path, Engine::CancellationToken cancel)>;

// Whether a freshly downloaded file reads as what its caller expects: empty when it does, else why not. Runs on a
// worker, before the download may replace a cached copy.
using FileCheck = std::function<std::string(const std::string& path)>;

struct GetFileParameters {
    explicit GetFileParameters(std::string key) : Key(std::move(key)) {}
    std::string Key;
    ProgressDelegate ProgressCallback; // carried with the request; no client here calls it
    PreprocessDelegate Preprocess;     // run on a freshly downloaded file
    // What a download must read as; without one (and without a preprocess, whose output is what counts), a key
    // ending in .json must be JSON and one ending in .png, .jpg or .jpeg must start as that kind of picture.
    FileCheck Check;
};

// The sign of an unreachable network that callers catch. The clients here report no network by a warning and an
// empty answer instead.
class InternetNotReachableException : public std::runtime_error {
public:
    InternetNotReachableException() : std::runtime_error("the internet is not reachable") {}
    explicit InternetNotReachableException(const std::string& message) : std::runtime_error(message) {}
};

// The host's file configuration, as JSON: {"BaseUrl": "...", "FileInfos": [{"Key": "...", "Hash": "..."}]}.
// Versions are tags compared as text, not digests of the content.
struct DataHostingConfig {
    struct FileInfo {
        std::string Key;
        std::string Hash;
    };
    std::string BaseUrl;
    std::vector<FileInfo> FileInfos;
};

// Whether a key names a file inside its folder: relative, forward slashes, no empty, "." or ".." part, no
// backslash, colon or control character. Every client counts any other key as missing.
bool IsSafeKey(std::string_view key);

class IFileClient {
public:
    virtual ~IFileClient() = default;

    // Raised with the new state each time it changes, on the main thread.
    Engine::Event<InitializationState> InitStateChanged;

    virtual InitializationState InitState() const = 0;
    // Loads the configuration when it is not loaded yet, or always with force.
    virtual Engine::Task<void> InitializeAsync(bool force, Engine::CancellationToken cancel) = 0;
    // The absolute local path of the key's current file; nullopt when the client has none to offer.
    virtual Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters parameters,
                                                                  Engine::CancellationToken cancel) = 0;
    // Runs the preprocess on the key's local file and keeps its output in its place; false with no local file.
    virtual Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                           Engine::CancellationToken cancel) = 0;
    virtual Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken cancel) = 0;
    // The keys that begin with the directory text.
    virtual Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                                  Engine::CancellationToken cancel) = 0;
    // Removes every cached file.
    virtual Engine::Task<void> DeleteCache() = 0;
};

// A file client set up in content, as a data asset that scenes and other assets name.
class ScriptableFileClient : public Engine::DataAsset, public IFileClient {
public:
    InitializationState InitState() const override { return initState_; }
    // Another configuration address; the clients here keep theirs.
    virtual void OverrideConfigUrl(const std::string& configFileUrl) { (void)configFileUrl; }

protected:
    void SetInitState(InitializationState state) { initState_ = state; }
    // Raises InitStateChanged with the state, without changing InitState.
    void SendInitStateChanged(InitializationState state) {
        if (InitStateChanged.HasHandlers())
            InitStateChanged.Raise(state);
    }

private:
    InitializationState initState_ = InitializationState::NotInitialized;
};

} // namespace Mirrowen::Features
