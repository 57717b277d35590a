// The cake store: the counter's next cake a while after one is taken, a cake whose slices are not all home put
// aside, the send button's trip to the party table (finished by a save), the toppers' stand and the balloons.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "locations/pooled_location_fixture.hpp"
#include "locations/weddinghall/cake_store/cake_counter.hpp"
#include "locations/weddinghall/cake_store/cake_lift.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Store = R"(
- name: Counter
  at: [-4, 0]
  MWIdentifier: {ID: 80980}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: "/Counter plate#Transform", itemsLeft: 2, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCWeddingSpawnFullCake: {waitTime: 1}
  MWCCakeSpawnNext: {}
  children:
    - name: Pool
      children:
        - {name: Cake 1, use: weddinghall/wedding_cake, with: {id: 80981, pile: 80982, slice1: 80983, slice2: 80984, slice3: 80985, slice4: 80986, slice5: 80987}}
        - {name: Cake 2, use: weddinghall/wedding_cake, with: {id: 80991, pile: 80992, slice1: 80993, slice2: 80994, slice3: 80995, slice4: 80996, slice5: 80997}}
- {name: Counter plate, use: toys/socket, at: [-4, 0], with: {id: 80998, tag: Weddinghall\Cake, size: [2.4, 1.4]}}
- {name: Party table, use: toys/socket, at: [4, 0], with: {id: 80999, tag: Weddinghall\Cake, size: [2.4, 1.4]}}
- name: Send
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWeddingCakeTransport: {partySocket: {_target: /Party table}, storeSocket: "/Counter plate#MWSocket", slideLimit: -1}
)";

class WeddingCakes : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Store);
        RunFor(0.2f);
        counter = &Component<MWCWeddingSpawnFullCake>("Counter");
        plate = &Component<MWSocket>("Counter plate");
    }
    void PressSend() {
        Component<MWClickableObject>("Send").SimulatePointerDown({0, 0});
        Frames(1);
    }
    MWCWeddingSpawnFullCake* counter = nullptr;
    MWSocket* plate = nullptr;
};

TEST_F(WeddingCakes, TheCounterOffersACakeAndTheNextAWhileAfterItIsTaken) {
    ASSERT_EQ(plate->Count(), 1);
    const Ref<MWDraggableObject> first = plate->FirstChild();
    EXPECT_EQ(first->Owner().Name(), "Cake 1");
    EXPECT_TRUE(Find("Counter plate/Cake 1/Sprites/Plate").ActiveSelf());
    EXPECT_EQ(Find("Counter plate/Cake 1/Anchor/Slices").Get<Core::MWClickSpawner>()->itemsLeft, 5);
    plate->Discard(*first);
    RunFor(0.8f);
    EXPECT_EQ(plate->Count(), 0);
    RunFor(0.4f);
    ASSERT_EQ(plate->Count(), 1);
    EXPECT_EQ(plate->FirstChild()->Owner().Name(), "Cake 2");
}

// A cake whose pile is short of a slice (one still lies about) is put aside, hidden, and another tried; a load
// gives it back to the counter's pile once its slices are all home.
TEST_F(WeddingCakes, ACakeShortOfASliceIsPutAsideUntilALoadFindsItWhole) {
    auto& cake = Thing("Cake 1");
    auto& slices = *Find("Counter plate/Cake 1/Anchor/Slices").Get<Core::MWClickSpawner>();
    Engine::Transform& slice = Find("Counter plate/Cake 1/Anchor/Slices/Pool/Cake slice 1").GetTransform();
    slice.SetParent(nullptr, true); // a slice away from its pile, not in play
    counter->SetSlicesBack(slices);
    EXPECT_FALSE(cake.Owner().ActiveSelf());
    ASSERT_EQ(counter->missingSlice.size(), 1u);
    EXPECT_EQ(plate->Count(), 0);
    RunFor(3.2f);
    ASSERT_EQ(plate->Count(), 1);
    EXPECT_EQ(plate->FirstChild()->Owner().Name(), "Cake 2");
    slice.SetParent(slices.poolTransform.Get(), true);
    counter->DoAfterLoad();
    Frames(2);
    EXPECT_TRUE(counter->missingSlice.empty());
    EXPECT_EQ(cake.GetTransform().Parent(), &Named("Counter/Pool").GetTransform());
}

