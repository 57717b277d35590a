// The shark, the butterfly, the plane and the flag of the beach, each left to itself and tapped.
#include <gtest/gtest.h>

#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/beach/beach/butterfly.hpp"
#include "locations/beach/beach/flag.hpp"
#include "locations/beach/beach/plane.hpp"
#include "locations/beach/beach/shark.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Gives each prop a small room written as text, queues the values of its coming random draws, then
// steps time and checks place, mirroring, state, collider and sound. A queue must be set before
// the room or the tap that draws from it. The run times stop a little before or after an expected
// moment, so a change to a speed, a wait or a distance in a room means working them out again.
constexpr const char* SharkRoom = R"(
- name: Shark
  at: [5, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  StateMachine: {machineName: Fin, startState: Descending, states: [{name: Ascending}, {name: Descending}]}
  MWCBeachShark: {}
  children: [{name: Fin, SpriteRenderer: {sprite: "emoji:🦈"}}]
)";

class SharkTest : public SandTest {
protected:
    // The draw is queued before the room is built, because the shark takes its first wait from it.
    // The clips come after, as until then there is no shark to hold them.
    SharkTest() {
        Engine::ScriptDraws({10}); // it surfaces ten seconds in
        Room(SharkRoom);
        shark = &Component<MWCBeachShark>("Shark");
        shark->sharkSound = Clip("surface");
        shark->sharkSubmergeSound = Clip("dive");
    }
    std::string State() { return Engine::StateMachine::Find(Named("Shark"))->ActiveStateName(); }
    bool ColliderOn() { return Named("Shark").Get<Engine::Collider2D>()->Enabled(); }
    MWCBeachShark* shark = nullptr;
};

TEST_F(SharkTest, SwimsBetweenItsEndsFacingTheWayItGoes) {
    Frames(1);
    EXPECT_FLOAT_EQ(shark->limits[0].x, 3);
    EXPECT_FLOAT_EQ(shark->limits[1].x, 7);
    // It goes left first, one unit a second: x is 4 after 1 s, the end at 3 comes at 2 s, and at
    // 4.1 s it is back at about 5.1. The end at 7 comes at 6 s, so at 6.2 s it is near 6.8 and
    // faces left again.
    RunFor(1);
    EXPECT_NEAR(X("Shark"), 4, 0.05f);
    EXPECT_FLOAT_EQ(Scale("Shark").x, 1) << "left, unmirrored";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Scale("Shark").x, -1) << "turned at the left end";
    RunFor(2);
    EXPECT_NEAR(X("Shark"), 5, 0.15f);
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(Scale("Shark").x, 1) << "turned at the right end";
    EXPECT_NEAR(X("Shark"), 6.8f, 0.15f);
}

// Tapped while up, it dives with its sound and stays untappable until it has surfaced again; after a dive of its
// own it still hears a tap, which restarts its wait.
TEST_F(SharkTest, ATapMakesItDiveAndDeafUntilItSurfaces) {
    RunFor(10.1f);
    EXPECT_EQ(State(), "Ascending");
    EXPECT_TRUE(Playing(shark->sharkSound));
    // Queued before the tap, since the dive draws its time below: 12 s. So it is still down after
    // 11.5 s and up after 12.5 s.
    Engine::ScriptDraws({12});
    Tap({X("Shark"), 0});
    EXPECT_EQ(State(), "Descending");
    EXPECT_TRUE(Playing(shark->sharkSubmergeSound));
    EXPECT_FALSE(ColliderOn());
    EXPECT_FALSE(shark->Tappable());
    RunFor(11.5f);
    EXPECT_FALSE(ColliderOn()) << "still down";
    // This one is for the surfacing half a second on, which draws how long the shark stays up. It
    // will have been up about 0.5 s by the checks, so 15 s more carry it just past its own dive.
    Engine::ScriptDraws({15});
    RunFor(1);
    EXPECT_EQ(State(), "Ascending");
    EXPECT_TRUE(ColliderOn());
    RunFor(15);
    EXPECT_EQ(State(), "Descending") << "a dive of its own";
    // Unlike a dive from a tap, its own dive leaves the collider on, which is what lets the next
    // tap reach it.
    EXPECT_TRUE(ColliderOn());
    Engine::ScriptDraws({10});
    Tap({X("Shark"), 0});
    EXPECT_FALSE(ColliderOn());
    RunFor(10.2f);
    EXPECT_EQ(State(), "Ascending") << "the tap restarted its wait";
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

constexpr const char* ButterflyRoom = R"(
- name: Butterfly
  MWCBeachButterfly: {pathContainer: ./Points, timeBetweenFlightsStart: 2, timeBetweenFlightsEnd: 4}
  children:
    - name: Body
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      SortingGroup: {sortingOrder: 5}
      MWEObjectAnimation: {objects: [./Up, ./Down], loop: true, frameSpeed: 0.1}
      children: [{name: Up, SpriteRenderer: {sprite: "emoji:🦋"}}, {name: Down, active: false, SpriteRenderer: {sprite: "emoji:🦋"}}]
    - name: Points
      children:
        - {name: Flower, at: [4, 0], SortingGroup: {sortingOrder: 7}}
        - {name: Towel, at: [-4, 2], SortingGroup: {sortingOrder: 9}}
)";

