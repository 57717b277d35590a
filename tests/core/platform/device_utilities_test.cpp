#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/fennick_utils.hpp"
#include "core/platform/permissions.hpp"
#include "engine/device/device.hpp"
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
