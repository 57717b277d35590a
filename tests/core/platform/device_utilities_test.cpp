#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/platform/fennick_utils.hpp"
#include "core/platform/permissions.hpp"
#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

struct DeviceUtilities : Mirrowen::Testing::WorldTest {
    ~DeviceUtilities() override {
        Engine::Device::SetMemoryMB(std::nullopt);
        Engine::Device::SetSystemLevel(std::nullopt);
        Engine::Platform::Set(nullptr);
    }
};

TEST_F(DeviceUtilities, LowEndIsLittleMemoryOrAnOldSystemAndSaysSo) {
    struct Case {
        int memory, level;
        bool lowEnd;
    };
    int logged = 0;
    const int token = Engine::AddLogListener([&](const Engine::LogEntry& e) {
        logged += std::string_view(e.text).starts_with("##### This is a low end device!!! -> It has ");
    });
    for (const Case& c : {Case{1550, 23, false}, Case{1549, 23, true}, Case{4096, 22, true}, Case{4096, -1, true}}) {
        Engine::Device::SetMemoryMB(c.memory);
        Engine::Device::SetSystemLevel(c.level);
        EXPECT_EQ(FennickUtils::IsLowEndDevice(), c.lowEnd) << c.memory << " MB, level " << c.level;
    }
    Engine::RemoveLogListener(token);
    EXPECT_EQ(logged, 3);
}

TEST_F(DeviceUtilities, OtherAppsAreThereOnlyWhenConfiguredAndLaunchingAMissingOneIsLogged) {
    auto desktop = std::make_unique<Engine::DesktopPlatform>();
    desktop->SetInstalledApps({"com.mirrowen.core"});
    Engine::Platform::Set(std::move(desktop));
    EXPECT_TRUE(FennickUtils::IsApplicationInstalled("com.mirrowen.core"));
    EXPECT_FALSE(FennickUtils::IsApplicationInstalled("com.mirrowen.farm"));
    FennickUtils::OpenApplication("com.mirrowen.core");
    AllowError("com.mirrowen.farm");
    FennickUtils::OpenApplication("com.mirrowen.farm");
    EXPECT_FALSE(FennickUtils::GetAndroidDirectory().empty());
}

// Each app of the family keeps its local files to itself, so two locations on one device share nothing but the file
// service: the one folder of files for both would hand the travel record and the dolls over without it.
TEST_F(DeviceUtilities, EachAppHasAFilesFolderOfItsOwn) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("mw-app-folders-" + std::to_string(::getpid()));
    Engine::Folders::SetDataFolder(data);
    const std::string before = Engine::App::Identifier();
    Engine::App::SetIdentifier("org.mirrowen.house");
    const std::filesystem::path house = FennickUtils::GetAndroidDirectory();
    Engine::App::SetIdentifier("org.mirrowen.triptown");
    const std::filesystem::path town = FennickUtils::GetAndroidDirectory();
    Engine::App::SetIdentifier(before);
    EXPECT_NE(house, town);
    EXPECT_EQ(house.filename(), "org.mirrowen.house");
    EXPECT_EQ(house.parent_path(), town.parent_path());
    EXPECT_TRUE(std::filesystem::is_directory(house));
    Engine::Folders::SetDataFolder({});
    std::filesystem::remove_all(data);
}

// An update from the time when the house kept its files straight in the files folder finds its rooms again: they
// move into the house's own folder the first time it is made, and other apps' folders stay where they are.
TEST_F(DeviceUtilities, TheHousesFilesOfTheSharedFolderMoveIntoItsOwn) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("mw-own-folder-" + std::to_string(::getpid()));
    fs::remove_all(data);
    Engine::Folders::SetDataFolder(data);
    const fs::path files = Engine::Folders::Files();
    fs::create_directories(files / "v5" / "house");
    { std::ofstream(files / "v5" / "house" / "Kitchen.roominfo") << "kitchen"; }
    fs::create_directories(files / "org.mirrowen.airport" / "v5");
    const std::string identifier = Engine::App::Identifier();

    Engine::App::SetIdentifier("org.mirrowen.airport"); // another app leaves the house's files alone
    FennickUtils::GetAndroidDirectory();
    EXPECT_TRUE(fs::exists(files / "v5" / "house" / "Kitchen.roominfo"));
    Engine::App::SetIdentifier("org.mirrowen.house");
    const fs::path house = FennickUtils::GetAndroidDirectory();
    EXPECT_TRUE(fs::exists(house / "v5" / "house" / "Kitchen.roominfo"));
    EXPECT_FALSE(fs::exists(files / "v5"));
    EXPECT_TRUE(fs::is_directory(files / "org.mirrowen.airport" / "v5"));
    fs::create_directories(files / "v5"); // once the house has its folder, nothing moves again
    FennickUtils::GetAndroidDirectory();
    EXPECT_TRUE(fs::exists(files / "v5"));

    Engine::App::SetIdentifier(identifier);
    Engine::Folders::SetDataFolder({});
    fs::remove_all(data);
}

TEST_F(DeviceUtilities, APermissionAnswerReachesOnlyThePendingRequestOnce) {
    using P = FrameworkAndroidPluginInterface;
    EXPECT_EQ(P::GetPermissionStr(P::AndroidPermission::CAMERA), "android.permission.CAMERA");
    EXPECT_EQ(P::GetPermissionStr(P::AndroidPermission::WRITE_EXTERNAL_STORAGE),
              "android.permission.WRITE_EXTERNAL_STORAGE");
    std::string answers;
    P::RequestPermission(
        P::AndroidPermission::CAMERA, [&] { answers += "allow "; }, [&] { answers += "deny "; },
        [&] { answers += "never "; });
    EXPECT_EQ(answers, "allow "); // the desktop grants everything
    P::Instance().OnDeny();       // an answer with nothing pending
    P::Instance().OnAllow();
    EXPECT_EQ(answers, "allow ");
    EXPECT_TRUE(P::IsPermitted(P::AndroidPermission::RECORD_AUDIO));
}

} // namespace
} // namespace Mirrowen::Core
