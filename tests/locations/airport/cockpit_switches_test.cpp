// The cockpit's small switches under real touches: a holder that lights a lamp while it holds a cup, a cupboard whose
// things show only while its door stands open, a flap that blocks the touch area behind it by turns, and one touch
// area that turns both control wheels together.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/cockpit/cockpit_switches.hpp"
#include "locations/airport/cockpit/control_wheels.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

TEST_F(AirportTest, AHolderLightsItsLampWhileItHoldsACup) {
    Room(R"(
- name: Holder
  at: [2, -2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Airport\Cup}, maxAcceptedItems: 1}
  MWCAirportActivateGOInSocket: {activate: true, onReceived: true, gosToActivate: [{_target: /Lamp}]}
- {name: Lamp, at: [2, 1], active: false}
- {name: Cup, use: toys/draggable, at: [-3, -3.3], with: {id: 5, picture: "emoji:☕", tags: [{socketTag: {name: Airport\Cup}}]}}
)");
    Press(Thing("Cup").WorldPosition());
    DragTo({2, -2}, 10);
    Release();
    RunFor(0.5f);
    ASSERT_EQ(Component<Core::MWSocket>("Holder").Count(), 1);
    EXPECT_TRUE(Find("Lamp").ActiveSelf());
    Press(Thing("Cup").WorldPosition());
    DragTo({-3, -2}, 10);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(Component<Core::MWSocket>("Holder").Count(), 0);
    EXPECT_FALSE(Find("Lamp").ActiveSelf());
}

TEST_F(AirportTest, ACupboardShowsWhatItHoldsOnlyWhileItsDoorStandsOpen) {
    Room(R"(
- name: Cupboard door
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  MWCAirportActivateWhileOpenADoor: {whatToDeactivate: /Inside}
  children:
    - {name: Shut}
    - {name: Open, active: false}
- {name: Inside, active: false}
)");
    Tap({0, 0});
    RunFor(0.6f);
    ASSERT_TRUE(Find("Cupboard door/Open").ActiveSelf());
    EXPECT_TRUE(Find("Inside").ActiveSelf());
    Tap({0, 0});
    RunFor(0.6f);
    ASSERT_FALSE(Find("Cupboard door/Open").ActiveSelf());
    EXPECT_FALSE(Find("Inside").ActiveSelf());
}

TEST_F(AirportTest, AFlapBlocksAndFreesTheTouchAreaBehindItByTurns) {
    Room(R"(
- name: Flap
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportDisableAComponentWithObjectAnimation: {colliderToDeactivate: {_target: /Button behind, _typeId: "Engine:Mirrowen.Engine.BoxCollider2D"}}
- name: Button behind
  at: [3, 0]
  BoxCollider2D: {size: [1, 1], isTrigger: true}
)");
    auto& behind = Component<Engine::BoxCollider2D>("Button behind");
    Tap({0, 0});
    EXPECT_FALSE(behind.Enabled());
    Tap({0, 0});
    EXPECT_TRUE(behind.Enabled());
}

// One finger across the pair's touch area turns both wheels the same way; let go, both come back upright, and the
// wheels' own touch areas stay blocked until they are.
TEST_F(AirportTest, OneTouchAreaTurnsBothWheelsTogether) {
    Room(R"(
- name: Wheels
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportPilotHandles: {handle1: /Left, handle2: /Right, turnSpeed: 120, returnSpeed: 90,
                           handleCollider1: /Left, handleCollider2: /Right}
- {name: Left, at: [-4, 2], BoxCollider2D: {size: [1, 1], isTrigger: true}}
- {name: Right, at: [4, 2], BoxCollider2D: {size: [1, 1], isTrigger: true}}
)");
    Press({-1, 0});
    DragTo({1.5f, 0}, 12);
    const float left = Find("Left").GetTransform().EulerAngles().z;
    const float right = Find("Right").GetTransform().EulerAngles().z;
    EXPECT_GT(left, 300.f) << "clockwise";
    EXPECT_NEAR(left, right, 0.01f) << "together";
    Release();
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Left").Enabled()) << "blocked while it comes back";
    RunFor(1.5f);
    for (const char* wheel : {"Left", "Right"}) {
        const float z = Find(wheel).GetTransform().EulerAngles().z;
        EXPECT_TRUE(z < 0.5f || z > 359.5f) << wheel;
        EXPECT_TRUE(Component<Engine::BoxCollider2D>(wheel).Enabled()) << wheel;
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
