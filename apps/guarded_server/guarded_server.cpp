/*
 * Serves every connection of an httplib server under limits of time and number. httplib queues
 * each accepted socket as a job; a pool thread runs process_and_close_socket, which counts the
 * peer in through Admit, answers requests over one DeadlineStream, counts the peer out through
 * Leave and closes the socket. A connection stays on one thread throughout, so handlers reach its
 * loop through two thread-local values, set before each request and read during or after it.
 * BindLoopback only binds and listens: the caller must still start httplib's accept loop.
 */
#include "guarded_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <thread>

namespace Mirrowen::Servers {
namespace {

using Clock = std::chrono::steady_clock;

// A thread for every connection, up to a limit: a thread that found no work for a while ends, and jobs past the limit
// wait for the first thread to come free.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t limit) : limit_(limit) {}

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Compares with the count of idle threads, since a woken thread stays counted until it
        // holds the lock. With one idle thread and two quick jobs, the first gives 1 > 1 and wakes
        // it, the second 2 > 1 and starts a thread instead of queueing behind the first.
        if (jobs_.size() > idle_ && live_ < limit_) {
            // Counted before the thread starts, under the lock, so that shutdown cannot see zero
            // while one is on its way.
            ++live_;
            std::thread([this] { Work(); }).detach();
        } else {
            wake_.notify_one();
        }
    }

    // Every queued job still runs; returns once every thread has ended.
    void shutdown() override {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        ended_.wait(lock, [this] { return live_ == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool woken =
                wake_.wait_for(lock, std::chrono::seconds(10), [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            // The queue is looked at first, so a stopping pool still drains it; an idle thread
            // leaves only after ten seconds without work.
            if (jobs_.empty() && (stopping_ || !woken))
                break;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // The job runs unlocked, as it may last a whole connection while others enqueue and
            // take work.
            lock.unlock();
            job();
            lock.lock();
        }
        --live_;
        // Notified with the lock still held: shutdown cannot return, and the pool be destroyed,
        // before this thread has finished with the condition variable.
        ended_.notify_all();
    }

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::deque<std::function<void()>> jobs_;
    std::size_t live_ = 0, idle_ = 0;
    bool stopping_ = false;
};

int MillisecondsUntil(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    // A deadline already past gives 0, not a negative number, which poll would take as waiting
    // without end.
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// 1 when the socket is ready for `events` within the time, 0 when the time ran out, -1 on an error.
int Wait(int sock, short events, int milliseconds) {
    pollfd p{sock, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, milliseconds);
        // A hang-up or socket error also counts as ready; the recv or send that follows then
        // reports it.
        if (n >= 0 || errno != EINTR)
            return n > 0 ? 1 : n;
    }
}

std::string AddressText(const sockaddr_storage& at, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    port = 0;
    if (at.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(at);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (at.ss_family == AF_INET6) {
        const auto& in = reinterpret_cast<const sockaddr_in6&>(at);
        ::inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text);
        port = ntohs(in.sin6_port);
    }
    return text;
}

std::string PeerOf(int sock, int& port) {
    sockaddr_storage at{};
    socklen_t length = sizeof at;
    // On failure the port is left as the caller set it, and the empty text becomes the peer's key.
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&at), &length) != 0)
        return {};
    return AddressText(at, port);
}

