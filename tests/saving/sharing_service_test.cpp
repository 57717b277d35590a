// The sharing service over the family's real file service, which is also killed before each storage call of a save
// and of a load in turn.
#include "saving/sharing_fixture.hpp"
#include "storage/file_interface_connection.hpp"
#include "storage/service_process.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using FileInterface::FileInterfaceConnection;
using FileInterface::Testing::FailurePlan;

class SharingServiceTest : public SharingTest {
protected:
    SharingServiceTest() {
        fs::create_directories(Persistent() / "run");
        fs::permissions(Persistent() / "run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (Persistent() / "run").c_str(), 1);
        service.Start();
        base = [this]() -> std::shared_ptr<FileInterface::IFileInterface> {
            if (connection)
                connection->Dispose();
            connection = FileInterfaceConnection::TryCreate(service.Package());
            if (!connection)
                throw FileInterface::StorageError("The file service does not answer");
            return connection->FileInterface();
        };
        UseStore(base());
    }
    ~SharingServiceTest() override {
        Quit(false);
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        if (connection)
            connection->Dispose();
        service.Kill();
    }

    FileInterface::Testing::ServiceProcess service{"org.mirrowen.core", realRoot.string()};
    std::shared_ptr<FileInterfaceConnection> connection;
};

TEST_F(SharingServiceTest, PlayRestartAndTheStateIsTheSame) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    const std::string played = State();
    Quit();
    EXPECT_TRUE(fs::exists(realRoot / "v5/house/Kitchen.roominfo")) << "the service wrote the shared folder";
    Start("house");
    EXPECT_EQ(State(), played);
}

TEST_F(SharingServiceTest, FailureAtEachCallOfASaveOverTheService) {
    FailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); });
}

TEST_F(SharingServiceTest, FailureAtEachCallOfALoadOverTheService) {
    LoadFailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); });
}

} // namespace
} // namespace Mirrowen::Core::Testing
