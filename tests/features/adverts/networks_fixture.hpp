// A world for the advert networks' tests: a dispatcher, the stand-in networks afresh, and a small web host on a free
// loopback port that serves their creatives. The stand-in SDKs answer from their own threads, so a test runs frames
// until what it waits for has come back to the main thread.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/time/task.hpp"
#include "features/adverts/dispatcher.hpp"
#include "features/adverts/standin/standin_network.hpp"
#include "features/services/web_host.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Ads::Testing {

// Serves Adverts/index.json and the pictures it names on a free loopback port, as the family's web host does; any
// other path is not found.
class AdvertHost {
public:
    AdvertHost() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~AdvertHost() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Serve() {
        while (!stop_) {
            pollfd wait{listener_, POLLIN, 0};
            if (poll(&wait, 1, 20) <= 0)
                continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string request;
            char buffer[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string status = "200 OK", type = "image/svg+xml", body = Picture;
            if (path == "/Adverts/index.json") {
                type = "application/json";
                body = R"({"banners": ["strip.svg"], "fullScreen": ["room.svg"]})";
            } else if (path != "/Adverts/strip.svg" && path != "/Adverts/room.svg") {
                status = "404 Not Found";
                body.clear();
            }
            const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                                       "\r\nContent-Length: " + std::to_string(body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + body;
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    static constexpr const char* Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                                           R"(<rect width="64" height="32" fill="#3a8"/></svg>)";
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class NetworksTest : public Mirrowen::Testing::WorldTest {
protected:
    NetworksTest() : formerHost_(Features::WebHostAddress()) {
        StandIn::ResetAll();
        Features::SetWebHostAddress(host_.Address());
        Core::Dispatcher::Create();
    }
    ~NetworksTest() override {
        StandIn::ResetAll();
        Core::Dispatcher::Clear();
        Features::SetWebHostAddress(formerHost_);
    }

    // How a network answers; quick unless a test says otherwise.
    static StandIn::NetworkSettings Quick() {
        StandIn::NetworkSettings s;
        s.loadLatency = 0.1f;
        s.startLatency = 0.1f;
        s.closeButtonAfter = 0.5f;
        s.length = 1;
        s.closeAtEnd = true;
        return s;
    }

    // Runs frames until the test holds, giving the SDK's thread and the web host a moment between two; false when
    // it never did.
    template <class Test>
    bool FramesUntil(Test test, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (test())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return test();
    }
    template <class T>
    bool Finished(const Engine::Task<T>& task, int frames = 1200) {
        return FramesUntil([&] { return task.IsDone(); }, frames);
    }
    // Runs frames over this much of the game's real time.
    void RunRealFor(double seconds) {
        const double until = world.GetClock().realTime + seconds;
        while (world.GetClock().realTime < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

private:
    AdvertHost host_;
    std::string formerHost_;
};

} // namespace Mirrowen::Ads::Testing
