// The garden's tools under real frames and touches: the watering can tilting, pouring and emptying over the holes
// on its spout's side; the shovel digging after a quarter of a second; the sand shovel filling a bucket a level a
// load; the pitchfork raking hay and clearing a withered plant; seed packets refilled as their spawner hands them out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/crafts/mould.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/pitchfork.hpp"
#include "extensions/garden/sand_shovel.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/garden/seed_packet.hpp"
#include "extensions/garden/shovel.hpp"
#include "extensions/garden/watering_can.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {

// Puts all the garden's tools in one room and lets each test hold one of them at a chosen spot,
// run frames and read what it did. Holes are planted straight through the seed bag's component, so
// a tool test does not depend on digging or sowing by touch. A test that takes hold of a tool must
// let it go again itself.
class GardenToolsTest : public ThingsTest {
protected:
    // A bed of two holes 0.1 and 0.2 right of where the can will be held, and the tools around it. The can waters
    // straight below itself here, so that both holes are under its spout.
    GardenToolsTest() {
        WakePoses();
        // The can's pourSpeed of 0.2 decides the count of pours from full, 1 / 0.2 = 5, and its
        // socket offset of 0.3 and 0.2 returns in the numbers of the doll test. Change either
        // together with those tests.
        Room(R"(
- name: Garden
  children:
  - {name: Seeds, use: garden/flower_seed_bag, at: [-8, -2.7], with: {id: 1}}
  - {name: Near hole, use: garden/seed_hole, at: [0.1, -3.3], with: {id: 10, dying: 20}}
  - {name: Far hole, use: garden/seed_hole, at: [2.2, -3.3], with: {id: 11, dying: 20}}
  - {name: Flower basket, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
  - {name: Vegetable basket, use: garden/vegetable_pickings, at: [0, -9], with: {a: 30, b: 31, c: 32, d: 33, e: 34, f: 35}}
  - name: Can
    use: garden/watering_can
    at: [-4.8, -2.8]
    with: {id: 2}
    MWEWateringCan: {pourSpeed: 0.2}
    MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharRightHand}, offset: [0.3, 0.2]}]}
    children: [{name: Drop mark, at: [0, -1.4]}]
  - {name: Shovel, use: garden/shovel, at: [-3.8, -2.3], with: {id: 3}}
  - {name: Pitchfork, use: garden/pitchfork, at: [-2.8, -2.3], with: {id: 4}}
  - {name: Hay, use: garden/hay, at: [-1, -2.9]}
  - {name: Girl, use: characters/girl, at: [-6.8, -3.4]}
  - {name: Sand shovel, use: garden/sand_shovel, at: [-1.8, -2.5], with: {id: 5}}
  - {name: Sand pit, use: garden/sand_pit, at: [3.6, -2.4]}
  - {name: Bucket, use: garden/sand_mould, at: [5.9, -2.8], with: {id: 6, area_id: 7}}
)");
        can = Find("Garden/Can").Get<MWEWateringCan>().Get();
    }
    MWESeedHole& Hole(std::string_view name) { return *Find("Garden/" + std::string(name)).Get<MWESeedHole>(); }
    // Skips the dig and the carried bag by asking the hole to plant directly; the hole has to
    // accept the seed, or the test is marked failed here.
    MWESeedHole& Planted(std::string_view name) {
        MWESeedHole& h = Hole(name);
        EXPECT_TRUE(h.PlantSeed(*Thing("Seeds").Get<MWESeedBag>()));
        return h;
    }
    // The tilt is in degrees and belongs to the can's pictures, not to the can's own transform.
    float Tilt() const { return can->Draggable()->Sprites()->LocalRotation(); }
    // Holds the can with its middle at `at` and keeps it there.
    void HoldCan(Vec2 at) {
        // The first call picks the can up from where it is now, the second settles its middle on
        // the spot, whatever point the finger took it by.
        Hold(can->WorldPosition(), at);
        HoldThingAt(*can, at);
    }
    // One axis is enough to tell growth: a plant not yet watered still has exactly its hole's
    // DefaultPlantScale.
    static float PlantScale(MWESeedHole& h) { return h.plant->GetTransform().LocalScale().x; }
    MWEWateringCan* can = nullptr;
};

