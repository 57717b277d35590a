// The prize counter: the park's one ticket balance under its limit, what a ticket worth too much gives back, the
// plain ticket slot, and buying a toy by a tap on its button.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/prize_counter.hpp"
#include "locations/park/arcade/ticket.hpp"
#include "locations/park/arcade/ticket_slot.hpp"
#include "locations/park/shared/carried_in.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A counter with a slot that counts tickets one by one, its output slot behind a door, its balance display, and one
// toy of price 2 (so the limit is 2) whose button stands on the right.
constexpr const char* CounterRoom = R"(
- name: Counter
  MWIdentifier: {ID: 64288}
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
- name: Value slot
  at: [-4, -2]
  use: toys/socket
  with: {id: 64287, tag: Park\Ticket, size: [1.5, 1]}
  MWCBrisko1ReceiveMove: {moveFrom: [-4, -2, 0], moveTo: [-4, -3, 0], moveDuration: 0.3, moveDelay: 0}
  MWCBrisko1VendingMachineTicketAdapter:
    rVendingMachine: {_target: /Counter, _objectId: 64288, _typeId: "Game:Mirrowen.Locations.MWCBrisko1VendingMachine"}
    rSocket: {_target: /Value slot, _objectId: 64287, _typeId: "Game:Mirrowen.Core.MWSocket"}
    rReceiveMove: {_target: /Value slot, _objectId: 64287, _typeId: "Game:Mirrowen.Locations.MWCBrisko1ReceiveMove"}
- {name: Paper 1, at: [0, 3], use: toys/draggable, with: {id: 64289, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}, MWESpriteManager: {}}
- {name: Paper 2, at: [1, 3], use: toys/draggable, with: {id: 64290, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}, MWESpriteManager: {}}
- {name: Paper 3, at: [2, 3], use: toys/draggable, with: {id: 64291, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}, MWESpriteManager: {}}
- {name: Ticket 1, at: [-4, 3], use: toys/draggable, with: {id: 64284, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
- {name: Ticket 2, at: [-3, 3], use: toys/draggable, with: {id: 64285, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
- {name: Ticket 3, at: [-2, 3], use: toys/draggable, with: {id: 64286, picture: "emoji:🎫", tags: [{socketTag: {name: Park\Ticket}}]}}
)";

// Sets up the counter room for each test. Balance, limit, ticket types and the ticket event are
// static members, so they carry over from one test to the next unless something resets them; tests
// may write them directly, without going through a slot.
class PrizeCounterTest : public LocationTest {
protected:
    PrizeCounterTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        // Cleared before the room loads, so that the display and the button start from an empty
        // balance whatever the last test left.
        MWCBrisko1VendingMachine::ticketCount = 0;
        Room(CounterRoom);
        Frames(2);
        // The shelf's spawner waits 0.5 s between spawns, so one second is enough for a teddy to
        // stand ready for sale.
        RunFor(1);
    }
    ~PrizeCounterTest() override {
        // The manager is destroyed only if that has not happened yet, while the static Instance is
        // cleared in either case.
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCBrisko1VendingMachine& Counter() { return Component<MWCBrisko1VendingMachine>("Counter"); }
    std::string Shown() { return Component<Engine::WorldText>("Display/Text").text; }
    // Lit means that the button shows the very sprite the toy holds as available. Any other
    // picture, or none, counts as unlit.
    bool ButtonLit() {
        return Component<Engine::SpriteRenderer>("Toy/Button/Picture").GetSprite() ==
               Component<MWCBrisko1VendingMachineItem>("Toy").available;
    }
    Core::MWPoolManager* pools = nullptr;
    // Hands the ticket straight to the socket instead of dragging it, then gives the counter a
    // second to take it in.
    void PayIn(const char* ticket) {
        Component<MWSocket>("Input").Receive(Thing(ticket));
        RunFor(1);
    }
};

TEST_F(PrizeCounterTest, WhatGoesOverTheLimitComesBackWhole) {
    // The room's one toy costs 2, and loading the room has already set the limit from it.
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketLimit, 2) << "the dearest toy's price";
    MWCBrisko1VendingMachine::ticketLimit = 10;
    MWCBrisko1VendingMachine::ticketCount = 8;
    // At 8 of 10 there is room for 2, so what comes back is the value less 2 and never below 0: 1
    // and 2 fit whole, 5 gives 3, 12 gives 10 and 15 gives 13.
    for (auto [value, back] : {std::pair{1, 0}, {2, 0}, {5, 3}, {12, 10}, {15, 13}})
        EXPECT_EQ(Counter().GetReturning(value), back) << value;
    MWCBrisko1VendingMachine::ticketLimit = 0;
    MWCBrisko1VendingMachine::ticketCount = 0;
    EXPECT_EQ(Counter().GetReturning(4), 4) << "a counter with nothing to sell gives everything back";

    MWCBrisko1VendingMachine::ticketLimit = 10;
    MWCBrisko1VendingMachine::ticketCount = 8;
    // Called with an empty ticket, as only the value matters here. 8 + 12 would be 20, and the
    // balance stops at the limit of 10.
    Counter().Receive({}, 12);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 10);
    EXPECT_EQ(Shown(), "10");
    // Taking 25 from 10 stops at 0 instead of going negative, and the display follows although the
    // call is static.
    MWCBrisko1VendingMachine::DecreaseTicketCount(25);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 0);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(PrizeCounterTest, ThePlainSlotCountsOneATicketOnTheDisplayAndDropsWhatIsOverTheLimit) {
    PayIn("Ticket 1");
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 1);
    EXPECT_EQ(Shown(), "1");
    // One ticket is paid in and the toy costs 2, so the button must stay unlit. The next ticket
    // makes the balance equal to the price, which is enough.
    EXPECT_FALSE(ButtonLit());
    PayIn("Ticket 2");
    EXPECT_EQ(Shown(), "2");
    EXPECT_TRUE(ButtonLit());
    // The socket has five places, so it is the limit of 2 and not a lack of space that turns the
    // third ticket away.
    PayIn("Ticket 3");
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 2);
    EXPECT_EQ(Component<MWSocket>("Input").Count(), 2) << "the third ticket drops out";
}

