// The cinema's gift shelf: a gift chosen on the gift screen turns the shelf to its page at once.
#include <gtest/gtest.h>

#include "features/rewards/hidden_gift.hpp"
#include "locations/location_fixture.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Raises a gift's GiftUnlocked event by hand and checks which page the shelf shows and how it is
// set to slide. With two columns and one row to a page, P1 and P2 make page 0, P3 and P4 page 1.
// The unicorn waits inactive in P4, and its socket variable is 3, the zero-based index of P4 in
// sockets, so its page is 3 / 2 = 1.
constexpr const char* Shelf = R"(
- name: Shelf
  MWEScrollableObjectList: {objectsParent: ./Places, colsPerPage: 2, rowsPerPage: 1, slideIn: Vertical, slideOut: Vertical}
  MWCCinemaGiftsManager: {sockets: ["./Places/P1#MWSocket", "./Places/P2#MWSocket", "./Places/P3#MWSocket", "./Places/P4#MWSocket"]}
  children:
    - name: Places
      children:
        - {name: P1, use: toys/socket, with: {id: 1, tag: Cinema\Shelf}}
        - {name: P2, use: toys/socket, with: {id: 2, tag: Cinema\Shelf}}
        - {name: P3, use: toys/socket, with: {id: 3, tag: Cinema\Shelf}}
        - name: P4
          use: toys/socket
          with: {id: 4, tag: Cinema\Shelf}
          children:
            - name: Unicorn
              use: toys/draggable
              active: false
              with: {id: 5, picture: "emoji:🦄", tags: [{socketTag: {name: Cinema\Shelf}}]}
              MWGiftItem: {type: Nothing}
              StateMachine: {machineName: Place, startState: Still, variables: [{name: socket, kind: Integer, integer: 3, set: true}], states: [{name: Still}]}
)";

class GiftShelfTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Shelf);
        RunFor(1.1f); // past the shelf's rest after its first page
    }
    Menus::MWEScrollableObjectList& list() { return Component<Menus::MWEScrollableObjectList>("Shelf"); }
    Features::MWGiftItem& unicorn() { return Component<Features::MWGiftItem>("Unicorn"); }
};

TEST_F(GiftShelfTest, AGiftRevealedWithoutTheChildsChoiceLeavesTheShelfWhereItIs) {
    // The flag is what separates the two tests: with false the shelf must ignore the event, with
    // true it must turn.
    unicorn().GiftUnlocked.Raise(Ref<Features::MWGiftItem>(&unicorn()), false);
    Frames(1);
    EXPECT_EQ(list().currentPage, 0);
    EXPECT_EQ(list().slideIn, Menus::enumSlideType::Vertical) << "nothing changed";
}

TEST_F(GiftShelfTest, AGiftChosenOnTheGiftScreenTurnsTheShelfToItsPageAndLaterTurnsSlideAgain) {
    unicorn().GiftUnlocked.Raise(Ref<Features::MWGiftItem>(&unicorn()), true);
    Frames(1);
    EXPECT_EQ(list().currentPage, 1) << "the fourth place is on the second page";
    // Both slide types are Vertical in the scene, so finding HorizontalLerp shows that handling
    // the gift changed them.
    EXPECT_EQ(list().slideIn, Menus::enumSlideType::HorizontalLerp);
    EXPECT_EQ(list().slideOut, Menus::enumSlideType::HorizontalLerp);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
