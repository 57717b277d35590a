// The kit's canvases and pop-ups under real frames: hidden at the start and on pause, and a newer canvas replacing
// the older.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/message_popup.hpp"
#include "menus/widgets/ui_widgets.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Engine::Ref;

// Makes the two places where pop-ups live, the kit with its message and the shared canvas with its
// reward. The tests can then check that closing reaches both.
struct Canvases : Mirrowen::Testing::WorldTest {
    UIPopUpMessage* message = nullptr;
    UIPopup* reward = nullptr;

    UICanvasMainScene& Kit() {
        auto& o = Make("Kit");
        // Kept inactive until the message is linked, because the kit hides its pop-ups as it
        // starts.
        o.SetActive(false);
        auto& kit = o.Add<UICanvasMainScene>();
        auto& m = Make("Message", &o);
        message = &m.Add<UIPopUpMessage>();
        kit.popUpMessage = Ref<UIPopUpMessage>(message);
        o.SetActive(true);
        return kit;
    }
    SharedGameCanvas& Shared() {
        auto& o = Make("Shared");
        o.Add<Engine::Canvas>();
        auto& shared = o.Add<SharedGameCanvas>();
        reward = &Make("Reward", &o).Add<UIPopup>();
        return shared;
    }
};

TEST_F(Canvases, PopupsStartHiddenAndEveryOneOpenIsClosedOnPause) {
    UICanvasMainScene& kit = Kit();
    Shared();
    Frames(1);
    EXPECT_FALSE(message->Active()) << "hidden at creation";
    // The largest signed 16-bit number. The fixture leaves the order alone, so the value comes
    // from SharedGameCanvas.
    EXPECT_EQ(SharedGameCanvas::Instance->Owner().Get<Engine::Canvas>()->sortingOrder, 32767);
    kit.ConnectionError();
    reward->Show();
    EXPECT_TRUE(message->Active());
    world.SetPaused(true);
    Frames(1);
    // Checked after the pause has ended: the pop-ups do not come back with the game.
    world.SetPaused(false);
    EXPECT_FALSE(message->Active());
    EXPECT_FALSE(reward->Active());
}

TEST_F(Canvases, ANewerKitReplacesTheOlderAndAPopupUnderAHiddenParentCountsItsOwnFlag) {
    UICanvasMainScene& first = Kit();
    // The older kit is gone after the next frame, so from there only this reference may be read,
    // not first.
    const Ref<Engine::SceneObject> old(&first.Owner());
    UICanvasMainScene& second = Kit();
    Frames(1);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(UICanvasMainScene::Instance.Get(), &second);

    auto& parent = Make("Closed panel");
    auto& popup = Make("Inner", &parent).Add<UIPopup>();
    parent.SetActive(false);
    popup.Show();
    // The parent is still inactive, so nothing is on screen; Active reports the pop-up's own flag
    // alone.
    EXPECT_TRUE(popup.Active());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
