// The station's doors under real touches: the garage door from both sides, the garage's sliding leaves and the
// ambulance's side door.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/doors/garage_door.hpp"
#include "locations/firestation/doors/sliding_doors.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The forecourt's button and door on the left, the garage's lever and door on the right; each shows its way
// through only while the door is up.
constexpr const char* Doors = R"(
- name: Outside
  MWCFireStationGarageDoorExterior:
    garageDoor: ./Door
    buttonUp: /Button
    navigator: ./Way in
    InteriorDoor: {_target: /Inside, _typeId: "Game:Mirrowen.Locations.MWCFireStationInteriorDoor"}
  children:
    - {name: Door, at: [-3, 3.62]}
    - {name: Way in}
- {name: Button, at: [-5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Inside
  MWCFireStationInteriorDoor:
    garageDoor: ./Door
    rNavigator: ./Way out
    lever: /Lever
    DoorExterior: {_target: /Outside, _typeId: "Game:Mirrowen.Locations.MWCFireStationGarageDoorExterior"}
    isUp: $up
  children:
    - {name: Door}
    - {name: Way out}
- name: Lever
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Down, ./Middle, ./Up]}
  children: [{name: Down}, {name: Middle, active: false}, {name: Up, active: false}]
)";

class GarageDoor : public FireStationTest {
protected:
    void Open(bool up) {
        std::string scene = Doors;
        scene.replace(scene.find("$up"), 3, up ? "true" : "false");
        Room(scene);
        outside = Find("Outside").Get<MWCFireStationGarageDoorExterior>();
        inside = Find("Inside").Get<MWCFireStationInteriorDoor>();
    }
    float OutsideY() { return Find("Outside/Door").GetTransform().LocalPosition().y; }
    float InsideY() { return Find("Inside/Door").GetTransform().LocalPosition().y; }
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    bool LeverTakesTaps() { return Find("Lever").Get<Engine::BoxCollider2D>()->Enabled(); }
    Ref<MWCFireStationGarageDoorExterior> outside;
    Ref<MWCFireStationInteriorDoor> inside;
};

TEST_F(GarageDoor, ASceneWithTheDoorUpRaisesBothInItsFirstSecond) {
    Open(true);
    Frames(2);
    EXPECT_TRUE(inside->IsMoving());
    EXPECT_TRUE(outside->IsMoving());
    RunFor(1.05f);
    EXPECT_NEAR(InsideY(), MWCFireStationInteriorDoor::Rise, 1e-4f);
    EXPECT_NEAR(OutsideY(), MWCFireStationGarageDoorExterior::UpY, 1e-4f);
    EXPECT_TRUE(outside->isUp);
    EXPECT_TRUE(Shown("Inside/Way out"));
    EXPECT_TRUE(Shown("Outside/Way in"));
}

// The lever raises both: the inside door holds still for a quarter of a second, the forecourt's counts as up only
// when it gets there, and the lever takes no tap meanwhile. The forecourt's button then brings both down.
TEST_F(GarageDoor, TheLeverRaisesBothAndTheButtonLowersBoth) {
    Open(false);
    RunFor(1.1f);
    ASSERT_FALSE(inside->isUp);
    Tap({4, 0});
    EXPECT_FALSE(LeverTakesTaps());
    EXPECT_TRUE(Shown("Outside/Way in")) << "the way in shows as the door starts up";
    EXPECT_FALSE(Shown("Inside/Way out")) << "the way out only once it is up";
    RunFor(0.1f);
    EXPECT_NEAR(InsideY(), 0, 1e-4f) << "still for a quarter of a second";
    EXPECT_FALSE(outside->isUp);
    RunFor(0.9f);
    EXPECT_TRUE(outside->isUp);
    EXPECT_TRUE(inside->isUp);
    EXPECT_TRUE(LeverTakesTaps());
    EXPECT_TRUE(Shown("Inside/Way out"));

    Tap({-5, 0});
    EXPECT_FALSE(outside->isUp) << "the forecourt's door changes at the press";
    EXPECT_TRUE(inside->isUp);
    EXPECT_FALSE(Shown("Inside/Way out"));
    EXPECT_TRUE(Shown("Lever/Down")) << "the lever is put on its frame for a lowered door";
    RunFor(1.1f);
    EXPECT_FALSE(inside->isUp);
    EXPECT_NEAR(OutsideY(), MWCFireStationGarageDoorExterior::DownY, 1e-4f);
    EXPECT_NEAR(InsideY(), 0, 1e-4f);
}

