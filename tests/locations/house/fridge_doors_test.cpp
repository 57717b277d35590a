// The fridge's doors and the wall phone under real taps and frames.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "house_fixture.hpp"
#include "locations/house/kitchen/fridge.hpp"
#include "locations/house/kitchen/wall_phone.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

// Stands a fridge with an outer and an inner door, a shelf holding Jam, and a magnet, then taps
// the doors and reads what has become active or enabled. A tap runs a door through its list of
// objects at 0.05 s a frame, so the tests wait 0.3 s for an end state and skip that wait to catch
// the door turning. The door script sits on the frame in between and points to the magnet script,
// which has charge of the shelf and the magnet. The last test loads a wall phone of its own.
class Fridge : public HouseTest {
protected:
    Fridge() {
        Room(R"(
- name: Magnets
  MWCHomeFridgeMagnets: {fridgeSockets: [/Shelf], magnetSocket: [/Magnet], scale: 0.3}
- name: Shelf
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [2, 0.5], isTrigger: true, enabled: false}
  children: [{name: Jam, use: toys/draggable, at: [-0.6, 0.4], with: {id: 2, picture: "emoji:🍯", size: [0.8, 0.8]}}]
- {name: Magnet, at: [-2, 3]}
- name: Outer
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Swinging, ./Open], frameSpeed: 0.05}
  MWCHomeFridgeDoorsHelper: {innerDoor: /Inner}
  children:
    # The frame in between shows once as the door opens and once as it shuts.
    - {name: Shut}
    - {name: Swinging, active: false, MWCHomeFridgeDoor: {magnetScript: /Magnets}}
    - {name: Open, active: false}
- name: Inner
  at: [5, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Open, active: false}]
)");
    }
    bool InnerOpen() { return Find("Inner/Open").ActiveSelf(); }
    // True once the last object in the door's list shows. It is false during the swing too, so
    // false alone does not mean that the door is shut.
    bool OuterOpen() { return Find("Outer/Open").ActiveSelf(); }
    bool InsideTakesDrops() { return Find("Shelf").Get<Engine::Collider2D>()->Enabled(); }
};

TEST_F(Fridge, TheMagnetsFollowTheDoorAndTheOuterDoorShutsTheInnerOne) {
    EXPECT_TRUE(Find("Magnet").ActiveSelf());
    EXPECT_FALSE(InsideTakesDrops()) << "shut: the inside takes nothing";
    Tap({0, 0});
    RunFor(0.3f);
    ASSERT_TRUE(OuterOpen());
    EXPECT_FALSE(Find("Magnet").ActiveSelf());
    EXPECT_TRUE(InsideTakesDrops());
    Tap({5, 0});
    RunFor(0.3f);
    ASSERT_TRUE(InnerOpen());
    Tap({0, 0}); // both shut together
    // Read straight after the tap, while the door still turns; after the usual 0.3 s this frame
    // would be gone.
    ASSERT_TRUE(Find("Outer/Swinging").ActiveSelf());
    EXPECT_TRUE(Find("Magnet").ActiveSelf()) << "back on the door as it turns";
    EXPECT_FLOAT_EQ(Find("Magnet").GetTransform().LocalScale().x, 0.3f) << "squeezed while the door turns";
    RunFor(0.3f);
    EXPECT_FALSE(OuterOpen());
    EXPECT_FALSE(InnerOpen());
    EXPECT_TRUE(Find("Magnet").ActiveSelf());
    // Back to exactly 1: the squeeze to 0.3 belongs to the turn and must neither stay nor add up
    // from one swing to the next.
    EXPECT_EQ(Find("Magnet").GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(InsideTakesDrops());
}

// Jam begins as the shelf's child, so contents noted down before it was carried out would still
// include it. Shutting the door must leave its colliders on while the shelf's own goes off.
TEST_F(Fridge, WhatIsTakenOutOfTheFridgeStaysTouchableWhenTheDoorShuts) {
    Tap({0, 0});
    RunFor(0.3f);
    ASSERT_TRUE(OuterOpen());
    Carry(Find("Shelf/Jam").Get<Core::MWDraggableObject>()->WorldPosition(), {-4, -3});
    Tap({0, 0});
    RunFor(0.3f);
    ASSERT_FALSE(OuterOpen());
    for (Ref<Engine::Collider2D>& c : Named("Jam").GetAll<Engine::Collider2D>())
        EXPECT_TRUE(c->Enabled());
    EXPECT_FALSE(InsideTakesDrops());
}

// The second tap must not pass to an inner door that is already shut: a helper that clicked it
// regardless would open it, and InnerOpen would be true at the end.
TEST_F(Fridge, WithOnlyTheOuterDoorOpenOnlyItMoves) {
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(OuterOpen());
    EXPECT_FALSE(InnerOpen());
}

TEST_F(Fridge, ThePhoneScreenPlaysWhileTheHandsetIsOffTheCradle) {
    Room(R"(
- name: Cradle
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Phone}}
  MWCHomeWallPhoneScreen: {rPhoneScreenAnimation: /Screen}
  children:
    - {name: Handset, use: toys/draggable, with: {id: 1, picture: "emoji:📞", tags: [{socketTag: {name: Kitchen\Phone}}]}}
- name: Screen
  at: [3, 3]
  MWEObjectAnimation: {objects: [./A, ./B], loop: true}
  children: [{name: A}, {name: B, active: false}]
)");
    EXPECT_FALSE(Find("Screen").ActiveSelf());
    Ref<Core::MWDraggableObject> handset = Find("Cradle/Handset").Get<Core::MWDraggableObject>();
    Carry({0, 0}, {-4, -3});
    EXPECT_TRUE(Find("Screen").ActiveSelf());
    // Gives the looping animation time to run before the handset returns, since the last check is
    // about going back to its first frame.
    RunFor(0.25f);
    auto& cradle = *Find("Cradle").Get<Core::MWSocket>();
    cradle.Receive(*handset, false, true);
    Frames(2);
    EXPECT_EQ(cradle.Count(), 1);
    EXPECT_FALSE(Find("Screen").ActiveSelf());
    EXPECT_TRUE(Find("Screen/A").ActiveSelf()) << "back at its first frame";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
