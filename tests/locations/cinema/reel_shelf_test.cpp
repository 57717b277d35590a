// The projector room's reel shelf: a single reel put on it may be piled on, a pile falls off at once, and what is no
// reel stays as it is.
#include <gtest/gtest.h>

#include "extensions/stacking/pile.hpp"
#include "locations/cinema/projector_room/reel_shelf.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Writes the scene text of one reel, and SetUp joins three of these with the shelf and a box into
// a single room. The pieces must keep their indentation, since together they form one list entry,
// and each reel needs an id of its own. The raw strings take the tag's backslash as it is, while
// the plain strings in SetUp have to double it.
std::string Reel(const char* name, float x, int id) {
    return std::string("- name: ") + name + "\n  at: [" + std::to_string(x) + R"(, -3.3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.8, 0.8]}, {size: [0.8, 0.8], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  MWIdentifier: {ID: )" +
           std::to_string(id) + R"(}
  MWDraggableObject: {socketTags: [{socketTag: {name: Cinema\FilmReel}}]}
  MWEStackable: {ID: film reel}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🎞️"}}]}
    - {name: Touch, MWClickableObject: {actAsBackground: false}}
)";
}

class ReelShelf : public LocationTest {
protected:
    void SetUp() override {
        Room("- {name: Shelf, at: [0, -1], use: toys/socket, with: {id: 10, tag: Cinema\\FilmReel, size: [1.2, 1], "
             "capacity: -1}, "
             "MWCCinemaDisableStack: {}}\n" +
             Reel("Reel", -4, 11) + Reel("Pile", 4, 12) + Reel("Top", 6, 13) +
             "- {name: Box, use: toys/draggable, at: [2, -3.3], with: {id: 14, picture: \"emoji:📦\", tags: "
             "[{socketTag: {name: Cinema\\FilmReel}}]}}\n");
        // Gives the reels and the box time to settle before a test hands them to the shelf.
        RunFor(0.6f);
    }
    MWSocket& Shelf() { return Component<MWSocket>("Shelf"); }
    // Despite its name this reaches the stacking part of whichever reel is asked for, the single
    // one included.
    Extensions::MWEStackable& Pile(const char* name) { return Component<Extensions::MWEStackable>(name); }
};

TEST_F(ReelShelf, AReelOnTheShelfMayBePiledOnAndStacksNoMoreOnceTakenOff) {
    // Switched off first, so that the true read further down can only have come from the shelf.
    Pile("Reel").canStack = false;
    ASSERT_TRUE(Shelf().Receive(Thing("Reel"), false, true));
    Frames(2);
    EXPECT_TRUE(Shelf().Contains(Thing("Reel")));
    EXPECT_TRUE(Pile("Reel").canStack);
    Shelf().Remove(Thing("Reel"));
    Frames(1);
    EXPECT_FALSE(Pile("Reel").canStack);
}

TEST_F(ReelShelf, APileFallsOffAtOnceAndWhatIsNoReelStays) {
    ASSERT_TRUE(Pile("Top").AddToStackParent(Ref<Extensions::MWEStackable>(&Pile("Pile")), nullptr));
    RunFor(0.2f);
    // The stack counts the reels on top and not the one beneath, so two reels give 1. It is fatal
    // because without a pile the shelf would merely get a single reel.
    ASSERT_EQ(Pile("Pile").stack.size(), 1u);
    // The answer is left unread here: what matters is that the shelf no longer holds the pile two
    // frames later.
    Shelf().Receive(Thing("Pile"), false, true);
    Frames(2);
    EXPECT_FALSE(Shelf().Contains(Thing("Pile")));
    // The box carries the reel tag, so the socket accepts it, but its entry has no MWEStackable.
    // That is what sets it apart from a reel.
    ASSERT_TRUE(Shelf().Receive(Thing("Box"), false, true));
    Frames(2);
    EXPECT_TRUE(Shelf().Contains(Thing("Box")));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
