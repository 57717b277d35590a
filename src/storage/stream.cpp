/*
 * Implements the byte streams: one over a vector that grows as it is written, one over a file
 * descriptor, and the copy loop that joins any two streams. The memory stream keeps its own
 * position, which may lie past the end until a write fills the gap. The file stream leaves the
 * position to the kernel, gets its descriptor through Open() so that a closed stream throws, and
 * turns errno into the storage layer's errors.
 */
#include "storage/stream.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "storage/storage_error.hpp"

namespace Mirrowen::FileInterface {

void Stream::CopyTo(Stream& destination, std::size_t bufferSize) {
    // At least one byte, as a read into an empty buffer returns 0, which the loop takes for the
    // end.
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(bufferSize, 1));
    for (;;) {
        const std::size_t got = Read(buffer);
        if (got == 0)
            return;
        destination.Write(std::span<const std::uint8_t>(buffer.data(), got));
    }
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> into) {
    const auto size = static_cast<std::int64_t>(bytes_.size());
    if (position_ >= size)
        return 0;
    const auto n =
        static_cast<std::size_t>(std::min<std::int64_t>(size - position_, static_cast<std::int64_t>(into.size())));
    std::memcpy(into.data(), bytes_.data() + position_, n);
    position_ += static_cast<std::int64_t>(n);
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    const auto end = static_cast<std::size_t>(position_) + bytes.size();
    if (static_cast<std::size_t>(position_) == bytes_.size()) {
        // Appending, the common case: the new bytes are copied in once, with no zero fill first. Growing fourfold
        // keeps a large save to a few moves of what was written before.
        if (end > bytes_.capacity())
            bytes_.reserve(std::max(end, 4 * bytes_.capacity()));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        position_ = static_cast<std::int64_t>(end);
        return;
    }
    // The position may lie past the end after a Seek: with 4 bytes held and position 10, writing 2
    // grows the vector to 12 and leaves bytes 4 to 9 zero.
    if (end > bytes_.size())
        bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, bytes.data(), bytes.size());
    position_ = static_cast<std::int64_t>(end);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? position_ : Length();
    const std::int64_t to = base + offset;
    if (to < 0)
        throw StorageError("Seek before the start of the stream");
    // Going past the end is allowed and adds no bytes; a Read there returns 0.
    position_ = to;
    ++seeks_;
    return to;
}

void MemoryStream::SetLength(std::int64_t length) {
    if (length < 0)
        throw StorageError("Negative stream length");
    // position_ stays, so after shrinking it may lie past the end.
    bytes_.resize(static_cast<std::size_t>(length));
}

namespace {

// The error number comes in by value, so formatting the message cannot change which error type is
// chosen.
[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int error) {
    const std::string message = fmt::format("{} '{}': {}", what, path, std::strerror(error));
    if (error == ENOENT)
        throw FileNotFoundError(message);
    if (error == ENOSPC || error == EDQUOT)
        throw OutOfSpaceError(message);
    throw StorageError(message);
}

} // namespace

FileStream::FileStream(const std::string& path, Mode mode) : path_(path) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::CreateTruncate:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    case Mode::OpenReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::OpenReadOnly:
        flags |= O_RDONLY;
        break;
    }
    // 0666 matters only when O_CREAT makes the file; the process's umask then takes bits away.
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0)
        ThrowFileError("Cannot open", path, errno);
}

std::unique_ptr<FileStream> FileStream::FromDescriptor(int descriptor) {
    const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        ThrowFileError("Cannot duplicate descriptor", std::to_string(descriptor), errno);
    // Owned from here on, so a throwing Seek still closes the copy.
    std::unique_ptr<FileStream> stream(new FileStream(copy));
    stream->path_ = fmt::format("descriptor {}", descriptor);
    // A duplicate shares its position with the descriptor it came from, so this rewind moves that
    // one too.
    stream->Seek(0, SeekOrigin::Begin);
    return stream;
}

FileStream::~FileStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

int FileStream::Open() const {
    if (fd_ < 0)
        throw ObjectDisposedError("Already disposed!");
    return fd_;
}

void FileStream::Flush() {
    Open(); // nothing is buffered on this side: every write went straight to the descriptor
}

void FileStream::Close() {
    if (fd_ < 0)
        return;
    // Cleared before the close, so that neither a second Close nor the destructor closes a number
    // that may by then belong to another file.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowFileError("Cannot close", path_, errno);
}

std::size_t FileStream::Read(std::span<std::uint8_t> into) {
    for (;;) {
        const ssize_t got = ::read(Open(), into.data(), into.size());
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowFileError("Cannot read", path_, errno);
    }
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // write may take fewer bytes than asked: if 6 of 10 go out, the next turn sends the last 4
    // from offset 6.
    while (done < bytes.size()) {
        const ssize_t put = ::write(Open(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError("Cannot write", path_, errno);
        }
        // No progress without an error counts as a full device, since retrying could loop forever.
        if (put == 0)
            ThrowFileError("Cannot write", path_, ENOSPC);
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    const off_t to = ::lseek(Open(), static_cast<off_t>(offset), whence);
    if (to < 0)
        ThrowFileError("Cannot seek", path_, errno);
    return to;
}

std::int64_t FileStream::Position() const {
    const off_t at = ::lseek(Open(), 0, SEEK_CUR);
    if (at < 0)
        ThrowFileError("Cannot tell position", path_, errno);
    return at;
}

std::int64_t FileStream::Length() const {
    // The size is found by moving to the end, so the old position is kept and restored; a read
    // running at the same time would see it move.
    const off_t at = ::lseek(Open(), 0, SEEK_CUR);
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (at < 0 || end < 0 || ::lseek(fd_, at, SEEK_SET) < 0)
        ThrowFileError("Cannot measure", path_, errno);
    return end;
}

void FileStream::SetLength(std::int64_t length) {
    if (::ftruncate(Open(), static_cast<off_t>(length)) != 0)
        ThrowFileError("Cannot set length of", path_, errno);
}

void FileStream::Sync() {
    if (::fsync(Open()) != 0)
        ThrowFileError("Cannot sync", path_, errno);
}

} // namespace Mirrowen::FileInterface
