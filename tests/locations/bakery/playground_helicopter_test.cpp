// The playground's helicopter: its flights and rests while the playground is in view, the tap that hands it to the
// remote, steering inside the room's box with the camera after it, and what leaving the room and saving do.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/playground/helicopter.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The helicopter at (-4, 2) flies to (4, 1.5) in 2 s; its remote's right arrow is at the bottom right of the view
// once shown, the left arrow beside it.
constexpr const char* HelicopterRoom = R"(
- name: Helicopter
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWIdentifier: {ID: 820}
  MWCRoamingHelicopter:
    states: [./A, ./B, ./C]
    time: 2
    sound: sounds/rotor_loop
    roamFrom: [-4, 2]
    roamTo: [4, 1.5]
    rotation: [0, 0, 10]
    remote: {_target: /Things/Remote, _objectId: 821, _typeId: "Game:Mirrowen.Locations.MWCRoamingHelicopterRemote"}
    roomLeftLimit: -5
    roomRightLimit: 5
    roomUpLimit: 3
    roomDownLimit: -1
  children:
    - {name: A, SpriteRenderer: {sprite: "emoji:🚁"}}
    - {name: B, active: false, SpriteRenderer: {sprite: "emoji:🚁"}}
    - {name: C, active: false, SpriteRenderer: {sprite: "emoji:🚁"}}
