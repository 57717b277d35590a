// The one file client of the cross-promotion: the release or the development client of the scene, behind the
// prefix that keeps its keys in their own folder.
//
//   IFileClient& files = core->FileClient(); // every key below "CrossPromo/"
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "features/downloads/file_client.hpp"

namespace Mirrowen::Features {

// Forwards to another client with a prefix before every key and directory. The prefix is joined as it stands, so it
// carries its own "/".
class FileClientWrapper final : public IFileClient {
public:
    // Throws std::invalid_argument ("client") when there is no client.
    FileClientWrapper(Engine::Ref<ScriptableFileClient> client, std::string localPath);
    FileClientWrapper(std::shared_ptr<IFileClient> client, std::string localPath);
    ~FileClientWrapper() override;
    FileClientWrapper(const FileClientWrapper&) = delete;
    FileClientWrapper& operator=(const FileClientWrapper&) = delete;

    const std::string& LocalPath() const { return localPath_; }

    InitializationState InitState() const override;
    Engine::Task<void> InitializeAsync(bool force, Engine::CancellationToken cancel) override;
    // The request goes on with a prefixed copy of the key; the caller's record is left as it was.
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters parameters,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                   Engine::CancellationToken cancel) override;
    Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken cancel) override;
    // The keys come back with the prefix.
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<void> DeleteCache() override;

private:
    void Relay();
    IFileClient& Client() const; // throws when an asset client is gone

    Engine::Ref<ScriptableFileClient> asset_;
    std::shared_ptr<IFileClient> shared_;
    std::string localPath_;
    std::shared_ptr<FileClientWrapper*> self_; // what the relay reaches; cleared when the wrapper goes
};

class FileClientCore : public Core::MWBehaviour {
public:
    Engine::Ref<ScriptableFileClient> _releaseFileClient;
    Engine::Ref<ScriptableFileClient> _developmentClient;
    Engine::Ref<ScriptableFileClient> _localClient; // named in content; nothing reads it
    std::string _localPathInProvider = "CrossPromo/";

    // The wrapper around the development client in a debug build and the release client otherwise, made at the
    // first call; later calls answer the same one. Throws std::invalid_argument ("client") when that client is
    // not set.
    IFileClient& FileClient();

private:
    std::shared_ptr<FileClientWrapper> _fileClient;
};

// Serves the files of a local folder, for development: nothing is downloaded or cached.
class DirectoryFileClient : public ScriptableFileClient {
public:
    std::string _basePath; // an absolute folder

    // Waits a second and ends; the state stays as it is.
    Engine::Task<void> InitializeAsync(bool force, Engine::CancellationToken cancel) override;
    Engine::Task<std::optional<std::string>> GetFileAsync(GetFileParameters parameters,
                                                          Engine::CancellationToken cancel) override;
    Engine::Task<bool> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                   Engine::CancellationToken cancel) override;
    // Always Ready.
    Engine::Task<FileState> GetFileState(std::string key, Engine::CancellationToken cancel) override;
    // Every file below the directory, sub-folders included, walked on a worker.
    Engine::Task<std::vector<std::string>> ListFilesAsync(std::string directory,
                                                          Engine::CancellationToken cancel) override;
    // Deletes nothing.
    Engine::Task<void> DeleteCache() override;

private:
    std::optional<std::string> PathOf(const std::string& key) const;
};

} // namespace Mirrowen::Features
