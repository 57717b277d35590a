// The control room's ways out under real touches: the folding ladder up to the helipad and the pole down to the
// hallway.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/control_room/ladder.hpp"
#include "locations/firestation/control_room/pole.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The hatch with its cord and three segments, the ladder's socket below it, the pole beside it and a doll with a
// ball. The helipad's floor marker stands far to the right, the hallway's below the floor.
constexpr const char* Hatch = R"(
- name: Ladder
  at: [0, 0]
  MWCFireStationOpenLadder: {ladder1: ./Parent/One, ladder2: ./Parent/Two, ladder3: ./Parent/Three,
                             Lace1: /Cord, openstate: ./Open, closestate: ./Shut, opendoor: ./Open door,
                             closedoor: ./Shut door, hideButton: ./Way up, ladderParent: ./Parent,
                             beforeClickPosition: [0, 2, 0], afterClickPosition: [0, 1.5, 0],
                             poleSocket: /Pole, ladderSocket: /Rungs, maxYControlRoom: /Top,
                             minYHelipadRoom: /Arrival, isgoingdown: $down}
  children:
    - name: Parent
      children: [{name: One}, {name: Two}, {name: Three}]
    - {name: Open}
    - {name: Shut}
    - {name: Open door, BoxCollider2D: {size: [1, 0.2]}}
    - {name: Shut door, BoxCollider2D: {size: [1, 0.2]}}
    - {name: Way up}
- {name: Cord, at: [-2, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Rungs
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, MoveToAnimation: false}
- name: Pole
  at: [4, -1]
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, MoveToAnimation: false}
  MWCFireStationPole: {socket: ., minYControlRoom: /Pole floor, maxYHallway: /Hallway top, minYHallway: /Hallway floor}
- {name: Top, at: [0, 3]}
- {name: Arrival, at: [6, -3.3]}
- {name: Pole floor, at: [4, -3]}
- {name: Hallway top, at: [-6, 3]}
- {name: Hallway floor, at: [-6, -3.3]}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Ball, use: toys/draggable, at: [6, -3.3], with: {id: 20, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharRightHand}}]}}
)";

class Ladder : public FireStationTest {
protected:
    void Open(bool down) {
        std::string scene = Hatch;
        scene.replace(scene.find("$down"), 5, down ? "true" : "false");
        Room(scene);
        ladder = Find("Ladder").Get<MWCFireStationOpenLadder>();
        rungs = Find("Rungs").Get<Core::MWSocket>();
        pole = Find("Pole").Get<Core::MWSocket>();
    }
    float SegmentY(const char* name) {
        return Find(std::string("Ladder/Parent/") + name).GetTransform().LocalPosition().y;
    }
    bool Shown(const char* name) { return Find(std::string("Ladder/") + name).ActiveSelf(); }
    bool Takes(const Ref<Core::MWSocket>& s) { return s->Collider()->Enabled(); }
    // Carried by the head and let go over a point.
    void CarryTo(const char* doll, Vec2 to) {
        Press(Thing(doll).WorldPosition() + Vec2{0, 2.4f});
        DragTo(to + Vec2{0, 1.5f}, 12);
        Release();
    }
    Ref<MWCFireStationOpenLadder> ladder;
    Ref<Core::MWSocket> rungs, pole;
};

