// The lobby's serving: the small table that sets its dishes left and right and hides them under its lid, the big
// lid that covers a dish's place, the place that takes plates only, and the seating of what a place takes.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/hotel/lobby/seating.hpp"
#include "locations/hotel/lobby/serving_lid.hpp"
#include "locations/hotel/lobby/small_table.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The table's top at (0, 0): the lid is 1, the cake 2, the teapot 3, the spoon 7.
constexpr const char* Table = R"(
- name: Table
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWIdentifier: {ID: 74970}
  MWSocket: {socketTag: {name: Hotel\SmallTable}, maxAcceptedItems: 4, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
  MWCHotelSmallTable: {rcapac: 1, rleftSpawn: 2, rrightSpawn: 3}
- {name: Lid, use: toys/draggable, at: [-5, -3.3], with: {id: 74971, picture: "emoji:🔔", tags: [{socketTag: {name: Hotel\SmallTable}}]}, MWEDataHolder: {ints: 1}}
- {name: Cake, use: toys/draggable, at: [-4, -3.3], with: {id: 74972, picture: "emoji:🍰", tags: [{socketTag: {name: Hotel\SmallTable}}]}, MWEDataHolder: {ints: 2}}
- {name: Teapot, use: toys/draggable, at: [-3, -3.3], with: {id: 74973, picture: "emoji:🫖", tags: [{socketTag: {name: Hotel\SmallTable}}]}, MWEDataHolder: {ints: 3}}
- {name: Spoon, use: toys/draggable, at: [-2, -3.3], with: {id: 74974, picture: "emoji:🥄", tags: [{socketTag: {name: Hotel\SmallTable}}]}, MWEDataHolder: {ints: 7}}
)";

class SmallTableTest : public LocationTest {
protected:
    void SetUp() override { Room(Table); }
    MWSocket& Top() { return Component<MWSocket>("Table"); }
    void Put(const char* thing) {
        ASSERT_TRUE(Top().Receive(Thing(thing)));
        Frames(2);
    }
    bool Hidden(const char* thing) {
        return !Thing(thing).Sprites()->Owner().ActiveSelf() && !Thing(thing).Physics()->Simulated();
    }
    float X(const char* thing) { return Thing(thing).GetTransform().LocalPosition().x; }
};

TEST_F(SmallTableTest, DishesGoToTheirSidesAndTheLidHidesThemUntilItIsLifted) {
    Put("Cake");
    Put("Teapot");
    Put("Spoon");
    EXPECT_NEAR(X("Cake"), 0.3f, 1e-4f);
    EXPECT_NEAR(X("Teapot"), -0.3f, 1e-4f);
    const float spoon = X("Spoon");
    Put("Lid");
    EXPECT_NEAR(X("Lid"), 0, 1e-4f);
    for (const char* dish : {"Cake", "Teapot", "Spoon"})
        EXPECT_TRUE(Hidden(dish)) << dish;
    EXPECT_FALSE(Top().Collider()->Enabled());
    EXPECT_EQ(Component<MWCHotelSmallTable>("Table").Lid().Get(), &Thing("Lid"));
    // A dish of no side keeps the place the socket gave it.
    EXPECT_NEAR(X("Spoon"), spoon, 1e-4f);

    Top().Remove(Thing("Lid"));
    Frames(2);
    for (const char* dish : {"Cake", "Teapot", "Spoon"})
        EXPECT_FALSE(Hidden(dish)) << dish;
    EXPECT_TRUE(Top().Collider()->Enabled());
    EXPECT_NEAR(X("Cake"), 0.3f, 1e-4f);
    EXPECT_FALSE(Component<MWCHotelSmallTable>("Table").Lid());
}

// A lid found on the table when the game starts again covers it as one put on: lifting it shows the dishes.
TEST_F(LocationTest, ALidFoundOnTheTableAtTheStartStillCoversIt) {
    LoadRoom(Table);
    MWSocket& top = Component<MWSocket>("Table");
    top.Receive(Thing("Cake"));
    top.Receive(Thing("Lid"));
    RunFor(0.1f);
    EXPECT_FALSE(Thing("Cake").Sprites()->Owner().ActiveSelf());
    EXPECT_FALSE(top.Collider()->Enabled());
    top.Remove(Thing("Lid"));
    Frames(2);
    EXPECT_TRUE(Thing("Cake").Sprites()->Owner().ActiveSelf());
    EXPECT_TRUE(top.Collider()->Enabled());
}

