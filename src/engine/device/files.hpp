// Folders and files. Folders follow the XDG layout, or all sit under one data folder given at start (--data-dir).
// File errors throw IoError with the path and the system's reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirrowen::Engine {

class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Folders {
// Kept across runs: saves, preferences.
std::filesystem::path Persistent();
// May be emptied by the system.
std::filesystem::path Cache();
// Files the app writes for itself and for the family's other apps.
std::filesystem::path Files();
// What ships with the game (scenes, art, sounds); read-only.
std::filesystem::path ShippedAssets();
// Puts every writable folder under one folder; empty goes back to the XDG layout.
void SetDataFolder(std::filesystem::path folder);
void SetShippedAssets(std::filesystem::path folder);
// The content a program plays when none is named: ./content when the working folder has one, else the one installed
// beside the program (<prefix>/share/mirrowen/content), else the repository's, for a program of a build folder
// (<repository>/build/<preset>/bin). "content" when none of them is there.
std::filesystem::path DefaultContent();
} // namespace Folders

enum class FileMode : std::uint8_t {
    Read,      // must exist
    ReadWrite, // made when missing
    Create,    // made or emptied, for writing
};
enum class SeekFrom : std::uint8_t { Begin, Current, End };

// A file opened for reading and writing at 64-bit offsets.
class FileStream {
public:
    FileStream(const std::filesystem::path& path, FileMode mode);
    FileStream(FileStream&& o) noexcept;
    FileStream& operator=(FileStream&&) = delete;
    ~FileStream();

    // Reads up to the buffer's size; fewer at the end of the file.
    std::size_t Read(std::span<std::byte> into);
    void Write(std::span<const std::byte> bytes);
    std::int64_t Seek(std::int64_t offset, SeekFrom from = SeekFrom::Begin);
    std::int64_t Position() const;
    std::int64_t Length() const;
    // Cuts or extends the file; extended bytes read as zero.
    void SetLength(std::int64_t length);
    // Makes what was written durable before going on.
    void Sync();
    const std::filesystem::path& Path() const { return path_; }

private:
    [[noreturn]] void Fail(const char* what) const;
    std::filesystem::path path_;
    int fd_ = -1;
};

// An exclusive lock on a file, held while the object lives. Taking it never waits.
class FileLock {
public:
    // Empty when someone else holds it (another process, or another lock in this one).
    static std::optional<FileLock> TryLock(const std::filesystem::path& path);
    FileLock(FileLock&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Replaces `to` with `from` in one step.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes a folder's entries (a new or renamed file) durable.
void SyncFolder(const std::filesystem::path& folder);
// Files below a folder (not folders), sorted; only its own when not recursive. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, bool recursive);
// Writes a whole file so that a crash leaves the old or the new one: a temporary, synced, then renamed.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);
std::vector<std::byte> ReadWholeFile(const std::filesystem::path& path);
// Files opened and folders synced by the main thread so far: a frame that adds none touched no file of its own.
std::uint64_t MainThreadFileOpens();

} // namespace Mirrowen::Engine
