// One connection to a family file service: each call sends a request and blocks until the answer. Calls from
// several threads take turns. A broken socket, or an answer that cannot be read whole, ends the connection and
// makes this call and every later one a ServiceLostError.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_service_protocol.hpp"

namespace Mirrowen::FileInterface::FileService {

class FileServiceClient {
public:
    // Connects to the socket; a missing or refusing socket is a ServiceLostError.
    static std::shared_ptr<FileServiceClient> Connect(const std::string& socketPath);
    ~FileServiceClient();
    FileServiceClient(const FileServiceClient&) = delete;
    FileServiceClient& operator=(const FileServiceClient&) = delete;

    // The package the service serves.
    std::string Hello();
    // Each returns a descriptor that the caller owns. A missing file is a FileNotFoundError, any other refusal a
    // FileServiceError with the service's message.
    int CreateFile(const std::string& path);
    int OpenFile(const std::string& path);
    int OpenFileReadOnly(const std::string& path);
    bool Exists(const std::string& path);
    void Delete(const std::string& path);
    void CreateDirectory(const std::string& path);
    std::vector<std::string> ListFiles(const std::string& path, const std::optional<std::string>& filter, bool all);
    std::vector<std::string> ListDirectories(const std::string& path, const std::optional<std::string>& filter,
                                             bool all);
    void Replace(const std::string& source, const std::string& destination);

    // The socket, for watching whether the service hangs up; it stays open until this object is destroyed.
    int Socket() const { return socket_; }
    // Ends the connection at once; calls in flight and later ones fail.
    void Shutdown();

private:
    explicit FileServiceClient(int socket) : socket_(socket) {}
    Message Call(Message& request, int* descriptor);
    int CallForDescriptor(Operation operation, const std::string& path);

    int socket_;
    std::mutex mutex_;
    bool broken_ = false;
};

} // namespace Mirrowen::FileInterface::FileService