// The dish's place at (0, 0) with a roast in it; two lids of one name.
constexpr const char* Covered = R"(
- name: Place
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWIdentifier: {ID: 74975}
  MWSocket: {socketTag: {name: Hotel\Dish}, maxAcceptedItems: 3, objectsSplits: 3, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
- {name: Roast, use: toys/draggable, at: [-5, -3.3], with: {id: 74976, picture: "emoji:🍗", tags: [{socketTag: {name: Hotel\Dish}}]}}
- {name: Lid, use: toys/draggable, at: [-3, -3.3], with: {id: 74977, picture: "emoji:🔔", tags: [{socketTag: {name: Hotel\Dish}}]}, MWCCapac: {socketTag: {name: Hotel\Dish}}}
- {name: Lid, use: toys/draggable, at: [3, -3.3], with: {id: 74978, picture: "emoji:🔔", tags: [{socketTag: {name: Hotel\Dish}}]}}
)";

TEST_F(LocationTest, TheBigLidCoversWhatLiesInItsPlaceButNotALidOfItsName) {
    Room(Covered);
    MWSocket& place = Component<MWSocket>("Place");
    std::vector<MWDraggableObject*> lids;
    for (Engine::SceneObject* root : world.Scenes().back()->Roots())
        if (root->Name() == "Lid")
            lids.push_back(root->Get<MWDraggableObject>().Get());
    ASSERT_EQ(lids.size(), 2u);
    place.Receive(Thing("Roast"));
    place.Receive(*lids[1]);
    Frames(2);
    // The lid sits over the place's middle when the place takes it.
    place.Receive(*lids[0]);
    Frames(2);
    EXPECT_FALSE(Named("Roast").ActiveSelf());
    EXPECT_TRUE(lids[1]->Owner().ActiveSelf());
    EXPECT_FALSE(place.Collider()->Enabled());
    EXPECT_NEAR(lids[0]->WorldPositionX(), place.WorldPositionX(), 1e-4f);
    place.Remove(*lids[0]);
    Frames(2);
    EXPECT_TRUE(Named("Roast").ActiveSelf());
    EXPECT_TRUE(place.Collider()->Enabled());
    // What lay hidden below the place when the game closed comes back unlisted; lifting the lid shows it too.
    place.Receive(*lids[0]);
    Frames(2);
    place.ForceRemove(Thing("Roast"));
    Named("Roast").GetTransform().SetParent(&place.GetTransform());
    ASSERT_FALSE(Named("Roast").ActiveSelf());
    place.Remove(*lids[0]);
    Frames(2);
    EXPECT_TRUE(Named("Roast").ActiveSelf());
}

TEST_F(LocationTest, ThePlatePlaceTakesPlatesOnly) {
    Room(R"(
- {name: Place, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 74980}, MWSocket: {socketTag: {name: Hotel\Plate}}, MWCPlateSocket: {}}
- {name: Plate, use: food/plate, at: [-4, -3.3], with: {id: 74981}, children: [{name: Sprites, children: [{name: Top, MWIdentifier: {ID: 74982}}]}]}
- {name: Cup, use: toys/draggable, at: [2, -3.3], with: {id: 74983, picture: "emoji:☕", tags: [{socketTag: {name: Hotel\Plate}}]}}
- {name: Fork, use: toys/draggable, at: [4, -3.3], with: {id: 74984, picture: "emoji:🍴", tags: [{socketTag: {name: Hotel\Plate}}]}}
)");
    auto& refuses = Component<MWSocket>("Place").draggableIgnoreInterogations;
    EXPECT_FALSE(refuses.Invoke(Ref<MWDraggableObject>(&Thing("Plate")), {}));
    for (const char* thing : {"Cup", "Fork"})
        EXPECT_TRUE(refuses.Invoke(Ref<MWDraggableObject>(&Thing(thing)), {})) << thing;
}

// A socket that seats by the base, and a box whose support collider's bottom lies 0.5 below its middle and whose
// drag collider reaches 0.8 below it.
TEST_F(LocationTest, APlaceSeatsWhatItTakesByItsBottomAndATurnedThingByItsLowerCollider) {
    Room(R"(
- {name: Bench, at: [0, 1], BoxCollider2D: {size: [3, 1], isTrigger: true}, MWIdentifier: {ID: 74985}, MWSocket: {socketTag: {name: Hotel\Seat}, MoveToAnimation: false, GoToAnchorY: true, CalcFromBase: true}}
- {name: Seating, MWCSetSocketYPositions: {}}
- name: Box
  at: [-4, 0]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 1]}, {size: [1.6, 1.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 74986}
  MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Seat}}]}
)");
    ASSERT_EQ(Component<MWCSetSocketYPositions>("Seating").Count() >= 1, true);
    MWDraggableObject& box = Thing("Box");
    Component<MWSocket>("Bench").Receive(box);
    Frames(2);
    EXPECT_NEAR(box.LocalPositionY(), 0.5f, 1e-3f);
    // Turned, the lower of its two colliders counts where the seating asks for it.
    box.SetLocalRotation(90);
    EXPECT_NEAR(SeatingHeight(box, true), 0.8f, 1e-3f);
    EXPECT_NEAR(SeatingHeight(box, false), 0.5f, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
