// The mall's socket filters and drawing orders: a socket that dolls pass over, a shelf for the things that started on
// it, a seat drawn by the kind of doll in it, a shelf drawn one way empty and another way full, and a cover that goes
// onto what a socket receives, just above its lowest picture.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/shared/drawing_order.hpp"
#include "locations/mall/shared/shelf_filters.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sockets are filled here in two ways: by Carry, where a filter must turn things away as they are
// let go, and by Takes, where only the result of a reception matters.
class ShelvesTest : public LocationTest {
protected:
    // Hands the thing to the socket without a drag and returns the socket's answer. Callers that
    // check an order or a parent afterwards run 0.6 s first.
    bool Takes(const std::string& socket, const std::string& thing) {
        return Component<MWSocket>(socket).Receive(Thing(thing));
    }
    // The named object must have a SortingGroup; the pointer is not checked.
    int Order(const std::string& socket) { return Named(socket).Get<Engine::SortingGroup>()->SortingOrder(); }
};

// The girl and the cat are both characters to look at, but only the girl is ignored: the filter
// goes by the component named in ignoreComponent.
TEST_F(ShelvesTest, ADollPassesOverASocketThatIgnoresCharactersAndAPetGoesIn) {
    Room(R"(
- {name: Basket, use: toys/socket, at: [0, 0], with: {id: 90201, tag: Default\CharSitArea, size: [2.4, 2]}, MWCMallSocketIgnore: {ignoreComponent: [MWECharacterController]}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Cat, use: pets/cat, at: [-4, -3.4], MWIdentifier: {ID: 90202}}
)");
    auto& filter = Component<MWCMallSocketIgnore>("Basket");
    // The room's text names no socket for this filter, so it must have found the one beside it.
    EXPECT_EQ(filter.socket.Get(), &Component<MWSocket>("Basket")) << "its own object's socket";
    EXPECT_TRUE(filter.IgnoreThis(Ref<MWDraggableObject>(&Thing("Girl")), {}));
    EXPECT_FALSE(filter.IgnoreThis(Ref<MWDraggableObject>(&Thing("Cat")), {}));
    Carry({4, -2}, {0, 0.5f});
    RunFor(1);
    // Must hold before the cat is tried, so that the first child found later can only be the cat.
    EXPECT_EQ(Component<MWSocket>("Basket").Count(), 0) << "the girl was not seated";
    Carry({-4, -2.6f}, {0, 0.3f});
    RunFor(1);
    EXPECT_EQ(Component<MWSocket>("Basket").FirstChild().Get(), &Thing("Cat"));
}

// The shelf knows its things by identifier. Duck and look-alike share picture and tag, and differ
// in their numbers, 90212 and 90214.
TEST_F(ShelvesTest, AShelfTakesWhatStartedOnItWhereverItWentAndNoLookAlike) {
    Room(R"(
- {name: Shelf, use: toys/socket, at: [0, 1], with: {id: 90211, tag: Mall\Shelf, size: [2, 1.5]}, MWCMallDraggableFilter: {socket: ., objectsParent: /Shelf things, id: [90215]}}
- name: Shelf things
  children:
    - {name: Duck, use: toys/draggable, at: [-4, -3], with: {id: 90212, picture: "emoji:🦆", tags: [{socketTag: {name: Mall\Shelf}}]}}
    - {name: Hidden duck, active: false, use: toys/draggable, at: [-2, -3], with: {id: 90213, picture: "emoji:🦆", tags: [{socketTag: {name: Mall\Shelf}}]}}
- {name: Look-alike, use: toys/draggable, at: [2, -3], with: {id: 90214, picture: "emoji:🦆", tags: [{socketTag: {name: Mall\Shelf}}]}}
- {name: Listed ball, use: toys/draggable, at: [4, -3], with: {id: 90215, picture: "emoji:⚽", tags: [{socketTag: {name: Mall\Shelf}}]}}
)");
    auto& filter = Component<MWCMallDraggableFilter>("Shelf");
    // The exact list also shows that the inactive duck, 90213, is not taken in although it has the
    // same parent.
    EXPECT_EQ(filter.id, (std::vector<int>{90215, 90212})) << "the listed one, then what started on the shelf";
    // The duck carried to the other side of the room is still the shelf's.
    Carry({-4, -3}, {4.5f, 1});
    RunFor(1);
    // Asked after the duck was moved away: the number noted at the start counts, not where the
    // duck is now.
    EXPECT_FALSE(filter.IgnoreThis(Ref<MWDraggableObject>(&Thing("Duck")), {}));
    EXPECT_TRUE(filter.IgnoreThis(Ref<MWDraggableObject>(&Thing("Look-alike")), {}));
    // Let go at (0, 1), right at the shelf, so that only the filter can keep it off.
    Carry({2, -3}, {0, 1});
    RunFor(1);
    EXPECT_EQ(Component<MWSocket>("Shelf").Count(), 0);
    // Never among the shelf's things, yet accepted, because its number is written in the filter's
    // own list.
    EXPECT_TRUE(Takes("Shelf", "Listed ball"));
}

