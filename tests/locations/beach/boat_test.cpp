// The boat and the windsurf board towed by a finger: the moving wave shows the way they go and the motor follows,
// and the right limit lets them go and pushes them back.
#include <gtest/gtest.h>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "locations/beach/beach/boat.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A craft on the water at y 0, its limit at x 4.
std::string Craft(const char* kind, const char* extra) {
    // The kind becomes the key of the craft's component and extra is appended below its fields, so
    // extra needs the same four-space indent and a closing newline. The number 6995 must match
    // between the Limit object and the reference to it.
    return std::string(R"(
- {name: Limit, at: [4, 0], MWIdentifier: {ID: 6995}}
- name: Craft
  at: [-2, 0]
  layer: 8
  Rigidbody2D: {gravityScale: 0, constraints: 6}
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children:
    - {name: Standing}
    - {name: Moving, active: false}
    - {name: Seat, MWIdentifier: {ID: 6996}}
  )") + kind +
           R"(:
    rRightLimit: {_target: /Limit, _objectId: 6995, _typeId: "Engine:Mirrowen.Engine.Transform"}
    staticAnimation: ./Standing
    dynamicAnimation: ./Moving
)" + extra;
}

class BoatTest : public LocationTest {
protected:
    // Each test calls this first, as craft is null until then. The windsurf board is also looked
    // up as a MWCBeachBoat, so it has to stay usable as one.
    void Build(const char* kind) {
        // The kind is turned into a std::string because comparing two const char pointers would
        // compare addresses. The seat reference is given to the boat alone.
        Room(Craft(kind, std::string(kind) == "MWCBeachBoat"
                             ? "    rCharacterSocket: {_target: ./Seat, _objectId: 6996}\n"
                             : ""));
        Frames(3);
        craft = &Component<MWCBeachBoat>("Craft");
    }
    Engine::Rigidbody2D& Body() { return *Named("Craft").Get<Engine::Rigidbody2D>(); }
    Engine::SceneObject& Moving() { return Named("Moving"); }
    MWCBeachBoat* craft = nullptr;
};

TEST_F(BoatTest, TowedRightOrLeftTheMovingWaveShowsTheWayAndLettingGoEndsThePull) {
    Build("MWCBeachBoat");
    EXPECT_EQ(Body().Drag(), MWCBeachBoat::Drag);
    Press({-2, 0});
    // Both drags stay between x -2 and 1, well short of the limit at 4, so the push back cannot
    // disturb the velocities checked here.
    DragTo({1, 0}, 20);
    EXPECT_TRUE(craft->Towed());
    EXPECT_GT(Body().Velocity().x, 0.5f);
    EXPECT_TRUE(Moving().ActiveSelf());
    EXPECT_FALSE(Named("Standing").ActiveSelf());
    EXPECT_EQ(Moving().GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(craft->isFadingOut);

    DragTo({-2, 0}, 20);
    EXPECT_LT(Body().Velocity().x, -0.5f);
    // The same moving picture serves both ways: an x scale of 1 faces right and -1 mirrors it to
    // the left.
    EXPECT_EQ(Moving().GetTransform().LocalScale().x, -1);

    Release();
    EXPECT_FALSE(craft->Towed());
    // The pull ends with the release, but the still picture returns only once the craft has lost
    // its way, hence the two seconds.
    RunFor(2);
    EXPECT_TRUE(Named("Standing").ActiveSelf());
    EXPECT_FALSE(Moving().ActiveSelf());
    EXPECT_TRUE(craft->isFadingOut);
}

TEST_F(BoatTest, PastItsRightLimitItIsLetGoPutJustInsideAndPushedBack) {
    Build("MWCBeachBoat");
    Press({-2, 0});
    float x = -100;
    bool pushed = false;
    // The finger advances 0.2 a frame: step 1 is at -1.8, step 30 at the limit of 4 and step 40 at
    // 6. The loop stops in the first frame in which the craft is no longer towed.
    for (int i = 1; i <= 40 && !pushed; ++i) {
        TouchScript::Move(1, Pixel({-2 + 0.2f * static_cast<float>(i), 0}));
        Frames(1);
        pushed = !craft->Towed();
        // Taken in the same frame as the letting go, so the check below proves that the craft is
        // already inside the limit by then, not that it drifts back later.
        x = craft->WorldPositionX();
    }
    ASSERT_TRUE(pushed);
    EXPECT_LT(x, 4);
    EXPECT_LT(Body().Velocity().x, 0);
    // The finger goes on, but the pull is gone until the next press.
    TouchScript::Move(1, Pixel({6, 0}));
    // The finger is still down beyond the limit during this second, so a pull that resumed without
    // a new press would drag the craft past 4.
    RunFor(1);
    EXPECT_LT(craft->WorldPositionX(), 4);
    Release();
}

TEST_F(BoatTest, TheWindsurfBoardTowsTheSameWithoutASeatAndTellsOfItsRelease) {
    Build("MWCWindsurfBoard");
    auto& board = Component<MWCWindsurfBoard>("Craft");
    int released = 0;
    // The calls are counted rather than flagged, so an event raised twice for one release would
    // fail the test as well.
    board.OnRelease.Add(nullptr, [&] { ++released; });
    Press({-2, 0});
    DragTo({1, 0}, 20);
    EXPECT_TRUE(Moving().ActiveSelf());
    EXPECT_EQ(released, 0);
    Release();
    EXPECT_EQ(released, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
