/*
 * Packs values into byte bodies, moves them as length-prefixed frames over a Unix socket, and
 * works out where a package's socket lives. A Message is filled by its Put methods and read back
 * in the same order, since the body holds no field tags. SendFrame and ReceiveFrame add and strip
 * the length, leaving partial transfers and passed descriptors to SendAll and ReceiveAll. Socket
 * paths all pass through ServiceFolder, which checks the folder on each call, and SocketAddress
 * makes such a path fit for bind or connect.
 */
#include "storage/file_service_protocol.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace Mirrowen::FileInterface::FileService {

namespace {

// The most a body's buffer grows before more of its bytes must have arrived.
constexpr std::size_t ReceiveStep = 64u << 10;
constexpr const char* SocketEnding = ".sock";

[[noreturn]] void Lost(const char* what, int error) {
    throw ServiceLostError(fmt::format("The file service is gone ({}: {})", what, std::strerror(error)));
}

// Loops because sendmsg may take only part of the bytes. The descriptor stays the caller's to
// close, as the kernel passes on a duplicate.
void SendAll(int socket, const std::uint8_t* data, std::size_t size, int descriptor) {
    std::size_t done = 0;
    while (done < size) {
        iovec part{const_cast<std::uint8_t*>(data + done), size - done};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        // Attached to the first bytes only, or a frame sent in several parts would hand over
        // several duplicates. After an interrupted call done is still 0, so the retry attaches it
        // again.
        if (descriptor >= 0 && done == 0) {
            header.msg_control = control;
            header.msg_controllen = sizeof(control);
            cmsghdr* entry = CMSG_FIRSTHDR(&header);
            entry->cmsg_level = SOL_SOCKET;
            entry->cmsg_type = SCM_RIGHTS;
            entry->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(entry), &descriptor, sizeof(int));
        }
        // Without MSG_NOSIGNAL a closed peer would raise SIGPIPE, which ends the process by
        // default, instead of returning an error.
        const ssize_t sent = ::sendmsg(socket, &header, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            Lost("send", errno);
        }
        done += static_cast<std::size_t>(sent);
    }
}

