// A server of the family's, answering on a free loopback port from a thread of its own, and a peer of it that sends
// a whole request as it stands, says it has nothing more to send, and reads whatever is answered until the server
// closes the connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "guarded_server.hpp"

namespace Mirrowen::FuzzTargets {

// Connects from one of eight loopback addresses in turn: the connections a fuzzer makes in a minute outnumber the
// ports of one address while the closed ones wait out their time, and a connection that finds no free port now waits
// for one.
inline int Connect(int port) {
    static unsigned turn = 0;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + (turn++ % 8));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const int peer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (peer < 0)
            break;
        if (::bind(peer, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
            ::connect(peer, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
            return peer;
        const int error = errno;
        ::close(peer);
        if (error != EADDRNOTAVAIL && error != EADDRINUSE && error != EAGAIN && error != EINTR) {
            std::fprintf(stderr, "cannot reach the server on port %d: %s\n", port, std::strerror(error));
            break;
        }
        ::usleep(1000);
    }
    std::abort();
}

inline std::string Exchange(int port, const std::uint8_t* data, std::size_t size) {
    const int peer = Connect(port);
    for (std::size_t done = 0; done < size;) {
        const ssize_t sent = ::send(peer, data + done, size - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) // the fuzzer's own timer
            continue;
        if (sent <= 0)
            break; // the server closed early, as it may on a refused request
        done += static_cast<std::size_t>(sent);
    }
    ::shutdown(peer, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(peer);
    return answer;
}

class LoopbackServer {
public:
    explicit LoopbackServer(const char* program) : server_(program) {}
    ~LoopbackServer() {
        if (!serving_.joinable())
            return;
        server_.stop();
        serving_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    Servers::GuardedServer& Http() { return server_; }
    // Listens and answers, once the routes are set.
    void Start() {
        port_ = server_.BindLoopback(0);
        if (port_ <= 0)
            std::abort();
        serving_ = std::thread([this] { server_.listen_after_bind(); });
    }
    std::string Send(const std::uint8_t* data, std::size_t size) const { return Exchange(port_, data, size); }
    std::string Send(const std::string& request) const {
        return Send(reinterpret_cast<const std::uint8_t*>(request.data()), request.size());
    }

private:
    Servers::GuardedServer server_;
    std::thread serving_;
    int port_ = -1;
};

} // namespace Mirrowen::FuzzTargets
