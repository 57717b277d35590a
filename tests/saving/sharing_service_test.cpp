// The sharing service over the family's real file service, which is also killed before each storage call of a save
// and of a load in turn.
#include <fstream>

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

// Over the service too, a folder where a room's file should be, or a file where the shared characters' folder should
// be, costs only what it stands for: the game starts, keeps every other room, and saves again. The file is set aside;
// the folder, which the service does not rename, stays, and only that room is not saved while it is there.
TEST_F(SharingServiceTest, AFolderOrAFileInTheWrongPlaceCostsOnlyWhatItStandsFor) {
    for (const bool folderForFile : {true, false}) {
        SCOPED_TRACE(folderForFile ? "a folder for the garden's file" : "a file for the shared characters' folder");
        ClearStore();
        Start("house");
        Toy("Kitchen/Saved/Cup").colour = 7;
        Toy("Garden/Saved/Ball").colour = 8;
        Quit();
        const fs::path wrong = realRoot / (folderForFile ? "v5/house/Garden.roominfo" : "v5/SharedObjects");
        fs::remove_all(wrong);
        if (folderForFile)
            fs::create_directories(wrong / "inside");
        else
            std::ofstream(wrong) << "not a folder";
        for (int i = 0; i < 10; ++i)
            AllowError(wrong.filename().string());
        Start("house");
        EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 7);
        EXPECT_EQ(Toy("Garden/Saved/Ball").colour, folderForFile ? 3 : 8);
        if (folderForFile) {
            EXPECT_TRUE(fs::is_directory(wrong));
        } else {
            EXPECT_TRUE(fs::is_regular_file(wrong.string() + ".bad"));
        }
        Toy("Kitchen/Saved/Cup").colour = 9;
        Quit();
        Start("house");
        EXPECT_EQ(Toy("Kitchen/Saved/Cup").colour, 9) << "and it saves again";
    }
}

TEST_F(SharingServiceTest, FailureAtEachCallOfASaveOverTheService) {
    FailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); });
}

// Over the service every call is a request to another process: none of them is made in the frame of a save while
// playing.
TEST_F(SharingServiceTest, ASaveWhilePlayingMakesNoRequestInItsFrame) {
    ExpectNoStorageCallInTheFrameOfASaveWhilePlaying();
}

// Nor for a save that names a new photo, whose entries reach the store through the service.
TEST_F(SharingServiceTest, ASaveWhilePlayingThatNamesANewPhotoMakesNoRequestInItsFrames) {
    withPhoto = true;
    ExpectNoStorageCallInTheFrameOfASaveWhilePlaying();
}

TEST_F(SharingServiceTest, FailureAtEachCallOfASaveWhilePlayingThatNamesANewPhotoOverTheService) {
    withPhoto = true;
    FailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); }, true);
}

TEST_F(SharingServiceTest, FailureAtEachCallOfASaveWhilePlayingOverTheService) {
    FailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); }, true);
}

TEST_F(SharingServiceTest, FailureAtEachCallOfALoadOverTheService) {
    LoadFailureSweep(
        {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn, FailurePlan::Kind::Hook}, [this] { service.Kill(); },
        [this] { service.Start(); });
}

} // namespace
} // namespace Mirrowen::Core::Testing
