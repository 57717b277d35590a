#include "storage/core_app_file_interface.hpp"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace Mirrowen::FileInterface {

namespace {

std::unique_ptr<FileStream> TakeDescriptor(int descriptor) {
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{descriptor};
    return FileStream::FromDescriptor(descriptor);
}

// A lock on a shared file through its descriptor: the service's files are the real ones, so the lock excludes the
// other apps of the family too.
class DescriptorLockFile final : public ILockFile {
public:
    DescriptorLockFile(std::unique_ptr<FileStream> stream, std::string fileName)
        : stream_(std::move(stream)), fileName_(std::move(fileName)) {}

    void Lock() override {
        if (::flock(Stream().Descriptor(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw LockHeldError("Cannot lock file");
            throw StorageError("Cannot lock file");
        }
    }
    void Unlock() override { ::flock(Stream().Descriptor(), LOCK_UN); }
    // Unlocks before closing: the service may still hold its copy of the descriptor for a moment after handing it
    // over, and a lock on a shared open file lasts until its last descriptor closes.
    void Dispose() override {
        if (stream_) {
            ::flock(stream_->Descriptor(), LOCK_UN);
            stream_->Close();
        }
        stream_.reset();
    }

private:
    FileStream& Stream() {
        if (!stream_)
            throw ObjectDisposedError("Object already disposed! " + fileName_);
        return *stream_;
    }

    std::unique_ptr<FileStream> stream_;
    std::string fileName_;
};

} // namespace

CoreAppFileInterface::CoreAppFileInterface(std::string packageName,
                                           std::shared_ptr<FileService::FileServiceClient> client)
    : packageName_(std::move(packageName)), client_(std::move(client)) {}

std::string CoreAppFileInterface::GetPath(const std::string& path) {
    if (path.empty())
        throw std::invalid_argument("path is empty");
    if (!path.starts_with("Root"))
        throw std::invalid_argument(path + " does not start with root");
    return path.substr(4);
}

std::shared_ptr<FileService::FileServiceClient> CoreAppFileInterface::Client() const {
    std::lock_guard lock(clientMutex_);
    if (disposed_.load(std::memory_order_acquire) || !client_)
        throw InterfaceDisposedError();
    return client_;
}

void CoreAppFileInterface::Dispose() {
    std::shared_ptr<FileService::FileServiceClient> released;
    {
        std::lock_guard lock(clientMutex_);
        disposed_.store(true, std::memory_order_release);
        released = std::move(client_);
    }
    // A call in flight keeps its own share of the client until it returns.
}

std::unique_ptr<Stream> CoreAppFileInterface::CreateFile(const std::string& path) {
    auto client = Client();
    auto stream = TakeDescriptor(client->CreateFile(GetPath(path)));
    stream->SetLength(0);
    return stream;
}

std::unique_ptr<ILockFile> CoreAppFileInterface::CreateLockFile(const std::string& path) {
    auto client = Client();
    auto stream = TakeDescriptor(client->CreateFile(GetPath(path)));
    stream->SetLength(0);
    return std::make_unique<DescriptorLockFile>(std::move(stream), path);
}

std::unique_ptr<Stream> CoreAppFileInterface::OpenFile(const std::string& path) {
    auto client = Client();
    return TakeDescriptor(client->OpenFile(GetPath(path)));
}

std::unique_ptr<Stream> CoreAppFileInterface::OpenFileReadOnly(const std::string& path) {
    auto client = Client();
    return TakeDescriptor(client->OpenFileReadOnly(GetPath(path)));
}

void CoreAppFileInterface::DeleteFile(const std::string& path) {
    auto client = Client();
    client->Delete(GetPath(path));
}

bool CoreAppFileInterface::FileExists(const std::string& path) {
    auto client = Client();
    return client->Exists(GetPath(path));
}

void CoreAppFileInterface::CreateDirectory(const std::string& path) {
    auto client = Client();
    client->CreateDirectory(GetPath(path));
}

void CoreAppFileInterface::DeleteDirectory(const std::string& path) {
    DeleteFile(path);
}

bool CoreAppFileInterface::DirectoryExists(const std::string& path) {
    // The service's one test of existence answers for files too, so the folder is looked for among the folders of
    // its parent: a file of that name is no folder.
    const std::string inner = GetPath(path);
    if (inner.empty() || inner == "/")
        return true;
    const std::size_t slash = inner.rfind('/');
    if (slash == std::string::npos || slash + 1 == inner.size())
        return false; // not a path the service would take
    auto client = Client();
    try {
        const auto found = client->ListDirectories(inner.substr(0, slash), inner.substr(slash), false);
        return std::find(found.begin(), found.end(), inner) != found.end();
    } catch (const FileNotFoundError&) {
        return false;
    } catch (const FileService::FileServiceError&) {
        return false; // the parent is no folder either (or cannot be reached, which making the folder will report)
    }
}

std::vector<std::string> CoreAppFileInterface::GetFiles(const std::string& path,
                                                        const std::optional<std::string>& filter, SearchOption option) {
    auto client = Client();
    auto found = client->ListFiles(GetPath(path), filter, option == SearchOption::AllDirectories);
    for (auto& entry : found)
        entry = rootPath_ + entry;
    return found;
}

std::vector<std::string> CoreAppFileInterface::GetDirectories(const std::string& path,
                                                              const std::optional<std::string>& filter,
                                                              SearchOption option) {
    auto client = Client();
    auto found = client->ListDirectories(GetPath(path), filter, option == SearchOption::AllDirectories);
    for (auto& entry : found)
        entry = rootPath_ + entry;
    return found;
}

void CoreAppFileInterface::ReplaceFile(const std::string& source, const std::string& destination) {
    auto client = Client();
    client->Replace(GetPath(source), GetPath(destination));
}

} // namespace Mirrowen::FileInterface