TEST_F(WeddingCakes, TheSendButtonDeliversTheCakeAndASaveLetsItArriveAtOnce) {
    const Ref<MWDraggableObject> cake = plate->FirstChild();
    ASSERT_TRUE(cake);
    PressSend();
    auto& send = Component<MWCWeddingCakeTransport>("Send");
    EXPECT_TRUE(send.Sending());
    EXPECT_FALSE(cake->Physics()->DraggableCollider()->Enabled()); // out of reach on its way
    RunFor(0.2f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(send.Sending());
    EXPECT_TRUE(Component<MWSocket>("Party table").Contains(*cake));
    EXPECT_TRUE(cake->Physics()->DraggableCollider()->Enabled());
    EXPECT_NEAR(Find("Counter plate").GetTransform().LocalPosition().x, -4, 1e-4f);
    EXPECT_TRUE(Find("Send").Get<Engine::BoxCollider2D>()->Enabled());
    // The next cake sent takes the place of the first, which goes back to the counter's pile.
    RunFor(1.2f);
    ASSERT_EQ(plate->Count(), 1);
    PressSend();
    RunFor(0.7f);
    EXPECT_EQ(Component<MWSocket>("Party table").FirstChild()->Owner().Name(), "Cake 2");
    EXPECT_EQ(cake->GetTransform().Parent(), &Named("Counter/Pool").GetTransform());
}

constexpr const char* Toppers = R"(
- name: Topper stand
  use: toys/socket
  with: {id: 80503, tag: Weddinghall\Topper, size: [2.0, 1.0], capacity: 2, places: 2}
  MWCWeddingSocketReceiveNameRotate: {accepts: [topper]}
- {name: Groom topper, use: toys/draggable, at: [-3, -2], with: {id: 80504, picture: "emoji:🤵", size: [0.8, 0.8], tags: [{socketTag: {name: Weddinghall\Topper}}]}}
- {name: Bride topper, use: toys/draggable, at: [3, -2], with: {id: 80505, picture: "emoji:👰", size: [0.8, 0.8], tags: [{socketTag: {name: Weddinghall\Topper}}]}}
)";

class ToppersStand : public PooledLocationTest {};

// The topper put right of the stand's middle turns to face the other: mirrored left to right, never upside down.
TEST_F(ToppersStand, TheTopperOnTheRightOfTheStandTurnsToFaceTheOther) {
    Room(Toppers);
    Frames(2);
    MWSocket& stand = Component<MWSocket>("Topper stand");
    ASSERT_TRUE(stand.Receive(Thing("Groom topper")));
    ASSERT_TRUE(stand.Receive(Thing("Bride topper")));
    Frames(30);
    for (const char* name : {"Groom topper", "Bride topper"}) {
        MWDraggableObject& topper = Thing(name);
        const bool right = topper.WorldPositionX() > stand.WorldPositionX();
        EXPECT_FLOAT_EQ(topper.GetTransform().LocalScale().x, right ? -1 : 1) << name;
        EXPECT_FLOAT_EQ(topper.GetTransform().LocalScale().y, 1) << name << " stands upright";
    }
}

TEST(WeddingToppers, TheStandTakesOnlyNamesWithItsWords) {
    MWCWeddingSocketReceiveNameRotate stand;
    stand.accepts = {"topper", "Cake"};
    EXPECT_FALSE(stand.Checker("BRIDE TOPPER"));
    EXPECT_FALSE(stand.Checker("WEDDING CAKE 2"));
    EXPECT_TRUE(stand.Checker("ROBOT"));
    stand.accepts.clear();
    EXPECT_TRUE(stand.Checker("BRIDE TOPPER"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
