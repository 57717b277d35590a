// Toys that move by themselves or stick where they are put, under real frames and touches: the toy car on its track,
// the ball cradle, things that stick to a mouth, two-handed things, pictures on a wall, picky sockets and a part
// shown while pressed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/toys/car.hpp"
#include "extensions/toys/sticks_where_dropped.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Lays out small rooms as scene text and plays them by touches or by direct calls to the
// components. `Car` builds a track with a car on it and counts that car's `OnStopped` in `stops`;
// tests that build several cars reset the count and destroy the old track themselves. `Bring` here
// hides any inherited one and aims the thing instead of the finger.
class Toys : public LocationKitTest {
protected:
    // A car on a box track from `left` to `right` at floor height, with two wheels.
    MWECar& Car(float left, float right, float x, const std::string& settings, float facing = 1) {
        // The polygon's points and the car's place are relative to the track's middle. For a track
        // from -6 to -1, `mid` is -3.5 and `half` 2.5, and a car wanted at x -4 is placed at -0.5.
        const float mid = (left + right) / 2, half = (right - left) / 2;
        // `settings` is spliced in after a comma; when it is empty only a trailing comma remains,
        // which a YAML flow mapping allows. It must therefore be written as flow entries, such as
        // `damp: 1`.
        Room("- name: Track\n  at: [" + std::to_string(mid) + ", 0]\n  PolygonCollider2D: {points: [[" +
             std::to_string(-half) + ", -0.5], [" + std::to_string(half) + ", -0.5], [" + std::to_string(half) +
             ", 0.5], [" + std::to_string(-half) + R"(, 0.5]]}
  children:
    - name: Car
      use: toys/draggable
      at: [)" +
             std::to_string(x - mid) + ", 0.4]\n      scale: [" + std::to_string(facing) + R"(, 1]
      with: {id: 23401, picture: "emoji:🚗", size: [1, 0.6]}
      MWECar: {wheels: [./Front, ./Back], )" +
             settings + R"(}
      children:
        - {name: Front, at: [0.3, -0.3], SpriteRenderer: {sprite: "emoji:⚫"}}
        - {name: Back, at: [-0.3, -0.3], scale: [0.5, 1], SpriteRenderer: {sprite: "emoji:⚫"}}
)");
        MWECar& car = *Find("Track/Car").Get<MWECar>();
        // The listener writes to the fixture, and `Car` does not clear the count, so a loop that
        // builds several cars has to set `stops` to 0 first.
        car.OnStopped.Add(nullptr, [this](Ref<MWBehaviour>) { ++stops; });
        return car;
    }
    // Brings the angle into -180 to 180, so that 354 reads as -6. The difference of two readings
    // is meaningful only while both lie on the same side of the 180 seam.
    float Turn(const char* wheel) {
        return std::remainder(Find(std::string("Track/Car/") + wheel).GetTransform().LocalEulerAngles().z, 360.f);
    }
    // Carries the thing so that its own place, not the finger's, ends at `to`, and lets go there.
    void Bring(MWBehaviour& thing, Vec2 to) {
        Vec2 finger = thing.WorldPosition();
        Hold(finger, to);
        finger = to;
        for (int i = 0; i < 4; ++i) {
            // Moves the finger by the gap still left between the thing and `to`. If the thing
            // hangs 0.2 below the finger, the finger ends 0.2 above `to`; once the gap is 0,
            // further passes change nothing.
            const Vec2 next = finger + (to - thing.WorldPosition());
            MoveTo(finger, next, 2);
            finger = next;
        }
        // Let go at the corrected finger position; going back to `to` would undo the correction.
        Release(finger);
    }
    int stops = 0;
};

TEST_F(Toys, ACarSlowsToAStopOrStopsAtTheEndOfItsTrack) {
    struct Case {
        float right;
        float damp;
        float travelled; // about
        int stopped;
    };
    // At 3 units a second, losing 1 each second, the car halts after 3 s and 3 * 3 / 2 = 4.5
    // units, at about x 0.5, well short of the track's end at 6. Running out of speed raises no
    // `OnStopped`. Without damping the shorter track ends 3 units ahead, and the car stops there
    // with about 2.2 covered, raising it once.
    for (const Case& c : {Case{6, 1, 4.5f, 0}, Case{-1, 0, 2.2f, 1}}) {
        SCOPED_TRACE(c.right);
        stops = 0;
        MWECar& car = Car(-6, c.right, -4, "damp: " + std::to_string(c.damp));
        car.Tap();
        Frames(1);
        const float x0 = car.WorldPositionX();
        RunFor(1);
        if (c.damp > 0) {
            EXPECT_NEAR(car.WorldPositionX() - x0, 2.5f, 0.15f) << "3 units a second, slowing by 1 each second";
        }
        RunFor(3);
        EXPECT_NEAR(car.WorldPositionX() - x0, c.travelled, 0.3f);
        EXPECT_EQ(stops, c.stopped);
        // Destroyed at once, because the next pass builds a track of the same name and looks its
        // car up by that path.
        Engine::DestroyImmediate(Find("Track"));
    }
}

