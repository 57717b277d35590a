// What the download tests stand on: the real web host started on a free loopback port with a folder of the test's
// own, a bare loopback server that answers as it is told (or never), and tasks run to their end with a limit.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/device/device.hpp"
#include "engine/time/task.hpp"
#include "testing/loopback_program.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// mirrowen-web over a folder, on the port it picks.
class WebHostProcess : public Mirrowen::Testing::LoopbackProgram {
public:
    explicit WebHostProcess(std::filesystem::path root)
        : LoopbackProgram("mirrowen-web", {"--root", root.string()}), root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// A socket listening on a free loopback port, and that port.
inline int ListenOnLoopback(int& port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener, 16) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    socklen_t length = sizeof at;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);
    port = ntohs(at.sin_port);
    return listener;
}

// A loopback server that hands each request to `answer` and writes back what it returns; with holdOpen the
// connection then stays open, silent, until the server stops (an empty answer and holdOpen: a host that stalls).
class LoopbackServer {
public:
    using Answer = std::function<std::string(const std::string& request)>;
    LoopbackServer(Answer answer, bool holdOpen) : answer_(std::move(answer)), holdOpen_(holdOpen) {
        listener_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        for (int s : held_)
            ::close(s);
        ::close(listener_);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Run() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int s = ::accept(listener_, nullptr, nullptr);
            if (s < 0)
                continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{s, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0)
                    break;
                const ssize_t n = ::read(s, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            const std::string reply = answer_(request);
            if (!reply.empty())
                (void)!::send(s, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (holdOpen_)
                held_.push_back(s);
            else
                ::close(s);
        }
    }

    Answer answer_;
    bool holdOpen_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A loopback server that answers every request with `head` and then `chunk` after `chunk`, one each `interval`, for
// as long as the peer takes them and the server runs: a host that drips its answer, or one whose body never ends.
class StreamingServer {
public:
    StreamingServer(std::string head, std::string chunk, std::chrono::milliseconds interval)
        : head_(std::move(head)), chunk_(std::move(chunk)), interval_(interval) {
        listener_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~StreamingServer() {
        stop_ = true;
        thread_.join();
        for (std::thread& t : senders_)
            t.join();
        ::close(listener_);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Bytes of the body sent so far, over every connection.
    std::size_t Sent() const { return sent_; }

private:
    void Run() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int s = ::accept(listener_, nullptr, nullptr);
            if (s >= 0)
                senders_.emplace_back([this, s] { Send(s); });
        }
    }
    void Send(int s) {
        char buffer[4096];
        std::string request;
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            pollfd q{s, POLLIN, 0};
            if (::poll(&q, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(s, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        bool open = ::send(s, head_.data(), head_.size(), MSG_NOSIGNAL) >= 0;
        while (open && !stop_) {
            std::this_thread::sleep_for(interval_);
            open = ::send(s, chunk_.data(), chunk_.size(), MSG_NOSIGNAL) > 0;
            if (open)
                sent_ += chunk_.size();
        }
        ::close(s);
    }

    std::string head_, chunk_;
    std::chrono::milliseconds interval_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
    std::vector<std::thread> senders_;
};

// A loopback port that refuses every connection, as the port of a host that has stopped does. It stays bound, so
// that no other server of a test run at the same time can take it.
class RefusingPort {
public:
    RefusingPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            throw std::runtime_error("cannot bind a port on the loopback address");
        port_ = ntohs(at.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int socket_ = -1;
    int port_ = 0;
};

inline std::string Reply(int status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

class DownloadTest : public Mirrowen::Testing::WorldTest {
protected:
    DownloadTest() { Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea); }
    ~DownloadTest() override { Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea); }

    // Runs frames until the task ends, and gives its result (or throws its failure); fails the test when that takes
    // longer than the limit.
    template <class T>
    T Await(Engine::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto out = std::make_shared<std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>>();
        Engine::Task<void> waiter = [](Engine::Task<T> t, decltype(out) o) -> Engine::Task<void> {
            if constexpr (std::is_void_v<T>) {
                co_await t;
                o->emplace(true);
            } else {
                o->emplace(co_await t);
            }
        }(std::move(task), out);
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!waiter.IsDone()) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the task did not end in time";
                throw std::runtime_error("the task did not end in time");
            }
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        waiter.Result();
        if constexpr (!std::is_void_v<T>)
            return std::move(**out);
    }

    Mirrowen::Testing::ScratchFolder scratch{"mw-downloads"};
};

} // namespace Mirrowen::Features::Testing
