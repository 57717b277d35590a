// The yard's tractor under real drags: the plough digs the holes it comes over, the seeder sows its loaded bag into
// dug, empty holes, and the sprayer waters the holes it covers while the tractor is held.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/farm/yard/tractor.hpp"
#include "locations/farm/yard/tractor_seeder.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWESeedBag;
using Extensions::MWESeedHole;

// A tractor at the left with `attachment` on its back, two holes to its right and the other attachments lying by.
std::string Yard(const std::string& attachment) {
    return R"(
- name: Yard
  children:
  - name: Tractor
    use: toys/draggable
    at: [-4.5, -2.9]
    with: {id: 1, picture: "emoji:🚜", size: [1.6, 1.2], tags: [{socketTag: {name: Garden\SeedHole}, onlyDetectHover: true}]}
    MWCFarmHouseTractor: {fillSound: sounds/water_run, plowNozzle: sounds/latch_close, tractorLoop: sounds/truck_drive, soundWhenPlowing: sounds/dig}
    children:
      - name: Hitch
        at: [-1.3, 0]
        layer: 8
        BoxCollider2D: {size: [1, 1], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\Hitch}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
        children:
)" + attachment +
           R"(
  - {name: Near hole, use: garden/seed_hole, at: [0, -3.3], with: {id: 10}}
  - {name: Far hole, use: garden/seed_hole, at: [3, -3.3], with: {id: 11}}
  - {name: Flower basket, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
  - {name: Vegetable basket, use: garden/vegetable_pickings, at: [0, -9], with: {a: 30, b: 31, c: 32, d: 33, e: 34, f: 35}}
  - name: Seed box
    at: [5.5, 1]
    layer: 8
    BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
    children:
      - name: Pool
        children:
          - name: Carrot seeds
            use: garden/vegetable_seed_bag
            with: {id: 40}
            MWDraggableObject: {socketTags: [{socketTag: {name: Farm\Hopper}, onlyDetectHover: true}]}
  - name: Flower seeds
    use: garden/flower_seed_bag
    at: [3.5, 2]
    with: {id: 41}
    MWDraggableObject: {socketTags: [{socketTag: {name: Farm\Hopper}, onlyDetectHover: true}]}
)";
}

std::string Attachment(const std::string& name, bool seeder = false) {
    std::string s = "          - name: " + name + R"(
            use: toys/draggable
            with: {id: 2, picture: "emoji:🔧", size: [1, 1], tags: [{socketTag: {name: Farm\Hitch}}]}
)";
    if (seeder)
        s += R"(            MWCNewSeeder: {}
            children:
              - name: Hopper
                at: [0, 0.3]
                layer: 8
                BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
                MWSocket: {socketTag: {name: Farm\Hopper}, maxAcceptedItems: 1}
)";
    return s;
}

class TractorTest : public PooledLocationTest {
protected:
    void Build(const std::string& attachment) { Room(Yard(attachment)); }
    MWCFarmHouseTractor& Tractor() { return Component<MWCFarmHouseTractor>("Tractor"); }
    MWESeedHole& Hole(const char* name) { return Component<MWESeedHole>(name); }
    // Takes the tractor and drives it so that its foot passes over both holes, leaving it held at the far one.
    void DriveOverTheHoles() {
        Press(Tractor().WorldPosition());
        BringTo(Tractor(), {-2, -2.9f});
        for (float x : {-1.f, 0.f, 0.f, 1.5f, 3.f, 3.f})
            BringTo(Tractor(), {x, -2.9f});
    }
    // The box hands out its bag of carrot seeds.
    void TakeCarrots() {
        Tap({5.5f, 1});
        RunFor(0.5f);
    }
    void LoadBag(const char* bag) {
        Carry(Thing(bag).WorldPosition(), Component<MWSocket>("Hopper").WorldPosition() + Vec2{0, 0.2f});
        RunFor(2);
    }
};

struct PloughCase {
    const char* name;
    bool digs;
};
class PloughTest : public TractorTest, public ::testing::WithParamInterface<PloughCase> {};

TEST_P(PloughTest, OnlyAnAttachmentNamedPlowExactlyDigsTheHolesDrivenOver) {
    Build(Attachment(GetParam().name));
    DriveOverTheHoles();
    EXPECT_TRUE(Tractor().EngineRunning()) << "the engine runs while the tractor is driven";
    EXPECT_EQ(Hole("Near hole").isPlowed, GetParam().digs);
    EXPECT_EQ(Hole("Far hole").isPlowed, GetParam().digs);
    Release();
    EXPECT_FALSE(Tractor().EngineRunning());
}
INSTANTIATE_TEST_SUITE_P(Names, PloughTest,
                         ::testing::Values(PloughCase{"Plow", true}, PloughCase{"plow", false},
                                           PloughCase{"Plow 2", false}));

