// The seed drill takes seed packets only, and sows a plant into each dug bed of its packet's kind that it is carried
// over, until the packet is used up.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/garden/seed_packet.hpp"
#include "extensions/garden/sprout.hpp"
#include "locations/farm/yard/seed_bed.hpp"
#include "locations/farm/yard/seed_drill.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds the text of one bed, indented to fit in the yard's list of children. The number goes into
// the names of both bed and soil to keep them distinct. The socket holds no items (a limit of 0)
// and the drill's tag only detects hovering, so the drill passes over a bed without being placed
// in it.
std::string Bed(int n, float x) {
    return "  - name: Bed " + std::to_string(n) + "\n    at: [" + std::to_string(x) + R"(, -3.2]
    layer: 8
    BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWSocket: {socketTag: {name: Farm\SeedBed}, maxAcceptedItems: 0}
    MWCFarmHouseSeedArea: {clickable: .}
    children: [{name: Soil )" +
           std::to_string(n) + ", SpriteRenderer: {}}]\n";
}

// A box whose packets come out as given, or refilled to `refill` seeds when that is above zero.
std::string Yard(int seeds, int refill = 0) {
    // The spoon has the slot's tag just as the packet does, so the tag alone cannot keep it out of
    // the drill. The fixer's line is inserted before the box's `children` key, where it still
    // belongs to the box, and is left out altogether when `refill` is 0.
    return "- name: Yard\n  children:\n" + Bed(1, 0) + Bed(2, 2.5f) + Bed(3, 5) + R"(
  - name: Drill
    use: toys/draggable
    at: [-4, -2.9]
    with: {id: 1, picture: "emoji:🚜", size: [1.2, 1], tags: [{socketTag: {name: Farm\SeedBed}, onlyDetectHover: true}]}
    MWCSeeder: {container: {socketTag: {name: Farm\SeedBed}}}
    children:
      - name: Slot
        at: [0, 0.6]
        layer: 8
        BoxCollider2D: {size: [1, 0.8], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\DrillSlot}, maxAcceptedItems: 1}
  - name: Box
    at: [-5, 2]
    MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
)" + (refill > 0 ? "    MWCSeedRespawnFixer: {originalNumberOfSeeds: " + std::to_string(refill) + "}\n" : "") +
           R"(    children:
      - name: Pool
        children:
          - name: Packet
            use: garden/seed_packet
            with: {id: 2, tag: Farm\SeedBed}
            MWESeeds: {numberOfSeeds: )" +
           std::to_string(seeds) + R"(}
            MWDraggableObject: {socketTags: [{socketTag: {name: Farm\DrillSlot}}]}
  - {name: Spoon, use: toys/draggable, at: [-2, -3], with: {id: 3, picture: "emoji:🥄", size: [0.6, 0.6], tags: [{socketTag: {name: Farm\DrillSlot}}]}}
)";
}

class SeedDrillTest : public PooledLocationTest {
protected:
    // The packet starts in the box's pool and has to be handed out before it can be carried. A
    // fixer, if there is one, refills it at this point, so Build(0, 3) leaves a packet of three
    // seeds.
    void Build(int seeds, int refill = 0) {
        Room(Yard(seeds, refill));
        Component<Core::MWClickSpawner>("Box").GenerateNewItem();
        Frames(2);
    }
    MWCSeeder& Drill() { return Component<MWCSeeder>("Drill"); }
    // Inactive sprouts are searched as well, and those whose names end in " preview" are passed
    // over, because they merely show what would grow. One real sprout is enough.
    bool Sown(const char* bed) {
        for (const Ref<Extensions::MWESprout>& s : Named(bed).GetAllInChildren<Extensions::MWESprout>(true))
            if (!s->Owner().Name().ends_with(" preview"))
                return true;
        return false;
    }
    // Drags the packet to where the slot is now, since the slot moves with the drill.
    void Load() { Carry(Thing("Packet").WorldPosition(), Named("Slot").GetTransform().Position().XY()); }
    void DriveOverTheBeds() {
        Press(Drill().WorldPosition());
        // The drill stops at each bed's centre (0, 2.5 and 5) and in the gaps between them (1.2
        // and 3.8). Beds are 1.6 wide, so Bed 1 ends at 0.8 and Bed 2 begins at 1.7, which puts
        // 1.2 between the two. The last stop, at 6, is past the edge of Bed 3 at 5.8.
        for (float x : {-2.f, 0.f, 1.2f, 2.5f, 3.8f, 5.f, 6.f})
            BringTo(Drill(), {x, -2.9f});
        Release();
    }
};