// Lowering lets the segments down top first, half a second each; folding takes them in bottom first and shuts the
// hatch a fifth of a second after the last. Pulls during a move do nothing, and the pole takes dolls only while the
// ladder is up.
TEST_F(Ladder, TheCordLowersAndFoldsTheSegmentsInTurnAndTheSocketsFollow) {
    Open(false);
    EXPECT_FLOAT_EQ(SegmentY("Three"), MWCFireStationOpenLadder::FoldedY);
    EXPECT_TRUE(Takes(pole));
    EXPECT_FALSE(Takes(rungs));
    EXPECT_TRUE(Shown("Shut"));
    Tap({-2, 2});
    EXPECT_TRUE(ladder->isgoingdown);
    EXPECT_TRUE(Shown("Open"));
    EXPECT_FALSE(Shown("Way up"));
    EXPECT_FALSE(Takes(pole));
    RunFor(0.3f);
    EXPECT_LT(SegmentY("One"), 1.f) << "the top segment comes first";
    EXPECT_FLOAT_EQ(SegmentY("Two"), MWCFireStationOpenLadder::FoldedY);
    Tap({-2, 2});
    EXPECT_TRUE(ladder->isgoingdown) << "a pull during the move is ignored";
    RunFor(0.45f);
    EXPECT_NEAR(SegmentY("One"), MWCFireStationOpenLadder::LoweredY[0], 1e-4f);
    EXPECT_LT(SegmentY("Two"), MWCFireStationOpenLadder::FoldedY);
    EXPECT_FLOAT_EQ(SegmentY("Three"), MWCFireStationOpenLadder::FoldedY);
    EXPECT_FALSE(Takes(rungs)) << "not before the ladder is down";
    RunFor(0.8f);
    EXPECT_NEAR(SegmentY("Three"), MWCFireStationOpenLadder::LoweredY[2], 1e-4f);
    EXPECT_TRUE(Takes(rungs));
    EXPECT_FALSE(ladder->IsMoving());

    Tap({-2, 2});
    EXPECT_FALSE(ladder->isgoingdown);
    EXPECT_TRUE(Takes(pole));
    RunFor(0.45f);
    EXPECT_GT(SegmentY("Three"), MWCFireStationOpenLadder::LoweredY[2]) << "the bottom segment goes in first";
    EXPECT_NEAR(SegmentY("One"), MWCFireStationOpenLadder::LoweredY[0], 1e-4f);
    RunFor(1.1f);
    EXPECT_NEAR(SegmentY("One"), MWCFireStationOpenLadder::FoldedY, 1e-4f);
    EXPECT_TRUE(Shown("Open")) << "the hatch waits a moment before it shuts";
    RunFor(0.25f);
    EXPECT_TRUE(Shown("Shut"));
    EXPECT_TRUE(Shown("Way up"));
    EXPECT_FALSE(Takes(rungs));
    EXPECT_FALSE(ladder->IsMoving());
    EXPECT_NEAR(Find("Ladder/Parent").GetTransform().Position().y, 2, 1e-4f);
}

TEST_F(Ladder, AScenesLoweredLadderIsDownAtOnceWithBothSocketsEmptied) {
    Open(true);
    EXPECT_NEAR(SegmentY("Two"), MWCFireStationOpenLadder::LoweredY[1], 1e-4f);
    EXPECT_TRUE(Shown("Open"));
    EXPECT_TRUE(Takes(rungs));
    EXPECT_FALSE(Takes(pole));
    CarryTo("Girl", {4, -1});
    EXPECT_EQ(pole->Count(), 0) << "the pole is shut while the ladder is down";
}

// A doll dropped on the ladder lets go of her ball, climbs to the top of the room and lands on the helipad with the
// foot of her collider just above its marker, free of the ladder.
TEST_F(Ladder, ADollOnTheLoweredLadderLetsGoClimbsAndLandsOnTheHelipad) {
    Open(true);
    Ref<MWECharacterController> girl = Named("Girl").Get<MWECharacterController>();
    ASSERT_TRUE(girl->socketData.rightHand->Receive(Thing("Ball")));
    CarryTo("Girl", {0, -1});
    ASSERT_EQ(rungs->Count(), 1);
    EXPECT_EQ(girl->socketData.rightHand->Count(), 0) << "her hands are emptied";
    const float startY = Thing("Girl").GetTransform().Position().y;
    RunFor(0.1f);
    const float y = Thing("Girl").GetTransform().Position().y;
    EXPECT_GT(y, startY);
    EXPECT_LT(y, 3);
    for (int frame = 0; frame < 60 && rungs->Count() > 0; ++frame)
        Frames(1);
    EXPECT_EQ(rungs->Count(), 0) << "let go of on the helipad";
    EXPECT_FALSE(ladder->IsClimbing());
    const Ref<Core::MWPhysics> physics = Thing("Girl").Physics();
    EXPECT_NEAR(Thing("Girl").GetTransform().Position().x, 6, 0.01f);
    EXPECT_NEAR(physics->SupportCollider()->GetBounds().Min().y, -3.29f, 0.001f) << "just above the marker";
}

