// The wire form of the family's file service: one Unix socket per hosting app, in a folder of the user's runtime
// folder that only the user may enter. Requests and answers are frames (a 32-bit little-endian length, then the
// body); an answer that hands out a file carries its descriptor with it. See docs/saving.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/storage_error.hpp"

namespace Mirrowen::FileInterface::FileService {

enum class Operation : std::uint8_t {
    Hello = 1,
    CreateFile = 2, // a descriptor of the file, made when missing, contents kept
    OpenFile = 3,   // a read-write descriptor of an existing file
    OpenFileReadOnly = 4,
    Exists = 5, // a file or a folder
    Delete = 6, // a file, or a folder with everything below it; a missing path is no error
    CreateDirectory = 7,
    ListFiles = 8,
    ListDirectories = 9,
    Replace = 10, // an atomic rename of one file onto another
};

enum class Status : std::uint8_t { Ok = 0, Failed = 1, NotFound = 2 };

// The service refused or failed an operation; the message is the service's.
class FileServiceError : public StorageError {
public:
    using StorageError::StorageError;
};

// The socket to the service broke: the service was stopped or killed, or the connection was ended.
class ServiceLostError : public StorageError {
public:
    using StorageError::StorageError;
};

// A frame's body, written and read in order.
class Message {
public:
    void PutByte(std::uint8_t value) { bytes_.push_back(value); }
    void PutBool(bool value) { PutByte(value ? 1 : 0); }
    void PutUInt(std::uint32_t value);
    void PutString(const std::string& text);
    void PutOptionalString(const std::optional<std::string>& text);
    void PutStrings(const std::vector<std::string>& texts);

    // Each throws a FileServiceError at the end of the body.
    std::uint8_t Byte();
    bool Bool() { return Byte() != 0; }
    std::uint32_t UInt();
    std::string String();
    std::optional<std::string> OptionalString();
    std::vector<std::string> Strings();

    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t read_ = 0;
};

// The largest frame either side sends or takes: a listing beyond it is refused by the service.
constexpr std::uint32_t MaxFrame = 64u << 20;
// The largest request the service takes: a request carries at most two paths.
constexpr std::uint32_t MaxRequest = 1u << 20;

// Sends one frame, with a descriptor when descriptor >= 0. A broken socket is a ServiceLostError.
void SendFrame(int socket, Message& message, int descriptor = -1);
// Receives one frame; a descriptor that came with it goes to *descriptor (or is closed when that is null). Returns
// false when the peer closed the socket before the frame began. A frame cut short, or one longer than maxSize, is a
// ServiceLostError: the rest of it cannot be told from the next frame, so the connection is of no further use. The
// body's memory grows with the bytes that arrive, never ahead of them by more than a small step.
bool ReceiveFrame(int socket, Message& message, int* descriptor, std::uint32_t maxSize = MaxFrame);

// The folder of the sockets: $XDG_RUNTIME_DIR/mirrowen-files, else /tmp/mirrowen-files-<uid>. Made (mode 0700)
// when create is set; a folder that belongs to another user, or that others may enter, is refused.
std::string ServiceFolder(bool create);
// Package names are letters, digits, '.', '_' and '-'.
bool IsPackageName(const std::string& name);
std::string SocketPathFor(const std::string& package);

// The address of a socket file, for bind and connect. A path longer than an address holds (a data folder deep in
// the file system) is reached through a handle on its folder ("/proc/self/fd/N/name"), kept open while this lives.
class SocketAddress {
public:
    explicit SocketAddress(const std::string& path);
    ~SocketAddress();
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;
    const void* Data() const { return storage_; }
    unsigned Size() const { return size_; }
    // The path as bind and connect see it (the short form when there is one).
    const std::string& Reachable() const { return reachable_; }

private:
    alignas(8) unsigned char storage_[112] = {};
    unsigned size_ = 0;
    int folder_ = -1;
    std::string reachable_;
};
// The packages that have a socket in the folder, sorted.
std::vector<std::string> HostNames();

} // namespace Mirrowen::FileInterface::FileService