TEST_F(PrizeCounterTest, AToyIsBoughtByItsButtonOnlyWhenPaidForAndTheSlotIsFree) {
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 0) << "not paid for";
    MWCBrisko1VendingMachine::ticketCount = 2;
    // Writing the static balance tells nobody, so the event is raised by hand for those who listen
    // to it.
    MWCBrisko1VendingMachine::OnReceiveTicket.Raise(2);
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 1);
    // The price of 2 is taken from the balance of 2 in the same tap that sends the toy to the
    // output slot.
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(Component<Extensions::MWESpriteAnimation>("Door").IsPlaying());
    EXPECT_FALSE(ButtonLit());

    // With the first toy still in the slot, the next costs nothing and does not come.
    RunFor(1);
    // The balance covers the price again, and the second before gave the shelf time to bring its
    // second teddy, so it is the occupied output slot that stops the sale.
    MWCBrisko1VendingMachine::ticketCount = 2;
    MWCBrisko1VendingMachine::OnReceiveTicket.Raise(2);
    Tap({4, -2});
    EXPECT_EQ(Component<MWSocket>("Output").Count(), 1);
    // The price is not taken when the toy cannot come out.
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 2);
}

// Tickets worth 2, 3, 5 and 12, each picture as many tens of pixels high; none is worth 10.
TEST_F(PrizeCounterTest, TheTicketSlotCreditsWhatFitsAndGivesBackTheRest) {
    Ref<Engine::Texture> paper(Engine::Texture::Create(64, 128));
    // The ticket types are static, so the list is emptied before this test fills it and again at
    // its end.
    MWCBrisko1GameTicket::ticketTypes.clear();
    for (int value : {2, 3, 5, 12}) {
        // The sprites differ only in the height of their cut from one texture. The tallest, 12 x
        // 10 = 120, still fits into its 128 pixels; a value of 13 would not.
        Ref<Engine::Sprite> picture(Engine::Sprite::Create(paper, {0, 0, 64, 10.f * value}));
        MWCBrisko1GameTicket::ticketTypes.push_back({picture, picture, value});
    }
    // Hides the fixture's PayIn. Each call first puts the counter back to 8 of 10, so every ticket
    // meets room for exactly 2, whatever the one before it did.
    auto PayIn = [&](const char* ticket, int value) {
        MWCBrisko1VendingMachine::ticketLimit = 10;
        MWCBrisko1VendingMachine::ticketCount = 8;
        EXPECT_TRUE(MWCBrisko1GameTicket::TrySetTicketValue(Thing(ticket), value));
        Component<MWSocket>("Value slot").Receive(Thing(ticket));
        // The slot's move takes 0.3 s without a delay, so 1.5 s leaves time for the move and for
        // the ticket to come back.
        RunFor(1.5f);
    };
    // Of 5, 2 are credited and 3 are left over. A ticket worth 3 exists, so the same paper comes
    // back with that value.
    PayIn("Paper 1", 5);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 10);
    EXPECT_EQ(Shown(), "10");
    EXPECT_EQ(MWCBrisko1GameTicket::GetTicketValue(&Thing("Paper 1")), 3) << "the change comes back";
    EXPECT_EQ(Component<MWSocket>("Value slot").Count(), 0);

    // Worth 12 at 8 of 10, 10 would come back, which no ticket shows: nothing is credited and it comes back whole.
    PayIn("Paper 2", 12);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 8);
    EXPECT_EQ(MWCBrisko1GameTicket::GetTicketValue(&Thing("Paper 2")), 12);
    EXPECT_EQ(Component<MWSocket>("Value slot").Count(), 0);

    // 2 fills the counter exactly, from 8 to 10, with nothing to give back.
    PayIn("Paper 3", 2);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 10);
    EXPECT_TRUE(Component<MWCBrisko1ReceiveMove>("Value slot").destroyItem) << "taken whole";

    // Set by hand, since the lambda would bring the balance back to 8. The limit is still 10 from
    // its last call.
    MWCBrisko1VendingMachine::ticketCount = 10;
    EXPECT_TRUE(MWCBrisko1GameTicket::TrySetTicketValue(Thing("Paper 1"), 3));
    Component<MWSocket>("Value slot").Receive(Thing("Paper 1"));
    RunFor(1.5f);
    EXPECT_EQ(MWCBrisko1VendingMachine::ticketCount, 10);
    EXPECT_EQ(MWCBrisko1GameTicket::GetTicketValue(&Thing("Paper 1")), 3) << "a full counter gives it back unchanged";
    // The checks above are EXPECTs, which do not end the test, so the shared list is emptied even
    // when one of them fails.
    MWCBrisko1GameTicket::ticketTypes.clear();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
