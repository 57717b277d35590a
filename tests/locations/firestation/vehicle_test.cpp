// The fire engine and the ambulance: the mud the car wash reads and washes off, the doors a departure shuts, and the
// sockets that are opened again after a drive.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/vehicle.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Lays out an ambulance with two hidden mud patches, a tap-to-open back door and a stretcher
// socket, the last two standing outside the ambulance and wired to it by path. The tests call the
// truck directly and read the result off those other objects, so they also cover the wiring in the
// room's text.
class Vehicle : public FireStationTest {
protected:
    Vehicle() {
        Room(R"(
- name: Ambulance
  MWCFireStationFireAmbulanceTruck: {mud: ./Mud, door1: [/Back door], discardSocket: [/Stretcher]}
  children:
    - name: Mud
      children: [{name: Splash 1, active: false}, {name: Splash 2, active: false}]
- name: Back door
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  Rigidbody2D: {bodyType: Kinematic}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open]}
  children: [{name: Shut}, {name: Open, active: false}]
- name: Stretcher
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {}
)");
        truck = Find("Ambulance").Get<MWCFireStationFireAmbulanceTruck>();
    }
    Ref<MWCFireStationFireAmbulanceTruck> truck;
};

TEST_F(Vehicle, MudShowsEveryPatchAndWashesOffWhole) {
    EXPECT_FALSE(truck->HasMud());
    truck->ShowMud();
    EXPECT_TRUE(truck->HasMud());
    // The second patch is looked at after showing and the first after hiding; both start inactive,
    // which is why HasMud is false at the beginning.
    EXPECT_TRUE(Find("Ambulance/Mud/Splash 2").ActiveSelf());
    truck->HideMud();
    EXPECT_FALSE(truck->HasMud());
    EXPECT_FALSE(Find("Ambulance/Mud/Splash 1").ActiveSelf());
}

TEST_F(Vehicle, ClosingTheDoorsShutsAnOpenTapDoorAfterAPause) {
    Tap({3, 0});
    RunFor(0.3f);
    auto door = Find("Back door").Get<Extensions::MWEClickObjectAnimation>();
    // Stops here if the tap did not open the door, since a door that was shut all along would pass
    // the last check without CloseDoors doing anything.
    ASSERT_FALSE(door->isInOriginalState()) << "opened by the finger";
    truck->CloseDoors();
    RunFor(0.3f);
    EXPECT_FALSE(door->isInOriginalState()) << "shut only after the pause";
    // Brings the time since CloseDoors to about 0.9 seconds. The door was still open at 0.3, so
    // the pause has to end between the two.
    RunFor(0.6f);
    EXPECT_TRUE(door->isInOriginalState());
    EXPECT_FALSE(truck->ClosingDoors());
}

TEST_F(Vehicle, DiscardingShutsTheSocketsAndUnlockingOpensThem) {
    // A discarded socket stays in the room with its collider switched off, so the same collider is
    // read before and after Unlock.
    auto collider = Find("Stretcher").Get<Engine::Collider2D>();
    truck->Discard();
    EXPECT_FALSE(collider->Enabled());
    truck->Unlock();
    EXPECT_TRUE(collider->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
