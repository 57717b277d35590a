// The storage interface: every file that the saving layer reads or writes goes through one of these, over the
// device's own files, a save that commits as a whole, or the family's shared file service.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/storage_error.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::FileInterface {

enum class SearchOption : std::uint8_t { TopDirectoryOnly = 0, AllDirectories = 1 };

// An exclusive lock on a file that never waits: Lock fails at once when another holder has it. Destroying the
// object (or Dispose) closes the file, which releases a lock still held.
class ILockFile {
public:
    virtual ~ILockFile() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual void Dispose() = 0;
};

// Paths are full paths: each begins with RootPath() and is joined with '/'.
class IFileInterface {
public:
    virtual ~IFileInterface() = default;

    virtual const std::string& RootPath() const = 0;
    // Creates the file or empties an existing one; the stream reads and writes from position 0.
    virtual std::unique_ptr<Stream> CreateFile(const std::string& path) = 0;
    // Creates (or empties) the file and returns a lock on it, not yet taken.
    virtual std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) = 0;
    // Opens an existing file for reading and writing at position 0; a missing file is a FileNotFoundError.
    virtual std::unique_ptr<Stream> OpenFile(const std::string& path) = 0;
    virtual std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual void DeleteDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                              SearchOption option) = 0;
    virtual std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                                    SearchOption option) = 0;

    // Puts the file at source in place of the file at destination in one step where the backend can, so that a
    // reader sees either the old or the new whole file. Backends without an atomic rename copy and delete.
    virtual void ReplaceFile(const std::string& source, const std::string& destination);

    // The text that the interface's log lines show: its kind and root.
    virtual std::string TypeName() const = 0;
    virtual std::string ToString() const { return TypeName() + "(" + RootPath() + ")"; }
};

} // namespace Mirrowen::FileInterface