TEST_F(Toys, ACarDrivesTheWayItFacesAndTurnsItsWheels) {
    MWECar& car = Car(-6, 6, 0, "", -1);
    car.Tap();
    Frames(1);
    const float x0 = car.WorldPositionX();
    // Read one frame into the drive, so the differences below cover exactly one moving frame.
    // `Back`, scaled to half width, turns by 9 degrees while `Front` turns by 6.
    const float front = Turn("Front"), back = Turn("Back");
    Frames(1);
    EXPECT_LT(car.WorldPositionX(), x0) << "a mirrored car drives left";
    EXPECT_NEAR(Turn("Front") - front, -6, 0.01f);
    EXPECT_NEAR(Turn("Back") - back, -9, 0.01f);
    car.Stop();
    // Compared exactly after three more frames: `Stop` must leave no coasting.
    const float stoppedAt = car.WorldPositionX();
    Frames(3);
    EXPECT_EQ(car.WorldPositionX(), stoppedAt);
    EXPECT_EQ(stops, 0) << "a stop by hand is not the end of a drive";
}

TEST_F(Toys, ACarAtTheEdgeOfTheViewDrivesOnlyAwayFromIt) {
    for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        stops = 0;
        // The track runs on to x 8, so a car at 6.1 that stops within ten frames was stopped by
        // the view's edge and not by its track. Facing left, the same place must not hold it back.
        MWECar& car = Car(-6, 8, 6.1f, "", facing);
        car.Tap();
        Frames(10);
        EXPECT_EQ(stops, facing > 0 ? 1 : 0);
        EXPECT_EQ(car.WorldPositionX() < 6, facing < 0);
        Engine::DestroyImmediate(Find("Track"));
    }
}

