// The bedroom's clothes shelf piles alike clothes on the first of their kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/grandparents/bedroom/clothes_shelf.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A shelf across the middle of the view and, on the floor, two jumpers, a pair of socks and a folded blanket that
// already carries a jumper of its own.
constexpr const char* Shelf = R"(
- name: Shelf
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 1], offset: [0, 0.4], isTrigger: true}
  MWSocket: {socketTag: {name: Grandparents\ClothesShelf}, maxAcceptedItems: -1, GoToAnchorY: true, CalcFromBase: true}
  MWCGrandparentsStackInSocket: {}
- {name: Jumper, use: toys/draggable, at: [-5, -2.8], with: {id: 1, picture: "emoji:👕", size: [0.8, 0.7], tags: [{socketTag: {name: Grandparents\ClothesShelf}}]}, MWEStackable: {ID: jumper}}
- {name: Second jumper, use: toys/draggable, at: [-3.5, -2.8], with: {id: 2, picture: "emoji:👕", size: [0.8, 0.7], tags: [{socketTag: {name: Grandparents\ClothesShelf}}]}, MWEStackable: {ID: jumper}}
- {name: Socks, use: toys/draggable, at: [-2, -2.8], with: {id: 3, picture: "emoji:🧦", size: [0.8, 0.7], tags: [{socketTag: {name: Grandparents\ClothesShelf}}]}, MWEStackable: {ID: socks}}
- {name: Third jumper, use: toys/draggable, at: [3, -2.8], with: {id: 4, picture: "emoji:👕", size: [0.8, 0.7], tags: [{socketTag: {name: Grandparents\ClothesShelf}}]}, MWEStackable: {ID: jumper}}
- {name: Fourth jumper, use: toys/draggable, at: [5, -2.8], with: {id: 5, picture: "emoji:👕", size: [0.8, 0.7], tags: [{socketTag: {name: Grandparents\ClothesShelf}}]}, MWEStackable: {ID: jumper}}
)";

class ClothesShelfTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Shelf);
        Frames(2);
    }
    Core::MWSocket& Socket() { return Component<Core::MWSocket>("Shelf"); }
    MWCGrandparentsStackInSocket& Piles() { return Component<MWCGrandparentsStackInSocket>("Shelf"); }
    Extensions::MWEStackable& Item(const char* name) { return Component<Extensions::MWEStackable>(name); }
    // Carries the thing to the shelf at x.
    void PutOnShelf(const char* name, float x) { Carry(Thing(name).WorldPosition(), {x, 0.4f}); }
    // Carries the top of whatever lies at the point to the floor at x.
    void TakeOff(Vec2 from, float x) { Carry(from, {x, -2.8f}); }
    bool OnPileOf(const char* item, const char* bottom) { return Item(item).GetStackParent().Get() == &Item(bottom); }
};

TEST_F(ClothesShelfTest, AlikeClothesPileOnTheFirstOfTheirKindAndOtherKindsStartTheirOwn) {
    PutOnShelf("Jumper", -1);
    ASSERT_TRUE(Socket().Contains(Thing("Jumper")));
    PutOnShelf("Second jumper", -0.9f);
    EXPECT_TRUE(OnPileOf("Second jumper", "Jumper"));
    PutOnShelf("Socks", 1);
    EXPECT_TRUE(Socket().Contains(Thing("Socks")));
    EXPECT_FALSE(Item("Socks").GetStackParent()) << "another kind lies beside";
    EXPECT_EQ(Piles().StackIds(), (std::vector<std::string>{"jumper", "socks"}));
    PutOnShelf("Third jumper", 0.9f);
    EXPECT_TRUE(OnPileOf("Third jumper", "Jumper")) << "dropped beside the socks, it still joins the jumpers";
    ASSERT_EQ(Item("Jumper").stack.size(), 2u);
}

TEST_F(ClothesShelfTest, WhenTheBottomLeavesTheNextOfItsKindStartsANewPile) {
    PutOnShelf("Jumper", -1);
    TakeOff(Thing("Jumper").WorldPosition(), 2);
    EXPECT_FALSE(Socket().Contains(Thing("Jumper")));
    EXPECT_TRUE(Piles().Bases().empty());
    PutOnShelf("Second jumper", 1);
    EXPECT_TRUE(Socket().Contains(Thing("Second jumper")));
    EXPECT_FALSE(Item("Second jumper").GetStackParent());
    PutOnShelf("Jumper", 1.1f);
    EXPECT_TRUE(OnPileOf("Jumper", "Second jumper")) << "the new bottom takes its kind";
}

TEST_F(ClothesShelfTest, AThingCarryingAPileOfItsOwnStaysBeside) {
    PutOnShelf("Jumper", -1);
    // The third and fourth jumpers made into a pile on the floor, then carried to the shelf together.
    ASSERT_TRUE(Item("Fourth jumper").AddToStackParent(Ref<Extensions::MWEStackable>(&Item("Third jumper")), {}));
    Frames(2);
    ASSERT_EQ(Item("Third jumper").stack.size(), 1u);
    Thing("Third jumper").GetTransform().SetPosition({1.2f, 0.4f, 0});
    ASSERT_TRUE(Socket().Receive(Thing("Third jumper")));
    Frames(10);
    EXPECT_FALSE(Item("Third jumper").GetStackParent()) << "a pile is not put on a pile";
    EXPECT_EQ(Item("Jumper").stack.size(), 0u);
}

// A shelf that already holds a jumper when it starts, as after a load, counts it as the bottom of the jumpers' pile.
class ClothesShelfAtStartTest : public ClothesShelfTest {
protected:
    void SetUp() override {
        std::string bare = Shelf;
        bare.erase(bare.find("  MWCGrandparentsStackInSocket: {}\n"),
                   std::string("  MWCGrandparentsStackInSocket: {}\n").size());
        Room(bare);
        Frames(2);
    }
};

TEST_F(ClothesShelfAtStartTest, WhatTheShelfHoldsAtTheStartIsAPileToJoin) {
    PutOnShelf("Jumper", -1);
    ASSERT_TRUE(Socket().Contains(Thing("Jumper")));
    Named("Shelf").Add<MWCGrandparentsStackInSocket>();
    Frames(2);
    PutOnShelf("Second jumper", -0.9f);
    EXPECT_TRUE(OnPileOf("Second jumper", "Jumper"));
    EXPECT_EQ(Piles().Bases().size(), 1u);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