// What the mission runner calls raises the doors like the lever; a save during the move saves them up.
TEST_F(GarageDoor, ACallRaisesTheDoorsAndASaveDuringTheMoveKeepsThemUp) {
    Open(false);
    RunFor(1.1f);
    inside->PointerDown();
    RunFor(0.3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(inside->isUp);
    EXPECT_TRUE(outside->isUp);
    EXPECT_NEAR(InsideY(), MWCFireStationInteriorDoor::Rise, 1e-4f);
    EXPECT_TRUE(LeverTakesTaps());
    EXPECT_TRUE(Shown("Lever/Up"));
}

// Two quick taps slide the garage's leaves once and sound twice; the ambulance's seat takes things from the moment
// its door starts opening until the moment it starts closing.
TEST_F(FireStationTest, SlidingDoorsSlideOnceAtATimeAndTheAmbulanceSeatFollowsItsDoor) {
    Room(R"(
- name: Leaves
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationSlideDoorGarage: {leftDoor: ./L1, rightDoor: ./R1, leftDoor2: ./L2, rightDoor2: ./R2, leftDoor3: ./L3,
                                  rightDoor3: ./R3, distance: 1, delay: 1}
  children: [{name: L1, at: [-0.5, 0]}, {name: R1, at: [0.5, 0]}, {name: L2, at: [-0.5, 1]}, {name: R2, at: [0.5, 1]},
             {name: L3, at: [-0.5, 2]}, {name: R3, at: [0.5, 2]}]
- name: Ambulance door
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationAmbulanceSlideDoor: {ambulanceDoor: ./Leaf, ambulanceSocket: /Seat, distance: 1}
  children: [{name: Leaf, at: [0, 0]}]
- {name: Seat, at: [4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
)");
    Tap({0, 0});
    Tap({0, 0});
    RunFor(1.1f);
    EXPECT_NEAR(Find("Leaves/L1").GetTransform().Position().x, -1.5f, 1e-4f) << "slid once, not twice";
    EXPECT_NEAR(Find("Leaves/R3").GetTransform().Position().x, 1.5f, 1e-4f);
    EXPECT_TRUE(Find("Leaves").Get<MWCFireStationSlideDoorGarage>()->doorisopened);
    Tap({0, 0});
    RunFor(1.1f);
    EXPECT_NEAR(Find("Leaves/L1").GetTransform().Position().x, -0.5f, 1e-4f) << "closed again";

    const Ref<Core::MWSocket> seat = Find("Seat").Get<Core::MWSocket>();
    auto& door = *Find("Ambulance door").Get<MWCFireStationAmbulanceSlideDoor>();
    EXPECT_FALSE(seat->Enabled());
    Tap({4, 0});
    EXPECT_TRUE(seat->Enabled()) << "open to the seat as the door starts";
    RunFor(0.3f);
    EXPECT_NEAR(Find("Ambulance door/Leaf").GetTransform().Position().x, 4, 1e-4f) << "it waits half a second";
    RunFor(0.8f);
    EXPECT_NEAR(Find("Ambulance door/Leaf").GetTransform().Position().x, 3, 1e-4f);
    EXPECT_TRUE(door.isLeft);
    Tap({3.6f, 0});
    EXPECT_FALSE(seat->Enabled());
    RunFor(1.1f);
    EXPECT_FALSE(door.isLeft);
    EXPECT_NEAR(Find("Ambulance door/Leaf").GetTransform().Position().x, 4, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
