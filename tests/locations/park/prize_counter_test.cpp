// The prize counter: the park's one ticket balance under its limit, what a ticket worth too much gives back, the
// plain ticket slot, and buying a toy by a tap on its button.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/prize_counter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A counter with a slot that counts tickets one by one, its output slot behind a door, its balance display, and one
// toy of price 2 (so the limit is 2) whose button stands on the right.
constexpr const char* CounterRoom = R"(
- name: Counter
  MWCBrisko1VendingMachine: {ticketInput: "/Input#MWSocket", itemOutput: "/Output#MWSocket", door: "/Door#MWESpriteAnimation", items: ["/Toy#MWCBrisko1VendingMachineItem"]}
- {name: Display, MWCBrisko1VendingMachineTicketCountDisplay: {textComponent: "./Text#WorldText"}, children: [{name: Text, WorldText: {}}]}
- {name: Input, at: [-4, 0], use: toys/socket, with: {id: 64280, tag: Park\Ticket, capacity: 5, places: 5, size: [3, 1]}}
- {name: Output, at: [0, -2], use: toys/socket, with: {id: 64281, tag: Park\Toy}}
- {name: Door, MWESpriteAnimation: {spriteRenderer: "./Picture#SpriteRenderer", sprites: ["emoji:🚪", "emoji:🟫"], frameSpeed: 0.05}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🚪"}}]}
- name: Toy
  MWCBrisko1VendingMachineItem: {spawner: "./Shelf#MWConstantSpawner", buttonClickable: "./Button#MWClickableObject", buttonSpriteRenderer: "./Button/Picture#SpriteRenderer", available: "emoji:🟢", notAvailable: "emoji:⚪", price: 2}
  children:
    - {name: Button, use: toys/tappable, at: [4, -2], with: {picture: "emoji:⚪"}}
    - name: Shelf
      at: [4, 1]
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.5, TimeBetweenSpawnsEnd: 0.5}
      children:
        - {name: Place}
        - name: Pool
          children:
            - {name: Teddy, use: toys/draggable, with: {id: 64282, picture: "emoji:🧸", tags: [{socketTag: {name: Park\Toy}}]}}
            - {name: Teddy 2, use: toys/draggable, with: {id: 64283, picture: "emoji:🧸", tags: [{socketTag: {name: Park\Toy}}]}}
- {name: Ticket 1, at: [-4, 3], use: toys/draggable, with: {id: 64284, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
- {name: Ticket 2, at: [-3, 3], use: toys/draggable, with: {id: 64285, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
- {name: Ticket 3, at: [-2, 3], use: toys/draggable, with: {id: 64286, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
)";

class PrizeCounterTest : public LocationTest {
protected:
    PrizeCounterTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        MWCBrisko1VendingMachine::ticketCount = 0;
        Room(CounterRoom);
        Frames(2);
        RunFor(1);
    }
    ~PrizeCounterTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCBrisko1VendingMachine& Counter() { return Component<MWCBrisko1VendingMachine>("Counter"); }
    std::string Shown() { return Component<Engine::WorldText>("Display/Text").text; }
    bool ButtonLit() {
        return Component<Engine::SpriteRenderer>("Toy/Button/Picture").GetSprite() ==
               Component<MWCBrisko1VendingMachineItem>("Toy").available;
    }
    Core::MWPoolManager* pools = nullptr;
    void PayIn(const char* ticket) {
        Component<MWSocket>("Input").Receive(Thing(ticket));
        RunFor(1);
    }
};

TEST_F(PrizeCounterTest, WhatGoesOverTheLimitComesBackWhole) {
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketLimit, 2) << "the dearest toy's price";
    MWCBrisko1VendingMachine::ticketLimit = 10;
    MWCBrisko1VendingMachine::ticketCount = 8;
    for (auto [value, back] : {std::pair{1, 0}, {2, 0}, {5, 3}, {12, 10}, {15, 13}})
        EXPECT_EQ(Counter().GetReturning(value), back) << value;
    MWCBrisko1VendingMachine::ticketLimit = 0;
    MWCBrisko1VendingMachine::ticketCount = 0;
    EXPECT_EQ(Counter().GetReturning(4), 4) << "a counter with nothing to sell gives everything back";

    MWCBrisko1VendingMachine::ticketLimit = 10;
    MWCBrisko1VendingMachine::ticketCount = 8;
    Counter().Receive({}, 12);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 10);
    EXPECT_EQ(Shown(), "10");
    MWCBrisko1VendingMachine::DecreaseTicketCount(25);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 0);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(PrizeCounterTest, ThePlainSlotCountsOneATicketOnTheDisplayAndDropsWhatIsOverTheLimit) {
    PayIn("Ticket 1");
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 1);
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(ButtonLit());
    PayIn("Ticket 2");
    EXPECT_EQ(Shown(), "2");
    EXPECT_TRUE(ButtonLit());
    PayIn("Ticket 3");
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 2);
    EXPECT_EQ(Component<MWSocket>("Input").Count(), 2) << "the third ticket drops out";
}

TEST_F(PrizeCounterTest, AToyIsBoughtByItsButtonOnlyWhenPaidForAndTheSlotIsFree) {
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 0) << "not paid for";
    MWCBrisko1VendingMachine::ticketCount = 2;
    MWCBrisko1VendingMachine::OnReceiveTicket.Raise(2);
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 1);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(Component<Extensions::MWESpriteAnimation>("Door").IsPlaying());
    EXPECT_FALSE(ButtonLit());

    // With the first toy still in the slot, the next costs nothing and does not come.
    RunFor(1);
    MWCBrisko1VendingMachine::ticketCount = 2;
    MWCBrisko1VendingMachine::OnReceiveTicket.Raise(2);
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 1);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 2);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
