// The sand bucket under real taps: one level a tap, and a full bucket tapped where it stands turns over and leaves
// a castle; a save in the middle of that puts it back at rest and alive.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/crafts/mould.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class SandBucket : public ThingsTest {
protected:
    SandBucket() {
        Room("- {name: Box, use: toys/socket, at: [4, 0], with: {id: 25202, tag: Toys\\Box, size: [2, 1.5]}}\n",
             "  children:\n    - {name: Bucket, use: crafts/sand_bucket, at: [-2, 0.65], with: {id: 25201}}\n");
        bucket = Find("Floor/Bucket").Get<MWEFillAndSpawn>().Get();
    }
    int Castles() {
        int n = 0;
        for (Engine::Transform* t : bucket->GetTransform().Parent()->Children())
            n += t->Owner().Name() == "SAND SHAPE" ? 1 : 0;
        return n;
    }
    bool Shows(const char* look) { return Find(std::string("Floor/Bucket/Sprites/Upright/") + look).ActiveSelf(); }

    MWEFillAndSpawn* bucket = nullptr;
};

TEST_F(SandBucket, EachTapFillsALevelAndAFullBucketLeavesACastle) {
    ASSERT_TRUE(Shows("Empty"));
    Tap(bucket->WorldPosition());
    RunFor(0.3f);
    EXPECT_EQ(bucket->state, 1) << "one level for one tap";
    EXPECT_TRUE(Shows("Half"));
    EXPECT_FALSE(Shows("Empty"));
    Tap(bucket->WorldPosition());
    RunFor(0.3f);
    EXPECT_EQ(bucket->state, 2);
    EXPECT_TRUE(Shows("Full"));

    const Vec2 rest = bucket->WorldPosition();
    int spawned = 0;
    bucket->OnSpawned.Add(nullptr, [&](Ref<MWBehaviour>) { ++spawned; });
    Tap(rest);
    ASSERT_TRUE(bucket->Emptying());
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(bucket->Get<Core::MWDraggableObject>()->Physics()->Simulated()) << "not simulated while it turns";
    RunFor(0.3f);
    EXPECT_GT(bucket->WorldPositionY(), rest.y + 0.2f) << "up in the air";
    EXPECT_TRUE(Find("Floor/Bucket/Sprites/Over").ActiveSelf()) << "turning over";
    bucket->AdvanceState();
    EXPECT_EQ(bucket->state, 2) << "no filling while it empties";
    RunFor(0.3f);
    EXPECT_EQ(Castles(), 1);
    EXPECT_EQ(bucket->state, 0) << "empty from the middle on";
    RunFor(1.5f);
    EXPECT_FALSE(bucket->Emptying());
    EXPECT_TRUE(bucket->Get<Core::MWDraggableObject>()->Physics()->Simulated());
    EXPECT_TRUE(Find("Floor/Bucket/Sprites/Upright").ActiveSelf());
    EXPECT_NEAR(bucket->WorldPositionY(), rest.y, 0.15f) << "back on the floor";
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(Castles(), 1);
}

// Frame by frame at 60 frames a second, from the frame the emptying starts: the bucket shows itself upside down on
// the 14th frame (its quarter of a second counted with that frame), leaves the castle on the 30th once half its
// second is up, stands upright again 14 frames into the second half after the 0.2 s pause and a frame, and falls
// on the frame 0.9 s of motion are up.
TEST_F(SandBucket, TheEmptyingTurnsLeavesTheCastleAndFallsOnTheFramesItsTimesAreUp) {
    for (int i = 0; i < 2; ++i)
        bucket->AdvanceState();
    Frames(2);
    Core::MWPhysics& physics = *bucket->Get<Core::MWDraggableObject>()->Physics();
    bucket->Spawn();
    ASSERT_TRUE(bucket->Emptying());
    int over = 0, castle = 0, upright = 0, falls = 0;
    for (int frame = 1; frame <= 90 && !falls; ++frame) {
        Frames(1);
        if (!over && Find("Floor/Bucket/Sprites/Over").ActiveSelf())
            over = frame;
        if (!castle && Castles() == 1)
            castle = frame;
        if (castle && !upright && Find("Floor/Bucket/Sprites/Upright").ActiveSelf())
            upright = frame;
        if (physics.Simulated())
            falls = frame;
    }
    EXPECT_EQ(over, 14);
    EXPECT_EQ(castle, 30);
    EXPECT_EQ(upright, 30 + 12 + 1 + 14);
    EXPECT_EQ(falls, 30 + 12 + 1 + 24);
}

TEST_F(SandBucket, AFullBucketInABoxDoesNotEmptyAndASaveMidwayLeavesItAtRest) {
    for (int i = 0; i < 2; ++i)
        bucket->AdvanceState();
    Core::MWSocketTag inBox;
    inBox.socketTag.name = "Toys\\Box";
    ASSERT_TRUE(Find("Box").Get<Core::MWSocket>()->Receive(*bucket->Get<Core::MWDraggableObject>(), inBox));
    Frames(30);
    bucket->Spawn();
    EXPECT_FALSE(bucket->Emptying()) << "not in a socket";
    Find("Box").Get<Core::MWSocket>()->Remove(*bucket->Get<Core::MWDraggableObject>());
    bucket->Get<Core::MWDraggableObject>()->BeginDrop();
    RunFor(2);

    const Vec2 rest = bucket->WorldPosition();
    bucket->Spawn();
    RunFor(0.25f);
    ASSERT_TRUE(bucket->Emptying());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(bucket->Emptying());
    EXPECT_NEAR((bucket->WorldPosition() - rest).Magnitude(), 0, 1e-4f);
    EXPECT_TRUE(Find("Floor/Bucket/Sprites/Upright").ActiveSelf());
    EXPECT_TRUE(bucket->Get<Core::MWDraggableObject>()->Physics()->Simulated()) << "the bucket is not left dead";
    bucket->AdvanceState();
    EXPECT_EQ(bucket->state, 3 - 1) << "and fills again";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
