// The small scene behaviours under real frames: the free-storage warning at each return to the game, and the ones
// that keep, hide and log their objects.
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "engine/device/device.hpp"
#include "features/services/small_behaviours.hpp"
#include "features/services/storage_warning.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Holds a popup that starts hidden and a storage check that points at it. A test sets the free
// space, plays a loss and return of focus with Return, and looks at whether the popup is up. The
// constructor does not start the game, because two tests need it late or not at all.
struct StorageWarning : Core::Testing::CameraTest {
    Menus::UIPopup* popup = nullptr;
    CheckAvailSpaceBehaviour* check = nullptr;
    StorageWarning() {
        auto& p = Make("Warning");
        popup = &p.Add<Menus::UIPopup>();
        p.SetActive(false);
        auto& o = Make("Storage check");
        check = &o.Add<CheckAvailSpaceBehaviour>();
        check->_popup = Engine::Ref<Menus::UIPopup>(popup);
    }
    // The free space is a setting of the whole process; nullopt takes the test's number away
    // again.
    ~StorageWarning() override { Engine::Device::SetFreeSpaceMB(std::nullopt); }
    void Return() {
        // A frame runs while focus is away, so the loss and the return are seen as two changes.
        // The two frames afterwards give the check time to show its popup.
        world.SetFocused(false);
        Frames(1);
        world.SetFocused(true);
        Frames(2);
    }
};

TEST_F(StorageWarning, ShowsAfterEachReturnBelowTheLimitOnly) {
    StartGame();
    // The pairs stand on both sides of the limit: 99 shows the warning and 100 does not. Zero is a
    // real amount here and not a sign that the space is unknown.
    for (const auto& [free, shows] : {std::pair{99, true}, {100, false}, {5000, false}, {0, true}}) {
        SCOPED_TRACE(free);
        Engine::Device::SetFreeSpaceMB(free);
        // An earlier turn may have left the popup up, which would pass for a warning of this turn.
        popup->Hide();
        Return();
        EXPECT_EQ(popup->Active(), shows);
    }
}

// The warning's own back handler is above the rooms' in the chain: the key closes it and moves no room.
TEST_F(StorageWarning, TheBackKeyClosesTheWarningFirst) {
    StartGame();
    popup->Owner().Add<Menus::UIPopupBackHandler>().Popup = Engine::Ref<Menus::UIPopup>(popup);
    Make("Rooms").Add<Menus::RoomBackButtonHandler>();
    Engine::Device::SetFreeSpaceMB(10);
    Return();
    ASSERT_TRUE(popup->Active());
    // Taken before the key so that it can be compared afterwards; an empty name stands for no
    // room, before and after alike.
    const std::string room = camera->CurrentRoom() ? camera->CurrentRoom()->RoomName : "";
    Engine::TouchScript::Back();
    Frames(2);
    EXPECT_FALSE(popup->Active());
    EXPECT_EQ(camera->CurrentRoom() ? camera->CurrentRoom()->RoomName : "", room);
    // Destroyed by hand when there is one, so that no handler registered here is carried into a
    // later test.
    if (Menus::BackButtonHandler* chain = Menus::BackButtonHandler::Existing())
        Engine::DestroyImmediate(chain->Owner());
}

TEST_F(StorageWarning, LosingFocusWhileTheCheckWaitsForTheStartCancelsIt) {
    bool ready = false;
    auto& o = Make("Game");
    o.SetActive(false);
    game = &o.Add<Core::MWGameManager>();
    game->enableSharing = false;
    game->managers = {Engine::Ref<Engine::DataAsset>(camera), Engine::Ref<Engine::DataAsset>(general)};
    // The manager is built by hand to hold its start open: it may not load until ready is set. The
    // lambda refers to the local flag, so the test can let it go later.
    game->CanLoad.push_back([&ready] { return ready; });
    o.SetActive(true);
    Engine::Device::SetFreeSpaceMB(10);
    Return();
    // The popup stays away here although 10 MB is below the limit, because the check still waits
    // for the game to start.
    EXPECT_TRUE(check->Checking());
    world.SetFocused(false);
    Frames(1);
    EXPECT_FALSE(check->Checking());
    // The start is now allowed while focus is still away. A check that had merely been paused
    // would go on and show the popup in the next half second.
    ready = true;
    RunFor(0.5f);
    EXPECT_FALSE(popup->Active()) << "the cancelled check shows nothing";
    // Cancelling ends one check and not the behaviour: the next return begins a new one, which
    // shows the warning.
    world.SetFocused(true);
    Frames(3);
    EXPECT_TRUE(popup->Active());
}

TEST_F(StorageWarning, WithNoGameManagerThereIsNoCheck) {
    // Far below the limit, so the missing game manager is the one thing that can keep the popup
    // down.
    Engine::Device::SetFreeSpaceMB(1);
    Return();
    RunFor(0.5f);
    EXPECT_FALSE(popup->Active());
}

TEST_F(StorageWarning, SmallBehavioursKeepHideAndLogTheirObjects) {
    LoadScene(R"(
- {name: Kept, DontDestroyOnLoadBehaviour: {}}
- {name: Hidden, DisableStatewrightGUIBehaviour: {}}
- {name: Watched, DestroyChecker: {}}
)");
    EXPECT_EQ(Find("Kept").GetScene(), &world.PersistentScene());
    EXPECT_FALSE(Find("Hidden").ActiveSelf());
    Find("Hidden").SetActive(true);
    // The object was switched on from outside and is off again when the call returns, with no
    // frame in between.
    EXPECT_FALSE(Find("Hidden").ActiveSelf()) << "hidden again at every enable";
    Frames(1);
    Engine::DestroyImmediate(Find("Watched"));
}

} // namespace
} // namespace Mirrowen::Features::Testing
