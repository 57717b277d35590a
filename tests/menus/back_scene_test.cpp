// The back key opening an overlay scene over the game and closing it again, with real scene loads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/runtime/game_services.hpp"
#include "core/sound/spine_fixture.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "menus/back/back_button_handler.hpp"
#include "menus/interface/character_builder_button.hpp"
#include "storage/file_interface_sandbox.hpp"

// The game scene's stand-ins for a room and the camera, as the core's scene tests register them.
namespace Mirrowen::Core::Testing {
MW_COMPONENT(TestRoom, Engine::Behaviour, muted);
MW_COMPONENT(TestCamera, Engine::Behaviour, current);
} // namespace Mirrowen::Core::Testing

namespace Mirrowen::Menus::Testing {
namespace {

struct CountingSharing : Core::ISharingService {
    int saves = 0;
    void SetupSharing() override {}
    void Save() override { ++saves; }
    void Load() override {}
    void DeleteAllSavesOfGames() override {}
};

struct BackScenes : Core::Testing::SpineTest {
    CountingSharing sharing;
    BackScenes() {
        Engine::Input::Attach(world);
        Core::GameServices::sharing = &sharing;
        WriteContent("overlays/settings.yaml",
                     "- {name: Settings back, UnloadSceneOnBackButton: {sceneName: overlays/settings, order: 50}}\n");
        Game("- {name: Supervisor, SupervisorSceneLoader: {}}\n"
             "- {name: Settings opener, LoadSceneOnBackButton: {_sceneName: overlays/settings, _includeSave: true, "
             "_order: 10}}\n");
        Frames(2);
    }
    ~BackScenes() override {
        Engine::Input::Reset();
        Core::GameServices::sharing = nullptr;
        if (BackButtonHandler* chain = BackButtonHandler::Existing())
            Engine::DestroyImmediate(chain->Owner());
    }
    void Press() {
        Engine::TouchScript::Back();
        Frames(4);
    }
};

TEST_F(BackScenes, TheKeyOpensTheOverlayAfterASaveAndTheOverlaysOwnHandlerClosesIt) {
    Press();
    EXPECT_EQ(sharing.saves, 1);
    ASSERT_NE(world.FindScene("overlays/settings"), nullptr);
    Press();
    EXPECT_EQ(world.FindScene("overlays/settings"), nullptr) << "its handler, of a higher order, came first";
    EXPECT_EQ(sharing.saves, 1);
}

// The back key's save is written beside the frames: its scene comes once that commit has ended, the frames going on
// meanwhile, and not before.
TEST_F(BackScenes, TheKeysSceneWaitsAcrossFramesForTheCommitInFlight) {
    std::atomic<bool> release = false;
    FileInterface::FileInterfaceSandbox::RunInTurn([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Press();
    EXPECT_EQ(sharing.saves, 1);
    EXPECT_EQ(world.FindScene("overlays/settings"), nullptr) << "loaded while the commit ran";
    release = true;
    FileInterface::FileInterfaceSandbox::WaitForCommit();
    Frames(4);
    EXPECT_NE(world.FindScene("overlays/settings"), nullptr);
}

TEST_F(BackScenes, TheBuilderButtonSavesAndOpensTheBuilderOnce) {
    WriteContent("CharacterBuilder.yaml", "- {name: Builder}\n");
    auto& o = Make("To the builder");
    auto& button = o.Add<Engine::Button>();
    o.Add<MWGoToCharacterBuilder>();
    Frames(1);
    button.OnClick.Raise();
    button.OnClick.Raise();
    Frames(4);
    EXPECT_EQ(sharing.saves, 1) << "spent by the first click";
    EXPECT_NE(world.FindScene("CharacterBuilder"), nullptr);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