// A doll already at the top of the climb arrives at once rather than never; one received while the ladder folds up
// lets the fold go on to its end, and the cord works again.
TEST_F(Ladder, AClimbOfNothingArrivesAndAClimbDuringTheFoldLeavesTheCordWorking) {
    Open(true);
    Find("Top").GetTransform().SetPosition({0, -1, 0});
    Thing("Girl").GetTransform().SetPosition({0, -1, 0});
    ASSERT_TRUE(rungs->Receive(Thing("Girl")));
    Find("Top").GetTransform().SetPosition(Thing("Girl").GetTransform().Position());
    RunFor(0.2f);
    EXPECT_NEAR(Thing("Girl").GetTransform().Position().x, 6, 0.01f) << "on the helipad";

    Find("Top").GetTransform().SetPosition({0, 3, 0});
    Tap({-2, 2});
    ASSERT_TRUE(ladder->IsMoving());
    Thing("Girl").GetTransform().SetPosition({0, -1, 0});
    ASSERT_TRUE(rungs->Receive(Thing("Girl")));
    RunFor(2.5f);
    EXPECT_NEAR(Thing("Girl").GetTransform().Position().x, 6, 0.01f);
    EXPECT_FALSE(ladder->IsMoving()) << "the fold was not cut short";
    EXPECT_FLOAT_EQ(SegmentY("One"), MWCFireStationOpenLadder::FoldedY);
    EXPECT_TRUE(Shown("Shut"));
    Tap({-2, 2});
    EXPECT_TRUE(ladder->isgoingdown) << "the cord is not left blocked";
}

// A save ends a climb and a fold where they were going: nobody is kept hanging on the ladder.
TEST_F(Ladder, ASaveFinishesTheClimbAndTheFold) {
    Open(true);
    CarryTo("Girl", {0, -1});
    ASSERT_TRUE(ladder->IsClimbing());
    Tap({-2, 2});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(ladder->IsClimbing());
    EXPECT_FALSE(ladder->IsMoving());
    EXPECT_EQ(rungs->Count(), 0);
    EXPECT_NEAR(Thing("Girl").GetTransform().Position().x, 6, 0.01f);
    EXPECT_FLOAT_EQ(SegmentY("Three"), MWCFireStationOpenLadder::FoldedY);
}

// A doll on the pole is half way to the floor at once, on it after half a second; then she is at the top of the
// hallway and slides to its floor in a second, where the pole lets her go.
TEST_F(Ladder, ADollSlidesDownThePoleToTheHallwayFloor) {
    Open(false);
    CarryTo("Girl", {4, -1});
    ASSERT_EQ(pole->Count(), 1);
    auto& slider = *Find("Pole").Get<MWCFireStationPole>();
    EXPECT_TRUE(slider.IsSliding());
    RunFor(0.6f);
    const Vec3 at = Thing("Girl").GetTransform().Position();
    EXPECT_NEAR(at.x, -6, 0.01f) << "in the hallway";
    EXPECT_GT(at.y, -3);
    RunFor(1.1f);
    EXPECT_NEAR(Thing("Girl").GetTransform().Position().x, -6, 0.01f);
    EXPECT_EQ(pole->Count(), 0) << "let go at the foot";
    EXPECT_FALSE(slider.IsSliding());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