TEST_F(ShelvesTest, ASeatIsDrawnByTheKindOfDollInItAndByItsDefaultOtherwise) {
    Room(R"(
- name: Pram
  use: toys/socket
  at: [0, 0]
  with: {id: 90221, tag: Default\CharSitArea, size: [2.4, 2], capacity: 1}
  MWCMallSocketOrderByCharacter: {items: [{body: Baby, order: 30}]}
- {name: Baby, use: characters/baby, at: [-4, -3.4]}
- {name: Man, use: characters/man, at: [4, -3.4]}
- {name: Duck, use: toys/draggable, at: [0, -3], with: {id: 90222, picture: "emoji:🦆", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& pram = Component<MWSocket>("Pram");
    // Baby has an entry with order 30. The man is a doll without one and the duck is no doll; both
    // get 11, the default, which the room's text does not mention.
    const std::pair<const char*, int> orders[] = {{"Baby", 30}, {"Man", 11}, {"Duck", 11}};
    for (const auto& [who, order] : orders) {
        // Zero is neither 30 nor 11, so the order read after the reception must have been written
        // by it. Without the reset, the man's 11 could be left over from the baby's removal.
        pram.SetSortingOrder(0);
        ASSERT_TRUE(Takes("Pram", who)) << who;
        RunFor(0.6f);
        EXPECT_EQ(pram.SortingOrder(), order) << who;
        // Reset again for the same reason: after the man or the duck the order is 11 already, and
        // the removal could not be told from nothing happening.
        pram.SetSortingOrder(0);
        // The seat holds one, so each has to leave before the next comes.
        ASSERT_TRUE(pram.Remove(Thing(who)));
        EXPECT_EQ(pram.SortingOrder(), 11) << who << " taken out";
    }
}

TEST_F(ShelvesTest, AShelfIsDrawnAtItsFullOrderWhileItHoldsAThing) {
    Room(R"(
- name: Shelf
  use: toys/socket
  at: [0, 1]
  with: {id: 90231, tag: Mall\Shelf, size: [2, 1.5]}
  SortingGroup: {sortingOrder: 2}
  MWCMallSocketSortOrder: {defaultSortOrder: 2, onReceiveSortOrder: 12}
- {name: Duck, use: toys/draggable, at: [-4, -3], with: {id: 90232, picture: "emoji:🦆", tags: [{socketTag: {name: Mall\Shelf}}]}}
)");
    EXPECT_EQ(Order("Shelf"), 2);
    ASSERT_TRUE(Takes("Shelf", "Duck"));
    RunFor(0.6f);
    EXPECT_EQ(Order("Shelf"), 12);
    ASSERT_TRUE(Component<MWSocket>("Shelf").Remove(Thing("Duck")));
    // Read with no frame in between: the order goes back during Remove itself.
    EXPECT_EQ(Order("Shelf"), 2);
}

// The group is written with order 2 and the test never calls Receive, so the 12 must come from the
// duck that the shelf already holds when the room starts.
TEST_F(ShelvesTest, AShelfThatStartsWithAThingOnItIsDrawnFull) {
    Room(R"(
- name: Shelf
  use: toys/socket
  at: [0, 1]
  with: {id: 90241, tag: Mall\Shelf, size: [2, 1.5]}
  SortingGroup: {sortingOrder: 2}
  MWCMallSocketSortOrder: {defaultSortOrder: 2, onReceiveSortOrder: 12}
  children:
    - {name: Duck, use: toys/draggable, with: {id: 90242, picture: "emoji:🦆", tags: [{socketTag: {name: Mall\Shelf}}]}}
)");
    EXPECT_EQ(Order("Shelf"), 12);
}

TEST_F(ShelvesTest, ACoverGoesOntoWhatTheSocketReceivesJustAboveItsLowestPictureAndBack) {
    // The doll has three shown pictures with orders 7, 5 and 9 and a hidden one with order 1. The
    // ghost has a single picture, which is switched off below.
    Room(R"(
- name: Pram
  use: toys/socket
  at: [0, 0]
  with: {id: 90251, tag: Mall\Shelf, size: [2.4, 2]}
  MWCMallMaskOrder: {socket: ., mask: /Pram/Blanket, maskDefaultParent: /Pram}
  children:
    - {name: Blanket, at: [0, -0.3], SpriteRenderer: {sprite: "emoji:🟦"}}
- name: Doll
  at: [-4, -3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 1]}, {size: [1, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  MWIdentifier: {ID: 90252}
  MWDraggableObject: {socketTags: [{socketTag: {name: Mall\Shelf}}]}
  children:
    - name: Sprites
      MWSprites: {}
      children:
        - {name: Body, SpriteRenderer: {sprite: "emoji:🪆", sortingOrder: 7}}
        - {name: Legs, SpriteRenderer: {sprite: "emoji:🦵", sortingOrder: 5}}
        - {name: Hat, SpriteRenderer: {sprite: "emoji:🎩", sortingOrder: 9}}
        - {name: Hidden, active: false, SpriteRenderer: {sprite: "emoji:🎩", sortingOrder: 1}}
- {name: Ghost, use: toys/draggable, at: [4, -3], with: {id: 90253, picture: "emoji:👻", tags: [{socketTag: {name: Mall\Shelf}}]}}
)");
    // Done before the ghost is received, so that the cover finds no shown picture on it at all.
    Named("Ghost").GetTransform().Find("Sprites/Picture")->Owner().SetActive(false);
    Engine::SceneObject& blanket = Named("Blanket");
    ASSERT_TRUE(Takes("Pram", "Doll"));
    RunFor(0.6f);
    EXPECT_EQ(blanket.GetTransform().Parent(), &Thing("Doll").Sprites()->GetTransform());
    // The lowest shown order is 5, so the cover gets 5 + 1 = 6, above the legs and below the body
    // at 7. Counting the hidden hat would give 1 + 1 = 2.
    EXPECT_EQ(blanket.Get<Engine::SpriteRenderer>()->SortingOrder(), 6);
    // Taken while the blanket is on the doll, to compare with its place once it is a child of the
    // pram again.
    const Vec3 at = blanket.GetTransform().Position();
    ASSERT_TRUE(Component<MWSocket>("Pram").Remove(Thing("Doll")));
    EXPECT_EQ(blanket.GetTransform().Parent(), &Named("Pram").GetTransform());
    EXPECT_EQ(blanket.GetTransform().Position(), at) << "it keeps its place in the world";
    ASSERT_TRUE(Takes("Pram", "Ghost"));
    RunFor(0.6f);
    // With no shown picture to lower it, the search ends at its starting value, Highest, and the
    // cover still goes one above.
    EXPECT_EQ(blanket.Get<Engine::SpriteRenderer>()->SortingOrder(), MWCMallMaskOrder::Highest + 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