- name: Things
  children:
    - name: Remote
      MWIdentifier: {ID: 821}
      SpriteRenderer: {sprite: "emoji:🟦"}
      MWCRoamingHelicopterRemote:
        left: ./Left
        right: ./Right
        rHelicopter: {_target: /Helicopter, _objectId: 820, _typeId: "Game:Mirrowen.Locations.MWCRoamingHelicopter"}
      children:
        - {name: Left, layer: 8, at: [-0.72, 0], CircleCollider2D: {radius: 0.4, isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Right, layer: 8, at: [0.72, 0], CircleCollider2D: {radius: 0.4, isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class HelicopterTest : public LocationTest {
protected:
    // Two frames let the components start and the remote hide before a test begins.
    HelicopterTest() {
        Room(HelicopterRoom);
        Frames(2);
    }
    MWCRoamingHelicopter& Helicopter() { return Component<MWCRoamingHelicopter>("Helicopter"); }
    // The helicopter has no parent, so its local position is also its place in the world.
    Engine::Vec3 At() { return Named("Helicopter").GetTransform().LocalPosition(); }
    // Degrees about z, from -180 to 180.
    float Tilt() {
        const float z = Named("Helicopter").GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Picture A answers for the facing even while another rotor picture is the one shown.
    bool Mirrored() { return Named("A").Get<Engine::SpriteRenderer>()->FlipX(); }
    // The remote's arrows, where the camera shows them.
    Vec2 Arrow(const char* name) {
        // The world position is needed because the shown remote moves with the camera; its local
        // position would not change.
        const Engine::Vec3 p = Named(name).GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(HelicopterTest, InThePlaygroundItRestsFliesTiltedAndRestsAgain) {
    EXPECT_FALSE(Named("Remote").ActiveSelf()) << "the remote hides until the helicopter is tapped";
    RunFor(3);
    EXPECT_FALSE(Helicopter().EngineStarted()) << "nothing flies before the playground is in view";
    // The two draws are the lengths in seconds of the first and the second rest. They are scripted
    // before the room is entered, as entering begins the first rest.
    Engine::ScriptDraws({20, 15});
    EnterRoom("Playground");
    // The checks at 19.9 and 20.1 s close in on the end of the 20 s rest. The 3 s spent before
    // entering must not count towards it.
    RunFor(19.9f);
    EXPECT_FALSE(Helicopter().EngineStarted());
    RunFor(0.2f);
    EXPECT_TRUE(Helicopter().EngineStarted());
    RunFor(1);
    EXPECT_NEAR(Tilt(), 10, 1e-3);
    EXPECT_FALSE(Mirrored());
    EXPECT_NE(Helicopter().CurrentState(), 0) << "the rotor turns";
    // The flight of 2 s began at about 20 s, so at 22.2 s it has landed at roamTo, level and
    // already turned to face the way back.
    RunFor(1.1f);
    EXPECT_NEAR(At().x, 4, 1e-3);
    EXPECT_FALSE(Helicopter().EngineStarted());
    EXPECT_NEAR(Tilt(), 0, 1e-3);
    EXPECT_TRUE(Mirrored());
    // The second rest runs from about 22 to 37 s. This stops at about 37.7 s, inside the flight
    // back, where the tilt has the opposite sign.
    RunFor(15.5f);
    EXPECT_TRUE(Helicopter().EngineStarted()) << "back after the second rest";
    EXPECT_NEAR(Tilt(), -10, 1e-3);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(HelicopterTest, LeavingTheRoomParksItAndCancelsTheRestItWasHaving) {
    Engine::ScriptDraws({15});
    EnterRoom("Playground");
    EnterRoom("Owner's room");
    // One second more than the scripted rest, so a rest that was not cancelled would have started
    // a flight by now.
    RunFor(16);
    EXPECT_FALSE(Helicopter().EngineStarted()) << "the rest begun in the playground flies nowhere";
    EXPECT_NEAR(At().x, -4, 1e-3);
    EXPECT_NEAR(Tilt(), 0, 1e-3);
}

TEST_F(HelicopterTest, ATapHandsItToTheRemoteWhichSteersItInsideItsBox) {
    // Without the random rest it takes off on entering, so no draws are scripted and one second
    // later it is in mid-flight.
    Helicopter().randomStartInterval = false;
    EnterRoom("Playground");
    RunFor(1);
    const float stoppedAt = At().x;
    // The collider is one unit high, so a tap at 1.875 hits it at any height from 1.375 to 2.375,
    // which covers the whole path from 2 down to 1.5.
    Tap({stoppedAt, 1.875f});
    ASSERT_TRUE(Named("Remote").ActiveSelf());
    EXPECT_FALSE(Helicopter().Roaming());
    EXPECT_TRUE(Helicopter().EngineStarted()) << "it hovers with the engine running";
    EXPECT_NEAR(Tilt(), 0, 1e-3);
    RunFor(1);
    EXPECT_NEAR(At().x, stoppedAt, 0.05f) << "it stays where it was stopped";
    const Vec2 right = Arrow("Right");
    // The remote hangs 2.5 to the right of the camera's centre and its right arrow sits 0.72
    // further, 3.22 in all.
    EXPECT_NEAR(right.x - Core::MWCameraManager::Instance->CameraTransform()->Position().x, 2.5f + 0.72f, 1e-3);
    EXPECT_EQ(Named("Right").Get<MWClickableObject>()->SortingOrder(), 32002);

    // Held, the right arrow flies it on by five units every three seconds, turned and tilted that way, until the
    // box's right side; let go, it hovers.
    Press(right);
    // Half of the three seconds gives half of the five units, hence the 2.5 expected below.
    RunFor(1.5f);
    EXPECT_TRUE(Mirrored());
    EXPECT_NEAR(Tilt(), -10, 1e-3);
    EXPECT_NEAR(At().x, stoppedAt + 2.5f, 0.1f);
    // Held for 7.5 s in all, it would cover 12.5 units, so only the limit of 5 can be what stops
    // it.
    RunFor(6);
    EXPECT_NEAR(At().x, 5, 0.05f) << "stopped at the box's side";
    Release();
    // The arrow is looked up again because the camera, and the remote with it, has followed the
    // helicopter since the last press.
    Press(Arrow("Left"));
    RunFor(1.5f);
    Release();
    // Read after the release, so any coasting in the next second would show.
    const float letGoAt = At().x;
    RunFor(1);
    EXPECT_NEAR(At().x, letGoAt, 1e-3);
    EXPECT_TRUE(Helicopter().EngineStarted());
    EXPECT_NEAR(At().y, 1.875f, 0.2f) << "steering sideways keeps its height";

    // A second tap on the helicopter gives it back, so it must land where the steering has left
    // it.
    Tap({At().x, At().y});
    EXPECT_FALSE(Named("Remote").ActiveSelf());
    EXPECT_TRUE(Helicopter().Roaming());
}

TEST_F(HelicopterTest, TheCameraFollowsItOnlyInThePlayground) {
    EnterRoom("Playground");
    Tap({-4, 2});
    ASSERT_FALSE(Helicopter().Roaming());
    Core::MWCameraManager& cameras = *Core::MWCameraManager::Instance;
    // Called directly, this keeps it flying without a finger held on the arrow.
    Helicopter().GoRight();
    RunFor(0.5f);
    EXPECT_NEAR(cameras.CameraXPositionTarget(), Named("Helicopter").GetTransform().Position().x, 0.05f);

    EnterRoom("Owner's room");
    EXPECT_FALSE(Named("Remote").ActiveSelf());
    EXPECT_FALSE(Helicopter().Roaming()) << "still steered, with its remote put away";
    // Read after the room change, so the camera's move to the new room does not count. Following a
    // helicopter at five units in three seconds would shift the target by about 0.8 in the next
    // half second, far beyond the tolerance.
    const float left = cameras.CameraXPositionTarget();
    RunFor(0.5f);
    EXPECT_NEAR(cameras.CameraXPositionTarget(), left, 0.05f) << "the camera is left alone in the other rooms";
}

// Shown, the remote hangs from the camera; the save finds it back in its room, hidden.
TEST_F(HelicopterTest, ASaveHidesTheRemoteInItsRoomAndSendsItRoaming) {
    EnterRoom("Playground");
    Tap({-4, 2});
    ASSERT_TRUE(Named("Remote").ActiveSelf());
    // Without this the parent check after the save would pass even if the remote had never left
    // its room.
    ASSERT_NE(Named("Remote").GetTransform().Parent(), &Named("Things").GetTransform());
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Named("Remote").ActiveSelf());
    EXPECT_EQ(Named("Remote").GetTransform().Parent(), &Named("Things").GetTransform());
    EXPECT_TRUE(Helicopter().Roaming());
    // The flight takes 2 s, so reaching x = 4 after 2.1 s leaves no time for a rest before it.
    RunFor(2.1f);
    EXPECT_NEAR(At().x, 4, 1e-3) << "the flight started at the save";
}

TEST_F(HelicopterTest, ASaveInMidFlightStartsThatFlightAgainFromWhereItIs) {
    Engine::ScriptDraws({15});
    EnterRoom("Playground");
    // A rest of 15 s leaves the helicopter about one second into its flight of two.
    RunFor(16);
    ASSERT_TRUE(Helicopter().EngineStarted());
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    // The flight as first begun would have ended about one second after the save. An engine still
    // running at 1.2 s shows that the full two seconds were counted afresh.
    RunFor(1.2f);
    EXPECT_TRUE(Helicopter().EngineStarted()) << "one flight, two seconds from the save";
    EXPECT_TRUE(Helicopter().Start()) << "still on its way out";
    RunFor(1);
    EXPECT_NEAR(At().x, 4, 1e-3);
    // Start() is true on the way out and turns false once the helicopter has landed at roamTo.
    EXPECT_FALSE(Helicopter().Start());
}

// A remote whose helicopter reference leads to no helicopter says so, and stays hidden.
class HelicopterRemoteTest : public LocationTest {};

TEST_F(HelicopterRemoteTest, WithoutItsHelicopterItSaysSoAndStaysHidden) {
    // The error is announced before the room is built, since it is logged as the remote starts.
    AllowError("[MWCRoamingHelicopterRemote] Missing helicopter refference!");
    // The reference does find an object, the lamp with ID 822, but that object carries no
    // helicopter component.
    Room(R"(
- {name: Lamp, MWIdentifier: {ID: 822}}
- name: Remote
  MWCRoamingHelicopterRemote: {rHelicopter: {_target: /Lamp, _objectId: 822, _typeId: "Game:Mirrowen.Locations.MWCRoamingHelicopter"}}
)");
    Frames(2);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(Named("Remote").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