TEST_F(GardenToolsTest, TheCanWatersOnlyTheHolesOnItsSpoutsSide) {
    MWESeedHole& near = Planted("Near hole");
    MWESeedHole& far = Planted("Far hole");
    // The can's middle 0.1 left of the near hole and 0.2 left of a hole put there for the case.
    far.GetTransform().SetPosition({near.WorldPositionX() + 0.1f, near.WorldPositionY(), 0});
    // With the near hole at 0.1 the can hangs at 0 and the far hole was moved to 0.2, so the two
    // lie just either side of the edge of the watered strip.
    HoldCan({near.WorldPositionX() - 0.1f, near.WorldPositionY() + 1.6f});
    RunFor(0.5f);
    EXPECT_GT(PlantScale(near), near.DefaultPlantScale) << "0.1 right of the can is still under the spout";
    // Compared exactly, since even one growth step would have changed the scale.
    EXPECT_EQ(PlantScale(far), far.DefaultPlantScale) << "0.2 right of a left spout is behind it";
    Release();
}

TEST_F(GardenToolsTest, AFullCanAimsAtItsStartTiltPoursFiveStepsAndStandsUpWhenEmpty) {
    Planted("Near hole");
    // The level is set by hand, where 1 is full and 0 is empty, so that the count of pours starts
    // from a known amount.
    can->scale = 1;
    HoldCan({Hole("Near hole").WorldPositionX(), Hole("Near hole").WorldPositionY() + 1.6f});
    EXPECT_TRUE(can->pouring);
    float before = 0;
    int steps = 0;
    // Ends as soon as the can is empty, or after 120 frames if it does not get there.
    for (int frame = 0; frame < 120 && !can->IsEmpty(); ++frame) {
        const float level = can->scale;
        // Goes on taking the tilt until the first pour and keeps it from then on, so it ends as
        // the lean the can had reached just before water left it.
        before = steps == 0 ? Tilt() : before;
        Frames(1);
        // The level falls in jumps and not a little each frame, so every frame that ends lower
        // than it began counts as one pour: 1 to 0.8, and so on down to 0.
        steps += can->scale < level;
    }
    EXPECT_NEAR(before, 30, 0.5f) << "a full can leans to its start tilt";
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(can->IsEmpty());
    RunFor(0.5f); // the last step's pause, then the tilt back
    EXPECT_NEAR(Tilt(), 0, 0.5f) << "an empty can stands up again";
    // Measured once the can is empty and upright; any later growth would have to come from a can
    // with no water.
    const float grown = PlantScale(Hole("Near hole"));
    RunFor(0.5f);
    EXPECT_EQ(PlantScale(Hole("Near hole")), grown) << "an empty can waters nothing";
    Release();
}

TEST_F(GardenToolsTest, ALowCanLeansFurtherAndJumpsTowardItsEndTiltAtItsFirstPour) {
    Planted("Near hole");
    // Enough for a single full pour of 0.2, and low enough that the can must lean well past a full
    // one's 30 degrees.
    can->scale = 0.3f;
    HoldCan({Hole("Near hole").WorldPositionX(), Hole("Near hole").WorldPositionY() + 1.6f});
    float before = 0;
    // The bound of 0.29 lies just under the starting level, so the loop stops on the frame of the
    // first pour. The tilt is read before each frame, which leaves the last one before the pour in
    // the variable and the one after it on the can.
    for (int i = 0; i < 30 && can->scale > 0.29f; ++i) {
        before = Tilt();
        Frames(1);
    }
    // That is 56 degrees more than a full can for 0.7 less water. The pour then adds 21.6 more
    // within one frame, to 107.6.
    EXPECT_NEAR(before, 86, 1.5f);
    EXPECT_NEAR(Tilt(), 107.6f, 0.5f);
    Release();
}

