// Choosing between the core app's file service and local files, at start and as the service comes and goes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "storage/app_file_interface.hpp"
#include "storage/core_app_connection.hpp"
#include "storage/service_process.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::FileInterface {
namespace {

namespace fs = std::filesystem;
using Testing::ServiceProcess;

class CoreAppConnectionTest : public ::testing::Test {
protected:
    CoreAppConnectionTest() : base(fs::temp_directory_path() / ("mw_core_" + std::to_string(::getpid()))) {
        fs::remove_all(base);
        fs::create_directories(base / "run");
        fs::permissions(base / "run", fs::perms::owner_all);
        fs::create_directories(base / "root");
        fs::create_directories(base / "local");
        ::setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
        platform = {.ownPackage = "org.mirrowen.street",
                    .corePackage = "org.mirrowen.core",
                    .storageFolder = (base / "local").string()};
    }
    void TearDown() override {
        CoreAppConnection::DisposeConnection();
        AppFileInterface::SetFileInterface(nullptr);
        service.Kill();
        fs::remove_all(base);
    }
    static bool UsingService() {
        return dynamic_cast<CoreAppFileInterface*>(AppFileInterface::FileInterface().get()) != nullptr;
    }
    static bool UsingLocal() {
        return dynamic_cast<SimpleFileInterface*>(AppFileInterface::FileInterface().get()) != nullptr;
    }

    fs::path base;
    CoreAppPlatform platform;
    ServiceProcess service{"org.mirrowen.core", (base / "root").string()};
};

TEST_F(CoreAppConnectionTest, LoadingChoosesTheStorage) {
    struct Case {
        const char* name;
        bool serviceRunning;
        void (*adjust)(CoreAppPlatform&);
        bool expectService;
    };
    const Case cases[] = {
        {"the core app itself", true, [](CoreAppPlatform& p) { p.ownPackage = p.corePackage; }, false},
        {"a low-end device", true, [](CoreAppPlatform& p) { p.lowEndDevice = true; }, false},
        {"no core app", false, [](CoreAppPlatform&) {}, false},
        {"the core app serves", true, [](CoreAppPlatform&) {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.serviceRunning)
            service.Start();
        CoreAppPlatform adjusted = platform;
        test.adjust(adjusted);
        EXPECT_TRUE(CoreAppConnection::LoadingStart(adjusted, true));
        EXPECT_EQ(UsingService(), test.expectService);
        EXPECT_EQ(UsingLocal(), !test.expectService);
        CoreAppConnection::DisposeConnection();
        AppFileInterface::SetFileInterface(nullptr);
        service.Kill(SIGTERM); // a service stopped in order takes its socket away
        EXPECT_TRUE(FileInterfaceConnection::GetOthersNames().empty());
    }
}

TEST_F(CoreAppConnectionTest, UnreachableServiceWaitsForThePlayer) {
    platform.isInstalled = [](const std::string&) { return true; }; // installed, but its service is not running
    EXPECT_TRUE(CoreAppConnection::LoadingStart(platform, false));  // no pop-up to show: local at once
    EXPECT_TRUE(UsingLocal());
    AppFileInterface::SetFileInterface(nullptr);

    EXPECT_FALSE(CoreAppConnection::LoadingStart(platform, true));
    EXPECT_EQ(AppFileInterface::FileInterface(), nullptr); // the boot waits for the pop-up
    EXPECT_FALSE(CoreAppConnection::LoadingFocusRetry(platform));
    service.Start();
    EXPECT_TRUE(CoreAppConnection::LoadingFocusRetry(platform)); // came back while the pop-up was up
    EXPECT_TRUE(UsingService());

    AppFileInterface::SetFileInterface(nullptr);
    CoreAppConnection::PopupClosed(platform);
    EXPECT_TRUE(UsingLocal());
}

TEST_F(CoreAppConnectionTest, GameFollowsTheServiceAsItComesAndGoes) {
    service.Start();
    ASSERT_TRUE(CoreAppConnection::LoadingStart(platform, true));
    CoreAppConnection::InGameCreated(platform);
    const auto inUse = AppFileInterface::FileInterface();
    EXPECT_FALSE(CoreAppConnection::FrameStep(platform));
    EXPECT_FALSE(CoreAppConnection::ApplicationFocus(platform)); // still connected: no reload
    EXPECT_EQ(AppFileInterface::FileInterface(), inUse);

    service.Kill();
    bool reload = false;
    for (int i = 0; i < 500 && !reload; ++i) {
        reload = CoreAppConnection::FrameStep(platform);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(reload);
    EXPECT_TRUE(UsingLocal());
    EXPECT_EQ(CoreAppConnection::Connection(), nullptr);
    EXPECT_FALSE(CoreAppConnection::FrameStep(platform));
    EXPECT_FALSE(CoreAppConnection::ApplicationFocus(platform)); // nothing to bind to yet

    service.Start();
    EXPECT_TRUE(CoreAppConnection::ApplicationFocus(platform)); // the service is back: bind and reload
    EXPECT_TRUE(UsingService());
}

} // namespace
} // namespace Mirrowen::FileInterface
