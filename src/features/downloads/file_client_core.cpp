/*
 * Gives access to files by key through two clients, one that forwards to another client and one
 * that reads a local folder. The forwarding one puts a fixed text before keys and passes the inner
 * client's state events on as its own. FileClientCore builds that forwarder at first use and hands
 * out the same one afterwards. The folder client turns keys into paths through PathOf, which
 * refuses whatever would lead out of the folder, and keeps no copies of its own. Listing is the
 * one operation here that goes to a worker.
 */
#include "features/downloads/file_client_core.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/device/device.hpp"
#include "engine/reflect/register.hpp"
#include "features/downloads/web_file_client.hpp"

namespace Mirrowen::Features {

namespace fs = std::filesystem;

// The client is tested before Relay, which dereferences it at once. self_ is a small shared cell
// holding this wrapper's address; the event handler keeps the cell, not the wrapper.
FileClientWrapper::FileClientWrapper(Engine::Ref<ScriptableFileClient> client, std::string localPath)
    : asset_(client), localPath_(std::move(localPath)), self_(std::make_shared<FileClientWrapper*>(this)) {
    if (!client)
        throw std::invalid_argument("client");
    Relay();
}

FileClientWrapper::FileClientWrapper(std::shared_ptr<IFileClient> client, std::string localPath)
    : shared_(std::move(client)), localPath_(std::move(localPath)), self_(std::make_shared<FileClientWrapper*>(this)) {
    if (!shared_)
        throw std::invalid_argument("client");
    Relay();
}

// The handler is not taken off the client here, and the client may outlive the wrapper. Emptying
// the cell turns later events into no-ops instead of calls through a dangling pointer.
FileClientWrapper::~FileClientWrapper() {
    *self_ = nullptr;
}

void FileClientWrapper::Relay() {
    // An asset client is also named as the handler's owner; a shared client has none to give.
    Engine::Object* owner = asset_ ? asset_.Get() : nullptr;
    Client().InitStateChanged.Add(owner, [self = self_](InitializationState state) {
        if (FileClientWrapper* wrapper = *self)
            wrapper->InitStateChanged.Raise(state);
    });
}

IFileClient& FileClientWrapper::Client() const {
    if (shared_)
        return *shared_;
    // Tested on each call, so an empty reference ends in an exception rather than a null
    // dereference.
    if (!asset_)
        throw std::invalid_argument("client");
    return *asset_.Get();
}

InitializationState FileClientWrapper::InitState() const {
    return Client().InitState();
}

Engine::Task<void> FileClientWrapper::InitializeAsync(bool force, Engine::CancellationToken cancel) {
    return Client().InitializeAsync(force, cancel);
}

Engine::Task<std::optional<std::string>> FileClientWrapper::GetFileAsync(GetFileParameters parameters,
                                                                         Engine::CancellationToken cancel) {
    // Joined as plain text with no slash added: "Promo/" and "a.png" give "Promo/a.png", while
    // "Promo" would give "Promoa.png".
    parameters.Key = localPath_ + parameters.Key; // our own copy: a record passed again keeps its key
    return Client().GetFileAsync(std::move(parameters), cancel);
}

Engine::Task<bool> FileClientWrapper::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                  Engine::CancellationToken cancel) {
    return Client().ProcessFile(localPath_ + key, std::move(preprocess), cancel);
}

Engine::Task<FileState> FileClientWrapper::GetFileState(std::string key, Engine::CancellationToken cancel) {
    return Client().GetFileState(localPath_ + key, cancel);
}

Engine::Task<std::vector<std::string>> FileClientWrapper::ListFilesAsync(std::string directory,
                                                                         Engine::CancellationToken cancel) {
    return Client().ListFilesAsync(localPath_ + directory, cancel);
}

// Reaches the whole inner client, not just the keys that begin with localPath_.
Engine::Task<void> FileClientWrapper::DeleteCache() {
    return Client().DeleteCache();
}

IFileClient& FileClientCore::FileClient() {
    // The choice is made once, so later changes to the client fields or the path have no effect on
    // a wrapper already built. If the chosen client is null the constructor throws, _fileClient
    // stays empty and the next call tries again.
    if (!_fileClient)
        _fileClient = std::make_shared<FileClientWrapper>(
            Engine::App::IsDebugBuild() ? _developmentClient : _releaseFileClient, _localPathInProvider);
    return *_fileClient;
}

