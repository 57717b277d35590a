/*
 * Finds the game's folders and wraps POSIX file calls so that failures become exceptions carrying
 * the path and errno's text. Folder lookups share one mutex-guarded state, where an empty path
 * means that the default rules apply. Streams and locks each own a descriptor and close it when
 * destroyed. The atomic write builds on them in a fixed order: write a temporary, sync it, rename
 * it, then sync the folder.
 */
#include "engine/device/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fmt/format.h>

#include "engine/time/main_thread.hpp"

namespace Mirrowen::Engine {

namespace fs = std::filesystem;

namespace {
struct FolderState {
    std::mutex mutex;
    fs::path data, assets;
};
FolderState& FolderSettings() {
    static FolderState s;
    return s;
}
// A variable counts only when it holds an absolute path. With XDG_CACHE_HOME=/var/c the result is
// /var/c/mirrowen; with it unset and HOME=/home/u it is /home/u/.cache/mirrowen.
fs::path Xdg(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v == '/')
        return fs::path(v) / "mirrowen";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / fallback / "mirrowen";
}
// A folder that cannot be made is not reported here; the path comes back all the same, and opening
// a file in it then throws.
fs::path Ensure(fs::path p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    return p;
}
fs::path Under(const char* name, const char* xdg, const char* fallback, const char* sub = nullptr) {
    FolderState& s = FolderSettings();
    std::lock_guard lock(s.mutex);
    fs::path p = !s.data.empty() ? s.data / name : Xdg(xdg, fallback);
    // Persistent() and Files() share XDG_DATA_HOME, so the latter needs a subfolder to stay apart.
    // Under a data folder their names already differ: data/persistent and data/files.
    if (sub && s.data.empty())
        p /= sub;
    return Ensure(p);
}
[[noreturn]] void Throw(const char* what, const fs::path& path) {
    throw IoError(fmt::format("{} {}: {}", what, path.string(), std::strerror(errno)));
}
} // namespace

namespace Folders {
fs::path Persistent() {
    return Under("persistent", "XDG_DATA_HOME", ".local/share");
}
fs::path Files() {
    return Under("files", "XDG_DATA_HOME", ".local/share", "files");
}
fs::path Cache() {
    return Under("cache", "XDG_CACHE_HOME", ".cache");
}
fs::path ShippedAssets() {
    FolderState& s = FolderSettings();
    std::lock_guard lock(s.mutex);
    if (!s.assets.empty())
        return s.assets;
    // Beside the program or in a folder above it, as in a build tree.
    std::error_code ec;
    // For /a/bin/game this tries /a/bin/content, /a/content and /content. The root is its own
    // parent, so without the break below the walk would never end. An unreadable link gives an
    // empty path and skips the loop.
    for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); !p.empty(); p = p.parent_path()) {
        // The find is stored, so later calls skip the search until SetShippedAssets is given an
        // empty path.
        if (fs::is_directory(p / "content", ec))
            return s.assets = p / "content";
        if (p == p.root_path())
            break;
    }
    return s.assets = fs::current_path(ec) / "content";
}
void SetDataFolder(fs::path folder) {
    FolderState& s = FolderSettings();
    std::lock_guard lock(s.mutex);
    s.data = std::move(folder);
}
void SetShippedAssets(fs::path folder) {
    FolderState& s = FolderSettings();
    std::lock_guard lock(s.mutex);
    s.assets = std::move(folder);
}
fs::path DefaultContent() {
    std::error_code ec;
    if (fs::is_regular_file("content/boot.yaml", ec))
        return "content";
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "content";
    // /usr/bin/game has the prefix /usr and tries /usr/share/mirrowen/content.
    // /repo/build/debug/bin/game has the prefix /repo/build/debug, and two folders further up lies
    // /repo/content.
    const fs::path prefix = program.parent_path().parent_path();
    for (const fs::path& candidate :
         {prefix / "share" / "mirrowen" / "content", prefix.parent_path().parent_path() / "content"})
        if (fs::is_regular_file(candidate / "boot.yaml", ec))
            return candidate;
    return "content";
}
} // namespace Folders

