// The family's file service, started as the real program: its client interface, its confinement to the root, the
// binding and its loss, and saves broken at each storage call or by killing the service.
#include <gtest/gtest.h>

#include <atomic>

#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/save_scenario.hpp"
#include "storage/service_process.hpp"

namespace Mirrowen::FileInterface {
namespace {

using namespace Testing;
using FileService::FileServiceClient;
using State = FileInterfaceConnection::ConnectionState;

// A socket connected to path, or -1.
int RawConnect(const std::string& path) {
    const FileService::SocketAddress address(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, static_cast<const sockaddr*>(address.Data()), address.Size()) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A field of /proc/<pid>/status ("Threads", "VmRSS" in kB).
long ProcessStatus(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The processor time the process has used, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stol(field);
        if (i == 15)
            system = std::stol(field);
    }
    return user + system;
}

long OpenDescriptors(pid_t pid) {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
        ++count;
    return count;
}

void SetFileLimit(pid_t pid, rlim_t limit) {
    rlimit old{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &old), 0);
    const rlimit wanted{limit, old.rlim_max};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &wanted, nullptr), 0);
}

// A chain of folders named "d", count deep, below folder; made one level at a time, as its paths soon outgrow what
// one system call takes.
void MakeChain(const fs::path& folder, int count) {
    int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(::mkdirat(at, "d", 0755), 0);
        const int next = ::openat(at, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    ::close(at);
}

class FileServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("mw_files_" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "run");
        fs::permissions(base / "run", fs::perms::owner_all);
        fs::create_directories(base / "root");
        root = (base / "root").string();
        staging = (base / "SANDBOX").string();
        ::setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
        service.Start();
    }
    void TearDown() override {
        service.Kill();
        fs::remove_all(base);
    }
    std::shared_ptr<FileInterfaceConnection> Connect() {
        auto connection = FileInterfaceConnection::TryCreate(service.Package());
        EXPECT_TRUE(connection);
        return connection;
    }

    fs::path base;
    std::string root, staging;
    ServiceProcess service{"org.mirrowen.core",
                           (fs::temp_directory_path() / ("mw_files_" + std::to_string(::getpid())) / "root").string()};
};

