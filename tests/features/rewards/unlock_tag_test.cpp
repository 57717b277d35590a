#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "features/rewards/rewards_fixture.hpp"
#include "storage/core_app_connection.hpp"
#include "storage/core_app_file_interface.hpp"
#include "storage/service_process.hpp"

namespace Mirrowen::Features::Testing {
namespace {

constexpr const char* Guid = "fedcba9876543210fedcba9876543210";

class UnlockTagTest : public RewardsTest {
protected:
    ObjectUniqueTag& Tag(const std::string& guid = Guid) {
        ObjectUniqueTag& tag = Asset<ObjectUniqueTag>("tags/" + guid, "ObjectUniqueTag: {_GUID: \"" + guid + "\"}");
        tag.OnUnlockedStatusChanged.Add(nullptr, [this](bool unlocked) { told.push_back(unlocked); });
        return tag;
    }
    PersistentUnlockTagsBehaviour& Service() { return *PersistentUnlockTagsBehaviour::Instance(); }
    std::string LocalFile(const std::string& guid = Guid) const { return Read(Local() / "UnlockTagsBehaviour" / guid); }
    std::string SharedFile(const std::string& guid = Guid) const {
        return Read(Shared() / "UnlockTagsBehaviour" / guid);
    }
    static std::string Moment(Engine::DateTime at) {
        const auto packed = static_cast<std::uint64_t>(at.ToBinary());
        std::string bytes;
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<char>(packed >> (8 * i)));
        return bytes;
    }