// The connection as httplib reads and writes it: every read ends at the request's deadline, every write after the
// write limit without progress.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int sock, std::chrono::milliseconds write) : sock_(sock), write_(static_cast<int>(write.count())) {}

    // Leaves the buffer alone: it may already hold the start of this request, read along with the
    // one before.
    void StartRequest(Clock::time_point deadline) {
        deadline_ = deadline;
        timedOut_ = false;
    }
    bool TimedOut() const { return timedOut_; }
    bool HasBuffered() const { return at_ < size_; }

    bool is_readable() const override { return HasBuffered() || Wait(sock_, POLLIN, MillisecondsUntil(deadline_)) > 0; }
    bool is_writable() const override { return Wait(sock_, POLLOUT, write_) > 0; }

    ssize_t read(char* ptr, std::size_t size) override {
        if (HasBuffered()) {
            const std::size_t n = std::min(size, size_ - at_);
            std::memcpy(ptr, buffer_ + at_, n);
            at_ += n;
            return static_cast<ssize_t>(n);
        }
        // The time left is measured against a fixed deadline, so trickled bytes do not extend it:
        // with a limit of 5000 ms, a read that starts after 4000 ms waits at most 1000.
        const int ready = Wait(sock_, POLLIN, MillisecondsUntil(deadline_));
        if (ready <= 0) {
            timedOut_ = ready == 0;
            return -1;
        }
        // Reached only with an empty buffer, so a large read can go straight to the caller without
        // bytes getting out of order.
        if (size >= sizeof buffer_)
            return Receive(ptr, size);
        const ssize_t got = Receive(buffer_, sizeof buffer_);
        if (got <= 0)
            return got;
        at_ = 0;
        size_ = static_cast<std::size_t>(got);
        // Goes one level deep at most, as the buffer now holds at least one byte.
        return read(ptr, size);
    }

    ssize_t write(const char* ptr, std::size_t size) override {
        if (Wait(sock_, POLLOUT, write_) <= 0)
            return -1;
        for (;;) {
            // May send less than asked and returns that count. MSG_NOSIGNAL turns a vanished peer
            // into an error instead of a SIGPIPE.
            const ssize_t sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
            if (sent >= 0 || errno != EINTR)
                return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = PeerOf(sock_, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage at{};
        socklen_t length = sizeof at;
        ip.clear();
        port = 0;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&at), &length) == 0)
            ip = AddressText(at, port);
    }
    socket_t socket() const override { return sock_; }

private:
    ssize_t Receive(char* into, std::size_t size) {
        for (;;) {
            const ssize_t got = ::recv(sock_, into, size, 0);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

    int sock_;
    int write_;
    Clock::time_point deadline_ = Clock::now();
    bool timedOut_ = false;
    char buffer_[4096];
    std::size_t at_ = 0, size_ = 0;
};

thread_local bool t_closeAfterAnswer = false;
// Raised before each request, so 0 means that this thread has had none yet.
thread_local std::uint64_t t_requestNumber = 0;

// After an answer that left the request's body unread: the peer is told that nothing more comes and what it still
// sends is read and dropped for a moment, so that closing does not reset the connection before it reads the answer.
void LetTheRestGo(int sock) {
    ::shutdown(sock, SHUT_WR);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(500);
    char sink[16384];
    // Bounded twice, by half a second in all and by about 1 MiB, so a peer that keeps sending
    // cannot hold the thread.
    for (std::size_t dropped = 0; dropped < (std::size_t{1} << 20) && Wait(sock, POLLIN, MillisecondsUntil(end)) > 0;) {
        const ssize_t got = ::recv(sock, sink, sizeof sink, 0);
        if (got <= 0)
            break;
        dropped += static_cast<std::size_t>(got);
    }
}

} // namespace

GuardedServer::GuardedServer(std::string program, ConnectionLimits limits)
    : program_(std::move(program)), limits_(limits) {
    const std::size_t threads = limits_.connections;
    new_task_queue = [threads] { return new ConnectionThreads(threads); };
    set_keep_alive_max_count(limits_.requestsPerConnection);
    // Rounded down to whole seconds for httplib (5900 ms becomes 5); the connection loop itself
    // waits by the exact limits_.idle.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.idle).count());
    // Every thread holds a socket: let the process hold as many as it may.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}

int GuardedServer::BindLoopback(int port) {
    int bound = -1;
    if (port == 0)
        bound = bind_to_any_port("127.0.0.1");
    else if (bind_to_port("127.0.0.1", port))
        bound = port;
    // httplib listens with a queue of a handful; a burst of connections must not wait for the peer's retries.
    if (bound > 0)
        ::listen(svr_sock_, 1024);
    return bound;
}

void GuardedServer::CloseAfterAnswer() {
    t_closeAfterAnswer = true;
}

std::uint64_t GuardedServer::RequestNumber() {
    return t_requestNumber;
}

std::string GuardedServer::ForLog(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 64; ++i) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass unchanged instead of
        // comparing as negative and being escaped. A line feed becomes \x0a, and a quote \x22, so
        // the text cannot end its own quoting.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + (text.size() > 64 ? "...\"" : "\"");
}

