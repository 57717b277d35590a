/*
 * Serves files over loopback HTTP from a thread of its own, resets the advert module around a
 * test, and drives frames and touches. StartWebHost gives the game the port its server was
 * assigned; from then on FramesUntil alternates frames with short sleeps, so that answers from
 * other threads can arrive, until a condition holds or wall-clock time runs out. The test's thread
 * and the server's share only the stop flag and the request count while serving, both atomic. The
 * fake units need no server: their loads follow the script in their fields.
 */
#include "adverts_fixture.hpp"

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "features/services/web_host.hpp"

namespace Mirrowen::Ads::Testing {

// The family's web host as far as the adverts need it: files below a folder, over HTTP on the loopback address.
class WebHost {
public:
    explicit WebHost(std::string root) : root_(std::move(root)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0, so the system picks a free one and getsockname reads it back.
        // Listening begins before the thread starts, so a client may connect as soon as the
        // constructor returns.
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the web host finds no free port");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed, so that it does not poll a closed
    // descriptor. The join may wait for a request still being answered.
    ~WebHost() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit is what lets the loop notice `stop_` when no client comes.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            ++requests_;
            Answer(client);
            ::close(client);
        }
    }
    void Answer(int client) {
        std::string request;
        char buffer[2048];
        // The blank line ending the headers may be split between two reads, so the whole text so
        // far is searched. A client silent for 2 s, or gone, gets no answer.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        std::istringstream line(request.substr(0, request.find("\r\n")));
        std::string method, path;
        line >> method >> path;
        std::string body, status = "404 Not Found";
        // A path containing ".." could climb out of the root, so it gets the 404, as does any
        // method but GET.
        if (method == "GET" && path.starts_with("/") && path.find("..") == std::string::npos) {
            std::ifstream file(root_ + path, std::ios::binary);
            if (file) {
                std::stringstream text;
                text << file.rdbuf();
                body = text.str();
                status = "200 OK";
            }
        }
        const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < answer.size()) {
            // A send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error here instead of a signal that would end the test process.
            const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
    std::string root_;
    int listener_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

namespace {
// This state belongs to the process, not to a test, so it is cleared both before and after each
// one.
void ResetModule() {
    StandIn::ResetAll();
    Core::AdSystem::SetInstance(nullptr);
    Core::LoadAdSystem::ForgetLoaders();
    Core::Dispatcher::Clear();
    Core::AdSystemUtils::SetDPI(std::nullopt);
    SetLocalAdvertSettings("{}");
}
} // namespace

AdvertsTest::AdvertsTest() {
    ResetModule();
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Engine::Folders::SetShippedAssets(ContentFolder());
    Engine::Input::Attach(world);
    Engine::Screen::SetSize(1280, 720);
    Engine::Canvas::SetScreen({.size = {1280, 720}});
}

// Defined here, where WebHost is complete, as the unique_ptr needs to delete it. The network is
// put back because a test may have gone offline.
AdvertsTest::~AdvertsTest() {
    ResetModule();
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Engine::Input::Reset();
    host.reset();
}

std::string AdvertsTest::ContentFolder() {
    const char* c = std::getenv("MW_CONTENT");
    return c ? c : "content";
}

void AdvertsTest::StartWebHost() {
    StartWebHost(ContentFolder() + "/web");
}

void AdvertsTest::StartWebHost(const std::string& root) {
    host = std::make_unique<WebHost>(root);
    Features::SetWebHostAddress("http://127.0.0.1:" + std::to_string(host->Port()));
}

int AdvertsTest::HostRequests() const {
    return host ? host->Requests() : 0;
}

void AdvertsTest::StopWebHost() {
    host.reset();
}

// The condition is tried before the first frame, so one that already holds costs no frame.
bool AdvertsTest::FramesUntil(const std::function<bool()>& test, double wallSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!test()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

void AdvertsTest::Frame() {
    Frames(1);
    // A notice held longer than this is stuck, not slow: the test goes on without it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (Engine::ThreadJobsInFlight() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void AdvertsTest::Tap(Engine::Vec2 pixels) {
    Engine::TouchScript::Down(7, pixels);
    // The frames between down and up let the press be seen before its release.
    Frames(2);
    Engine::TouchScript::Up(7, pixels);
    Frames(2);
}

Engine::Task<Core::AdLoadState> FakeAd::RequestAsync(Engine::CancellationToken cancel) {
    ++requests;
    SetLoadStateNow(Core::AdLoadState::Loading);
    // Copied at the start, so changing `next` during a load affects only the following request.
    const Answer answer = next;
    try {
        // Never loops until a cancellation comes out of NextFrame as an exception; the token
        // itself is not consulted. With `frames` at 0 the other answers come without a wait.
        for (int i = 0; i < frames || answer == Answer::Never; ++i)
            co_await Engine::NextFrame();
    } catch (const Engine::TaskCancelled&) {
        SetLoadStateNow(Core::AdLoadState::LoadCanceled);
        throw;
    }
    (void)cancel;
    if (answer == Answer::Throw) {
        SetLoadStateNow(Core::AdLoadState::None);
        throw std::runtime_error("the fake network broke");
    }
    SetLoadStateNow(answer == Answer::Loaded ? Core::AdLoadState::Loaded : Core::AdLoadState::FailedToLoad);
    co_return LoadState();
}

Engine::Task<bool> FakeAd::ShowAsync() {
    if (!CanBeDisplayed())
        co_return false;
    co_await Engine::NextFrame();
    SetLoadStateNow(Core::AdLoadState::None);
    co_return true;
}

Engine::Task<Core::AdLoadState> FakeBanner::RequestAsync(Engine::CancellationToken) {
    SetLoadStateNow(Core::AdLoadState::Loaded);
    co_return LoadState();
}

} // namespace Mirrowen::Ads::Testing
