// A thing held over a room's arrow takes the player to the next room, with real touches and frames.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/rooms/mw_room_navigator.hpp"

namespace Mirrowen::Core::Testing {
namespace {

struct ArrowCarry : DragTest {
    MWRoomNavigator& Arrow(Vec2 at, std::string to) {
        auto& o = Make("Arrow");
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({1, 1});
        box.SetIsTrigger(true);
        auto& n = o.Add<MWRoomNavigator>();
        n.goToRoom.RoomName = std::move(to);
        return n;
    }
    std::string Room() const { return camera->CurrentRoom()->RoomName; }
};

// The ball rides 0.45 above the finger once lifted, so a finger at (3, 1.6) holds it over the arrow at (3, 2).
constexpr Vec2 OverArrow{3, 1.6f};

TEST_F(ArrowCarry, HoldingAThingOverAnArrowChangesRoomAndTheThingStaysUnderTheFinger) {
    Arrow({3, 2}, "Kitchen");
    MWDraggableObject& ball = Toy("Ball", {0, 0.4f});
    Frames(2);
    Carry(1, ball.WorldPosition(), OverArrow);
    RunFor(0.8f);
    EXPECT_EQ(Room(), "Hall") << "a second over the arrow is needed";
    RunFor(0.5f);
    ASSERT_EQ(Room(), "Kitchen");
    EXPECT_GT(CameraX(), 20);
    Frames(1);
    EXPECT_TRUE(ball.IsMoving());
    EXPECT_NEAR(ball.WorldPositionX(), CameraX() + OverArrow.x, 0.05f) << "carried along with the camera";
    TouchScript::Up(1, Pixel({CameraX() + OverArrow.x, OverArrow.y}));
    Frames(2);
}

TEST_F(ArrowCarry, ARefusingArrowOrAVetoedRoomKeepsTheRoomAndTheTimerStartsAgainEachSecond) {
    const auto kitchen = +[](const RoomInformations& r) { return r.RoomName == "Kitchen"; };
    struct Case {
        const char* name;
        bool byArrow;
    };
    for (const Case c : {Case{"the arrow refuses", true}, Case{"the room is vetoed", false}}) {
        MWRoomNavigator& arrow = Arrow({3, 2}, "Kitchen");
        MWDraggableObject& ball = Toy("Ball", {0, 0.4f});
        arrow.ignoreAutomaticRoomChange = c.byArrow;
        if (!c.byArrow)
            ball.roomIgnoreInterogations.Add(kitchen);
        Frames(2);
        Carry(1, ball.WorldPosition(), OverArrow);
        RunFor(1.5f);
        EXPECT_EQ(Room(), "Hall") << c.name;
        // Lifted half-way through the second second: the timer began again at the first, so the change comes at
        // the end of the second.
        arrow.ignoreAutomaticRoomChange = false;
        ball.roomIgnoreInterogations.Remove(kitchen);
        RunFor(0.3f);
        EXPECT_EQ(Room(), "Hall") << c.name;
        RunFor(0.5f);
        EXPECT_EQ(Room(), "Kitchen") << c.name;
        TouchScript::Up(1, Pixel({CameraX() + OverArrow.x, OverArrow.y}));
        Frames(2);
        camera->GoToRoom("Hall", 0.5f, 0);
        Engine::DestroyImmediate(arrow.Owner());
        Engine::DestroyImmediate(ball.Owner());
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Core::Testing