TEST_F(GardenToolsTest, LettingGoMidPourTiltsTheCanBackAndStopsTheWater) {
    Planted("Near hole");
    can->scale = 1;
    HoldCan({Hole("Near hole").WorldPositionX(), Hole("Near hole").WorldPositionY() + 1.6f});
    // Long enough for pouring to have begun; the check after it makes sure that the release really
    // cuts a pour short.
    RunFor(0.4f);
    ASSERT_TRUE(can->pouring);
    TouchScript::Up(1, Pixel(finger));
    RunFor(0.25f);
    EXPECT_FALSE(can->pouring);
    EXPECT_NEAR(Tilt(), 0, 0.5f);
    // The effect may be absent, and that counts as no water too.
    EXPECT_FALSE(can->waterParticle && can->waterParticle->IsEmitting());
    EXPECT_FALSE(can->targetPoint->Owner().ActiveSelf());
}

TEST_F(GardenToolsTest, ACanInADollsHandWatersByTheHandsOffsetUntilItIsTakenOut) {
    MWECharacterController& girl = *Find("Garden/Girl").Get<MWECharacterController>();
    Carry(can->WorldPosition(), girl.socketData.rightHand->WorldPosition());
    ASSERT_TRUE(can->character);
    EXPECT_EQ(can->offset, Vec2(0.3f, 0.2f));
    // Taking away the can's place and its own base point leaves just the part that the hand adds.
    const Vec2 spot = can->WateringPoint() - can->WorldPosition() - can->wateringPoint;
    // Half of the hand's 0.3, turned to the other side. The height depends on the level: a full
    // can gets 1 times 0.2, a half full one 2 times 0.2, or 0.4.
    EXPECT_NEAR(spot.x, -0.15f, 1e-4f);
    EXPECT_NEAR(spot.y, (3 - 2 * can->scale) * 0.2f, 1e-4f);
    // Set down away from the doll, the can must forget the hand's offset, or it would go on
    // watering beside its spout.
    Carry(can->WorldPosition(), {-3, -2.8f});
    EXPECT_FALSE(can->character);
    EXPECT_EQ(can->offset, Vec2(0, 0));
}

TEST_F(GardenToolsTest, TheShovelDigsAQuarterOfASecondAfterArrivingAndOncePerVisit) {
    MWESeedHole& hole = Hole("Near hole");
    MWEShovel& shovel = *Find("Garden/Shovel").Get<MWEShovel>();
    const Vec2 over{hole.WorldPositionX(), hole.WorldPositionY() + 1.4f};
    Hold(shovel.WorldPosition(), over, 4);
    HoldThingAt(shovel, over);
    // Two frames are far short of the quarter second, so the wiggle has started while the hole is
    // still closed.
    Frames(2);
    EXPECT_TRUE(shovel.IsDigging()) << "the blade wiggles at once";
    EXPECT_FALSE(hole.isPlowed);
    RunFor(0.3f);
    EXPECT_TRUE(hole.isPlowed);
    // Closed again while the shovel stays: the visit has dug already.
    hole.HideSeedHole();
    // Twice the digging time, so a second dig in the same visit would have opened the hole again.
    RunFor(0.5f);
    EXPECT_FALSE(hole.isPlowed);
    Release();
    EXPECT_EQ(shovel.moveThis->LocalPosition(), Vec3(0, 0, 0)) << "the blade is back at rest";
}

TEST_F(GardenToolsTest, TheSandShovelCarriesOneLoadAtATimeAndFillsTheBucketToItsSecondLevel) {
    MWESandShovel& shovel = *Find("Garden/Sand shovel").Get<MWESandShovel>();
    MWEFillAndSpawn& bucket = *Find("Garden/Bucket").Get<MWEFillAndSpawn>();
    const Vec2 pit = At("Garden/Sand pit"), opening = At("Garden/Bucket/Opening");
    // The first visit to the pit loads the shovel, so the first round below enters the pit with
    // sand already on it and must come out with just that one load.
    Hold(shovel.WorldPosition(), pit);
    HoldThingAt(shovel, pit);
    EXPECT_TRUE(shovel.Loaded());
    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(load);
        // Leaving the pit matters from the second round on: the shovel was emptied at the bucket
        // and takes new sand when it comes in again.
        HoldThingAt(shovel, pit + Vec2{0, 3}); // out of the pit
        HoldThingAt(shovel, pit);              // and in again
        EXPECT_TRUE(shovel.Loaded());
        HoldThingAt(shovel, opening + Vec2{0, 0.7f}); // its blade in the opening
        Frames(2);

        // The bucket reads 1, 2 and 2 over the three rounds: the third load finds it full and
        // stays on the shovel.
        EXPECT_EQ(bucket.state, std::min(load, 2));
        EXPECT_EQ(shovel.Loaded(), load > 2) << "a full bucket leaves the sand on the shovel";
    }
    Release();
}

