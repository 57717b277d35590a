/*
 * Carries out file and folder operations on the device's file system, taking each path as given
 * rather than joining it to the root. Opening is left to FileStream and NativeLockFile, which
 * throw on their own. The other operations call std::filesystem with an error code and hand
 * failures to ThrowFilesystemError, so callers see the storage layer's errors; the two existence
 * checks answer false instead. Both listing methods share ListEntries and differ in what they keep
 * and how the filter is matched.
 */
#include "storage/simple_file_interface.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "storage/native_lock_file.hpp"
#include "storage/storage_error.hpp"

namespace Mirrowen::FileInterface {

namespace fs = std::filesystem;

namespace {

// Sorts the error by kind: a missing path and a lack of space get types that callers can catch
// apart, the rest becomes a plain StorageError. The quota error is compared as a raw EDQUOT code
// because std::errc has no name for it.
[[noreturn]] void ThrowFilesystemError(const char* what, const std::string& path, const std::error_code& error) {
    const std::string message = fmt::format("{} '{}': {}", what, path, error.message());
    if (error == std::errc::no_such_file_or_directory)
        throw FileNotFoundError(message);
    if (error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category()))
        throw OutOfSpaceError(message);
    throw StorageError(message);
}

// Iterator decides the depth: directory_iterator stays in the folder, recursive_directory_iterator
// goes below it. Entries that are neither a regular file nor a folder are dropped either way, and
// the order is whatever the file system gives.
template <class Iterator>
std::vector<std::string> ListEntries(const std::string& path, bool wantFiles, const std::optional<std::string>& filter,
                                     bool endsWith) {
    std::error_code error;
    Iterator it(path, error);
    if (error)
        ThrowFilesystemError("Cannot list", path, error);
    std::vector<std::string> found;
    for (const Iterator end; it != end; it.increment(error)) {
        if (error)
            ThrowFilesystemError("Cannot list", path, error);
        const bool isFile = it->is_regular_file(error);
        const bool isFolder = !isFile && it->is_directory(error);
        if (wantFiles ? !isFile : !isFolder)
            continue;
        // The entry is put back under path as the caller wrote it: for path saves and entry
        // saves/a/b.json the relative part is a/b.json and the result saves/a/b.json. The filter
        // sees this whole text.
        const std::string full = fs::path(path) / it->path().lexically_relative(path);
        if (filter && !(endsWith ? full.ends_with(*filter) : full.find(*filter) != std::string::npos))
            continue;
        found.push_back(full);
    }
    // A failed increment leaves the end iterator, so the loop stops as if the listing were
    // complete; this check tells the two apart.
    if (error)
        ThrowFilesystemError("Cannot list", path, error);
    return found;
}

} // namespace

std::unique_ptr<Stream> SimpleFileInterface::CreateFile(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::CreateTruncate);
}

std::unique_ptr<ILockFile> SimpleFileInterface::CreateLockFile(const std::string& path) {
    // Closed on exec, as every file the game opens: a new image started while the lock is held (a trip, the driver's
    // kill) would otherwise hold it for ever, and every save of the family's apps would wait for it.
    return std::make_unique<NativeLockFile>(path, "w+e");
}

std::unique_ptr<Stream> SimpleFileInterface::OpenFile(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::OpenReadWrite);
}

std::unique_ptr<Stream> SimpleFileInterface::OpenFileReadOnly(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::OpenReadOnly);
}

void SimpleFileInterface::DeleteFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory)
        ThrowFilesystemError("Cannot delete", path, error);
}

bool SimpleFileInterface::FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void SimpleFileInterface::CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        ThrowFilesystemError("Cannot create folder", path, error);
}

void SimpleFileInterface::DeleteDirectory(const std::string& path) {
    std::error_code error;
    // A missing folder, or a file at the path, is reported as not found; remove_all alone would
    // succeed on the one and delete the other.
    if (!fs::is_directory(path, error))
        ThrowFilesystemError("Cannot delete folder", path, std::make_error_code(std::errc::no_such_file_or_directory));
    fs::remove_all(path, error);
    if (error)
        ThrowFilesystemError("Cannot delete folder", path, error);
}

bool SimpleFileInterface::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> SimpleFileInterface::GetFiles(const std::string& path,
                                                       const std::optional<std::string>& filter, SearchOption option) {
    if (option == SearchOption::AllDirectories)
        return ListEntries<fs::recursive_directory_iterator>(path, true, filter, true);
    return ListEntries<fs::directory_iterator>(path, true, filter, true);
}

std::vector<std::string> SimpleFileInterface::GetDirectories(const std::string& path,
                                                             const std::optional<std::string>& filter,
                                                             SearchOption option) {
    if (option == SearchOption::AllDirectories)
        return ListEntries<fs::recursive_directory_iterator>(path, false, filter, false);
    return ListEntries<fs::directory_iterator>(path, false, filter, false);
}

void SimpleFileInterface::ReplaceFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    fs::rename(source, destination, error);
    if (error)
        ThrowFilesystemError("Cannot replace", destination, error);
    // A bare name such as a.json has an empty parent, which open would refuse, so the current
    // folder is used.
    const std::string folder =
        fs::path(destination).parent_path().empty() ? std::string(".") : fs::path(destination).parent_path().string();
    // The rename has already happened here, so a folder that cannot be opened does not fail the
    // call.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace Mirrowen::FileInterface
