// What the family's HTTP servers stand on: cpp-httplib's server with the whole of each connection bounded, so that a
// slow, silent or crowding peer costs a thread of its own for a few seconds and never a worker another peer waits for.
//
// - A connection waits at most `idle` for a request's first byte, between requests too, and is then closed.
// - A request (its line, headers and body) must arrive whole within `request` of its first byte; a stall mid-write
//   of an answer ends the connection after `write`.
// - One address holds at most `perPeer` connections: more are answered 503 and closed at once. Every connection has
//   a thread of its own, up to `connections` at a time (the others wait for one), made when needed and ended when it
//   has stood idle a while.
// - The listening queue is long enough for a burst of connections.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Mirrowen::Servers {

struct ConnectionLimits {
    std::chrono::milliseconds idle{5000};
    std::chrono::milliseconds request{5000};
    std::chrono::milliseconds write{10000};
    std::size_t perPeer = 16;
    std::size_t connections = 512;
    std::size_t requestsPerConnection = 100;
};

class GuardedServer : public httplib::Server {
public:
    // `program` starts every log line ("mirrowen-web: ...").
    GuardedServer(std::string program, ConnectionLimits limits = {});

    // Listens on 127.0.0.1 (port 0: a free one); the port listened on, or -1.
    int BindLoopback(int port);

    // The answer being made is the connection's last: used when an answer leaves the request's body unread.
    static void CloseAfterAnswer();

    // The request this thread answers now, numbered: a thread answers one request at a time, and a number is never
    // given twice on one thread.
    static std::uint64_t RequestNumber();

    // A name or any other text from a request, fit for one log line: quoted, control bytes escaped, cut short.
    static std::string ForLog(const std::string& text);

    const std::string& Program() const { return program_; }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool Admit(const std::string& peer);
    void Leave(const std::string& peer);

    std::string program_;
    ConnectionLimits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_; // open connections of each address
    std::unordered_map<std::string, std::chrono::steady_clock::time_point> refusedLogged_;
};

} // namespace Mirrowen::Servers