class ButterflyTest : public SandTest {
protected:
    Engine::SceneObject& Body() { return Named("Body"); }
    Vec3 At() { return Body().GetTransform().Position(); }
    int Order() { return Body().Get<Engine::SortingGroup>()->SortingOrder(); }
};

// It rests 2 to 4 whole seconds, flies facing its way, drawn above all and deaf, and lands at the point's order.
TEST_F(ButterflyTest, RestsFliesAndLandsAtItsPointsOrder) {
    // The draws come in pairs, the index of the next point and then the rest before it: 0 and 2 at
    // the start, 1 and 4 for the second flight.
    Engine::ScriptDraws({0, 2, 1, 4}); // the flower after two seconds; then the towel after four
    Room(ButterflyRoom);
    auto& butterfly = Component<MWCBeachButterfly>("Butterfly");
    butterfly.butterflySound = Clip("flutter");
    RunFor(1.9f);
    EXPECT_NEAR(At().x, 0, 1e-4) << "resting";
    RunFor(0.3f);
    EXPECT_TRUE(butterfly.Flying());
    EXPECT_EQ(Order(), MWCBeachButterfly::FLYING_ORDER);
    EXPECT_FLOAT_EQ(Body().GetTransform().LocalScale().x, -1) << "the flower lies to its right";
    EXPECT_FALSE(Body().Get<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Body").isPlaying);
    RunFor(0.5f);
    EXPECT_TRUE(Playing(butterfly.butterflySound));
    // The flight began at about 2 s and takes 4 / 2 = 2 s, so it lands at about 4 s, and this run
    // stops at 4.4 s. The rest of four seconds then ends near 8 s: it is still resting at 7.8 s
    // and flying at 8.2 s.
    RunFor(1.7f); // four units at two a second
    EXPECT_FALSE(butterfly.Flying());
    EXPECT_NEAR(At().x, 4, 1e-3);
    EXPECT_EQ(Order(), 7);
    EXPECT_TRUE(Body().Get<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Body").isPlaying);
    RunFor(3.4f);
    EXPECT_FALSE(butterfly.Flying()) << "four seconds' rest";
    RunFor(0.4f);
    EXPECT_TRUE(butterfly.Flying());
    EXPECT_FLOAT_EQ(Body().GetTransform().LocalScale().x, 1) << "the towel lies to its left";
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(ButterflyTest, ATapOnItsRestSendsItOffAtOnce) {
    // For the tap only a point is queued, as it flies without a rest. The 4 s have hardly begun
    // after two frames, so the flight can only come from the tap.
    Engine::ScriptDraws({1, 4, 0}); // the towel after four seconds; the tap sends it to the flower
    Room(ButterflyRoom);
    auto& butterfly = Component<MWCBeachButterfly>("Butterfly");
    Frames(2);
    Tap({0, 0});
    EXPECT_TRUE(butterfly.Flying());
    RunFor(2.2f);
    EXPECT_FALSE(butterfly.Flying());
    EXPECT_NEAR(At().x, 4, 1e-3);
    EXPECT_EQ(Order(), 7);
    Tap({0, 0}); // nothing is there any more
    EXPECT_FALSE(butterfly.Flying());
}

TEST_F(SandTest, ThePlaneCrossesFromTheLeftMirroredThenFromTheRight) {
    Engine::ScriptDraws({2.5f, 1.f});
    Room(R"(
- name: Plane
  MWEObjectAnimation: {objects: [./A, ./B], loop: true, frameSpeed: 0.1}
  MWCBeachPlane: {speed: 4, startTime: 1, endTime: 3, leftPosition: [-6, 3], rightPosition: [6, 3]}
  children: [{name: A, SpriteRenderer: {sprite: "emoji:🛩️"}}, {name: B, active: false, SpriteRenderer: {sprite: "emoji:🛩️"}}]
)");
    auto& plane = Component<MWCBeachPlane>("Plane");
    Frames(1);
    EXPECT_FLOAT_EQ(X("Plane"), -6);
    EXPECT_FLOAT_EQ(Y("Plane"), 3);
    EXPECT_FLOAT_EQ(Scale("Plane").x, -1);
    EXPECT_FALSE(plane.Crossing());
    // Just past the wait of 2.5 s. With the 1.4 s that follow it has flown about 1.5 s, 6 units
    // from -6, so x is near 0. All 12 units take 3 s, so 1.7 s later it has arrived and is waiting
    // again.
    RunFor(2.6f);
    EXPECT_TRUE(plane.Crossing());
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Plane").isPlaying);
    RunFor(1.4f);
    EXPECT_NEAR(X("Plane"), 0, 0.35f) << "four units a second";
    RunFor(1.7f);
    EXPECT_FLOAT_EQ(X("Plane"), 6) << "the next crossing starts at the right end";
    EXPECT_FLOAT_EQ(Scale("Plane").x, 1);
    EXPECT_FALSE(plane.Crossing());
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Plane").isPlaying);
    RunFor(1.2f);
    EXPECT_LT(X("Plane"), 6);
}

TEST_F(SandTest, TapsOnTheFlagpoleRaiseItsFlagsInTurn) {
    Room(R"(
- name: Pole
  layer: 8
  BoxCollider2D: {size: [1, 4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeachFlag: {flags: [./Red, ./Blue, ./Green]}
  children:
    - {name: Red, at: [0, -1.5], scale: [0, 0, 0], SpriteRenderer: {sprite: "emoji:🟥"}}
    - {name: Blue, at: [0, -1.5], scale: [0, 0, 0], SpriteRenderer: {sprite: "emoji:🟦"}}
    - {name: Green, at: [0, -1.5], scale: [0, 0, 0], SpriteRenderer: {sprite: "emoji:🟩"}}
)");
    // The first flag goes up without a tap. It climbs from -1.5 to 1.7 in two seconds, so after
    // one it has done 1.6 of the 3.2 units and stands at 0.1.
    RunFor(1);
    EXPECT_NEAR(Y("Red"), 0.1f, 0.05f) << "halfway up";
    EXPECT_NEAR(Scale("Red").x, 0.5f, 0.05f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Y("Red"), 1.7f);
    EXPECT_FLOAT_EQ(Scale("Red").x, 1);
    const char* raised[] = {"Blue", "Green", "Red", "Blue"};
    const char* lowered[] = {"Red", "Blue", "Green", "Red"};
    // The index goes from 0 to 1, 2, 0 and 1: the third tap wraps round to the red flag, and the
    // fourth shows that the round goes on. The 2.1 s let the rise and the fall, which run
    // together, both finish before the next tap.
    for (int i = 0; i < 4; ++i) {
        Tap({0, 0});
        RunFor(2.1f);
        EXPECT_FLOAT_EQ(Y(raised[i]), 1.7f) << "tap " << i;
        EXPECT_FLOAT_EQ(Scale(raised[i]).y, 1) << "tap " << i;
        EXPECT_FLOAT_EQ(Y(lowered[i]), -1.5f) << "tap " << i;
        EXPECT_FLOAT_EQ(Scale(lowered[i]).y, 0) << "tap " << i;
    }
    EXPECT_EQ(Component<MWCBeachFlag>("Pole").flagIndex, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
