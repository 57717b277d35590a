// The shop's shelf and counter: a shelf takes in at start the goods the scene stood on it, and a counter that receives
// a basket lays the basket's goods out into the room, where they fall.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/sockets/socket_slots.hpp"
#include "hall_fixture.hpp"
#include "locations/hospital/hall/shop_shelves.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The goods stand in a row below the shelf, where a socket of its own would not look.
TEST_F(HallTest, AShelfTakesInTheGoodsStoodOnItAsIfPutThere) {
    // Each thing stands for one rule: Soap has a turn of its own besides that of its place,
    // Plaster is the plain case, Stone has no tag for the shelf and Hidden is inactive. They are
    // grandchildren of the shelf, under Row, so taking them in means searching deeper than its
    // direct children.
    Room(R"(
- name: Shelf
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWIdentifier: {ID: 1400}
  MWSocket: {socketTag: {name: Hospital\Shelf}, maxAcceptedItems: -1}
  MWCPutChildInSocket: {}
  children:
    - name: Row
      children:
        - {name: Soap, use: toys/draggable, at: [-1, 0], with: {id: 1401, picture: "emoji:🧼", tags: [{socketTag: {name: Hospital\Shelf}, rotate: 10}]}, MWDraggableObject: {defaultRotation: 5}}
        - {name: Plaster, use: toys/draggable, at: [0, 0], with: {id: 1402, picture: "emoji:🩹", tags: [{socketTag: {name: Hospital\Shelf}}]}}
        - {name: Stone, use: toys/draggable, at: [1, 0], with: {id: 1403, picture: "emoji:🪨"}}
        - {name: Hidden, use: toys/draggable, at: [1.5, 0], active: false, with: {id: 1404, picture: "emoji:🧴", tags: [{socketTag: {name: Hospital\Shelf}}]}}
)");
    RunFor(0.5f);
    auto& shelf = Component<MWSocket>("Shelf");
    // Soap and Plaster only; the shelf's unlimited capacity is not what keeps the other two out.
    EXPECT_EQ(shelf.Count(), 2);
    EXPECT_TRUE(shelf.Contains(Thing("Soap")));
    EXPECT_TRUE(shelf.Contains(Thing("Plaster")));
    EXPECT_EQ(Thing("Soap").CurrentSocketParent().Get(), &shelf);
    // The tag's rotate of 10 and the defaultRotation of 5 add up to 15.
    EXPECT_NEAR(Thing("Soap").LocalRotation(), 15, 0.01f) << "the place's turn and its own";
    EXPECT_FALSE(shelf.Contains(Thing("Stone"))) << "no place for it here";
    EXPECT_FALSE(shelf.Contains(*Named("Hidden").Get<MWDraggableObject>()));
}

// A basket of goods laid in slots; one of them hidden, laid out too when the counter says so.
std::string CounterRoom(bool removeHidden) {
    // The text is cut in two to write the flag into it. The key removeHiden has to be spelled just
    // as it is here. SaveHierarchy names Things, which is where the counter looks for the room's
    // place for loose goods.
    return R"(
- name: Hall
  MWRoom: {RoomTag: {RoomName: Hall}, SaveHierarchy: ./Things}
  children:
    - name: Things
      children:
        - name: Counter
          at: [0, 1]
          layer: 8
          BoxCollider2D: {size: [3, 1], isTrigger: true}
          MWIdentifier: {ID: 1410}
          MWSocket: {socketTag: {name: Hospital\Counter}}
          MWCRemoveShifter: {removeHiden: )" +
           std::string(removeHidden ? "true" : "false") + R"(}
        - name: Basket
          use: toys/draggable
          at: [4, -2.8]
          with: {id: 1411, picture: "emoji:🧺", size: [1.4, 1], tags: [{socketTag: {name: Hospital\Counter}}]}
          children:
            - {name: Apple, use: toys/draggable, at: [-0.3, 0.3], with: {id: 1412, picture: "emoji:🍎", size: [0.5, 0.5]}, MWEDraggableShifter: {}}
            - {name: Pear, use: toys/draggable, at: [0.3, 0.3], with: {id: 1413, picture: "emoji:🍐", size: [0.5, 0.5]}, MWEDraggableShifter: {}}
            - {name: Plum, use: toys/draggable, at: [0, 0.3], active: false, with: {id: 1414, picture: "emoji:🫐", size: [0.5, 0.5]}, MWEDraggableShifter: {}}
)";
}

TEST_F(HallTest, ABasketPutOnTheCounterLaysItsGoodsOutIntoTheRoom) {
    Room(CounterRoom(false));
    RunFor(0.2f);
    ASSERT_TRUE(Component<MWSocket>("Counter").Receive(Thing("Basket")));
    RunFor(0.5f);
    // The counter has found the room's Things by itself; the scene gives it no reference.
    EXPECT_EQ(Component<MWCRemoveShifter>("Counter").saveh.Get(), &Named("Things").GetTransform());
    for (const char* good : {"Apple", "Pear"}) {
        EXPECT_TRUE(Named(good).ActiveSelf()) << good;
        // This asks only that the good has left the basket, whichever parent it has now.
        EXPECT_NE(Thing(good).GetTransform().Parent(), &Thing("Basket").GetTransform()) << good;
    }
    // With the flag false the inactive Plum is passed over and travels on with the basket.
    EXPECT_EQ(Named("Plum").GetTransform().Parent(), &Thing("Basket").GetTransform()) << "hidden, it stays";
    RunFor(1.5f);
    // The goods are let out near the counter, at a height of about 1, so a height below -2 can
    // only be reached by falling.
    EXPECT_LT(Thing("Apple").WorldPositionY(), -2) << "fallen to the floor";
}

TEST_F(HallTest, ACounterThatSaysSoLaysOutTheHiddenGoodsToo) {
    Room(CounterRoom(true));
    RunFor(0.2f);
    ASSERT_TRUE(Component<MWSocket>("Counter").Receive(Thing("Basket")));
    RunFor(0.5f);
    // Plum was inactive in the scene, so the counter has switched it on as well as taken it out.
    EXPECT_TRUE(Named("Plum").ActiveSelf());
    EXPECT_NE(Named("Plum").GetTransform().Parent(), &Thing("Basket").GetTransform());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
