// The storage interface over the family's file service. Paths are "Root" followed by the service's path, so
// "Root/v5/Save.json" is the service's "/v5/Save.json". Files come back as descriptors of the shared files
// themselves: reads and writes go straight to them, and a lock taken on one excludes the other apps.
//
// Disposal may come from the thread that watches the connection while the main thread is in a call: that call
// finishes (or fails with the service), and every later one is "Object was disposed". Streams and locks already
// handed out stay usable.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "storage/file_interface.hpp"
#include "storage/file_service_client.hpp"

namespace Mirrowen::FileInterface {

// An operation on a storage interface that was disposed (for the service: the connection was lost).
class InterfaceDisposedError : public StorageError {
public:
    InterfaceDisposedError() : StorageError("Object was disposed") {}
};

class CoreAppFileInterface final : public IFileInterface {
public:
    CoreAppFileInterface(std::string packageName, std::shared_ptr<FileService::FileServiceClient> client);

    const std::string& RootPath() const override { return rootPath_; }
    // The file is emptied here, whatever the service kept in it.
    std::unique_ptr<Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) override;
    std::unique_ptr<Stream> OpenFile(const std::string& path) override;
    std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) override;
    // Files and folders share one delete and one exists test; a missing path is no error.
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    // True for a folder only, never for a file of that name.
    bool DirectoryExists(const std::string& path) override;
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      SearchOption option) override;
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            SearchOption option) override;
    void ReplaceFile(const std::string& source, const std::string& destination) override;

    std::string TypeName() const override { return "CoreAppFileInterface"; }
    std::string ToString() const override { return TypeName() + "(" + packageName_ + ")"; }
    const std::string& PackageName() const { return packageName_; }

    void Dispose();
    bool IsDisposed() const { return disposed_.load(std::memory_order_acquire); }

    // The service's path for a path of this interface: the path without "Root".
    static std::string GetPath(const std::string& path);

private:
    std::shared_ptr<FileService::FileServiceClient> Client() const;

    std::string packageName_;
    std::string rootPath_ = "Root";
    mutable std::mutex clientMutex_;
    std::shared_ptr<FileService::FileServiceClient> client_;
    std::atomic<bool> disposed_{false};
};

} // namespace Mirrowen::FileInterface
