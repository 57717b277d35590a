#include "storage/file_service_server.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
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
};

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    throw RequestError{error == ENOENT ? Status::NotFound : Status::Failed,
                       fmt::format("Cannot {} '{}': {}", what, path, std::strerror(error))};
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

// What lies at the place, without following a link: 'f' file, 'd' folder, 'l' link or other, 0 nothing.
char KindAt(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    return S_ISREG(info.st_mode) ? 'f' : S_ISDIR(info.st_mode) ? 'd' : 'l';
}

void RemoveTree(int folder, const std::string& name, const std::string& path) {
    if (KindAt(folder, name) == 'd') {
        Descriptor inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (inner.Get() < 0)
            Fail("delete", path, errno);
        DIR* listing = ::fdopendir(::fcntl(inner.Get(), F_DUPFD_CLOEXEC, 0));
        if (!listing)
            Fail("delete", path, errno);
        std::vector<std::string> children;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string child = entry->d_name;
            if (child != "." && child != "..")
                children.push_back(child);
        }
        ::closedir(listing);
        for (const auto& child : children)
            RemoveTree(inner.Get(), child, path);
        if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            Fail("delete", path, errno);
    } else if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        Fail("delete", path, errno);
    }
}

void List(int folder, const std::string& prefix, bool wantFiles, const std::optional<std::string>& filter, bool all,
          std::vector<std::string>& found) {
    DIR* listing = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!listing)
        Fail("list", prefix, errno);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    for (const auto& name : names) {
        const char kind = KindAt(folder, name);
        const std::string path = prefix + "/" + name;
        if (kind == 'f' && wantFiles && (!filter || path.ends_with(*filter)))
            found.push_back(path);
        if (kind != 'd')
            continue;
        if (!wantFiles && (!filter || path.find(*filter) != std::string::npos))
            found.push_back(path);
        if (all) {
            Descriptor inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.Get() >= 0)
                List(inner.Get(), path, wantFiles, filter, all, found);
        }
    }
}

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
            if (error.status != Status::NotFound)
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
        std::vector<std::string> found;
        List(folder.Get(), names.empty() ? std::string() : path, operation == Operation::ListFiles, filter, all, found);
        reply.PutStrings(found);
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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath_.size() >= sizeof(address.sun_path))
        throw StorageError(fmt::format("The socket path '{}' is too long", socketPath_));
    std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);

    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(probe);
    if (answered)
        throw StorageError(fmt::format("Another service already serves '{}' on {}", package_, socketPath_));
    ::unlink(socketPath_.c_str());

    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const mode_t mask = ::umask(0177); // the socket is born 0600: no moment in which others may connect
    const int bound = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::umask(mask);
    if (bound != 0 || ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(listener_, 16) != 0)
        throw StorageError(fmt::format("Cannot listen on {}: {}", socketPath_, std::strerror(errno)));
}

void FileServiceServer::Serve() {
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
        if (client < 0)
            continue;
        threads_.remove_if([](ClientThread& entry) {
            if (!entry.done->load())
                return false;
            entry.thread.join();
            return true;
        });
        std::lock_guard lock(clientsMutex_);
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

void FileServiceServer::Answer(int client) {
    try {
        Message request;
        while (ReceiveFrame(client, request, nullptr)) {
            Message reply;
            int handed = -1;
            try {
                Message body;
                handed = Perform(rootFolder_, package_, request, body);
                reply.PutByte(static_cast<std::uint8_t>(Status::Ok));
                reply.Bytes().insert(reply.Bytes().end(), body.Bytes().begin(), body.Bytes().end());
            } catch (const RequestError& error) {
                reply.PutByte(static_cast<std::uint8_t>(error.status));
                reply.PutString(error.message);
            } catch (const FileServiceError& error) {
                reply.PutByte(static_cast<std::uint8_t>(Status::Failed));
                reply.PutString(error.what());
            }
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