TEST_F(GardenToolsTest, ThePitchforkRakesHayAboutEveryTwoSecondsAndStopsOffIt) {
    MWEPitchFork& fork = *Find("Garden/Pitchfork").Get<MWEPitchFork>();
    // Rakes are counted by this effect's playing, so without it the test could not go on.
    ASSERT_TRUE(fork.partInst->ParticleSystem());
    const Vec2 hay = At("Garden/Hay");
    // The fork works with its tip, not its middle. Taking this offset off the goal brings the tip
    // over the hay, raised by 0.3.
    const Vec2 tipOffset = Vec2{fork.target->Position().x, fork.target->Position().y} - fork.WorldPosition();
    Hold(fork.WorldPosition(), hay - tipOffset + Vec2{0, 0.3f});
    HoldThingAt(fork, hay - tipOffset + Vec2{0, 0.3f});
    int rakes = 0;
    bool wasPlaying = false;
    for (float t = 0; t < 5; t += 1.f / 60) {
        Frames(1);
        const bool playing = fork.partInst->ParticleSystem()->IsPlaying();
        // Counts only the change from still to playing, so an effect that plays over many frames
        // is one rake. In 5 seconds, at about one every two, that makes 2.
        rakes += playing && !wasPlaying;
        wasPlaying = playing;
    }
    EXPECT_EQ(rakes, 2);
    // Lifted 3 above the hay while still held, to show that leaving the hay is enough to call off
    // the next rake, with no release.
    HoldThingAt(fork, hay - tipOffset + Vec2{0, 3});
    Frames(2);
    EXPECT_FALSE(fork.isOver);
    EXPECT_FALSE(fork.alreadyCalled) << "off the hay a coming rake is called off";
    Release();
}

TEST_F(GardenToolsTest, RakingAWitheredPlantClearsTheHole) {
    MWESeedHole& hole = Planted("Far hole");
    // Withers the plant directly, sparing the test the long dry wait.
    hole.KillPlant();
    MWEPitchFork& fork = *Find("Garden/Pitchfork").Get<MWEPitchFork>();
    const Vec2 plant = hole.deadPlant->WorldPosition();
    const Vec2 tipOffset = Vec2{fork.target->Position().x, fork.target->Position().y} - fork.WorldPosition();
    Hold(fork.WorldPosition(), plant - tipOffset + Vec2{0, 0.3f});
    HoldThingAt(fork, plant - tipOffset + Vec2{0, 0.3f});
    // A little over the two seconds between rakes, so one rake has come down on the withered
    // plant.
    RunFor(2.3f);
    EXPECT_FALSE(hole.hasPlant);
    EXPECT_FALSE(hole.deadPlant->Owner().ActiveSelf());
    Release();
}

TEST_F(GardenToolsTest, ASeedPacketFromASpawnerComesOutFullAgain) {
    Room(R"(
- name: Seed box
  at: [0, -2.5]
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  layer: 8
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false}
  MWCSeedRespawnFixer: {originalNumberOfSeeds: 3}
  children:
  - name: Pool
    children:
    - {name: Packet, use: garden/seed_packet, with: {id: 40}}
)");
    MWESeeds& packet = *Find("Seed box/Pool/Packet").Get<MWESeeds>();
    // Emptied by hand as if used up. As the pool holds only this packet, it is the one the box
    // must hand out.
    packet.numberOfSeeds = 0;
    Core::MWClickSpawner& box = *Find("Seed box").Get<Core::MWClickSpawner>();
    ASSERT_TRUE(box.GenerateNewItem());
    // The refill is looked for a frame after the packet is handed out; the 3 comes from the box's
    // originalNumberOfSeeds, not from what the packet held before.
    Frames(1);
    EXPECT_EQ(packet.numberOfSeeds, 3);
}

} // namespace Mirrowen::Extensions::Testing
