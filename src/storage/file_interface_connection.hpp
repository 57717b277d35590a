// A binding to the file service of one package of the family. Binding runs on a thread of its own, which then
// watches the socket and reports a service that goes away; the interface it delivers is disposed at once when that
// happens. Callbacks (and the events they raise) run on that thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "storage/core_app_file_interface.hpp"

namespace Mirrowen::FileInterface {

// An event whose handlers may be added and removed from any thread; it is raised over a copy of the handlers.
template <class... Args>
class ThreadSafeEvent {
public:
    using Handler = std::function<void(Args...)>;
    std::uint64_t Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++next_, std::move(handler));
        return next_;
    }
    void Remove(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [&](const auto& entry) { return entry.first == id; });
    }
    void Raise(Args... args) {
        std::vector<std::pair<std::uint64_t, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& [id, handler] : copy)
            handler(args...);
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t next_ = 0;
};

class FileInterfaceConnection : public std::enable_shared_from_this<FileInterfaceConnection> {
public:
    enum class ConnectionState : std::int32_t { None = 0, Connected = 1, NotConnected = 2 };
    static constexpr std::chrono::milliseconds ConnectLimit{20000};

    explicit FileInterfaceConnection(std::string packageName);
    ~FileInterfaceConnection();
    FileInterfaceConnection(const FileInterfaceConnection&) = delete;
    FileInterfaceConnection& operator=(const FileInterfaceConnection&) = delete;

    // Binds and blocks, looking every 5 ms, until the service answers or the limit passes ("Waited for connection
    // for 20000 ms but did not connect!"). Gives the connection when it is Connected; any other outcome disposes
    // it, so that a late answer reaches nobody, and gives none.
    static std::shared_ptr<FileInterfaceConnection> TryCreate(const std::string& packageName,
                                                              std::chrono::milliseconds limit = ConnectLimit);
    // The same on a worker thread, with no limit but the stop token.
    static std::future<std::shared_ptr<FileInterfaceConnection>> TryCreateAsync(std::string packageName,
                                                                                std::stop_token stop);
    // The packages of this user that host a service.
    static std::vector<std::string> GetOthersNames();
    // A connection to every host but this app's own package, one after the other; failures are logged
    // ("Failed to connect to:" and the name).
    static std::vector<std::shared_ptr<FileInterfaceConnection>> GetOthers(const std::string& ownPackage);

    ConnectionState State() const { return state_.load(std::memory_order_acquire); }
    std::shared_ptr<CoreAppFileInterface> FileInterface() const;
    const std::string& PackageName() const { return packageName_; }

    ThreadSafeEvent<std::shared_ptr<CoreAppFileInterface>> OnConnected;
    ThreadSafeEvent<> OnDisconnected, OnDied, OnNullBinding;

    // Ends the binding (and the watching thread) and disposes the interface; the state stays as it was. No
    // callback arrives afterwards. A second call does nothing.
    void Dispose();

    // What the binding reports. Each "Connected" makes a new interface; the others dispose the current one.
    void Connected(std::shared_ptr<FileService::FileServiceClient> client);
    void NullBinding();
    void Died();
    void Disconnected();

private:
    // Starts binding; false when no service of the package is there to bind to.
    bool Bind();
    void Lose();
    void Watch(std::stop_token stop);

    std::string packageName_;
    std::atomic<ConnectionState> state_{ConnectionState::None};
    std::atomic<bool> disposed_{false};
    mutable std::mutex mutex_;
    std::shared_ptr<CoreAppFileInterface> fileInterface_;
    std::shared_ptr<FileService::FileServiceClient> handshake_;
    std::string socketPath_;
    std::jthread binding_;
};

} // namespace Mirrowen::FileInterface