namespace {
std::atomic<std::uint64_t> mainThreadFileOpens{0};

// Relaxed order is enough, as the count guards no other data.
void CountOpen() {
    if (IsMainThread())
        mainThreadFileOpens.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

std::uint64_t MainThreadFileOpens() {
    return mainThreadFileOpens.load(std::memory_order_relaxed);
}

FileStream::FileStream(const fs::path& path, FileMode mode) : path_(path) {
    // Counted before the open, so a failed attempt counts too.
    CountOpen();
    const int flags = mode == FileMode::Read        ? O_RDONLY
                      : mode == FileMode::ReadWrite ? O_RDWR | O_CREAT
                                                    : O_RDWR | O_CREAT | O_TRUNC;
    // O_CLOEXEC keeps the descriptor out of programs started by this process.
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd_ < 0)
        Throw("cannot open", path);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
FileStream::FileStream(FileStream&& o) noexcept : path_(std::move(o.path_)), fd_(std::exchange(o.fd_, -1)) {}

FileStream::~FileStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

void FileStream::Fail(const char* what) const {
    Throw(what, path_);
}

std::size_t FileStream::Read(std::span<std::byte> into) {
    std::size_t done = 0;
    // One read may return less than asked, so it repeats until the buffer is full or a read gives
    // 0. A 10-byte file read into 16 bytes gives 10, then 0, and returns 10.
    while (done < into.size()) {
        const ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("cannot read");
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void FileStream::Write(std::span<const std::byte> bytes) {
    std::size_t done = 0;
    // A write may take only part of the bytes; the next one goes on from there. A signal's
    // interruption is retried, not reported.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekFrom from) {
    const int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (at < 0)
        Fail("cannot seek in");
    return at;
}

std::int64_t FileStream::Position() const {
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0)
        Fail("cannot tell the position in");
    return at;
}

std::int64_t FileStream::Length() const {
    // Measures by moving to the end and back, so the position is unchanged afterwards but not
    // during the call: no other thread may read or write this stream meanwhile.
    const off_t here = ::lseek(fd_, 0, SEEK_CUR);
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    ::lseek(fd_, here, SEEK_SET);
    if (end < 0)
        Fail("cannot measure");
    return end;
}

void FileStream::SetLength(std::int64_t length) {
    // The position stays where it was, even when the file now ends before it.
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
        Fail("cannot resize");
}

void FileStream::Sync() {
    if (::fsync(fd_) != 0)
        Fail("cannot sync");
}

std::optional<FileLock> FileLock::TryLock(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        Throw("cannot open the lock", path);
    // The lock belongs to this particular open, so a second TryLock in the same process is refused
    // like one from another process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may overwrite errno, which both the test below and Throw's message
        // need.
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return std::nullopt;
        errno = e;
        Throw("cannot lock", path);
    }
    return FileLock(fd);
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing drops the lock
}

void RenameFile(const fs::path& from, const fs::path& to) {
    // The replacement is one step only within a filesystem; between two, rename fails and this
    // throws.
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Throw("cannot rename", from);
}

void SyncFolder(const fs::path& folder) {
    CountOpen();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Throw("cannot open", folder);
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0)
        Throw("cannot sync", folder);
}

std::vector<fs::path> ListFiles(const fs::path& folder, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return out;
    if (recursive) {
        // The error_code forms keep the walk from throwing; an error while moving on ends it with
        // the files found so far.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec))
                out.push_back(it->path());
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec))
                out.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

void WriteFileAtomically(const fs::path& path, std::span<const std::byte> bytes) {
    // Placed beside the target so that both share a filesystem: save.dat is written as
    // save.dat.new. The name is fixed, so a path must have one writer at a time.
    const fs::path temporary = fs::path(path).concat(".new");
    {
        FileStream f(temporary, FileMode::Create);
        f.Write(bytes);
        // Must come before the rename, or a power loss could leave the new name on contents that
        // never reached the disk.
        f.Sync();
    }
    RenameFile(temporary, path);
    // A bare name such as a.json has no parent, so the working folder is synced.
    SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
}

std::vector<std::byte> ReadWholeFile(const fs::path& path) {
    FileStream f(path, FileMode::Read);
    std::vector<std::byte> out(static_cast<std::size_t>(f.Length()));
    // Trims the buffer if the file became shorter after it was measured.
    out.resize(f.Read(out));
    return out;
}

} // namespace Mirrowen::Engine