TEST_F(TractorTest, TheSeederSowsItsLoadedBagIntoDugEmptyHolesOnly) {
    Build(Attachment("Seeder", true));
    MWCNewSeeder& seeder = Component<MWCNewSeeder>("Seeder");
    EXPECT_TRUE(seeder.attached);
    // Without a bag it sows nothing.
    Hole("Near hole").ShowSeedHole();
    DriveOverTheHoles();
    Release();
    EXPECT_FALSE(Hole("Near hole").hasPlant);

    TakeCarrots();
    LoadBag("Carrot seeds");
    ASSERT_EQ(seeder.currentSeedBag.Get(), Thing("Carrot seeds").Get<MWESeedBag>().Get());
    EXPECT_FALSE(seeder.IsLoading());
    DriveOverTheHoles();
    Release();
    EXPECT_TRUE(Hole("Near hole").hasPlant) << "dug and empty: sown";
    EXPECT_FALSE(Hole("Far hole").hasPlant) << "not dug: no seed goes in";
}

TEST_F(TractorTest, PressingTheTractorShowsWhatTheLoadedBagGrowsInEveryDugEmptyHole) {
    Build(Attachment("Seeder", true));
    Hole("Far hole").ShowSeedHole();
    LoadBag("Flower seeds");
    Press(Tractor().WorldPosition());
    RunFor(0.4f);
    EXPECT_TRUE(Hole("Far hole").plantPreview->Owner().ActiveSelf());
    EXPECT_FALSE(Hole("Near hole").plantPreview->Owner().ActiveSelf()) << "not dug";
    Release();
    EXPECT_FALSE(Hole("Far hole").plantPreview->Owner().ActiveSelf());
}

// A bag that has gone into the hopper is back in its box; a child may take it out again and leave it lying. Neither
// a save nor the next bag loaded sends it back from there. A bag caught by a save while it shrinks into the hopper
// goes back to the box at once.
TEST_F(TractorTest, ABagAlreadyInTheHopperIsNotSentBackAgainByTheNextBagOrASave) {
    Build(Attachment("Seeder", true));
    MWCNewSeeder& seeder = Component<MWCNewSeeder>("Seeder");
    TakeCarrots();
    LoadBag("Carrot seeds");
    ASSERT_FALSE(Thing("Carrot seeds").Owner().ActiveInHierarchy()) << "back in its box";
    TakeCarrots();
    Carry(Thing("Carrot seeds").WorldPosition(), {-1, -2.8f});
    RunFor(1);
    const Vec2 lying = Thing("Carrot seeds").WorldPosition();
    ASSERT_NEAR(lying.x, -1, 0.3f);

    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    RunFor(1);
    EXPECT_TRUE(Thing("Carrot seeds").Owner().ActiveInHierarchy()) << "a save leaves the bag where it lies";
    EXPECT_NEAR(Thing("Carrot seeds").WorldPositionX(), lying.x, 0.01f);
    LoadBag("Flower seeds");
    EXPECT_EQ(seeder.currentSeedBag.Get(), Thing("Flower seeds").Get<MWESeedBag>().Get());
    EXPECT_TRUE(Thing("Carrot seeds").Owner().ActiveInHierarchy()) << "so does the next bag";
    EXPECT_NEAR(Thing("Carrot seeds").WorldPositionX(), lying.x, 0.01f);

    Carry(Thing("Carrot seeds").WorldPosition(), Component<MWSocket>("Hopper").WorldPosition() + Vec2{0, 0.2f}, 8);
    ASSERT_TRUE(seeder.IsLoading());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(seeder.IsLoading());
    Frames(2);
    EXPECT_FALSE(Thing("Carrot seeds").Owner().ActiveInHierarchy()) << "a bag half-way in is back in its box";
    EXPECT_EQ(seeder.currentSeedBag.Get(), Thing("Carrot seeds").Get<MWESeedBag>().Get());
}

TEST_F(TractorTest, TheSprayerWatersTheHolesItCoversWhileTheTractorIsHeld) {
    Build(Attachment("water_spray"));
    MWESeedHole& near = Hole("Near hole");
    near.ShowSeedHole();
    ASSERT_TRUE(near.PlantSeed(*Thing("Carrot seeds").Get<MWESeedBag>()));
    Press(Tractor().WorldPosition());
    BringTo(Tractor(), {-3, -2.9f});
    EXPECT_FALSE(Tractor().IsPouring()) << "no hole under the sprayer";
    const int before = near._currentGrowValue;
    // The sprayer rides behind the tractor: over the near hole when the tractor is 1.3 right of it.
    BringTo(Tractor(), {1.3f, -2.9f});
    EXPECT_TRUE(Tractor().IsPouring());
    EXPECT_FALSE(Tractor().WaterRunning()) << "the water runs 0.3 s after the jet";
    RunFor(0.4f);
    EXPECT_TRUE(Tractor().WaterRunning());
    EXPECT_GT(near._currentGrowValue, before + 10) << "a growth step a frame";
    BringTo(Tractor(), {6.5f, -2.9f});
    EXPECT_FALSE(Tractor().IsPouring());
    EXPECT_FALSE(Tractor().WaterRunning());
    BringTo(Tractor(), {1.3f, -2.9f});
    ASSERT_TRUE(Tractor().IsPouring());
    Release();
    EXPECT_FALSE(Tractor().IsPouring()) << "letting go stops the water";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
