/*
 * Turns each storage operation into one request and one reply over a Unix stream socket. The
 * public methods put an operation code and then its arguments into a message, and Call sends it,
 * reads the reply's status and turns a refusal into an exception. What Call returns is therefore
 * already past the status, ready for the method to read its result. Methods that open files go
 * through CallForDescriptor, which takes the descriptor received along with the reply. A failed
 * exchange marks the connection broken for good, so going on needs a new Connect.
 */
#include "storage/file_service_client.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace Mirrowen::FileInterface::FileService {

std::shared_ptr<FileServiceClient> FileServiceClient::Connect(const std::string& socketPath) {
    std::optional<SocketAddress> address;
    try {
        // A path the address cannot hold is reported like an unreachable service, so callers have
        // one failure to handle.
        address.emplace(socketPath);
    } catch (const StorageError& e) {
        throw ServiceLostError(e.what());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, static_cast<const sockaddr*>(address->Data()), address->Size()) != 0) {
        // Saved first, because close may overwrite errno. If socket itself failed, connect was
        // skipped and there is nothing to close.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw ServiceLostError(
            fmt::format("Cannot reach the file service at {}: {}", socketPath, std::strerror(error)));
    }
    // The constructor is private, so make_shared cannot be used. From here the client owns the
    // socket.
    return std::shared_ptr<FileServiceClient>(new FileServiceClient(fd));
}

FileServiceClient::~FileServiceClient() {
    ::close(socket_);
}

// Takes no lock: a call waiting for its answer holds the mutex, and this must be able to wake it.
// The descriptor stays open, so its number cannot be reused under that call.
void FileServiceClient::Shutdown() {
    ::shutdown(socket_, SHUT_RDWR);
}

Message FileServiceClient::Call(Message& request, int* descriptor) {
    // Held over both send and receive, since a reply is matched to its request only by order.
    std::lock_guard lock(mutex_);
    if (broken_)
        throw ServiceLostError("The file service is gone");
    Message reply;
    try {
        SendFrame(socket_, request);
        if (!ReceiveFrame(socket_, reply, descriptor))
            throw ServiceLostError("The file service is gone (it hung up)");
    } catch (...) {
        // Whatever of the answer was not read would be taken for the next one: the connection is ended, which the
        // watch of the binding hears as the service going away.
        broken_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        throw;
    }
    // From here the reply has been read whole, so a refusal throws but leaves the connection
    // usable.
    const auto status = static_cast<Status>(reply.Byte());
    if (status == Status::Ok)
        return reply;
    // The caller gets an exception instead of the descriptor, so one that came with a refusal is
    // closed here.
    if (descriptor && *descriptor >= 0) {
        ::close(*descriptor);
        *descriptor = -1;
    }
    const std::string message = reply.String();
    if (status == Status::NotFound)
        throw FileNotFoundError(message);
    throw FileServiceError(message);
}

std::string FileServiceClient::Hello() {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::Hello));
    return Call(request, nullptr).String();
}

int FileServiceClient::CallForDescriptor(Operation operation, const std::string& path) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(operation));
    request.PutString(path);
    // Stays -1 when an Ok reply brings no descriptor, which the check below turns into an error.
    int descriptor = -1;
    Call(request, &descriptor);
    if (descriptor < 0)
        throw FileServiceError("Something went wrong!");
    return descriptor;
}

int FileServiceClient::CreateFile(const std::string& path) {
    return CallForDescriptor(Operation::CreateFile, path);
}

int FileServiceClient::OpenFile(const std::string& path) {
    return CallForDescriptor(Operation::OpenFile, path);
}

int FileServiceClient::OpenFileReadOnly(const std::string& path) {
    return CallForDescriptor(Operation::OpenFileReadOnly, path);
}

bool FileServiceClient::Exists(const std::string& path) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::Exists));
    request.PutString(path);
    // For an Ok reply, Call has consumed the status and Bool reads the value after it.
    return Call(request, nullptr).Bool();
}

void FileServiceClient::Delete(const std::string& path) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::Delete));
    request.PutString(path);
    // The reply carries nothing needed here: returning at all means Ok.
    Call(request, nullptr);
}

void FileServiceClient::CreateDirectory(const std::string& path) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::CreateDirectory));
    request.PutString(path);
    Call(request, nullptr);
}

std::vector<std::string> FileServiceClient::ListFiles(const std::string& path, const std::optional<std::string>& filter,
                                                      bool all) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::ListFiles));
    request.PutString(path);
    request.PutOptionalString(filter);
    request.PutBool(all);
    return Call(request, nullptr).Strings();
}

std::vector<std::string> FileServiceClient::ListDirectories(const std::string& path,
                                                            const std::optional<std::string>& filter, bool all) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::ListDirectories));
    request.PutString(path);
    request.PutOptionalString(filter);
    request.PutBool(all);
    return Call(request, nullptr).Strings();
}

void FileServiceClient::Replace(const std::string& source, const std::string& destination) {
    Message request;
    request.PutByte(static_cast<std::uint8_t>(Operation::Replace));
    request.PutString(source);
    // Both fields are plain strings, so only their order tells source from destination.
    request.PutString(destination);
    Call(request, nullptr);
}

} // namespace Mirrowen::FileInterface::FileService
