/*
 * Binds to a package's file service through its socket and watches that socket on a thread of its
 * own. Bind starts the thread, which connects, checks the service's name, publishes an interface
 * and then polls for a hang-up. Meanwhile TryCreate and TryCreateAsync wait for the state to leave
 * None. A loss takes the interface away and disposes it before the matching event is raised.
 * mutex_ guards the interface and the handshake client, while the state and the disposed flag are
 * atomic.
 */
#include "storage/file_interface_connection.hpp"

#include <poll.h>
#include <sys/stat.h>

#include <spdlog/spdlog.h>

namespace Mirrowen::FileInterface {

using namespace FileService;

FileInterfaceConnection::FileInterfaceConnection(std::string packageName) : packageName_(std::move(packageName)) {}

FileInterfaceConnection::~FileInterfaceConnection() {
    Dispose();
}

// Null before the handshake succeeds and again after a loss or disposal. A caller's share keeps
// the object alive, but not usable once it has been disposed.
std::shared_ptr<CoreAppFileInterface> FileInterfaceConnection::FileInterface() const {
    std::lock_guard lock(mutex_);
    return fileInterface_;
}

void FileInterfaceConnection::Connected(std::shared_ptr<FileServiceClient> client) {
    if (disposed_.load(std::memory_order_acquire))
        return;
    auto made = std::make_shared<CoreAppFileInterface>(packageName_, std::move(client));
    std::shared_ptr<CoreAppFileInterface> old;
    {
        std::lock_guard lock(mutex_);
        old = std::exchange(fileInterface_, made);
    }
    if (old)
        old->Dispose();
    // Set after the interface is in place, so that a waiter in TryCreate that reads Connected can
    // fetch it straight away, unless it was lost again in between.
    state_.store(ConnectionState::Connected, std::memory_order_release);
    OnConnected.Raise(made);
}

void FileInterfaceConnection::Lose() {
    state_.store(ConnectionState::NotConnected, std::memory_order_release);
    std::shared_ptr<CoreAppFileInterface> old;
    {
        std::lock_guard lock(mutex_);
        // Moved out under the lock but disposed after it, so mutex_ is not held while the
        // interface takes its own lock.
        old = std::move(fileInterface_);
    }
    if (old)
        old->Dispose();
}

void FileInterfaceConnection::NullBinding() {
    if (disposed_.load(std::memory_order_acquire))
        return;
    // Leaves the state at NotConnected, which ends the wait in TryCreate early instead of letting
    // it run to its limit.
    Lose();
    OnNullBinding.Raise();
}

void FileInterfaceConnection::Died() {
    if (disposed_.load(std::memory_order_acquire))
        return;
    Lose();
    OnDied.Raise();
}

void FileInterfaceConnection::Disconnected() {
    // A deliberate disposal is not a loss, so it raises no event.
    if (disposed_.load(std::memory_order_acquire))
        return;
    Lose();
    OnDisconnected.Raise();
}

bool FileInterfaceConnection::Bind() {
    socketPath_ = SocketPathFor(packageName_);
    struct stat info {};
    // A missing path, or one that is not a socket, fails here before a thread is started, so an
    // absent service costs no wait.
    if (::stat(socketPath_.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    binding_ = std::jthread([this](std::stop_token stop) { Watch(stop); });
    return true;
}

void FileInterfaceConnection::Watch(std::stop_token stop) {
    std::shared_ptr<FileServiceClient> client;
    try {
        client = FileServiceClient::Connect(socketPath_);
        {
            std::lock_guard lock(mutex_);
            // Stored before the disposed check, while Dispose sets its flag before it takes the
            // client. Whichever side comes first, either Dispose finds this client and shuts it
            // down or the check below sees the flag; otherwise Hello could wait on a silent
            // service and hold up the join.
            handshake_ = client;
        }
        if (disposed_.load(std::memory_order_acquire))
            return;
        if (client->Hello() != packageName_)
            throw FileServiceError("The service serves another package");
    } catch (const StorageError& error) {
        spdlog::warn("The file service of {} gave no binding: {}", packageName_, error.what());
        NullBinding();
        return;
    }
    // Read before the client is moved away on the next line.
    const int socket = client->Socket();
    Connected(std::move(client));
    // Requests never overlap this watch: it asks only to hear of a hang-up, which a pending answer does not raise.
    while (!stop.stop_requested()) {
        pollfd wait{socket, POLLRDHUP, 0};
        // The 20 ms timeout bounds how long a stop request goes unnoticed, and with it the join in
        // Dispose. A timeout (0) or an interrupted poll (-1) just goes round again.
        const int ready = ::poll(&wait, 1, 20);
        if (ready > 0 && (wait.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            Died();
            return;
        }
    }
}

void FileInterfaceConnection::Dispose() {
    // The first caller does the work; later ones, such as the destructor after an explicit
    // Dispose, return at once.
    if (disposed_.exchange(true, std::memory_order_acq_rel))
        return;
    const auto release = [this] {
        std::shared_ptr<CoreAppFileInterface> old;
        std::shared_ptr<FileServiceClient> handshake;
        {
            std::lock_guard lock(mutex_);
            old = std::move(fileInterface_);
            handshake = std::move(handshake_);
        }
        if (handshake)
            handshake->Shutdown(); // ends a handshake that waits for a silent service
        if (old)
            old->Dispose();
    };
    // Has to come before the join, since the thread may be blocked in Hello. It is repeated after
    // the join because Connected may have passed its disposed check just before the flag was set,
    // and published an interface after this first pass.
    release();
    if (binding_.joinable()) {
        binding_.request_stop();
        if (binding_.get_id() == std::this_thread::get_id()) {
            binding_.detach(); // disposed from one of its own callbacks: it ends by itself
        } else {
            binding_.join();
            release(); // what a callback made while this disposal began
        }
    }
}

std::shared_ptr<FileInterfaceConnection> FileInterfaceConnection::TryCreate(const std::string& packageName,
                                                                            std::chrono::milliseconds limit) {
    auto connection = std::make_shared<FileInterfaceConnection>(packageName);
    if (!connection->Bind())
        return nullptr;
    const auto start = std::chrono::steady_clock::now();
    while (connection->State() == ConnectionState::None) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::chrono::steady_clock::now() - start > limit)
            break;
    }
    // Read once, so that the log line and the result rest on the same state. A refused handshake
    // was already logged by Watch; the error below is for a wait that ran out.
    const ConnectionState state = connection->State();
    if (state == ConnectionState::Connected)
        return connection;
    if (state == ConnectionState::None)
        spdlog::error("Waited for connection for {} ms but did not connect!", limit.count());
    connection->Dispose();
    return nullptr;
}

std::future<std::shared_ptr<FileInterfaceConnection>> FileInterfaceConnection::TryCreateAsync(std::string packageName,
                                                                                              std::stop_token stop) {
    // There is no time limit here: a silent service is waited for until stop is requested. The
    // future comes from std::async, so destroying it unfinished blocks until this task ends.
    return std::async(std::launch::async, [packageName = std::move(packageName), stop] {
        std::shared_ptr<FileInterfaceConnection> none;
        if (stop.stop_requested())
            return none;
        auto connection = std::make_shared<FileInterfaceConnection>(packageName);
        if (!connection->Bind())
            return none;
        while (connection->State() == ConnectionState::None && !stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (stop.stop_requested() || connection->State() != ConnectionState::Connected) {
            connection->Dispose();
            return none;
        }
        return connection;
    });
}

std::vector<std::string> FileInterfaceConnection::GetOthersNames() {
    return HostNames();
}

std::vector<std::shared_ptr<FileInterfaceConnection>>
FileInterfaceConnection::GetOthers(const std::string& ownPackage) {
    std::vector<std::shared_ptr<FileInterfaceConnection>> connections;
    // Hosts are tried one after another, so the waits add up: three silent ones take three full
    // limits. A failure is logged and the rest are still tried.
    for (const auto& name : GetOthersNames()) {
        if (name == ownPackage)
            continue;
        if (auto connection = TryCreate(name))
            connections.push_back(std::move(connection));
        else
            spdlog::error("Failed to connect to:{}", name);
    }
    return connections;
}

} // namespace Mirrowen::FileInterface