    std::vector<bool> told;
};

TEST_F(UnlockTagTest, AnUnlockForGoodReplacesATimedOneAndIsNeverShortened) {
    InstallShared();
    ObjectUniqueTag& tag = Tag();
    Service().Unlock(tag, 3600.0);
    EXPECT_EQ(LocalFile().size(), 8u);
    EXPECT_EQ(SharedFile(), LocalFile());
    ASSERT_TRUE(Service().UnlockedUntil(Guid));

    Service().Unlock(tag);
    EXPECT_FALSE(Service().UnlockedUntil(Guid));
    EXPECT_TRUE(Service().PermanentlyUnlocked(Guid));
    EXPECT_EQ(LocalFile(), "");
    EXPECT_EQ(SharedFile(), "");

    Service().Unlock(tag, 5.0);
    EXPECT_EQ(LocalFile(), "");
    EXPECT_FALSE(Service().UnlockedUntil(Guid));
    EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(UnlockTagTest, ATimedUnlockRunsOutAtTheNextSweepAndItsFilesGo) {
    InstallShared();
    ObjectUniqueTag& tag = Tag();
    Frames(1);
    Service().Unlock(tag, 0.0);
    EXPECT_TRUE(tag.IsUnlocked());
    RunFor(10.1f);
    EXPECT_FALSE(tag.IsUnlocked());
    EXPECT_EQ(LocalFile(), "<none>");
    EXPECT_EQ(SharedFile(), "<none>");
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// The ten seconds to the first sweep count from the moment the service is made: at frames of a quarter second the
// fortieth frame sweeps.
TEST_F(UnlockTagTest, TheFirstSweepComesTenSecondsAfterTheServiceIsMade) {
    InstallShared();
    ObjectUniqueTag& tag = Tag(); // its loading makes the service
    Service().Unlock(tag, 0.0);
    for (int frame = 1; frame < 40; ++frame)
        world.Step(0.25f);
    EXPECT_TRUE(tag.IsUnlocked());
    world.Step(0.25f);
    EXPECT_FALSE(tag.IsUnlocked());
}

// An unlock for good that a sibling app wrote while a timed one ran here, or that lies in the local storage behind
// a timed shared file, outlives the timed one.
TEST_F(UnlockTagTest, TheSweepKeepsAnUnlockForGoodFoundInEitherStorage) {
    for (const bool inShared : {true, false}) {
        SCOPED_TRACE(inShared ? "written to the shared storage" : "lying in the local storage");
        std::filesystem::remove_all(Local());
        std::filesystem::remove_all(Shared());
        InstallShared();
        Put((inShared ? Local() : Shared()) / "UnlockTagsBehaviour" / Guid,
            Moment(Engine::DateTime::Now().AddSeconds(-1)));
        if (!inShared)
            Put(Local() / "UnlockTagsBehaviour" / Guid, "");
        ObjectUniqueTag& tag = Tag();
        EXPECT_TRUE(tag.IsUnlocked());
        if (inShared) {
            ASSERT_TRUE(Service().UnlockedUntil(Guid));
            Put(Shared() / "UnlockTagsBehaviour" / Guid, "");
        }
        RunFor(12);
        EXPECT_TRUE(tag.IsUnlocked());
        EXPECT_TRUE(Service().PermanentlyUnlocked(Guid));
        EXPECT_EQ((inShared ? SharedFile() : LocalFile()), "");
        Engine::DestroyImmediate(Service().Owner());
        Engine::Assets::UnloadAll();
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
    }
}

TEST_F(UnlockTagTest, LoadFindsTheSharedFileFirstAndNeverLocks) {
    InstallShared();
    Put(Local() / "UnlockTagsBehaviour" / Guid, "");
    Put(Shared() / "UnlockTagsBehaviour" / Guid, "abc"); // too short for a moment: logged, the local file is read
    AllowError("too few for a moment");
    ObjectUniqueTag& tag = Tag();
    EXPECT_TRUE(tag.IsUnlocked());
    EXPECT_TRUE(Service().PermanentlyUnlocked(Guid));

    // Another app deletes the files: the tag stays unlocked here until it is locked.
    std::filesystem::remove_all(Local());
    std::filesystem::remove_all(Shared());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(tag.IsUnlocked());

    Service().Lock(tag);
    Service().Lock(tag);
    EXPECT_FALSE(tag.IsUnlocked());
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

// An unlock that another location of the family writes to the shared storage unlocks the tag here when this game
// reads that storage.
TEST_F(UnlockTagTest, AnotherStorageUnlocksWhatItHolds) {
    ObjectUniqueTag& tag = Tag();
    EXPECT_FALSE(tag.IsUnlocked());
    Put(scratch / "family" / "UnlockTagsBehaviour" / Guid, Moment(Engine::DateTime::Now().AddDays(1)));
    InstallShared("family");
    EXPECT_TRUE(tag.IsUnlocked());
    ASSERT_TRUE(Service().UnlockedUntil(Guid));
    EXPECT_NEAR(Service().UnlockedUntil(Guid)->SecondsSince(Engine::DateTime::Now()), 86400, 5);
}

TEST_F(UnlockTagTest, AnInvalidIdentityIsNeverStoredButStillChangesTheStatus) {
    AllowError("Tag short (short) have invalid guid!");
    AllowError("Invalid guid for short (short)!");
    AllowError("Invalid guid for short (short)!");
    ObjectUniqueTag& tag = Tag("short");
    Service().Unlock(tag);
    EXPECT_TRUE(tag.IsUnlocked());
    Service().Lock(tag);
    EXPECT_FALSE(tag.IsUnlocked());
    EXPECT_FALSE(std::filesystem::exists(Local() / "UnlockTagsBehaviour"));
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The family's file service of a process of its own: the local unlocks it lacks are copied there when the game first
// uses it, and one it has already is never overwritten.
TEST_F(UnlockTagTest, TheFamilysFileServiceGetsTheLocalUnlocksItLacks) {
    std::filesystem::create_directories(scratch / "run");
    std::filesystem::permissions(scratch / "run", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(scratch / "root" / "UnlockTagsBehaviour");
    ::setenv("XDG_RUNTIME_DIR", (scratch / "run").c_str(), 1);
    FileInterface::Testing::ServiceProcess service{"org.mirrowen.core", (scratch / "root").string()};
    service.Start();

    const std::string other = "0123456789abcdef0123456789abcdef";
    Put(Local() / "UnlockTagsBehaviour" / Guid, "");
    Put(Local() / "UnlockTagsBehaviour" / other, "");
    const std::string theirs = Moment(Engine::DateTime::Now().AddDays(2));
    Put(scratch / "root" / "UnlockTagsBehaviour" / other, theirs);
    ObjectUniqueTag& tag = Tag();
    EXPECT_TRUE(tag.IsUnlocked()); // from the local file

    auto files = FileInterface::CoreAppConnection::TryToConnectToCoreApp("org.mirrowen.core");
    ASSERT_TRUE(dynamic_cast<FileInterface::CoreAppFileInterface*>(files.get()));
    FileInterface::AppFileInterface::SetFileInterface(files);
    EXPECT_EQ(Read(scratch / "root" / "UnlockTagsBehaviour" / Guid), "");
    EXPECT_EQ(Read(scratch / "root" / "UnlockTagsBehaviour" / other), theirs);

    FileInterface::AppFileInterface::SetFileInterface(nullptr);
    FileInterface::CoreAppConnection::DisposeConnection();
    service.Kill();
}

} // namespace
} // namespace Mirrowen::Features::Testing