// Each true must be matched by one Leave; a refusal is not counted.
bool GuardedServer::Admit(const std::string& peer) {
    const std::lock_guard lock(mutex_);
    std::size_t& open = open_[peer];
    if (open < limits_.perPeer) {
        ++open;
        return true;
    }
    // One line for each burst of refusals of an address, not one for each connection.
    const Clock::time_point now = Clock::now();
    // Keeps the table bounded; forgetting costs at most an extra log line for an address.
    if (refusedLogged_.size() > 4096)
        refusedLogged_.clear();
    auto [logged, first] = refusedLogged_.try_emplace(peer, now);
    // The time moves only when a line is written: refusals at 0, 4 and 11 seconds are logged at 0
    // and 11.
    if (first || now - logged->second > std::chrono::seconds(10)) {
        logged->second = now;
        std::fprintf(stderr, "%s: refused connections from %s: it holds %zu open already\n", program_.c_str(),
                     peer.c_str(), open);
    }
    return false;
}

void GuardedServer::Leave(const std::string& peer) {
    const std::lock_guard lock(mutex_);
    // Entries that reach zero are erased, so the table does not grow with every address ever seen.
    if (const auto it = open_.find(peer); it != open_.end() && --it->second == 0)
        open_.erase(it);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    int port = 0;
    const std::string peer = PeerOf(sock, port);
    bool served = false;
    if (!Admit(peer)) {
        // Built once, at the first refusal. It is sent with MSG_DONTWAIT, so a refused peer that
        // does not read cannot hold the thread.
        static const std::string busy = [] {
            const std::string why = "this address holds too many connections\n";
            return "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: text/plain\r\n"
                   "Content-Length: " +
                   std::to_string(why.size()) + "\r\n\r\n" + why;
        }();
        ::send(sock, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    } else {
        DeadlineStream stream(sock, limits_.write);
        for (std::size_t n = 1; n <= limits_.requestsPerConnection; ++n) {
            // The wait for the request's first byte, in slices, so that a stopping server does not wait it out.
            const Clock::time_point idleEnd = Clock::now() + limits_.idle;
            // Bytes read ahead into the buffer are no longer in the socket, so poll would not
            // report them.
            int ready = stream.HasBuffered() ? 1 : 0;
            while (ready == 0 && svr_sock_ != INVALID_SOCKET && Clock::now() < idleEnd)
                ready = Wait(sock, POLLIN, std::min(100, MillisecondsUntil(idleEnd)));
            if (ready <= 0 || svr_sock_ == INVALID_SOCKET)
                break;
            stream.StartRequest(Clock::now() + limits_.request);
            // Cleared for each request, because the thread may have served another connection
            // before.
            t_closeAfterAnswer = false;
            ++t_requestNumber;
            bool closed = false;
            served = process_request(stream, n == limits_.requestsPerConnection, closed, nullptr);
            if (stream.TimedOut())
                std::fprintf(stderr, "%s: dropped a connection from %s: its request was not whole within %lld ms\n",
                             program_.c_str(), peer.c_str(), static_cast<long long>(limits_.request.count()));
            if (t_closeAfterAnswer)
                LetTheRestGo(sock);
            // After an unread body the loop must end, or the body's remaining bytes would be
            // parsed as the next request.
            if (!served || closed || t_closeAfterAnswer || stream.TimedOut())
                break;
        }
        // The loop is left only by its end or a break, so this one call matches the Admit above.
        Leave(peer);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace Mirrowen::Servers
