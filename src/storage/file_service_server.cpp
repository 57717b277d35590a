#include "storage/file_service_server.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "storage/file_service_protocol.hpp"

namespace Mirrowen::FileInterface::FileService {

namespace {

// An error of one request, answered to the client; the service goes on.
struct RequestError {
    Status status;
    std::string message;
    int error = 0; // the system's code, when it came from one
};

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    throw RequestError{error == ENOENT ? Status::NotFound : Status::Failed,
                       fmt::format("Cannot {} '{}': {}", what, path, std::strerror(error)), error};
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A client path split into names below the root: "" and "/" are the root itself.
std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    if (path.empty() || path == "/")
        return names;
    if (path[0] != '/' || path.find('\0') != std::string::npos)
        throw RequestError{Status::Failed, fmt::format("Bad path '{}'", path)};
    std::size_t start = 1;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty() || name == "." || name == "..")
            throw RequestError{Status::Failed, fmt::format("Bad path '{}'", path)};
        names.push_back(name);
        if (slash == std::string::npos)
            return names;
        start = slash + 1;
    }
}

// At most this many clients are served at once; more are refused as they come.
constexpr std::size_t MaxClients = 64;
// A listing of all levels goes at most this far below the folder it lists.
constexpr std::size_t MaxListDepth = 64;

