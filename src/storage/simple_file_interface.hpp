// The storage interface over the device's own files, below one root folder.
#pragma once

#include <string>

#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

class SimpleFileInterface final : public IFileInterface {
public:
    explicit SimpleFileInterface(std::string rootPath) : rootPath_(std::move(rootPath)) {}

    const std::string& RootPath() const override { return rootPath_; }
    std::unique_ptr<Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) override;
    std::unique_ptr<Stream> OpenFile(const std::string& path) override;
    std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) override;
    // A missing file is no error.
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    // Creates every missing parent too; an existing folder is no error.
    void CreateDirectory(const std::string& path) override;
    // Removes the folder with everything below it.
    void DeleteDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    // A filter keeps full paths that end with it.
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      SearchOption option) override;
    // A filter keeps full paths that contain it.
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            SearchOption option) override;
    // An atomic rename; the folder is synced afterwards so that the new name survives a power cut.
    void ReplaceFile(const std::string& source, const std::string& destination) override;

    std::string TypeName() const override { return "SimpleFileInterface"; }

private:
    std::string rootPath_;
};

} // namespace Mirrowen::FileInterface
