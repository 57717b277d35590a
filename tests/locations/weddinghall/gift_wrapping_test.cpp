// The wrapping table: what it wraps and what it drops, the packing into a box from the pile, a save in the frame
// of a wrap, and the opening of a box at a tap.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "locations/pooled_location_fixture.hpp"
#include "locations/weddinghall/flower_store/gift_box.hpp"
#include "locations/weddinghall/flower_store/wrapping_table.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Robot, Teddy, flower, cake and old giftbox all carry the table's own tag, so the tag is not what
// tells the refused ones apart. The pool holds a single box and both spawn times are 0, so that
// box is ready at once and no second one can follow it. The raw string keeps the backslashes in
// the tags as they are written.
constexpr const char* Table = R"(
- name: Table
  use: toys/socket
  at: [-2, 0]
  with: {id: 80950, tag: Weddinghall\Wrapping, size: [1.6, 1.2]}
  MWCWeddingGiftWrapper: {spawner: /Boxes#MWClickSpawner}
- name: Boxes
  at: [2, 0]
  MWIdentifier: {ID: 80951}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Ready#Transform, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children:
    - {name: Ready}
    - name: Pool
      children:
        - name: giftBox 1
          use: toys/draggable
          with: {id: 80952, picture: "emoji:🎁"}
          MWCWeddingWrappedGift: {}
          children:
            - {name: Sprites, children: [{name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false, duration: 0.5}}]}
            - {name: Inside, MWSocket: {socketTag: {name: Weddinghall\GiftInside}, MoveToAnimation: false}, MWIdentifier: {ID: 80953}}
- {name: Robot, use: toys/draggable, at: [0, -2], with: {id: 80954, picture: "emoji:🤖", tags: [{socketTag: {name: Weddinghall\Wrapping}}]}}
- {name: Teddy, use: toys/draggable, at: [-1, -2], with: {id: 80960, picture: "emoji:🧸", tags: [{socketTag: {name: Weddinghall\Wrapping}}]}}
- {name: Red flower, use: toys/draggable, at: [1, -2], with: {id: 80955, picture: "emoji:🌹", tags: [{socketTag: {name: Weddinghall\Wrapping}}]}}
- {name: Big cake, tag: Bakery\BigCake, use: toys/draggable, at: [2, -2], with: {id: 80956, picture: "emoji:🎂", tags: [{socketTag: {name: Weddinghall\Wrapping}}]}}
- {name: Old giftbox, use: toys/draggable, at: [3, -2], with: {id: 80957, picture: "emoji:🎁", tags: [{socketTag: {name: Weddinghall\Wrapping}}]}}
- {name: Toy box, use: toys/draggable, at: [4, -2], with: {id: 80958, picture: "emoji:📦"}, children: [{name: Place, MWSocket: {socketTag: {name: Toys\Box}}, MWIdentifier: {ID: 80959}}]}
)";

class GiftWrapping : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Table);
        // The frames come before the first test step so that the spawner can put its box out; a
        // thing laid on the table without a ready box is dropped.
        Frames(2);
        wrapper = &Component<MWCWeddingGiftWrapper>("Table");
        table = &Component<MWSocket>("Table");
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the name is added to
    // the message to tell which thing was turned away.
    void PutOnTable(const char* name) { ASSERT_TRUE(table->Receive(Thing(name), false, true)) << name; }
    // Two frames are enough for the filling to end, so a test that uses this starts with a packed
    // box. Tests that look at the wrap itself call PutOnTable and check within the same frame.
    void PutOnTableAndWait(const char* name) {
        PutOnTable(name);
        Frames(2);
    }
    MWDraggableObject& Box() { return Thing("giftBox 1"); }

    MWCWeddingGiftWrapper* wrapper = nullptr;
    MWSocket* table = nullptr;
};

TEST_F(GiftWrapping, WhatTheTableDropsAndWhatItDoesNotSense) {
    for (const char* refused : {"Red flower", "Big cake", "Old giftbox"}) {
        // The two questions are separate. Robot and the three refused things all get false here,
        // and it is Refuses that tells them apart: true for the three, false for Robot.
        EXPECT_FALSE(wrapper->HandleIgnoreInterogations(&Thing(refused))) << refused << " is sensed";
        EXPECT_TRUE(wrapper->Refuses(Thing(refused))) << refused << " is wrapped";
    }
    EXPECT_TRUE(wrapper->HandleIgnoreInterogations(&Thing("Toy box"))); // it holds a socket of its own
    EXPECT_FALSE(wrapper->HandleIgnoreInterogations(&Thing("Robot")));
    EXPECT_FALSE(wrapper->Refuses(Thing("Robot")));
}