// Reads exactly size bytes; false when the socket ended before the first of them.
bool ReceiveAll(int socket, std::uint8_t* data, std::size_t size, int* descriptor) {
    std::size_t done = 0;
    while (done < size) {
        iovec part{data + done, size - done};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        const ssize_t got = ::recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Lost("receive", errno);
        }
        // The first descriptor is kept only if *descriptor is negative on entry, so callers set it
        // to -1 beforehand. Any further ones are closed here, since each received descriptor is
        // already open in this process and would leak.
        for (cmsghdr* entry = CMSG_FIRSTHDR(&header); entry; entry = CMSG_NXTHDR(&header, entry)) {
            if (entry->cmsg_level != SOL_SOCKET || entry->cmsg_type != SCM_RIGHTS)
                continue;
            // cmsg_len counts the entry's header too: with a 16-byte header and one 4-byte
            // descriptor it is 20, and (20 - 16) / 4 gives 1.
            const std::size_t count = (entry->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < count; ++i) {
                int received = -1;
                std::memcpy(&received, CMSG_DATA(entry) + i * sizeof(int), sizeof(int));
                if (descriptor && *descriptor < 0)
                    *descriptor = received;
                else
                    ::close(received);
            }
        }
        if (got == 0) {
            // An end before the first byte falls on a boundary and is left to the caller to judge;
            // after it, part of the data is missing.
            if (done == 0)
                return false;
            Lost("receive", ECONNRESET);
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

// Lowest byte first, whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void Message::PutUInt(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        PutByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Message::PutString(const std::string& text) {
    PutUInt(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// The leading flag keeps a missing text (one 0 byte) apart from an empty one (a 1 byte, then a
// length of 0).
void Message::PutOptionalString(const std::optional<std::string>& text) {
    PutBool(text.has_value());
    if (text)
        PutString(*text);
}

void Message::PutStrings(const std::vector<std::string>& texts) {
    PutUInt(static_cast<std::uint32_t>(texts.size()));
    for (const auto& text : texts)
        PutString(text);
}

std::uint8_t Message::Byte() {
    if (read_ >= bytes_.size())
        throw FileServiceError("A file service message ended too early");
    return bytes_[read_++];
}

std::uint32_t Message::UInt() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
}

std::string Message::String() {
    const std::uint32_t size = UInt();
    // Compared with what is left, so a false length is refused before the iterators below could
    // run past the end.
    if (size > bytes_.size() - read_)
        throw FileServiceError("A file service message ended too early");
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(read_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(read_ + size));
    read_ += size;
    return text;
}

std::optional<std::string> Message::OptionalString() {
    if (!Bool())
        return std::nullopt;
    return String();
}

// The count comes from the peer, so no memory is reserved by it. Each text takes at least its four
// length bytes, so a count too high for the body ends in String's exception.
std::vector<std::string> Message::Strings() {
    const std::uint32_t count = UInt();
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < count; ++i)
        texts.push_back(String());
    return texts;
}

void SendFrame(int socket, Message& message, int descriptor) {
    std::vector<std::uint8_t> frame;
    // The length covers the body alone, not its own four bytes: a body of 300 bytes is preceded by
    // 2C 01 00 00.
    const auto size = static_cast<std::uint32_t>(message.Bytes().size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    frame.insert(frame.end(), message.Bytes().begin(), message.Bytes().end());
    SendAll(socket, frame.data(), frame.size(), descriptor);
}

bool ReceiveFrame(int socket, Message& message, int* descriptor, std::uint32_t maxSize) {
    std::uint8_t head[4];
    if (!ReceiveAll(socket, head, sizeof(head), descriptor))
        return false;
    // The top byte is widened to unsigned first, because a value of 128 or more shifted by 24 does
    // not fit an int.
    const std::uint32_t size = head[0] | (head[1] << 8) | (head[2] << 16) | (std::uint32_t(head[3]) << 24);
    if (size > maxSize)
        throw ServiceLostError(fmt::format("A file service message of {} bytes is too large", size));
    // A new Message also puts the read position back to 0, which lets a caller reuse one object
    // for frame after frame.
    message = Message();
    auto& bytes = message.Bytes();
    while (bytes.size() < size) {
        const std::size_t done = bytes.size();
        // A body of 150000 bytes grows to 65536, 131072, then 150000, each step filled before the
        // next.
        bytes.resize(done + std::min<std::size_t>(ReceiveStep, size - done));
        // An end between two steps looks like a clean one to ReceiveAll, but here the frame is
        // incomplete, so false becomes an error.
        if (!ReceiveAll(socket, bytes.data() + done, bytes.size() - done, descriptor))
            Lost("receive", ECONNRESET);
    }
    return true;
}

std::string ServiceFolder(bool create) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty variable counts as unset; otherwise the folder would land directly below "/".
    const std::string folder = runtime && *runtime ? std::string(runtime) + "/mirrowen-files"
                                                   : fmt::format("/tmp/mirrowen-files-{}", ::getuid());
    // An existing entry is accepted here whoever made it, as the checks below decide whether it
    // may be used.
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw StorageError(fmt::format("Cannot make '{}': {}", folder, std::strerror(errno)));
    // lstat does not follow links, so a symbolic link in the folder's place fails the S_ISDIR test
    // even if it points to a good folder.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return folder; // not there yet: nobody serves
    // The mask 077 picks the group's and others' rights: 0700 leaves 0 and passes, 0750 leaves 050
    // and is refused.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw StorageError(fmt::format("'{}' must be a folder of this user alone (mode 0700)", folder));
    return folder;
}

// The name becomes a file name in the socket folder, so '/' must stay out. The cast matters
// because isalnum is undefined for negative char values.
bool IsPackageName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::string SocketPathFor(const std::string& package) {
    if (!IsPackageName(package))
        throw std::invalid_argument(fmt::format("'{}' is not a package name", package));
    return ServiceFolder(false) + "/" + package + SocketEnding;
}

std::vector<std::string> HostNames() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list; one that
    // ServiceFolder refuses still throws.
    for (const auto& entry : std::filesystem::directory_iterator(ServiceFolder(false), error)) {
        const std::string name = entry.path().filename().string();
        // A socket file can outlive a killed service, so a name listed here does not prove that
        // anyone answers. "com.example.sock" yields "com.example".
        if (entry.is_socket(error) && name.ends_with(SocketEnding))
            names.push_back(name.substr(0, name.size() - std::strlen(SocketEnding)));
    }
    std::sort(names.begin(), names.end());
    return names;
}

SocketAddress::SocketAddress(const std::string& path) {
    static_assert(sizeof(sockaddr_un) <= sizeof(storage_));
    auto* address = reinterpret_cast<sockaddr_un*>(storage_);
    address->sun_family = AF_UNIX;
    reachable_ = path;
    // The terminating zero needs a place too, so where sun_path has 108 bytes, 107 characters fit
    // and 108 take the detour.
    if (path.size() >= sizeof(address->sun_path)) {
        const std::size_t slash = path.rfind('/');
        // A path directly below "/" keeps the slash as its folder. With no slash the folder is
        // ".", and slash + 1 below wraps to 0, which takes the whole path as the name.
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
        folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0)
            throw StorageError(
                fmt::format("Cannot reach the folder of the socket '{}': {}", path, std::strerror(errno)));
        // This path resolves only in this process and while folder_ is open, so bind or connect
        // must run before the object is destroyed.
        reachable_ = fmt::format("/proc/self/fd/{}/{}", folder_, path.substr(slash + 1));
        if (reachable_.size() >= sizeof(address->sun_path))
            throw StorageError(fmt::format("The socket's name in '{}' is too long", path));
    }
    std::memcpy(address->sun_path, reachable_.c_str(), reachable_.size() + 1);
    size_ = sizeof(sockaddr_un);
}

SocketAddress::~SocketAddress() {
    if (folder_ >= 0)
        ::close(folder_);
}

} // namespace Mirrowen::FileInterface::FileService
