// The family's file service, started as the real program: its client interface, its confinement to the root, the
// binding and its loss, and saves broken at each storage call or by killing the service.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstdlib>
#include <cstring>

#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/save_scenario.hpp"
#include "storage/service_process.hpp"

namespace Mirrowen::FileInterface {
namespace {

using namespace Testing;
using FileService::FileServiceClient;
using State = FileInterfaceConnection::ConnectionState;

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
    auto client = FileServiceClient::Connect(FileService::SocketPathFor(service.Package()));
    for (const std::string path : {"/../outside/secret", "/a/../../outside/secret", "../x", "x", "/a//b", "/./x",
                                   "/link/secret", "/link/new", "/secret"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(::close(client->CreateFile(path)), StorageError);
        EXPECT_THROW(::close(client->OpenFileReadOnly(path)), StorageError);
        EXPECT_THROW(client->ListFiles(path, std::nullopt, true), StorageError);
    }
    EXPECT_FALSE(client->Exists("/secret"));
    EXPECT_EQ(client->ListFiles("", std::nullopt, true), std::vector<std::string>{});
    client->Delete("/link"); // removes the link, not what it points at
    EXPECT_THROW(client->Replace("/secret", "/taken"), StorageError);
    EXPECT_EQ(Snapshot(outside.string()), (FolderState{{"secret", "secret"}}));
}

TEST_F(FileServiceTest, BindingEndsWithTheService) {
    EXPECT_EQ(FileInterfaceConnection::TryCreate("org.mirrowen.absent"), nullptr);
    EXPECT_EQ(FileInterfaceConnection::GetOthersNames(), std::vector<std::string>{service.Package()});
    EXPECT_TRUE(FileInterfaceConnection::GetOthers(service.Package()).empty());

    auto connection = Connect();
    ASSERT_TRUE(connection);
    int died = 0;
    connection->OnDied.Add([&] { ++died; });
    auto files = connection->FileInterface();
    service.Kill();
    for (int i = 0; i < 500 && connection->State() == State::Connected; ++i)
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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, silent.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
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

} // namespace
} // namespace Mirrowen::FileInterface
