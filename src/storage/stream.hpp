// A seekable byte stream with 64-bit positions: what every file, memory block and service stream offers to the
// serializer and to the whole-file helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Mirrowen::FileInterface {

enum class SeekOrigin : std::uint8_t { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;

    // Reads up to into.size() bytes at the position and returns how many arrived; 0 only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    // Writes all bytes at the position, extending the stream as needed.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    // Moves the position and returns the new one. A position before the start is an error.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t Position() const = 0;
    void SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Begin); }
    virtual std::int64_t Length() const = 0;
    // Truncates or extends (with zeros); the position is left where it was.
    virtual void SetLength(std::int64_t length) = 0;
    // Hands buffered bytes to the operating system.
    virtual void Flush() = 0;
    // Flushes and waits until the bytes are on the device, so that a following rename publishes complete data.
    virtual void Sync() { Flush(); }
    // Flushes and closes now, reporting a failure that destruction would have to swallow. Any later operation is
    // an ObjectDisposedError; a second Close does nothing.
    virtual void Close() { Flush(); }

    // Copies everything from the position to the end into another stream.
    void CopyTo(Stream& destination, std::size_t bufferSize = 81920);
};

// A stream over a growable block of memory that it owns.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(std::span<std::uint8_t> into) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_.size()); }
    void SetLength(std::int64_t length) override;
    void Flush() override {}

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Hands over the bytes without a copy; the stream is left empty at position 0.
    std::vector<std::uint8_t> TakeBytes() {
        position_ = 0;
        return std::move(bytes_);
    }
    // How many times the position was moved by Seek; lets tests see whether a reader or writer seeks.
    int SeekCount() const { return seeks_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
    int seeks_ = 0;
};

// A stream over an open file descriptor that it owns and closes.
class FileStream final : public Stream {
public:
    enum class Mode : std::uint8_t {
        CreateTruncate, // create or empty, read and write
        OpenReadWrite,  // existing file, read and write
        OpenReadOnly,   // existing file, read only
    };

    FileStream(const std::string& path, Mode mode);
    // Takes a duplicate of a descriptor handed out by someone else (the family's file service); the caller's
    // descriptor stays open and separate. The stream starts at position 0.
    static std::unique_ptr<FileStream> FromDescriptor(int descriptor);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t Read(std::span<std::uint8_t> into) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t Position() const override;
    std::int64_t Length() const override;
    void SetLength(std::int64_t length) override;
    void Flush() override;
    void Sync() override;
    void Close() override;

    int Descriptor() const { return fd_; }

private:
    explicit FileStream(int fd) : fd_(fd) {}
    int Open() const;
    int fd_ = -1;
    std::string path_;
};

} // namespace Mirrowen::FileInterface
