// The pet store: the mat a dropped pet sits down on, the signs that take the kind of the pet seated below them, and
// the seats that let in only the kinds of pet they are for.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/pet_store/pet_signs.hpp"
#include "locations/mall/pet_store/sit_down_mat.hpp"
#include "locations/mall/shared/pet_filter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::CharState;
using Extensions::MWEPetController;

// Every test builds its own room with Room first; Pet, Component and Named then look things up by
// the names written in that room's text.
class PetStoreTest : public LocationTest {
protected:
    MWEPetController& Pet(const std::string& name) { return Component<MWEPetController>(name); }
    // Lifts a thing at a point and lets it go at another, still, so that it falls from there.
    void DropAt(Vec2 from, Vec2 to) {
        // The second of running time after the release lets the thing fall and land, so callers
        // can read its state as soon as this returns.
        Carry(from, to);
        RunFor(1);
    }
    // Returns void because gtest's ASSERT macros leave a function with a bare return. A failed one
    // ends only this helper and not the test that called it.
    void DropOnMat(bool sitDown);
};

// The room's text is cut in two around the flag, so both mat tests run in the same room and differ
// in sitDown alone. The mat lies at height -1 and is 8 wide; the drops at (-1, 1) and (2, 2) start
// above it and within that width.
std::string Mat(bool sitDown) {
    return std::string(R"(
- name: Mat
  layer: 9
  at: [0, -1]
  BoxCollider2D: {size: [8, 0.4]}
  MWPlacementCollider: {}
  MWCMallPetCollider: {sitDown: )") +
           (sitDown ? "true" : "false") + R"(}
- {name: Cat, use: pets/cat, at: [-4, -3.4], MWIdentifier: {ID: 90101}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)";
}

void PetStoreTest::DropOnMat(bool sitDown) {
    Room(Mat(sitDown));
    // Checked before the drop, so that a Sitting read afterwards can only have come from it.
    ASSERT_EQ(Pet("Cat").charState(), CharState::Standing);
    DropAt({-4, -2.6f}, {-1, 1});
    // With sitDown false the expected state is the one the cat started in: landing must change
    // nothing.
    EXPECT_EQ(Pet("Cat").charState(), sitDown ? CharState::Sitting : CharState::Standing);
    // The girl comes down at x 2, three units from where the cat was let go. She must not sit for
    // either value of the flag, since the mat concerns pets only.
    DropAt({4, -2}, {2, 2});
    EXPECT_NE(Component<Extensions::MWECharacterController>("Girl").charState(), CharState::Sitting);
}

TEST_F(PetStoreTest, APetDroppedOnTheMatSitsDownAndADollIsLeftStanding) {
    DropOnMat(true);
}

TEST_F(PetStoreTest, OnAMatThatSitsNobodyDownThePetStands) {
    DropOnMat(false);
}

// Dog is listed twice, with orders 3 and 9, so the order shows which entry was used. Bunny is not
// listed, and Other seat belongs to no sign. lastStates has one picture for two signs, which
// leaves the right one without anything to put back.
constexpr const char* Signs = R"(
- name: Signs
  MWCMallPetLogo:
    items:
      - {socket: {_target: "/Left seat#MWSocket"}, logo: /Left sign}
      - {socket: {_target: "/Right seat#MWSocket"}, logo: /Right sign}
    pets:
      - {pet: Dog, newLogo: "emoji:🦴", sortingOrder: 3}
      - {pet: Cat, newLogo: "emoji:🐟", sortingOrder: 4}
      - {pet: Dog, newLogo: "emoji:🐕", sortingOrder: 9}
    lastStates: ["emoji:🏪"]
- {name: Left sign, at: [-3, 3], SpriteRenderer: {sprite: "emoji:🏪"}}
- {name: Right sign, at: [3, 3], SpriteRenderer: {sprite: "emoji:🏬"}}
- {name: Left seat, use: toys/socket, at: [-3, 0], with: {id: 90111, tag: Pets\PetSitArea, size: [2, 2]}}
- {name: Right seat, use: toys/socket, at: [3, 0], with: {id: 90112, tag: Pets\PetSitArea, size: [2, 2]}}
- {name: Other seat, use: toys/socket, at: [0, 2], with: {id: 90113, tag: Pets\PetSitArea, size: [2, 2]}}
- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 90114}}
- {name: Cat, use: pets/cat, at: [5, -3.4], MWIdentifier: {ID: 90115}}
- {name: Bunny, use: pets/bunny, at: [0, -3.4], MWIdentifier: {ID: 90116}}
)";

