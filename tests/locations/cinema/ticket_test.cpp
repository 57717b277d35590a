// The ticket machine's print button: a ticket slides out of the slot out of reach for a second, a ticket left in the
// slot falls out before the next is printed, and a save mid-slide writes the ticket where it is, free to be taken.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/cinema/hall/ticket_machine.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The pool holds two tickets, enough for the test that prints a second one while the first has
// just dropped. The tests read a ticket's state from where it hangs in the hierarchy and from
// whether its collider is on.
class TicketPrinting : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(R"(
- name: Machine
  MWCCinemaTicketMachine: {Videos: [{Name: One}], spawnTicket: "./Print#MWClickableObject", ticketPlace: ./Print/Tickets/Out, spawnPlace: ./Print/Tickets/Out}
  children:
    - name: Print
      at: [2, 0]
      layer: 8
      BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children:
        - name: Tickets
          at: [-2, 0]
          MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Out, generateInPointer: false}
          children:
            - name: Pool
              children:
                - {name: Ticket 1, use: toys/draggable, with: {id: 1, picture: "emoji:🎟️", size: [0.7, 0.5], drop: Paper}}
                - {name: Ticket 2, use: toys/draggable, with: {id: 2, picture: "emoji:🎟️", size: [0.7, 0.5], drop: Paper}}
            - {name: Out}
)");
        Frames(2);
    }
    // The full path is given so that the slot is found under this machine's own print button.
    Engine::Transform& Out() { return Named("Machine/Print/Tickets/Out").GetTransform(); }
    // Takes the slot's first child, so there must be a ticket in it. The tests check the child
    // count or print a ticket before they call this.
    Engine::SceneObject& Printed() { return Out().Child(0)->Owner(); }
    // A sliding ticket has its collider off and so cannot be grabbed; the collider coming back on
    // is what sets it free.
    bool Takeable(Engine::SceneObject& ticket) { return ticket.Get<Engine::BoxCollider2D>()->Enabled(); }
};

TEST_F(TicketPrinting, ATicketSlidesATenthDownOutOfReachAndCanBeTakenOnceItIsOut) {
    Tap({2, 0});
    ASSERT_EQ(Out().ChildCount(), 1);
    RunFor(0.2f);
    Engine::SceneObject& ticket = Printed();
    const float top = ticket.GetTransform().Position().y;
    EXPECT_FALSE(Takeable(ticket)) << "still sliding";
    // With the 0.2 seconds before, 1.3 have passed since the tap, which is beyond the one second
    // the slide takes.
    RunFor(1.1f);
    EXPECT_NEAR(ticket.GetTransform().Position().y, top - 0.1f, 0.02f);
    EXPECT_TRUE(Takeable(ticket));
}

TEST_F(TicketPrinting, ATicketLeftInTheSlotFallsOutBeforeTheNextIsPrinted) {
    Tap({2, 0});
    RunFor(1.3f);
    // The first ticket's address is kept so that the next one can be told from it, as both tickets
    // look the same.
    Engine::SceneObject* first = &Printed();
    Tap({2, 0});
    RunFor(0.2f);
    // One child after two prints means that the first ticket left the slot and the second took its
    // place. Two would mean that they lie on top of each other.
    ASSERT_EQ(Out().ChildCount(), 1);
    EXPECT_NE(&Printed(), first) << "the first ticket dropped out of the slot";
}

TEST_F(TicketPrinting, ASaveMidSlideWritesTheTicketWhereItIsAndFreeToBeTaken) {
    Tap({2, 0});
    RunFor(0.5f);
    Engine::SceneObject& ticket = Printed();
    const float at = ticket.GetTransform().Position().y;
    // Half a second in, the ticket is still on its way and out of reach. The save must free it
    // within the raise, or it would be written with its collider off.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Takeable(ticket));
    // A second more would have finished the slide if it were still running, so an unchanged height
    // shows that it was cancelled and not merely paused for a frame.
    RunFor(1);
    EXPECT_NEAR(ticket.GetTransform().Position().y, at, 1e-4f) << "the slide stopped";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