// The folder that holds the last name, reached without following links; make creates missing folders on the way.
Descriptor OpenFolder(int root, const std::vector<std::string>& names, std::size_t count, const std::string& path,
                      bool make) {
    Descriptor folder(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    for (std::size_t i = 0; i < count; ++i) {
        if (make && ::mkdirat(folder.Get(), names[i].c_str(), 0777) != 0 && errno != EEXIST)
            Fail("make folder", path, errno);
        Descriptor next(::openat(folder.Get(), names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0)
            Fail("reach", path, errno == ELOOP ? EACCES : errno);
        folder = std::move(next);
    }
    return folder;
}

struct Place {
    Descriptor folder;
    std::string name; // empty for the root itself
};

Place Locate(int root, const std::string& path) {
    const auto names = Names(path);
    if (names.empty())
        return {Descriptor(::fcntl(root, F_DUPFD_CLOEXEC, 0)), {}};
    return {OpenFolder(root, names, names.size() - 1, path, false), names.back()};
}

void SyncFolder(int folder) {
    ::fsync(folder);
}

// What lies at the place, without following a link: 'f' file, 'd' folder, 'l' link or other, 0 nothing. A file
// with more than one name may have one outside the root, so it counts as a link.
char KindAt(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (S_ISREG(info.st_mode))
        return info.st_nlink == 1 ? 'f' : 'l';
    return S_ISDIR(info.st_mode) ? 'd' : 'l';
}

// The names in a folder. The folder is opened afresh, so no other reader's position is shared (a duplicated
// descriptor of the root would share one, and each listing after the first would find it at its end).
std::vector<std::string> NamesIn(int folder, const char* what, const std::string& path) {
    Descriptor own(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (own.Get() < 0)
        Fail(what, path, errno);
    DIR* listing = ::fdopendir(own.Get());
    if (!listing)
        Fail(what, path, errno);
    own.Release();
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes a file, or a folder with everything below it, holding two descriptors at a time however deep the tree:
// each level keeps only its name, the names left in it and which folder it was entered from. Stepping back up goes
// through "..", checked against that folder, so a tree moved while it is removed stops the removal.
void RemoveTree(int folder, const std::string& name, const std::string& path) {
    if (KindAt(folder, name) != 'd') {
        if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
            Fail("delete", path, errno);
        return;
    }
    struct Level {
        dev_t parentDevice;
        ino_t parentInode;
        std::string name;
        std::vector<std::string> left;
    };
    Descriptor current(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (current.Get() < 0)
        Fail("delete", path, errno);
    std::vector<Level> levels;
    levels.push_back({0, 0, name, NamesIn(current.Get(), "delete", path)});
    while (!levels.empty()) {
        if (!levels.back().left.empty()) {
            std::string child = std::move(levels.back().left.back());
            levels.back().left.pop_back();
            if (KindAt(current.Get(), child) != 'd') {
                if (::unlinkat(current.Get(), child.c_str(), 0) != 0 && errno != ENOENT)
                    Fail("delete", path, errno);
                continue;
            }
            struct stat here {};
            if (::fstat(current.Get(), &here) != 0)
                Fail("delete", path, errno);
            Descriptor inner(::openat(current.Get(), child.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.Get() < 0) {
                if (errno == ENOENT)
                    continue;
                Fail("delete", path, errno);
            }
            auto names = NamesIn(inner.Get(), "delete", path);
            current = std::move(inner);
            levels.push_back({here.st_dev, here.st_ino, std::move(child), std::move(names)});
            continue;
        }
        if (levels.size() == 1) {
            current = Descriptor();
            if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                Fail("delete", path, errno);
            return;
        }
        Descriptor parent(::openat(current.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat info {};
        if (parent.Get() < 0 || ::fstat(parent.Get(), &info) != 0)
            Fail("delete", path, errno);
        if (info.st_dev != levels.back().parentDevice || info.st_ino != levels.back().parentInode)
            Fail("delete", path, EBUSY);
        if (::unlinkat(parent.Get(), levels.back().name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            Fail("delete", path, errno);
        current = std::move(parent);
        levels.pop_back();
    }
}

// The paths a listing finds, kept within what one answer may carry.
class Listing {
public:
    Listing(bool wantFiles, const std::optional<std::string>& filter, bool all)
        : wantFiles_(wantFiles), filter_(filter), all_(all) {}

    // Lists the folder whose path (as the client wrote it, "" for the root) is in path; path is grown and cut back
    // by one name at a time, so each level costs only its own names.
    void Walk(int folder, std::string& path, std::size_t depth) {
        for (const auto& name : NamesIn(folder, "list", path)) {
            const char kind = KindAt(folder, name);
            if (kind != 'f' && kind != 'd')
                continue;
            const std::size_t length = path.size();
            path += '/';
            path += name;
            if (kind == 'f' && wantFiles_ && (!filter_ || path.ends_with(*filter_)))
                Add(path);
            if (kind == 'd' && !wantFiles_ && (!filter_ || path.find(*filter_) != std::string::npos))
                Add(path);
            if (kind == 'd' && all_) {
                if (depth + 1 >= MaxListDepth) {
                    tooDeep_ = true;
                } else {
                    Descriptor inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                    if (inner.Get() >= 0)
                        Walk(inner.Get(), path, depth + 1);
                }
            }
            path.resize(length);
        }
    }

    std::vector<std::string>& Found() { return found_; }
    bool TooDeep() const { return tooDeep_; }

private:
    void Add(const std::string& path) {
        size_ += 4 + path.size();
        if (size_ > MaxFrame - 64)
            throw RequestError{Status::Failed, "Too many entries to list in one answer"};
        found_.push_back(path);
    }

    bool wantFiles_;
    const std::optional<std::string>& filter_;
    bool all_;
    std::vector<std::string> found_;
    std::size_t size_ = 4;
    bool tooDeep_ = false;
};

int OpenRegular(int root, const std::string& path, int flags) {
    const Place place = Locate(root, path);
    if (place.name.empty())
        Fail("open", path, EISDIR);
    const int fd = ::openat(place.folder.Get(), place.name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail("open", path, errno == ELOOP ? EACCES : errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail("open", path, EISDIR);
    }
    if (info.st_nlink != 1) { // another name of it may lie outside the root
        ::close(fd);
        Fail("open", path, EACCES);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (flags & O_CREAT)
        SyncFolder(place.folder.Get());
    return fd;
}

// Carries out one request; the answer's body goes to reply, a handed-out descriptor is returned.
int Perform(int root, const std::string& package, Message& request, Message& reply) {
    const auto operation = static_cast<Operation>(request.Byte());
    if (operation == Operation::Hello) {
        reply.PutString(package);
        return -1;
    }
    const std::string path = request.String();
    switch (operation) {
    case Operation::CreateFile:
        return OpenRegular(root, path, O_RDWR | O_CREAT);
    case Operation::OpenFile:
        return OpenRegular(root, path, O_RDWR);
    case Operation::OpenFileReadOnly:
        return OpenRegular(root, path, O_RDONLY);
    case Operation::Exists: {
        bool exists = true;
        try {
            const Place place = Locate(root, path);
            exists = place.name.empty() || KindAt(place.folder.Get(), place.name) == 'f' ||
                     KindAt(place.folder.Get(), place.name) == 'd';
        } catch (const RequestError& error) {
            if (error.status != Status::NotFound && error.error != ENOTDIR) // nothing lies below a file
                throw;
            exists = false;
        }
        reply.PutBool(exists);
        return -1;
    }
    case Operation::Delete: {
        std::optional<Place> place;
        try {
            place = Locate(root, path);
        } catch (const RequestError& error) {
            if (error.status == Status::NotFound)
                return -1;
            throw;
        }
        if (place->name.empty())
            Fail("delete", path, EPERM);
        RemoveTree(place->folder.Get(), place->name, path);
        SyncFolder(place->folder.Get());
        return -1;
    }
    case Operation::CreateDirectory: {
        const auto names = Names(path);
        OpenFolder(root, names, names.size(), path, true);
        return -1;
    }
    case Operation::ListFiles:
    case Operation::ListDirectories: {
        const auto filter = request.OptionalString();
        const bool all = request.Bool();
        const auto names = Names(path);
        const Descriptor folder = OpenFolder(root, names, names.size(), path, false);
        Listing listing(operation == Operation::ListFiles, filter, all);
        std::string prefix = names.empty() ? std::string() : path;
        listing.Walk(folder.Get(), prefix, 0);
        if (listing.TooDeep())
            spdlog::warn("The file service listed '{}' down to {} levels only", path, MaxListDepth);
        reply.PutStrings(listing.Found());
        return -1;
    }
    case Operation::Replace: {
        const std::string destination = request.String();
        const Place from = Locate(root, path);
        const Place to = Locate(root, destination);
        if (from.name.empty() || to.name.empty() || KindAt(from.folder.Get(), from.name) != 'f')
            Fail("replace", destination, from.name.empty() || to.name.empty() ? EPERM : ENOENT);
        if (::renameat(from.folder.Get(), from.name.c_str(), to.folder.Get(), to.name.c_str()) != 0)
            Fail("replace", destination, errno);
        SyncFolder(to.folder.Get());
        return -1;
    }
    default:
        throw RequestError{Status::Failed, fmt::format("Unknown operation {}", static_cast<int>(operation))};
    }
}

// Whether the peer of a connection runs as this service's user. The socket's mode already keeps other users out,
// but not the administrator, who may reach any socket: the kernel's word on the peer decides.
bool IsOwnUser(int client, uid_t& peer) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof(credentials))
        return false;
    peer = credentials.uid;
    return credentials.uid == ::geteuid();
}

// A warning for something that may come in floods (refused clients), written at most once a second with a count
// of those it stood for.
class ThrottledWarning {
public:
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) {
        ++count_;
        const auto now = std::chrono::steady_clock::now();
        if (written_ && now - last_ < std::chrono::seconds(1))
            return;
        const std::string text = fmt::format(format, std::forward<Args>(args)...);
        if (count_ > 1)
            spdlog::warn("{} ({} times)", text, count_);
        else
            spdlog::warn("{}", text);
        count_ = 0;
        last_ = now;
        written_ = true;
    }

private:
    std::size_t count_ = 0;
    bool written_ = false;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace

FileServiceServer::FileServiceServer(std::string package, std::string root)
    : package_(std::move(package)), root_(std::move(root)) {
    if (!IsPackageName(package_))
        throw std::invalid_argument(fmt::format("'{}' is not a package name", package_));
    rootFolder_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFolder_ < 0)
        throw StorageError(fmt::format("Cannot open the root '{}': {}", root_, std::strerror(errno)));
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw StorageError(fmt::format("Cannot make a pipe: {}", std::strerror(errno)));
}

FileServiceServer::~FileServiceServer() {
    for (int fd : {rootFolder_, listener_, wake_[0], wake_[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void FileServiceServer::Listen() {
    ServiceFolder(true);
    socketPath_ = SocketPathFor(package_);
    const SocketAddress address(socketPath_);
    const auto* raw = static_cast<const sockaddr*>(address.Data());

    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = ::connect(probe, raw, address.Size()) == 0;
    ::close(probe);
    if (answered)
        throw StorageError(fmt::format("Another service already serves '{}' on {}", package_, socketPath_));
    ::unlink(socketPath_.c_str());

    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const mode_t mask = ::umask(0177); // the socket is born 0600: no moment in which others may connect
    const int bound = ::bind(listener_, raw, address.Size());
    ::umask(mask);
    if (bound != 0 || ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(listener_, 16) != 0)
        throw StorageError(fmt::format("Cannot listen on {}: {}", socketPath_, std::strerror(errno)));
}

void FileServiceServer::Serve() {
    ThrottledWarning strangers, crowd, starved;
    for (;;) {
        pollfd waits[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (waits[1].revents)
            break;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The waiting client stays queued and the socket stays readable: wait a little (or for Stop)
                // rather than asking again at once.
                starved.Warn("The file service cannot take a client now: {}", std::strerror(errno));
                pollfd wake{wake_[0], POLLIN, 0};
                ::poll(&wake, 1, 100);
            }
            continue;
        }
        threads_.remove_if([](ClientThread& entry) {
            if (!entry.done->load())
                return false;
            entry.thread.join();
            return true;
        });
        uid_t peer = 0;
        if (!IsOwnUser(client, peer)) {
            strangers.Warn("The file service refused a client of user {}", peer);
            ::close(client);
            continue;
        }
        std::lock_guard lock(clientsMutex_);
        if (clients_.size() >= MaxClients) {
            crowd.Warn("The file service refused a client: {} are served already", MaxClients);
            ::close(client);
            continue;
        }
        clients_.push_back(client);
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([this, client, done] {
                                Answer(client);
                                done->store(true);
                            }),
                            done});
    }
    ::unlink(socketPath_.c_str());
    {
        std::lock_guard lock(clientsMutex_);
        for (int client : clients_)
            ::shutdown(client, SHUT_RDWR);
    }
    for (auto& entry : threads_)
        entry.thread.join();
    threads_.clear();
}

void FileServiceServer::Stop() {
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(wake_[1], &byte, 1);
}

int AnswerRequest(int rootFolder, const std::string& package, Message& request, Message& reply) {
    reply = Message();
    int handed = -1;
    try {
        Message body;
        handed = Perform(rootFolder, package, request, body);
        reply.PutByte(static_cast<std::uint8_t>(Status::Ok));
        reply.Bytes().insert(reply.Bytes().end(), body.Bytes().begin(), body.Bytes().end());
    } catch (const RequestError& error) {
        reply.PutByte(static_cast<std::uint8_t>(error.status));
        reply.PutString(error.message);
    } catch (const FileServiceError& error) {
        reply.PutByte(static_cast<std::uint8_t>(Status::Failed));
        reply.PutString(error.what());
    }
    if (reply.Bytes().size() > MaxFrame) { // no client could take it whole
        if (handed >= 0)
            ::close(std::exchange(handed, -1));
        reply = Message();
        reply.PutByte(static_cast<std::uint8_t>(Status::Failed));
        reply.PutString("The answer is too large to send");
    }
    return handed;
}

void FileServiceServer::Answer(int client) {
    try {
        Message request;
        while (ReceiveFrame(client, request, nullptr, MaxRequest)) {
            Message reply;
            const int handed = AnswerRequest(rootFolder_, package_, request, reply);
            SendFrame(client, reply, handed);
            if (handed >= 0)
                ::close(handed);
        }
    } catch (const std::exception& error) {
        spdlog::warn("A client of the file service left: {}", error.what());
    }
    std::lock_guard lock(clientsMutex_);
    std::erase(clients_, client);
    ::close(client);
}

} // namespace Mirrowen::FileInterface::FileService