TEST_F(PetStoreTest, ASignTakesTheFirstLogoOfThePetSeatedBelowItAndKeepsItWhenThePetLeaves) {
    Room(Signs);
    // Joins picture and sorting order in one string, such as "emoji:🦴 3", so that one comparison
    // covers both. The named object must have a SpriteRenderer with a sprite, as both are
    // dereferenced unchecked.
    auto sign = [&](const char* name) {
        const auto& r = *Named(name).Get<Engine::SpriteRenderer>();
        return r.GetSprite()->Name() + " " + std::to_string(r.SortingOrder());
    };
    // Seats the pet through the socket itself, without a drag, and gives it 0.6 s before the sign
    // is read.
    auto seat = [&](const char* socket, const char* pet) {
        ASSERT_TRUE(Component<MWSocket>(socket).Receive(Thing(pet)));
        RunFor(0.6f);
    };
    seat("Left seat", "Dog");
    EXPECT_EQ(sign("Left sign"), "emoji:🦴 3") << "the first entry for dogs, never the later one";
    // Still the picture and order it began with: seating the dog on the left touches only the left
    // sign.
    EXPECT_EQ(sign("Right sign"), "emoji:🏬 0");
    seat("Right seat", "Cat");
    EXPECT_EQ(sign("Right sign"), "emoji:🐟 4");
    ASSERT_TRUE(Component<MWSocket>("Left seat").Remove(Thing("Dog")));
    Frames(2);
    EXPECT_EQ(sign("Left sign"), "emoji:🦴 3") << "a pet leaving changes nothing";
    seat("Other seat", "Bunny");
    EXPECT_EQ(sign("Left sign"), "emoji:🦴 3") << "a seat without a sign";
    // Taken out first, so that the bunny is in one socket at a time. The left seat is free again
    // since the dog left it.
    ASSERT_TRUE(Component<MWSocket>("Other seat").Remove(Thing("Bunny")));
    seat("Left seat", "Bunny");
    EXPECT_EQ(sign("Left sign"), "emoji:🦴 3") << "no logo for bunnies";
    // Put back: only the signs that have a picture to put back, and only once.
    Component<MWCMallPetLogo>("Signs").RestoreStates();
    // Only the picture is put back. The order stays at the 3 that the dog's entry set, not the
    // sign's first 0.
    EXPECT_EQ(sign("Left sign"), "emoji:🏪 3");
    EXPECT_EQ(sign("Right sign"), "emoji:🐟 4");
    // The list is emptied by the call, so a second RestoreStates has no picture to put back.
    EXPECT_TRUE(Component<MWCMallPetLogo>("Signs").lastStates.empty());
}

// The filter is asked directly first, for each kind of thing, and then tried by dragging, which
// shows that the socket heeds its answer.
TEST_F(PetStoreTest, APetSeatTakesOnlyItsKindsAndEverythingElsePassesOverIt) {
    Room(R"(
- {name: Basket, use: toys/socket, at: [0, 0], with: {id: 90121, tag: Default\CharSitArea, size: [2.4, 2]}, MWCMallPetFilter: {socket: ., bodies: [Cat, Bunny]}}
- {name: Cat, use: pets/cat, at: [-5, -3.4], MWIdentifier: {ID: 90122}}
- {name: Bunny, use: pets/bunny, at: [-3, -3.4], MWIdentifier: {ID: 90123}}
- {name: Dog, use: pets/dog, at: [3, -3.4], MWIdentifier: {ID: 90124}}
- {name: Girl, use: characters/girl, at: [5, -3.4]}
- {name: Duck, use: toys/draggable, at: [0, -3], with: {id: 90125, picture: "emoji:🦆", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& filter = Component<MWCMallPetFilter>("Basket");
    // The flag is what IgnoreThis should return: true means the basket is passed over. The duck
    // has the basket's own tag and is no character, so its tag alone must not let it in.
    const std::pair<const char*, bool> kept[] = {
        {"Cat", false}, {"Bunny", false}, {"Dog", true}, {"Girl", true}, {"Duck", true}};
    for (const auto& [name, out] : kept)
        EXPECT_EQ(filter.IgnoreThis(Ref<MWDraggableObject>(&Thing(name)), {}), out) << name;
    // By touch: the dog let go over the basket does not go in; the cat does.
    Carry({3, -2.6f}, {0, 0.3f});
    RunFor(1);
    // Read before the cat is carried over; the basket must be empty here for FirstChild to name
    // the cat below.
    EXPECT_EQ(Component<MWSocket>("Basket").Count(), 0);
    Carry({-5, -2.6f}, {0, 0.3f});
    RunFor(1);
    EXPECT_EQ(Component<MWSocket>("Basket").FirstChild().Get(), &Thing("Cat"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
