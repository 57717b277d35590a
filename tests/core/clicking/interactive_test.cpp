/*
 * Checks that a behaviour placed beside a tappable object binds to it, hears its presses and
 * releases while enabled, and lets go when destroyed. Taps go through the camera like real
 * touches, and TapCounter counts the hooks that ran.
 */
#include <gtest/gtest.h>

#include "core/clicking/click_fixture.hpp"
#include "core/clicking/mw_interactive.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core::Testing {

// Counts the taps it hears of.
class TapCounter : public MWInteractive {
public:
    int downs = 0, ups = 0;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { ++downs; }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { ++ups; }
};
MW_COMPONENT(TapCounter, MWInteractive);

namespace {

using Engine::TouchScript;

struct Interactive : ClickTest {
    // The frame in between lets the press be read before the release.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
};

TEST_F(Interactive, HooksRunOnlyWhileEnabledAndStopWithTheBehaviour) {
    StartGame();
    // Background is off, so presses are raised without a wait.
    MWRoomNavigator& arrow = MakeClickable<MWRoomNavigator>("Arrow", {1, 4}, false);
    arrow.goToRoom.RoomName = "Hall";
    TapCounter& counter = arrow.Owner().Add<TapCounter>();
    ASSERT_EQ(counter.GetObject().Get(), &arrow) << "a type derived from the tappable is bound too";
    Tap({1, 4});
    counter.SetEnabled(false);
    Tap({1, 4});
    // The second tap came while the counter was disabled and left the count at 1.
    EXPECT_EQ(counter.downs, 1);
    counter.ForceOnPointerDown(Ref<MWBehaviour>(&arrow), {}, true);
    EXPECT_EQ(counter.downs, 2) << "a forced replay reaches a disabled behaviour";
    counter.SetEnabled(true);
    Tap({1, 4});
    EXPECT_EQ(counter.downs, 3);
    // The forced call replayed only a press, so the releases stay one behind the presses.
    EXPECT_EQ(counter.ups, 2);
    Engine::DestroyImmediate(counter);
    Tap({1, 4});
    // A third handler here would mean that the destroyed counter was still subscribed.
    EXPECT_EQ(arrow.OnPointerDown.Size(), 2u) << "the navigator's own and the log's";

    TapCounter& alone = Make("Plain").Add<TapCounter>();
    EXPECT_FALSE(alone.GetObject()) << "without a tappable it stays unbound";
    Take();
}

} // namespace
} // namespace Mirrowen::Core::Testing