TEST_F(FileServiceTest, ServesFilesBelowTheRoot) {
    auto connection = Connect();
    ASSERT_TRUE(connection);
    auto files = connection->FileInterface();
    EXPECT_EQ(connection->State(), State::Connected);

    files->CreateDirectory("Root/v5/Game");
    WriteAllText(*files, "Root/v5/Game/kitchen.roominfo", "kitchen");
    EXPECT_EQ(ReadAllText(*files, "Root/v5/Game/kitchen.roominfo"), "kitchen");
    EXPECT_EQ(Snapshot(root)["v5/Game/kitchen.roominfo"], "kitchen"); // the real file
    EXPECT_EQ(files->GetFiles("Root/v5", ".roominfo", SearchOption::AllDirectories),
              std::vector<std::string>{"Root/v5/Game/kitchen.roominfo"});
    EXPECT_EQ(files->GetDirectories("Root", std::nullopt, SearchOption::TopDirectoryOnly),
              std::vector<std::string>{"Root/v5"});
    EXPECT_TRUE(files->FileExists("Root/v5/Game")); // one test for files and folders
    EXPECT_EQ(files->CreateFile("Root/v5/Game/kitchen.roominfo")->Length(), 0);
    EXPECT_THROW(files->OpenFileReadOnly("Root/v5/Game/kitchen.roominfo")->Write(std::vector<std::uint8_t>{1}),
                 StorageError);
    EXPECT_THROW(files->OpenFile("Root/v5/none"), FileNotFoundError);
    files->DeleteDirectory("Root/v5/Game");
    files->DeleteFile("Root/v5/never");
    EXPECT_FALSE(files->DirectoryExists("Root/v5/Game"));

    // Locks are taken on the shared file itself, so a second app is kept out.
    auto other = Connect();
    auto first = files->CreateLockFile("Root/v5/assetsData.lock");
    auto second = other->FileInterface()->CreateLockFile("Root/v5/assetsData.lock");
    first->Lock();
    EXPECT_THROW(second->Lock(), StorageError);
    first->Dispose();
    second->Lock();

    EXPECT_EQ(CoreAppFileInterface::GetPath("Root"), "");
    EXPECT_EQ(CoreAppFileInterface::GetPath("Root/v5"), "/v5");
    EXPECT_EQ(CoreAppFileInterface::GetPath("Rootx/a"), "x/a");
    EXPECT_THROW(CoreAppFileInterface::GetPath("v5/a"), std::invalid_argument);

    const auto socketMode = fs::status(FileService::SocketPathFor(service.Package())).permissions();
    EXPECT_EQ(socketMode & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileServiceTest, RefusesPathsOutsideTheRoot) {
    const fs::path outside = base / "outside";
    fs::create_directories(outside);
    WriteLocal(outside / "secret", "secret");
    fs::create_directory_symlink(outside, fs::path(root) / "link");
    fs::create_symlink(outside / "secret", fs::path(root) / "secret");
    fs::create_hard_link(outside / "secret", fs::path(root) / "hard"); // the same file under a second name
    auto client = FileServiceClient::Connect(FileService::SocketPathFor(service.Package()));
    for (const std::string path : {"/../outside/secret", "/a/../../outside/secret", "../x", "x", "/a//b", "/./x",
                                   "/link/secret", "/link/new", "/secret", "/hard"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(::close(client->CreateFile(path)), StorageError);
        EXPECT_THROW(::close(client->OpenFileReadOnly(path)), StorageError);
        EXPECT_THROW(::close(client->OpenFile(path)), StorageError);
        EXPECT_THROW(client->ListFiles(path, std::nullopt, true), StorageError);
    }
    EXPECT_FALSE(client->Exists("/secret"));
    EXPECT_FALSE(client->Exists("/hard"));
    EXPECT_EQ(client->ListFiles("", std::nullopt, true), std::vector<std::string>{});
    client->Delete("/link"); // removes the link, not what it points at
    EXPECT_THROW(client->Replace("/secret", "/taken"), StorageError);
    EXPECT_THROW(client->Replace("/hard", "/taken"), StorageError);
    client->Delete("/hard"); // removes only the name inside the root
    EXPECT_EQ(Snapshot(outside.string()), (FolderState{{"secret", "secret"}}));
}

TEST_F(FileServiceTest, BindingEndsWithTheService) {
    EXPECT_EQ(FileInterfaceConnection::TryCreate("org.mirrowen.absent"), nullptr);
    EXPECT_EQ(FileInterfaceConnection::GetOthersNames(), std::vector<std::string>{service.Package()});
    EXPECT_TRUE(FileInterfaceConnection::GetOthers(service.Package()).empty());

    auto connection = Connect();
    ASSERT_TRUE(connection);
    std::atomic<int> died = 0;
    connection->OnDied.Add([&] { ++died; });
    auto files = connection->FileInterface();
    service.Kill();
    // The state changes first and the death is told after it, on the connection's own thread.
    for (int i = 0; i < 500 && (connection->State() == State::Connected || died == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(connection->State(), State::NotConnected);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(connection->FileInterface(), nullptr);
    EXPECT_THROW(files->FileExists("Root/x"), InterfaceDisposedError);
    connection->Dispose();
    connection->Dispose();

    // A socket that takes the connection but never answers: the wait gives up and the late answer reaches nobody.
    const std::string silent = FileService::SocketPathFor("org.mirrowen.silent");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const FileService::SocketAddress address(silent);
    ASSERT_EQ(::bind(listener, static_cast<const sockaddr*>(address.Data()), address.Size()), 0);
    ::listen(listener, 4);
    EXPECT_EQ(FileInterfaceConnection::TryCreate("org.mirrowen.silent", std::chrono::milliseconds(50)), nullptr);
    ::close(listener);
}

TEST_F(FileServiceTest, BindsOnAWorkerUntilStopped) {
    std::stop_source stop;
    auto connected = FileInterfaceConnection::TryCreateAsync(service.Package(), stop.get_token()).get();
    ASSERT_TRUE(connected);
    EXPECT_TRUE(connected->FileInterface()->DirectoryExists("Root"));
    stop.request_stop();
    EXPECT_EQ(FileInterfaceConnection::TryCreateAsync(service.Package(), stop.get_token()).get(), nullptr);
}

TEST_F(FileServiceTest, DisposedOnAnotherThreadDuringUse) {
    auto connection = Connect();
    ASSERT_TRUE(connection);
    auto files = connection->FileInterface();
    std::thread other([&] { connection->Dispose(); });
    int done = 0;
    try {
        for (; done < 200; ++done)
            files->FileExists("Root/x");
    } catch (const InterfaceDisposedError&) {
    } catch (const FileService::ServiceLostError&) {}
    other.join();
    EXPECT_THROW(files->FileExists("Root/x"), InterfaceDisposedError);
}

// Every storage call of a save over the service fails in turn, once or for good; then the service itself is
// killed before each call in turn. Afterwards the save is wholly old or wholly new, and a broken save says so.
TEST_F(FileServiceTest, FailureAtEachCallLeavesOldOrNew) {
    for (const auto kind : {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}) {
        int failAt = 1;
        for (;; ++failAt) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << ", failing call " << failAt);
            SaveScenario::SeedOld(root);
            auto connection = Connect();
            ASSERT_TRUE(connection);
            auto plan = std::make_shared<FailurePlan>(
                FailurePlan{.kind = kind, .failAt = failAt, .hook = [&] { service.Kill(); }});
            bool failed = false;
            try {
                SaveScenario::Save(std::make_shared<FailingFileInterface>(connection->FileInterface(), plan), staging);
            } catch (const StorageError& error) {
                failed = true;
                if (plan->calls < failAt)
                    ADD_FAILURE() << error.what();
            }
            EXPECT_EQ(failed, plan->calls >= failAt);
            connection->Dispose();
            if (kind == FailurePlan::Kind::Hook && plan->calls >= failAt)
                service.Start();
            auto after = Connect();
            ASSERT_TRUE(after);
            FileInterfaceSandbox::Recover(*after->FileInterface());
            const FolderState state = Snapshot(root);
            if (!failed || state != SaveScenario::Old()) {
                EXPECT_EQ(state, SaveScenario::New());
            }
            if (!failed)
                break;
            ASSERT_LT(failAt, 200);
        }
        EXPECT_GT(failAt, 30);
    }
}

// A journal line without the service's prefix, or with a path the service would refuse, is damage: the journal is
// set aside unapplied and the save over the service goes on, instead of every recovery failing from then on.
TEST_F(FileServiceTest, AJournalThatTheServiceCannotTakeIsSetAside) {
    const std::vector<std::string> planted = {"commit\ndelete /kitchen.roominfo\n",
                                              "commit\npending " + root + "/victim\n", "commit\nrmdir Root/../root\n",
                                              "commit\ndelete Root//kitchen.roominfo\n"};
    for (const std::string& lines : planted) {
        SCOPED_TRACE(lines);
        SaveScenario::SeedOld(root);
        const std::string journal = "mirrowen save journal 1\n" + lines + "end\n";
        WriteLocal(fs::path(root) / "save.journal", journal);
        auto connection = Connect();
        ASSERT_TRUE(connection);
        SaveScenario::Save(connection->FileInterface(), staging);
        FolderState expected = SaveScenario::New();
        expected["save.journal.bad"] = journal;
        EXPECT_EQ(Snapshot(root), expected);
        connection->Dispose();
    }
}

// The root is listed by every request, not by the first alone, and a folder test is not fooled by a file of the
// share folder's name.
TEST_F(FileServiceTest, TheRootListsEveryTimeAndAFileIsNoFolder) {
    WriteLocal(fs::path(root) / "v5", "not a folder");
    fs::create_directories(fs::path(root) / "v6" / "house");
    auto connection = Connect();
    ASSERT_TRUE(connection);
    auto files = connection->FileInterface();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(files->GetFiles("Root", std::nullopt, SearchOption::TopDirectoryOnly),
                  std::vector<std::string>{"Root/v5"});
        EXPECT_EQ(files->GetDirectories("Root", std::nullopt, SearchOption::AllDirectories),
                  (std::vector<std::string>{"Root/v6", "Root/v6/house"}));
    }
    struct Case {
        const char* path;
        bool file, folder;
    };
    for (const Case& c : {Case{"Root", true, true}, Case{"Root/v5", true, false}, Case{"Root/v5/house", false, false},
                          Case{"Root/v6", true, true}, Case{"Root/v6/house", true, true},
                          Case{"Root/v6/hou", false, false}, Case{"Root/v6/house/x", false, false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files->FileExists(c.path), c.file);
        EXPECT_EQ(files->DirectoryExists(c.path), c.folder);
    }
    EXPECT_THROW(files->CreateDirectory("Root/v5"), StorageError);
}

// Two apps saving one shared file at once, each over a connection of its own: neither write fails, and the file is
// never empty or half of one.
TEST_F(FileServiceTest, WritersOfOneFileNeverMeet) {
    auto connection = Connect(), otherApp = Connect();
    ASSERT_TRUE(connection && otherApp);
    auto files = connection->FileInterface();
    files->CreateDirectory("Root/v5");
    EXPECT_GT(ExpectWritersNeverMeet(files, *otherApp->FileInterface(), "Root/v5/Save.json"), 4);
}

// An answer too large for any client is refused by the service, which goes on serving the connection; a client that
// meets such a frame all the same drops the connection instead of reading the rest of it as the next answer.
TEST_F(FileServiceTest, AnswersStayWithinWhatAClientTakes) {
    // Folders of long names, 30 deep, with 10,000 folders at the bottom: listed, some 80 MB of paths.
    const std::string longName(250, 'n');
    int at = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(::mkdirat(at, longName.c_str(), 0755), 0);
        const int next = ::openat(at, longName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(::mkdirat(at, (longName.substr(10) + std::to_string(i)).c_str(), 0755), 0);
    ::close(at);
    auto client = FileServiceClient::Connect(FileService::SocketPathFor(service.Package()));
    EXPECT_THROW(client->ListDirectories("", std::nullopt, true), FileService::FileServiceError);
    EXPECT_EQ(client->Hello(), service.Package());
    EXPECT_EQ(client->ListDirectories("", std::nullopt, false), std::vector<std::string>{"/" + longName});
    client.reset();

    // A peer that answers with a frame over the limit, followed by what looks like a small frame.
    const std::string socketPath = FileService::SocketPathFor("org.mirrowen.huge");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const FileService::SocketAddress address(socketPath);
    ASSERT_EQ(::bind(listener, static_cast<const sockaddr*>(address.Data()), address.Size()), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    bool hungUp = false;
    std::thread peer([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        char request[64];
        [[maybe_unused]] auto got = ::read(connection, request, sizeof(request));
        const std::uint8_t answer[] = {0x01, 0x00, 0x00, 0x04, 0x05, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
        [[maybe_unused]] auto sent = ::write(connection, answer, sizeof(answer));
        char rest;
        hungUp = ::read(connection, &rest, 1) == 0;
        ::close(connection);
    });
    auto huge = FileServiceClient::Connect(socketPath);
    EXPECT_THROW(huge->Hello(), FileService::ServiceLostError);
    EXPECT_THROW(huge->Exists("/x"), FileService::ServiceLostError);
    peer.join();
    EXPECT_TRUE(hungUp);
    ::close(listener);
    ::unlink(socketPath.c_str());
}

// A chain of 19,000 folders is listed quickly, to a bounded depth, and deleted whole by a service that may hold
// only a few hundred descriptors.
TEST_F(FileServiceTest, ADeepChainIsListedAndDeleted) {
    fs::create_directories(fs::path(root) / "chain");
    MakeChain(fs::path(root) / "chain", 19000);
    SetFileLimit(service.Pid(), 256);
    auto client = FileServiceClient::Connect(FileService::SocketPathFor(service.Package()));
    const auto started = std::chrono::steady_clock::now();
    const auto found = client->ListDirectories("/chain", std::nullopt, true);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_GE(found.size(), 2u);
    EXPECT_LT(found.size(), 1000u);
    EXPECT_EQ(found[0], "/chain/d");
    EXPECT_EQ(found[1], "/chain/d/d");
    EXPECT_EQ(client->ListFiles("", std::nullopt, true), std::vector<std::string>{});

    client->Delete("/chain");
    EXPECT_FALSE(client->Exists("/chain"));
    EXPECT_FALSE(fs::exists(fs::path(root) / "chain"));
    EXPECT_LT(OpenDescriptors(service.Pid()), 32);
}

// Headers that announce huge requests and crowds of idle clients cost the service neither memory nor threads beyond
// a bound, and it serves again once they are gone.
TEST_F(FileServiceTest, MemoryAndThreadsStayBounded) {
    const std::string socketPath = FileService::SocketPathFor(service.Package());
    const pid_t pid = service.Pid();
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    const long memoryBefore = ProcessStatus(pid, "VmRSS");

    std::vector<int> sockets;
    const std::uint8_t header[] = {0x00, 0x00, 0x00, 0x04, 0x08}; // 64 MiB announced, one byte sent
    for (int i = 0; i < 16; ++i) {
        sockets.push_back(RawConnect(socketPath));
        ASSERT_GE(sockets.back(), 0);
        ASSERT_EQ(::write(sockets.back(), header, sizeof(header)), static_cast<ssize_t>(sizeof(header)));
    }
    settle();
    const long memoryHeaders = ProcessStatus(pid, "VmRSS");
    for (int fd : sockets)
        ::close(fd);
    sockets.clear();

    for (int i = 0; i < 2000; ++i) {
        sockets.push_back(RawConnect(socketPath));
        ASSERT_GE(sockets.back(), 0) << i;
    }
    settle();
    const long threadsIdle = ProcessStatus(pid, "Threads");
    const long memoryIdle = ProcessStatus(pid, "VmRSS");
    for (int fd : sockets)
        ::close(fd);
    std::printf("file service: %ld kB at rest, %ld kB with 16 huge headers, %ld kB and %ld threads with 2000 idle "
                "clients\n",
                memoryBefore, memoryHeaders, memoryIdle, threadsIdle);
    EXPECT_LT(memoryHeaders - memoryBefore, 16 * 1024);
    EXPECT_LT(memoryIdle - memoryBefore, 32 * 1024);
    EXPECT_LE(threadsIdle, 80);

    settle();
    EXPECT_EQ(FileServiceClient::Connect(socketPath)->Hello(), service.Package());
}

// Out of descriptors, the service waits for one to come free instead of asking for a client again and again.
TEST_F(FileServiceTest, AtTheOpenFileLimitAcceptBacksOff) {
    const std::string socketPath = FileService::SocketPathFor(service.Package());
    const pid_t pid = service.Pid();
    SetFileLimit(pid, static_cast<rlim_t>(OpenDescriptors(pid) + 1));
    std::vector<int> sockets;
    for (int i = 0; i < 8; ++i)
        sockets.push_back(RawConnect(socketPath));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long used = CpuTicks(pid) - before;
    std::printf("file service at the open-file limit: %ld of %ld processor ticks in one second\n", used,
                ::sysconf(_SC_CLK_TCK));
    EXPECT_LT(used, ::sysconf(_SC_CLK_TCK) / 5) << "processor ticks in one second at the limit";
    for (int fd : sockets)
        ::close(fd);
    SetFileLimit(pid, 1024);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(FileServiceClient::Connect(socketPath)->Hello(), service.Package());
}

// A client of another user is refused even when the socket's modes would let it in.
TEST_F(FileServiceTest, APeerOfAnotherUserIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run as the administrator to act as another user";
    const std::string socketPath = FileService::SocketPathFor(service.Package());
    const fs::path folder = fs::path(socketPath).parent_path();
    // The other user reaches the socket from inside its folder, entered before the change of user: the folders above
    // it (the clone's, which may be 0700 like a home folder or a fresh temporary one) need not let it pass. The
    // connection itself is made after the change, so the service sees the other user as its peer.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(socketPath, fs::perms::all);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = fs::path(socketPath).filename().string();
    ASSERT_LT(name.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls here: 0 refused, 1 answered, 2 could not try.
        if (::chdir(folder.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 ||
            ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(2);
        // The service may have closed the connection already: a refusal, not a broken pipe that kills the child.
        const std::uint8_t hello[] = {0x01, 0x00, 0x00, 0x00, 0x01};
        if (::send(fd, hello, sizeof(hello), MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof(hello)))
            ::_exit(0);
        std::uint8_t answer[64];
        ::_exit(::read(fd, answer, sizeof(answer)) > 0 ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the service answered another user; 2: the test could not connect";
    EXPECT_EQ(FileServiceClient::Connect(socketPath)->Hello(), service.Package()); // its own user still is served
}

} // namespace
} // namespace Mirrowen::FileInterface
