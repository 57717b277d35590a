// The balcony doors slide apart and together at a tap, turning back mid-way, with the balcony open only while they
// are, and stand where their state says a second after a load; the toddler seat senses babies only; the sliding door
// follows the finger between its limits and stops at them.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/apartment/kitchen/toddler_seat.hpp"
#include "locations/apartment/parents_room/balcony_doors.hpp"
#include "locations/apartment/parents_room/sliding_door.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class BalconyDoorsTest : public LocationTest {
protected:
    // The balcony is a separate root object whose collider starts disabled; the doors reach it
    // through a link whose _objectId 9951 must equal the balcony's MWIdentifier. The doors' own
    // collider is shifted by 1 and covers x -1 to 3, so the tap at (1, 0) hits its middle. Left
    // and Right stand at their shut places.
    BalconyDoorsTest() {
        Room(R"(
- {name: Balcony, at: [2, -2], layer: 8, MWIdentifier: {ID: 9951}, BoxCollider2D: {size: [3, 2], isTrigger: true, enabled: false}, MWSocket: {socketTag: {name: Default\CharStandArea}}}
- name: Doors
  layer: 8
  BoxCollider2D: {size: [4, 3], offset: [1, 0], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentBalconyDoors: {socketBoxCollider: {_target: /Balcony, _objectId: 9951, _typeId: "Engine:Mirrowen.Engine.BoxCollider2D"}, leftDoor: ./Left, rightDoor: ./Right, openSound: sounds/door_slide, closeSound: sounds/window_slide}
  children:
    - {name: Left, at: [0.103, -0.42]}
    - {name: Right, at: [2.01, -0.42]}
)");
    }
    MWCApartmentBalconyDoors& Doors() { return Component<MWCApartmentBalconyDoors>("Doors"); }
    Vec3 At(const char* door) { return Named(door).GetTransform().LocalPosition(); }
    bool BalconyOpen() { return Component<Engine::BoxCollider2D>("Balcony").Enabled(); }
};

TEST_F(BalconyDoorsTest, ATapSlidesThemApartOverTwoSecondsAndASecondTapTurnsThemBack) {
    Tap({1, 0});
    EXPECT_TRUE(Doors().isOpen);
    EXPECT_TRUE(BalconyOpen()) << "at once";
    EXPECT_TRUE(Sounding(Doors().openSound));
    RunFor(1);
    // One second is about half of the two-second slide, so the left door must be strictly between
    // shut at 0.103 and open at -1.68. The place is kept to compare with after the second tap.
    const float halfWay = At("Left").x;
    EXPECT_LT(halfWay, 0.103f);
    EXPECT_GT(halfWay, -1.68f);
    Tap({1, 0});
    EXPECT_FALSE(BalconyOpen());
    EXPECT_TRUE(Sounding(Doors().closeSound));
    EXPECT_FALSE(Sounding(Doors().openSound));
    // A short run shows the direction: the door is already to the right of where it was turned
    // round. Had it jumped to its open place first and slid from there, it would still be further
    // left. The two seconds after that bring it all the way back.
    RunFor(0.3f);
    EXPECT_GT(At("Left").x, halfWay) << "back from where they were";
    RunFor(2);
    EXPECT_NEAR(At("Left").x, 0.103f, 1e-3);
    EXPECT_NEAR(At("Right").x, 2.01f, 1e-3);
    Tap({1, 0});
    RunFor(2.1f);
    EXPECT_NEAR(At("Left").x, -1.68f, 1e-3);
    EXPECT_NEAR(At("Right").x, 3.79f, 1e-3);
    EXPECT_NEAR(At("Right").y, -0.42f, 1e-3);
}

TEST_F(BalconyDoorsTest, ASecondAfterALoadTheDoorsStandWhereTheirStateSays) {
    // The flag is set by hand, as a load would leave it, so the doors still stand shut. The checks
    // at 0.9 and 1.1 seconds bracket the one-second delay. By then the doors are exactly at their
    // open places, too soon for a two-second slide: they are set there, not moved.
    Doors().isOpen = true;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(0.9f);
    EXPECT_NEAR(At("Left").x, 0.103f, 1e-3);
    RunFor(0.2f);
    EXPECT_EQ(At("Left"), (Vec3{-1.68f, -0.42f, 0}));
    EXPECT_EQ(At("Right"), (Vec3{3.79f, -0.42f, 0}));
    EXPECT_TRUE(BalconyOpen());
}

class ToddlerSeatTest : public LocationTest {};

TEST_F(ToddlerSeatTest, OnlyABabyIsSensed) {
    Room(R"(
- {name: Seat, at: [0, 0], layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}, MWCApartmentToddlerSittingPosition: {}}
- {name: Baby, use: characters/baby, at: [-5, -3.2]}
- {name: Girl, use: characters/girl, at: [-3, -3.2]}
- {name: Teen, use: characters/teenager, at: [-1, -3.2]}
- {name: Woman, use: characters/woman, at: [1, -3.2]}
- {name: Cat, use: pets/cat, at: [3, -3.2]}
- {name: Ball, use: toys/draggable, at: [5, -3.2], with: {id: 9961, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& seat = Component<MWSocket>("Seat");
    // Asks the seat's filter directly, so nobody has to be dragged. True means ignored, expected
    // for all but the baby. The ball carries the seat's own tag and is still refused, which shows
    // that the filter looks at more than the tag.
    for (const char* who : {"Baby", "Girl", "Teen", "Woman", "Cat", "Ball"})
        EXPECT_EQ(seat.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(who)), Vec2{0, 0}),
                  std::string(who) != "Baby")
            << who;
}

class SlidingDoorTest : public LocationTest {};

TEST_F(SlidingDoorTest, TheDoorFollowsTheFingerAndStopsAtItsLimits) {
    Room(R"(
- {name: Door, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCApartmentHomelessDoor: {minX: 0, maxX: 5}}
)");
    Engine::Transform& door = Named("Door").GetTransform();
    Press({2, 0});
    DragTo({4, 0.5f});
    EXPECT_NEAR(door.Position().x, 4, 0.05f);
    EXPECT_NEAR(door.Position().y, 0, 1e-4) << "sideways only";
    // The finger goes 1.5 past the limit of 5. On the way back to 3 the door must stand at 3
    // again, so it follows where the finger is and not the sum of its moves: 3.5 back from the
    // limit would have left it at 1.5. The far side is checked the same way, with -2 held at 0.
    DragTo({6.5f, 0});
    EXPECT_NEAR(door.Position().x, 5, 1e-4) << "stopped at its limit";
    DragTo({3, 0});
    EXPECT_NEAR(door.Position().x, 3, 0.05f) << "and it comes back";
    DragTo({-2, 0});
    EXPECT_NEAR(door.Position().x, 0, 1e-4);
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
