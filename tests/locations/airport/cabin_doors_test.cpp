// The cabin's doors under real taps: the main door with its lever, shut and kept deaf by every take-off and landing
// from the cockpit's lever, with the wind only in flight; and the emergency exit with its handle and sign.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/airport/cabin/cabin_door.hpp"
#include "locations/airport/cabin/exit_door.hpp"
#include "locations/airport/flight/speed_lever.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Engine button, speed lever, flight manager and door stand in one room, so the door is shut by a
// real manoeuvre and not by a call from the test.
class CabinDoor : public AirportTest {
protected:
    CabinDoor() {
        Room(R"(
- name: Engine button
  at: [-5, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEngineButton: {lever: "/Mennen Speed Stick"}
  children: [{name: Off}, {name: On}]
- name: Mennen Speed Stick
  at: [-3, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {buttonScript: "/Engine button", timeToMovePlane: 4}
  children: [{name: Handle, children: [{name: Light}]}, {name: Land icon}, {name: Take-off icon}]
- name: Flight
  MWCAirportPlaneStateSynchManager: {RAirplaneDoor: {_target: /Door}}
- name: Door
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1.6, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirplaneDoor: {movePos: 4, time: 1, particles: /Wind, thingsToActivateWhileOpen: [/Sky], thingsToDeactivateWhileOpen: [/Wall],
                    openedInAirSound: sounds/blower}
  children: [{name: Lever, at: [0.5, 0]}]
- name: Wind
  MWCAirportStartAllParticles: {}
  children: [{name: Gust, MWEInstantiateParticleSystem: {sprite: "emoji:💨", rate: 10}}]
- {name: Sky}
- {name: Wall}
)");
    }
    MWCAirplaneDoor& Door() { return Component<MWCAirplaneDoor>("Door"); }
    float DoorX() { return Find("Door").GetTransform().Position().x; }
    // A door is deaf when its collider is off, since taps then find nothing to hit.
    bool Hears() { return Find("Door").Get<Engine::Collider2D>()->Enabled(); }
    MWCAirportSpeedLever& Lever() { return Component<MWCAirportSpeedLever>("Mennen Speed Stick"); }
    // The particle system may be null, which counts as no wind.
    bool Windy() {
        auto gust = Component<Extensions::MWEInstantiateParticleSystem>("Wind/Gust").ParticleSystem();
        return gust && gust->IsEmitting();
    }
    // The same tap takes off from the ground and lands from the air, depending on the lever's
    // state; the few frames let the change reach the door before a test looks.
    void Manoeuvre() {
        Tap({-3, 3});
        Frames(3);
    }
};

// The door slides from x 2 to x 4, so the closing tap has to land at 4. The second tap at 2 comes
// while the door is moving; had it been heard, the door would be shut again and the position check
// would fail.
TEST_F(CabinDoor, ATapOpensItWithItsLeverAndTheNextShutsIt) {
    Tap({2, 0});
    EXPECT_TRUE(Door().opened);
    EXPECT_FALSE(Hears());
    Tap({2, 0}); // deaf until the last move ends
    RunFor(2.5f);
    EXPECT_NEAR(DoorX(), 4, 1e-3f);
    EXPECT_TRUE(Hears());
    EXPECT_TRUE(Find("Sky").ActiveSelf());
    EXPECT_FALSE(Find("Wall").ActiveSelf());
    EXPECT_NEAR(Find("Door/Lever").GetTransform().LocalEulerAngles().z, 0, 0.5f); // two whole turns
    EXPECT_FALSE(Windy()) << "no wind on the ground";

    Tap({4, 0});
    EXPECT_FALSE(Door().opened);
    RunFor(2.5f);
    EXPECT_NEAR(DoorX(), 2, 1e-3f);
    EXPECT_TRUE(Hears());
    EXPECT_FALSE(Find("Sky").ActiveSelf());
    EXPECT_TRUE(Find("Wall").ActiveSelf());
}

TEST_F(CabinDoor, ATakeOffShutsTheOpenDoorAndKeepsItDeafUntilTheAeroplaneIsUp) {
    Tap({2, 0});
    RunFor(2.5f);
    ASSERT_TRUE(Door().opened);
    Tap({-5, 3}); // the engine
    RunFor(0.5f);
    Manoeuvre();
    ASSERT_TRUE(Lever().inAir);
    // The flag falls as soon as the take-off begins, while the slide back takes time, so the
    // position is checked later.
    EXPECT_FALSE(Door().opened);
    RunFor(2.5f);
    EXPECT_NEAR(DoorX(), 2, 1e-3f);
    EXPECT_FALSE(Hears()) << "shut for the whole take-off";
    Tap({2, 0});
    EXPECT_FALSE(Door().opened);
    RunFor(2);
    EXPECT_TRUE(Hears());

    // In the air the door lets the wind in, with its sound.
    Tap({2, 0});
    RunFor(2.5f);
    ASSERT_TRUE(Door().opened);
    EXPECT_TRUE(Windy());
    // The landing shuts it again.
    Manoeuvre();
    EXPECT_FALSE(Lever().inAir);
    EXPECT_FALSE(Door().opened);
    // One wait covers the whole landing, longer than its 4 seconds, so the door is both shut and
    // listening by now.
    RunFor(4.5f);
    EXPECT_NEAR(DoorX(), 2, 1e-3f);
    EXPECT_TRUE(Hears());
    EXPECT_FALSE(Windy());
}

// The panel's collider starts disabled, which is what locked means here: turning the handle is
// what lets the door hear taps. Handle and door refer to each other, as each one's state decides
// whether the other may move.
class ExitDoor : public AirportTest {
protected:
    ExitDoor() {
        Room(R"(
- name: Exit
  at: [0, 0]
  children:
    - name: Panel
      layer: 8
      BoxCollider2D: {size: [1.5, 3], isTrigger: true, enabled: false}
      MWClickableObject: {actAsBackground: false}
      MWCAirportAirplaneDoor: {handle: /Handle base/Handle, openXPos: 2, closedXPos: 0}
- name: Handle base
  at: [-3, 0]
  children:
    - name: Handle
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCAirportAirplaneDoorHandle: {door: /Exit/Panel, exitSign: /Sign}
- {name: Sign, active: false}
)");
    }
    MWCAirportAirplaneDoor& Panel() { return Component<MWCAirportAirplaneDoor>("Exit/Panel"); }
    MWCAirportAirplaneDoorHandle& Handle() { return Component<MWCAirportAirplaneDoorHandle>("Handle base/Handle"); }
};

// The order of taps walks through the lock: door refused, handle turned, door opened, handle
// refused, door shut, handle turned back. Each wait of 1.2 seconds lets a move finish before the
// next tap, so a refusal comes from the lock and not from a move still running.
TEST_F(ExitDoor, OnlyAnUnlockedDoorOpensAndAnOpenDoorLocksItsHandle) {
    Tap({0, 0}); // locked: deaf
    RunFor(1.2f);
    EXPECT_FALSE(Panel().isOpen);

    Tap({-3, 0});
    RunFor(1.2f);
    EXPECT_TRUE(Handle().isOpen);
    EXPECT_TRUE(Find("Sign").ActiveSelf());
    // The press shows on the handle's parent, which stays slightly shrunk while the handle is
    // open; the turn itself is on the handle.
    EXPECT_NEAR(Find("Handle base").GetTransform().LocalScale().x, 0.98f, 1e-3f);

    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_TRUE(Panel().isOpen);
    // The slide moves the panel's parent, and the panel with its collider rides along, which is
    // why the closing tap goes to x 2.
    EXPECT_NEAR(Find("Exit").GetTransform().LocalPosition().x, 2, 1e-3f);
    Tap({-3, 0}); // the handle of an open door does not turn
    RunFor(1.2f);
    EXPECT_TRUE(Handle().isOpen);

    Tap({2, 0});
    RunFor(1.2f);
    EXPECT_FALSE(Panel().isOpen);
    Tap({-3, 0});
    RunFor(1.2f);
    EXPECT_FALSE(Handle().isOpen);
    EXPECT_FALSE(Find("Sign").ActiveSelf());
    // Locking must also bring the handle back upright, not just clear its flag.
    EXPECT_NEAR(Find("Handle base/Handle").GetTransform().LocalEulerAngles().z, 0, 0.5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
