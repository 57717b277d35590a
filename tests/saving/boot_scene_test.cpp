// The game's own boot scene, over a small location of the test's: it shows the loading screen, gets the storage
// ready and hands over to the location's game scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/content_fixture.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/build_scenes.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/scene_loader.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/core_app_connection.hpp"
#include "storage/core_app_file_interface.hpp"
#include "storage/service_process.hpp"

namespace Mirrowen::Core {
namespace {

namespace fs = std::filesystem;
using FileInterface::AppFileInterface;

struct BootSceneTest : Testing::ContentTest {
    std::unique_ptr<Engine::SceneLoader> loader;
    BootSceneTest() {
        const char* shipped = std::getenv("MW_CONTENT");
        const fs::path from = shipped ? fs::path(shipped) : fs::path("content");
        fs::copy_file(from / "boot.yaml", Content() / "boot.yaml");
        fs::create_directories(Content() / "art/ui");
        fs::copy(from / "art/ui/boot", Content() / "art/ui/boot", fs::copy_options::recursive);
        fs::create_directories(Content() / "sounds");
        fs::copy_file(from / "sounds/chime.recipe", Content() / "sounds/chime.recipe");
        fs::create_directories(Content() / "managers");
        fs::copy_file(from / "managers/core_app.yaml", Content() / "managers/core_app.yaml");
        // The analytics and the save slots the boot brings up are the features layer's, and the testers' overlay the
        // diagnostics layer's, which this layer's tests do not have.
        WriteContent("templates/services/analytics.yaml", "name: Analytics\n");
        WriteContent("templates/slots/boot.yaml", "name: Save slots\n");
        WriteContent("templates/diagnostics/overlay.yaml", "name: Diagnostics\n");
        // The family's file services are looked for in a folder of this test alone.
        fs::create_directories(Persistent() / "run");
        fs::permissions(Persistent() / "run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (Persistent() / "run").c_str(), 1);
        WriteContent("locations/meadow/meadow.yaml", R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: meadow}}
- {name: Game, MWGameManager: {enableSharing: false}}
- {name: Toy, at: [1, 2]}
)");
        AppFileInterface::SetFileInterface(nullptr);
        BuildScenes::ForLocation("meadow");
        loader = std::make_unique<Engine::SceneLoader>(world, Content());
    }
    ~BootSceneTest() override {
        FileInterface::CoreAppConnection::DisposeConnection();
        AppFileInterface::SetFileInterface(nullptr);
        BuildScenes::Set({});
    }
};

// Was: the boot held the location behind the clouds for their whole course, however soon it was ready.
TEST_F(BootSceneTest, TheLoadingScreenShowsWhileTheLocationLoadsAndGivesWayAsSoonAsItIsReady) {
    loader->Load("boot");
    Frames(1);
    ASSERT_NE(world.FindScene("boot"), nullptr);
    EXPECT_TRUE(AppFileInterface::FileInterface()) << "the boot installs local storage when there is no core app";
    const float turned = Find("Sun").GetTransform().LocalEulerAngles().z;
    int frames = 1;
    std::string label;
    bool sunTurned = false;
    for (; frames < 600 && world.FindScene("boot"); ++frames) {
        label = Find("Progress/Label").Get<Engine::WorldText>()->text;
        sunTurned = sunTurned || Find("Sun").GetTransform().LocalEulerAngles().z != turned;
        Frames(1);
    }
    EXPECT_EQ(label, "100%") << "the beads fill before the location takes over";
    EXPECT_TRUE(sunTurned) << "the sun turns while the game loads";
    EXPECT_LE(frames, 6) << "the clouds part over 1.8 s, and the ready location does not wait for them";
    EXPECT_EQ(world.FindScene("boot"), nullptr);
    ASSERT_NE(world.FindScene("locations/meadow/meadow"), nullptr);
    EXPECT_NO_THROW(Find("Toy"));
    Frames(2);
    ASSERT_TRUE(MWGameManager::Instance());
    EXPECT_TRUE(MWGameManager::Instance()->GameStarted());
}

// With the core app's file service running, the game's boot binds to it and keeps its saves there.
TEST_F(BootSceneTest, TheBootTakesTheCoreAppsFileServiceWhenItRuns) {
    fs::create_directories(Persistent() / "shared");
    FileInterface::Testing::ServiceProcess service("org.mirrowen.core", (Persistent() / "shared").string());
    service.Start();
    loader->Load("boot");
    Frames(3);
    EXPECT_NE(dynamic_cast<FileInterface::CoreAppFileInterface*>(AppFileInterface::FileInterface().get()), nullptr)
        << "the boot installed "
        << (AppFileInterface::FileInterface() ? AppFileInterface::FileInterface()->ToString() : std::string("nothing"));
}

} // namespace
} // namespace Mirrowen::Core