TEST_F(GiftWrapping, AThingPutOnTheTableComesBackPackedAndASecondWaitsItsTurn) {
    // No frame runs between this and the next five checks. The socket accepts the robot, yet by
    // the time Receive returns the wrapper has taken it off the table, shown the box and hung the
    // robot under Inside at the height OutOfSight.
    PutOnTable("Robot");
    EXPECT_TRUE(wrapper->Filling());
    EXPECT_FALSE(table->Contains(Thing("Robot")));
    EXPECT_TRUE(Box().Owner().ActiveSelf());
    EXPECT_EQ(Named("Robot").GetTransform().Parent(), &Named("Inside").GetTransform());
    EXPECT_NEAR(Named("Robot").GetTransform().LocalPosition().y, MWCWeddingWrappedGift::OutOfSight, 1e-4f);
    Frames(2);
    EXPECT_FALSE(wrapper->Wrapping());
    EXPECT_FALSE(wrapper->Filling());
    // The box still waits on the pile: the next thing is dropped.
    PutOnTable("Teddy");
    EXPECT_FALSE(table->Contains(Thing("Teddy")));
    EXPECT_FALSE(wrapper->Filling());
}

// A save in the frame of a wrap packs the thing at once, and lets go of both: a later save leaves a thing that has
// since come out of its box where it is.
TEST_F(GiftWrapping, ASaveDuringAWrapPacksItAndForgetsIt) {
    PutOnTable("Robot");
    // Without a filling under way the save below would have nothing to finish and the checks after
    // it would prove little, so the test stops here.
    ASSERT_TRUE(wrapper->Filling());
    // The save is raised before any frame has run, so the packing must be completed inside this
    // call and cannot wait for the next update.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(wrapper->Filling());
    EXPECT_FALSE(wrapper->Wrapping());
    EXPECT_NEAR(Named("Robot").GetTransform().LocalPosition().y, MWCWeddingWrappedGift::OutOfSight, 1e-4f);
    Frames(2);
    // Opens the box directly, without the tap and its wait, to get the robot out before the second
    // save.
    Component<MWCWeddingWrappedGift>("giftBox 1").UnwrapGift();
    Frames(2);
    // The position is copied before the save. Had the wrapper kept hold of the robot, the second
    // save would pack it again and its y would no longer match the copy.
    const Vec2 out = Thing("Robot").WorldPosition();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Thing("Robot").WorldPosition().y, out.y, 1e-4f);
}

TEST_F(GiftWrapping, ATapSparklesAndOpensTheBoxWhereItStands) {
    PutOnTableAndWait("Robot");
    // The box leaves the pile for a spot of its own, so a robot found near x 1 must have come out
    // at the box and not at the table, at x -2, or at the pile, at x 2.
    Box().SetWorldPosition({1, 1});
    Core::MWDraggableObject::SimulateOnTapped(Box(), &Box(), {1, 1});
    auto& gift = Component<MWCWeddingWrappedGift>("giftBox 1");
    EXPECT_TRUE(gift.Opening());
    RunFor(0.2f);
    // The checks after this fall about 0.2 and 0.4 seconds after the second tap. At the first of
    // them 0.4 seconds have passed since the first tap and the robot is still packed; at the
    // second it is out.
    Core::MWDraggableObject::SimulateOnTapped(Box(), &Box(), {1, 1}); // a second tap starts the wait again
    RunFor(0.2f);
    EXPECT_TRUE(Named("Robot").GetTransform().Parent() == &Named("Inside").GetTransform());
    RunFor(0.2f);
    EXPECT_TRUE(Named("Robot").ActiveSelf());
    EXPECT_NE(Named("Robot").GetTransform().Parent(), &Named("Inside").GetTransform());
    EXPECT_NEAR(Thing("Robot").WorldPosition().x, 1, 0.05f);
    EXPECT_LT(Thing("Robot").WorldPosition().y, 2);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
