// The loading and in-game connection managers under real frames, against the real file service.
#include <gtest/gtest.h>

#include "core/content_fixture.hpp"
#include "core/runtime/application_events.hpp"
#include "core/runtime/game_services.hpp"
#include "engine/device/device.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/core_app_connection.hpp"
#include "storage/service_process.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Saving {
namespace {

namespace fs = std::filesystem;
using namespace FileInterface;

class CoreAppManagersTest : public Core::Testing::ContentTest {
protected:
    // The process id in the folder's name keeps test processes that run side by side apart, and
    // remove_all clears what an earlier process with the same id left behind.
    CoreAppManagersTest() : base(fs::temp_directory_path() / ("mw_managers_" + std::to_string(::getpid()))) {
        fs::remove_all(base);
        fs::create_directories(base / "run");
        fs::permissions(base / "run", fs::perms::owner_all);
        fs::create_directories(base / "root");
        ::setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
        Engine::App::SetIdentifier("org.mirrowen.street");
        WriteContent("data/core.yaml", "ScriptableStringValue: {_value: org.mirrowen.core}\n");
        // Reloads are written down instead of carried out, so a test can count them. The callback
        // holds this fixture's address and the hook is static, which is why the destructor has to
        // clear it.
        Core::GameServices::reloadScene = [this](const std::string& scene) { reloads.push_back(scene); };
    }
    // The connection and the installed interface are let go while the service may still be
    // running; the folder goes last, because the service's root lies in it.
    ~CoreAppManagersTest() override {
        CoreAppConnection::DisposeConnection();
        AppFileInterface::SetFileInterface(nullptr);
        Core::GameServices::reloadScene = nullptr;
        service.Kill();
        fs::remove_all(base);
    }
    // The cast of an empty pointer gives null, so with nothing installed both this and UsingLocal
    // answer false.
    static bool UsingService() {
        return dynamic_cast<CoreAppFileInterface*>(AppFileInterface::FileInterface().get()) != nullptr;
    }
    static bool UsingLocal() {
        return dynamic_cast<SimpleFileInterface*>(AppFileInterface::FileInterface().get()) != nullptr;
    }

    fs::path base;
    // Members are initialised in the order they are declared, so this has to stay below base,
    // whose path it reads. The root folder itself is made in the constructor's body, before a test
    // can call Start.
    FileInterface::Testing::ServiceProcess service{"org.mirrowen.core", (base / "root").string()};
    std::vector<std::string> reloads;
};

TEST_F(CoreAppManagersTest, LoadingWaitsForThePopUpWhenTheServiceDoesNotAnswer) {
    service.Start();
    service.Kill(); // its socket stays: the core app is there but does not answer
    LoadScene(R"(
- {name: Popup, active: false}
- {name: Loading, CoreAppLoadingManager: {coreAppIdentifier: data/core, batteryOptimizationPopUp: /Popup}}
)");
    // Three frames pass with nothing installed: loading neither takes local storage by itself nor
    // goes on while the pop-up is open.
    Frames(3);
    EXPECT_EQ(AppFileInterface::FileInterface(), nullptr);
    EXPECT_TRUE(Find("Popup").ActiveSelf());
    Find("Popup").SetActive(false); // the player closes it
    Frames(2);
    EXPECT_TRUE(UsingLocal());
}

TEST_F(CoreAppManagersTest, GameFallsBackAndReloadsWhenTheServiceGoesAndComesBack) {
    service.Start();
    LoadScene(R"(
- {name: Loading, CoreAppLoadingManager: {coreAppIdentifier: data/core}}
- {name: Game, CoreAppInGameManager: {coreAppIdentifier: data/core}}
)");
    Frames(2);
    EXPECT_TRUE(UsingService());
    EXPECT_TRUE(reloads.empty());

    service.Kill();
    // The wait ends at the first reload or after 300 frames, which sleep at least 600 ms in all,
    // so a loss that goes unnoticed fails the count below instead of hanging the test.
    for (int i = 0; i < 300 && reloads.empty(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(reloads.size(), 1u);
    EXPECT_TRUE(UsingLocal());

    service.Start();
    // No frame runs after this call, so the manager has to reconnect and ask for the reload inside
    // it. The count of 2 is the reload from the loss plus this one.
    Core::ApplicationEvents::Instance().Unpause.Invoke(); // back in the foreground
    EXPECT_EQ(reloads.size(), 2u);
    EXPECT_TRUE(UsingService());
}

// The loading scene names the share folder's version with its prefix before any storage is installed, so the
// settings and saves of a prefixed build never mix with another's.
TEST_F(CoreAppManagersTest, TheVersionPrefixNamesTheShareFolder) {
    WriteContent("data/prefix.yaml", "ScriptableStringValue: {_value: beta}\n");
    LoadScene("- {name: Loading, CoreAppLoadingManager: {coreAppIdentifier: data/core, versionPrefix: data/prefix}}");
    Frames(2);
    EXPECT_TRUE(UsingLocal());
    EXPECT_TRUE(Core::MWSaveManager::ShareFolderDirectory().ends_with("/beta5"))
        << Core::MWSaveManager::ShareFolderDirectory();
    // The prefix is static and outlives the scene, so it is put back to "v" for the tests that
    // follow; the check above does not end the test when it fails, so this line is still reached.
    Core::MWSharing::SharingVersionPrefix = "v";
}

} // namespace
} // namespace Mirrowen::Saving