std::optional<std::string> DirectoryFileClient::PathOf(const std::string& key) const {
    // An empty base would turn the key into a path from the root of the disk.
    if (!IsSafeKey(key) || _basePath.empty())
        return std::nullopt;
    std::string path = _basePath + "/" + key;
    // A link is followed only as far as it stays inside the folder.
    std::error_code ec;
    const fs::path base = fs::canonical(_basePath, ec);
    // The folder must exist for canonical to succeed, but the file need not, so a missing file
    // still gets a path.
    const fs::path file = ec ? fs::path() : fs::weakly_canonical(path, ec);
    // Compared part by part, not as text: with base /data/files, /data/files/a.png runs through
    // all of base and passes, while /data/files2/a.png differs at its second part and is refused.
    if (ec || std::mismatch(base.begin(), base.end(), file.begin(), file.end()).first != base.end())
        return std::nullopt;
    return path;
}

// Loads nothing and only waits. The token is looked at after the wait, so a cancel during it shows
// once the second is over.
Engine::Task<void> DirectoryFileClient::InitializeAsync(bool, Engine::CancellationToken cancel) {
    co_await Engine::RealSeconds{1.0f};
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
}

Engine::Task<std::optional<std::string>> DirectoryFileClient::GetFileAsync(GetFileParameters parameters,
                                                                           Engine::CancellationToken) {
    const std::optional<std::string> path = PathOf(parameters.Key);
    std::error_code ec;
    // The error_code overload makes a failed query count as no file instead of throwing.
    if (path && fs::is_regular_file(*path, ec))
        co_return path;
    co_return std::nullopt;
}

Engine::Task<bool> DirectoryFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                    Engine::CancellationToken cancel) {
    const std::optional<std::string> path = PathOf(key);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        co_return false;
    const std::string processed = co_await preprocess(*path, cancel);
    // The same path back means the file was handled in place and there is nothing to swap. If the
    // preprocess throws, the task ends before any replacement.
    if (processed != *path)
        ReplaceWithProcessed(*path, processed);
    co_return true;
}

// Ready is the answer even for a key with no file; GetFileAsync tells whether one exists.
Engine::Task<FileState> DirectoryFileClient::GetFileState(std::string, Engine::CancellationToken) {
    co_return FileState::Ready;
}

Engine::Task<std::vector<std::string>> DirectoryFileClient::ListFilesAsync(std::string directory,
                                                                           Engine::CancellationToken cancel) {
    const std::string base = _basePath;
    // One trailing slash is cut before the test, because "CrossPromo/" would otherwise end in an
    // empty part and be refused. An empty directory lists the whole folder.
    if (base.empty() || (!directory.empty() &&
                         !IsSafeKey(directory.ends_with('/') ? directory.substr(0, directory.size() - 1) : directory)))
        co_return std::vector<std::string>{};
    // The worker gets its own copies of both strings and so never touches the client.
    Engine::Task<std::vector<std::string>> walk = Engine::RunOnWorker([base, directory] {
        std::vector<std::string> keys;
        const fs::path folder = fs::path(base + "/" + directory);
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            return keys;
        const std::string prefix = base + "/";
        // Links are not followed, so nothing outside the folder is listed.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            // is_regular_file follows links, hence the separate symlink test. An entry that fails
            // to be examined is skipped, since increment sets ec afresh; a failed increment ends
            // the walk with the keys found so far.
            if (!it->is_regular_file(ec) || it->is_symlink(ec))
                continue;
            std::string path = it->path().generic_string();
            std::replace(path.begin(), path.end(), '\\', '/');
            // Cuts the base off to leave a key: /data/files/CrossPromo/a.png loses 12 characters
            // and becomes CrossPromo/a.png.
            if (path.starts_with(prefix))
                keys.push_back(path.substr(prefix.size()));
        }
        // Directory iteration has no specified order; sorting makes the result repeatable.
        std::sort(keys.begin(), keys.end());
        return keys;
    });
    std::vector<std::string> keys = co_await walk;
    // The walk does not see the token, so a cancel lets it finish and then drops its result.
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    co_return keys;
}

// Deletes nothing, as the files in the folder are the originals.
Engine::Task<void> DirectoryFileClient::DeleteCache() {
    co_return;
}

MW_COMPONENT(ScriptableFileClient, Engine::DataAsset);
MW_COMPONENT(FileClientCore, Core::MWBehaviour, _releaseFileClient, _developmentClient, _localClient,
             _localPathInProvider);
MW_COMPONENT(DirectoryFileClient, ScriptableFileClient, _basePath);

} // namespace Mirrowen::Features