// The spoon is tried while the slot is still empty, so a count of 0 means it was refused and not
// that there was no room. The packet then goes in by the same kind of drag, which shows that the
// drag itself reaches the slot.
TEST_F(SeedDrillTest, OnlyASeedPacketGoesIntoTheSlot) {
    Build(2);
    Carry(Thing("Spoon").WorldPosition(), Named("Slot").GetTransform().Position().XY());
    EXPECT_EQ(Component<MWSocket>("Slot").Count(), 0);
    Load();
    EXPECT_EQ(Drill().Packet().Get(), Thing("Packet").Get<Extensions::MWESeeds>().Get());
    EXPECT_FALSE(Named("Packet").ActiveSelf()) << "the packet is in the drill";
    EXPECT_EQ(Drill().numberOfSeeds, 2);
}

// The drill used to stay "planting" after its first bed and sow nothing more.
TEST_F(SeedDrillTest, TheDrillSowsEveryDugBedItComesOverUntilThePacketIsUsedUp) {
    // Two seeds for three dug beds: driving from left to right, the drill spends them on Bed 1 and
    // Bed 2 and reaches Bed 3 with none.
    Build(2);
    Load();
    Component<MWCFarmHouseSeedArea>("Bed 1").Plow();
    Component<MWCFarmHouseSeedArea>("Bed 2").Plow();
    Component<MWCFarmHouseSeedArea>("Bed 3").Plow();
    DriveOverTheBeds();
    EXPECT_TRUE(Sown("Bed 1"));
    EXPECT_TRUE(Sown("Bed 2")) << "a second bed is sown too";
    EXPECT_FALSE(Sown("Bed 3")) << "two seeds, two beds";
    EXPECT_FALSE(Drill().IsPlanting());
    EXPECT_FALSE(Drill().Packet()) << "the used packet goes";
    EXPECT_EQ(Drill().numberOfSeeds, 0);
}

// Three seeds are more than the single dug bed uses, so the drill still has some when it comes
// back and could sow the bed twice. Plowing Bed 1 again before the second pass must not make it
// count as empty.
TEST_F(SeedDrillTest, ABedThatHoldsAPlantIsNotSownAgain) {
    Build(3);
    Load();
    Component<MWCFarmHouseSeedArea>("Bed 1").Plow();
    DriveOverTheBeds();
    const int left = Drill().numberOfSeeds;
    Component<MWCFarmHouseSeedArea>("Bed 1").Plow();
    DriveOverTheBeds();
    EXPECT_EQ(Drill().numberOfSeeds, left) << "every bed holds a plant already";
    // This count, unlike Sown, includes previews, so a preview left behind in the bed would fail
    // it just as a second plant would.
    EXPECT_EQ(Named("Bed 1").GetAllInChildren<Extensions::MWESprout>(true).size(), 1u);
}

// A packet sown empty by hand goes back into the box's pool as it is; the box's fixer fills it again on the way out.
TEST_F(SeedDrillTest, APacketFromABoxWithAFixerComesOutFullAndTheDrillSowsFromIt) {
    // The packet is written with 0 seeds and the box refills to 3, so the seeds found in the
    // packet, and then in the drill, can only have come from the fixer.
    Build(0, 3);
    EXPECT_EQ(Thing("Packet").Get<Extensions::MWESeeds>()->numberOfSeeds, 3);
    Load();
    EXPECT_EQ(Drill().numberOfSeeds, 3);
    Component<MWCFarmHouseSeedArea>("Bed 1").Plow();
    DriveOverTheBeds();
    EXPECT_TRUE(Sown("Bed 1"));
}

// The counterpart of the test above: the same empty packet and the same dug bed, with the fixer
// left out, so the bed must stay bare.
TEST_F(SeedDrillTest, WithoutAFixerAnEmptyPacketSowsNothing) {
    Build(0);
    Load();
    Component<MWCFarmHouseSeedArea>("Bed 1").Plow();
    DriveOverTheBeds();
    EXPECT_FALSE(Sown("Bed 1"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
