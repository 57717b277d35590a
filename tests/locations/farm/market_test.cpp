// The market stall sells what it is given, counts the sales on its board and takes the thing away under its lid;
// the apple crate takes back its oldest apple once a tap has emptied it.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/farm/market/fruit_crate.hpp"
#include "locations/farm/market/market_stall.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string Market() {
    std::string digits;
    for (int d = 0; d < 10; ++d)
        digits += std::string(d ? ", " : "") + "art/farm/market/digit_" + std::to_string(d);
    return R"(
- name: Market
  children:
  - name: Stall
    at: [2, -2]
    MWCFarmHouseMarket: {numbers: [)" +
           digits +
           R"(], boardNumbers: [./Ones, ./Tens, ./Hundreds, ./Thousands], lid: ./Lid, sellSound: sounds/coin_sparkle}
    children:
      - {name: Ones, SpriteRenderer: {}}
      - {name: Tens, SpriteRenderer: {}}
      - {name: Hundreds, SpriteRenderer: {}}
      - {name: Thousands, SpriteRenderer: {}}
      - {name: Lid, at: [0, -0.873]}
      - name: Counter
        layer: 8
        BoxCollider2D: {size: [2, 1.2], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\Sell}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
  - name: Crate
    at: [-3, -2]
    layer: 8
    BoxCollider2D: {size: [1.4, 1], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
    MWCFarmHouseConveyorBeltFixer: {}
    children:
      - name: Pool
        children:
          - {name: Apple 1, use: toys/draggable, with: {id: 71, picture: "emoji:🍎", size: [0.7, 0.7], tags: [{socketTag: {name: Farm\Sell}}]}}
          - {name: Apple 2, use: toys/draggable, with: {id: 72, picture: "emoji:🍎", size: [0.7, 0.7], tags: [{socketTag: {name: Farm\Sell}}]}}
          - {name: Apple 3, use: toys/draggable, with: {id: 73, picture: "emoji:🍎", size: [0.7, 0.7], tags: [{socketTag: {name: Farm\Sell}}]}}
)";
}

class MarketTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Market());
        Frames(2);
    }
    MWCFarmHouseMarket& Stall() { return Component<MWCFarmHouseMarket>("Stall"); }
    std::string Shown(const char* digit) {
        const Ref<Engine::Sprite> s = Named(digit).Get<Engine::SpriteRenderer>()->GetSprite();
        return s ? s->Name() : "";
    }
    bool Counting() { return Named("Counter").Get<Engine::BoxCollider2D>()->Enabled(); }
    // What a tap on the crate does; the apple handed out stays on the crate, where the next tap would take it.
    void SpawnApple() {
        Component<Core::MWClickSpawner>("Crate").GenerateNewItem();
        Frames(2);
    }
};

TEST_F(MarketTest, TheBoardShowsTheDigitsOfTheSalesUpToFour) {
    struct Case {
        int balance;
        const char *ones, *tens, *thousands;
    };
    // Digits above the count keep what they showed; five digits leave the board alone.
    for (const Case c : {Case{7, "digit_7", "", ""}, Case{10, "digit_0", "digit_1", ""},
                         Case{9999, "digit_9", "digit_9", "digit_9"}, Case{10000, "digit_9", "digit_9", "digit_9"}}) {
        SCOPED_TRACE(c.balance);
        Stall().balance = c.balance;
        Stall().UpdateBalance();
        EXPECT_NE(Shown("Ones").find(c.ones), std::string::npos);
        EXPECT_NE(Shown("Tens").find(c.tens), std::string::npos);
        EXPECT_NE(Shown("Thousands").find(c.thousands), std::string::npos);
    }
}

TEST_F(MarketTest, AThingPutOnTheCounterIsSoldAndTheCounterTakesNothingElseUntilTheLidIsDown) {
    SpawnApple();
    Carry(Thing("Apple 1").WorldPosition(), {2, -2});
    EXPECT_EQ(Stall().balance, 1);
    EXPECT_TRUE(Stall().IsSelling());
    EXPECT_FALSE(Counting()) << "a second thing is not sensed during the sale";
    RunFor(2);
    EXPECT_FALSE(Stall().IsSelling());
    EXPECT_TRUE(Counting());
    EXPECT_FALSE(Thing("Apple 1").Owner().ActiveInHierarchy()) << "sold: back in its crate";
}

// A save during a sale used to keep the counter shut and the thing on it for good: the sale is finished first.
TEST_F(MarketTest, ASaveDuringASaleFinishesTheSale) {
    SpawnApple();
    Carry(Thing("Apple 1").WorldPosition(), {2, -2});
    ASSERT_TRUE(Stall().IsSelling());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Stall().IsSelling());
    EXPECT_TRUE(Counting());
    EXPECT_NEAR(Named("Lid").GetTransform().LocalPosition().y, MWCFarmHouseMarket::LidUpY, 1e-4f);
    Frames(2);
    EXPECT_FALSE(Thing("Apple 1").Owner().ActiveInHierarchy());
    EXPECT_EQ(Stall().balance, 1);
}

// The crate's list holds its apples as the spawner counted them at the start; the tap that empties the crate takes
// back the first of them and puts it at the end.
TEST_F(MarketTest, TheTapThatEmptiesTheCrateTakesBackTheFirstAppleOfItsList) {
    const auto& list = Component<MWCFarmHouseConveyorBeltFixer>("Crate").spawnedList;
    ASSERT_EQ(list.size(), 3u);
    const Ref<Engine::SceneObject> first = list[0].Target(), second = list[1].Target();
    SpawnApple();
    SpawnApple();
    EXPECT_TRUE(first->ActiveInHierarchy() && second->ActiveInHierarchy());
    SpawnApple();
    EXPECT_FALSE(first->ActiveInHierarchy()) << "the first is back in the crate at once";
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(list.back().Target(), first);
    SpawnApple();
    EXPECT_TRUE(first->ActiveInHierarchy()) << "handed out again";
    EXPECT_FALSE(second->ActiveInHierarchy()) << "and the next one taken back";
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.back().Target(), second);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
