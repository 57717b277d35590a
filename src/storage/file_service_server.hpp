// The family's file service: serves the files below one root folder to the apps of the same user over a Unix
// socket, handing out real descriptors of the files. Every path a client sends is taken below the root, one name
// at a time, without following a symbolic link and without "." or "..", so nothing outside the root is reached.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Mirrowen::FileInterface::FileService {

class Message;

// Answers one request as the service does, below the folder open as rootFolder: the answer goes to reply (a refused
// or failed request is answered too), and a descriptor it hands out is returned, else -1. A request cut short or
// malformed is refused with a message, never more.
int AnswerRequest(int rootFolder, const std::string& package, Message& request, Message& reply);

class FileServiceServer {
public:
    // Opens the root folder, which must exist.
    FileServiceServer(std::string package, std::string root);
    ~FileServiceServer();
    FileServiceServer(const FileServiceServer&) = delete;
    FileServiceServer& operator=(const FileServiceServer&) = delete;

    // Makes the socket (mode 0600) in the service folder. A socket left by a service that died is replaced; one
    // that still answers is an error.
    void Listen();
    const std::string& SocketPath() const { return socketPath_; }

    // Answers clients, each on a thread of its own, until Stop; then closes them and removes the socket. Only a peer
    // that runs as this process's user is served, and only so many at once; a request larger than any that two
    // paths make ends its connection.
    void Serve();
    // Safe from a signal handler.
    void Stop();

private:
    void Answer(int client);

    std::string package_;
    std::string root_;
    int rootFolder_ = -1;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::string socketPath_;
    std::mutex clientsMutex_;
    struct ClientThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<int> clients_;
    std::list<ClientThread> threads_; // finished ones are joined as new clients come
};

} // namespace Mirrowen::FileInterface::FileService