TEST_F(Toys, ATapSetsTheCradleSwingingAndALaterTapStopsIt) {
    Room(R"(
- name: Cradle
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [3, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEMovingBalls: {moveBalls: ., firstBall: ./Left, endBall: ./Right, movingBallSound: sounds/tap}
  children:
    - {name: Left, at: [-1, 0], SpriteRenderer: {sprite: "emoji:⚪"}}
    - {name: Right, at: [1, 0], SpriteRenderer: {sprite: "emoji:⚪"}}
)");
    auto turn = [&](const char* ball) {
        return std::remainder(Find(std::string("Cradle/") + ball).GetTransform().LocalEulerAngles().z, 360.f);
    };
    Tap({-0.8f, 0});
    // By now the left ball is near the far point of its swing, and the right one must still hang
    // straight. The balls take turns, so both are checked.
    RunFor(0.28f);
    EXPECT_NEAR(turn("Left"), -45, 4);
    EXPECT_NEAR(turn("Right"), 0, 0.01f);
    RunFor(0.45f);
    EXPECT_GT(turn("Right"), 5) << "the right ball takes over";
    Tap({-0.8f, 0}); // within the cooldown: ignored
    RunFor(0.7f);
    // Lands about 1.4 s after the first tap, when the cooldown is over. The wait that follows
    // leaves the running swing time to finish before both balls must hang straight.
    Tap({0.8f, 0}); // stops after the running swing
    RunFor(1.5f);
    EXPECT_NEAR(turn("Left"), 0, 0.01f);
    EXPECT_NEAR(turn("Right"), 0, 0.01f);
}

TEST_F(Toys, OneThingSticksToAMouthAndASleepingDollTakesNothing) {
    WakePoses();
    Room(R"(
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
- {name: Dummy, use: toys/draggable, at: [2, -3.4], with: {id: 23411, picture: "emoji:🍼", size: [0.6, 0.6]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}, MWEOnHoverUpAttach: {hoverTags: [{name: DefaultHover\CharMouth}]}}
- {name: Rattle, use: toys/draggable, at: [4, -3.4], with: {id: 23412, picture: "emoji:🪇", size: [0.6, 0.6]}, MWEOnHoverUpAttach: {hoverTags: [{name: DefaultHover\CharMouth}]}}
)");
    auto& anna = *Find("Anna").Get<MWECharacterController>();
    auto& dummy = *Find("Dummy").Get<MWEOnHoverUpAttach>();
    auto& rattle = *Find("Rattle").Get<MWEOnHoverUpAttach>();
    const Vec2 mouth = anna.socketData.mouth->WorldPosition();
    Bring(dummy, mouth);
    EXPECT_TRUE(dummy.attached);
    EXPECT_NEAR(dummy.WorldPosition().x, mouth.x, 0.05f);
    // Attached by a direct call while the dummy is still in the mouth, so the dummy has to give
    // way. The 60 frames let it fall clear of the mouth.
    rattle.Attach(anna.socketData.mouth->Get<Core::MWHovering>());
    Frames(60);
    EXPECT_TRUE(rattle.attached);
    EXPECT_FALSE(dummy.attached) << "a mouth holds one thing";
    EXPECT_LT(dummy.WorldPosition().y, mouth.y - 0.5f) << "the first one fell";
    rattle.DetachAndDrop();
    Frames(60);
    EXPECT_FALSE(rattle.attached);
    EXPECT_LT(rattle.WorldPosition().y, mouth.y - 0.5f);
    anna.ChangeState(CharState::Sleeping, true);
    // The mouth is empty and this same call worked above, so the sleeping state is what makes the
    // difference. The refusal comes from `Attach` itself, not from the handling of touches.
    rattle.Attach(anna.socketData.mouth->Get<Core::MWHovering>());
    EXPECT_FALSE(rattle.attached);
}

TEST_F(Toys, ATwoHandedThingEmptiesAndClosesTheOtherHand) {
    WakePoses();
    Room(R"(
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
- {name: Cake, use: toys/draggable, at: [4, -3.4], with: {id: 23421, picture: "emoji:🎂", tags: [{socketTag: {name: Default\CharLeftHand}}]}, MWETwoHandObject: {}}
- {name: Apple, use: toys/draggable, at: [0, -3.4], with: {id: 23422, picture: "emoji:🍎", size: [0.5, 0.5], tags: [{socketTag: {name: Default\CharRightHand}}]}}
)");
    auto& anna = *Find("Anna").Get<MWECharacterController>();
    auto& apple = *Find("Apple").Get<Core::MWDraggableObject>();
    auto& cake = *Find("Cake").Get<Core::MWDraggableObject>();
    // The apple goes in first, so that the cake, which fits only the left hand, has something to
    // push out of the right one.
    Bring(apple, anna.socketData.rightHand->WorldPosition());
    ASSERT_TRUE(anna.socketData.rightHand->Contains(apple));
    Bring(cake, anna.socketData.leftHand->WorldPosition());
    ASSERT_TRUE(anna.socketData.leftHand->Contains(cake));
    EXPECT_FALSE(anna.socketData.rightHand->Contains(apple));
    EXPECT_FALSE(anna.socketData.rightHand->Collider()->Enabled());
    anna.socketData.leftHand->Remove(cake);
    // The freed hand is checked one frame after the cake leaves, not at once.
    Frames(1);
    EXPECT_TRUE(anna.socketData.rightHand->Collider()->Enabled());
}

TEST_F(Toys, APickySocketTakesOnlyThingsWithTheNamesItKnows) {
    Room(R"(
- {name: Shelf, use: toys/socket, at: [3, 0], with: {id: 23431, tag: Toys\Shelf, size: [2, 2], capacity: -1}, MWESocketOnlyReceiveDragsWithName: {allowDraggablesWithName: [ball]}}
)");
    auto& shelf = *Find("Shelf").Get<Core::MWSocket>();
    Frames(1);
    struct Case {
        const char* name;
        bool ignored;
    };
    // A longer name containing `ball` is let in, while `Ball` is not: case counts.
    for (const Case& c : {Case{"Teddy", true}, Case{"ball_red", false}, Case{"Ball", true}}) {
        auto& o = Make(c.name);
        auto& d = o.Add<Core::MWDraggableObject>();
        // Puts the question straight to the socket without any drag; true means the thing is
        // turned away.
        EXPECT_EQ(shelf.draggableIgnoreInterogations.Invoke(Ref<Core::MWDraggableObject>(&d), {3, 0}), c.ignored)
            << c.name;
    }
}

TEST_F(Toys, APictureOnTheWallStaysWhereItIsLetGoAndAPressShowsAPart) {
    Room(R"(
- {name: Picture, use: toys/draggable, at: [0, 0], with: {id: 23441, picture: "emoji:🖼"}, Rigidbody2D: {bodyType: Dynamic}, MWEWallPicture: {}}
- name: Torch
  use: toys/draggable
  at: [-4, 0]
  with: {id: 23442, picture: "emoji:🔦"}
  MWEOnHoldObject: {myObject: ./Beam}
  children: [{name: Beam, at: [1, 0], SpriteRenderer: {sprite: "emoji:✨"}}]
)");
    // The picture's body is set to Dynamic, so staying up has to come from `MWEWallPicture`, which
    // takes it out of the simulation while it is held.
    auto& picture = *Find("Picture").Get<Core::MWDraggableObject>();
    Hold({0, 0}, {2, 2});
    EXPECT_FALSE(picture.Physics()->Simulated());
    Release({2, 2});
    EXPECT_GT(picture.WorldPositionY(), 1.5f) << "it did not fall";
    Engine::SceneObject& beam = Find("Torch/Beam");
    // Nothing in the scene text hides the beam, so `MWEOnHoldObject` must have done so before the
    // first press.
    EXPECT_FALSE(beam.ActiveSelf());
    Hold({-4, 0}, {-4, 0.5f}, 2);
    EXPECT_TRUE(beam.ActiveSelf());
    Release({-4, 0.5f});
    EXPECT_FALSE(beam.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
