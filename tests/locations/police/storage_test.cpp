// The office's cabinet, gear case and the front desk's cupboard under real taps: a cabinet door that hides and locks
// its shelf, a case that starts shut and opens on its places, and the cupboard's sounds by the picture its door shows.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/entrance/cupboard.hpp"
#include "locations/police/first_floor/cabinet.hpp"
#include "locations/police/first_floor/gear_case.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Taps are aimed by these numbers. The door's collider is centred at (-3.081, -1.3346), 0.8 wide
// and 1.3 high, so it spans x from -3.481 to -2.681. The shelf sits at (-2.8, -1.55) and shares
// its tag with the doughnut, which starts inside it. The door has two pictures 0.05 s apart, the
// cupboard six at 0.1 s, and the waits in the tests follow from that.
constexpr const char* Furniture = R"(
- name: Cabinet
  at: [-3, -2]
  MWCPoliceCabinet: {openSound: sounds/door_open, closeSound: sounds/door_close}
  children:
    - name: Door
      layer: 8
      BoxCollider2D: {size: [0.8, 1.3], offset: [-0.081, 0.6654], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children:
        - {name: Shut}
        - {name: Open, active: false}
        - name: Shelf
          use: toys/socket
          at: [0.2, 0.45]
          with: {id: 960, tag: Police\Shelf, size: [0.8, 0.6]}
          children:
            - {name: Doughnut, use: toys/draggable, with: {id: 961, picture: "emoji:🍩", size: [0.5, 0.5], tags: [{socketTag: {name: Police\Shelf}}]}}
- name: Case
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.6, 0.7], offset: [0, 0.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPoliceNinjaCase:
    itemSockets: [./Place 1, ./Place 2]
    clickable: .
    isOpen: false
    openSound: sounds/latch_open
    closeSound: sounds/latch_close
    openedSprite: "emoji:📂"
    closedSprite: "emoji:💼"
    mwSprites: ./Sprites
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:💼"}}]}
    - {name: Place 1, use: toys/socket, at: [-0.4, -0.3], with: {id: 962, tag: Police\Gear, size: [0.5, 0.5]}}
    - {name: Place 2, use: toys/socket, at: [0.4, -0.3], with: {id: 963, tag: Police\Gear, size: [0.5, 0.5]}}
- name: Cupboard
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./F0, ./F1, ./F2, ./F3, ./F4, ./F5], frameSpeed: 0.1}
  MWCPoliceCupBoardSounds: {openSound: sounds/creak, closeSound: sounds/door_close}
  children: [{name: F0}, {name: F1, active: false}, {name: F2, active: false}, {name: F3, active: false}, {name: F4, active: false}, {name: F5, active: false}]
)";

class StorageTest : public LocationTest {
protected:
    StorageTest() { Room(Furniture); }
    // How many times a controller below the object has started the clip.
    int Starts(const char* object, const char* clip) {
        // A controller adds at most one however often it has played, since only its present PlayID
        // is compared. Part of a clip's name is enough to match, and the source and clip are
        // checked before the name is read.
        int starts = 0;
        for (const Ref<MWAudioController>& c : Named(object).GetAllInChildren<MWAudioController>(true))
            if (c->Source() && c->Source()->Clip() && c->Source()->Clip()->Name().find(clip) != std::string::npos &&
                c->PlayID() != MWAudioController::NoPlayID)
                ++starts;
        return starts;
    }
    // Looks at the picture object's own flag, so a thing under a hidden parent can still count as
    // shown.
    bool Shows(const char* thing) { return Thing(thing).Sprites()->Owner().ActiveSelf(); }
    bool Touchable(const char* thing) { return Named(thing).Get<Engine::BoxCollider2D>()->Enabled(); }
};

TEST_F(StorageTest, ACabinetDoorShowsItsShelfWhenOpenAndHidesAndLocksItWhenShut) {
    // Inside the door's collider but up and to the left of the shelf's centre, so that the tap is
    // meant for the door and not for the doughnut.
    Tap({-3.35f, -0.9f});
    RunFor(0.3f);
    // Index 1 is the Open picture. The test stops here if the door has not turned, as the checks
    // below would then say nothing about the shelf.
    ASSERT_EQ(Component<Extensions::MWEClickObjectAnimation>("Door").index, 1);
    EXPECT_TRUE(Named("Shelf").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Shows("Doughnut"));
    EXPECT_TRUE(Touchable("Doughnut"));
    EXPECT_EQ(Named("Door").Get<Engine::BoxCollider2D>()->Offset(), MWCPoliceCabinet::OpenTapArea);
    // At x -3.5 this point lies just outside the collider the room starts with, whose left edge is
    // -3.481. The door can be shut from here only because opening it moved the tap area.
    Tap({-3.5f, -1.2f});
    RunFor(0.3f);
    ASSERT_EQ(Component<Extensions::MWEClickObjectAnimation>("Door").index, 0);
    EXPECT_FALSE(Named("Shelf").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Shows("Doughnut"));
    EXPECT_FALSE(Touchable("Doughnut"));
    EXPECT_EQ(Named("Door").Get<Engine::BoxCollider2D>()->Offset(), MWCPoliceCabinet::ShutTapArea);
}

TEST_F(StorageTest, ACaseThatStartsShutParksItsPlacesAndOpensThemWhereTheyWere) {
    MWCPoliceNinjaCase& gear = Component<MWCPoliceNinjaCase>("Case");
    EXPECT_TRUE(gear.closeAudioController && gear.closeAudioController->PlayID() != MWAudioController::NoPlayID)
        << "the case shuts with its sound at the start";
    // One remembered position for each place; opening relies on these, since parking overwrites
    // where the places stood.
    ASSERT_EQ(gear.itemSocketPositions.size(), 2u);
    // A position in the world, not relative to the case at (3, 0): a parked place is far above the
    // view as well as inactive.
    EXPECT_EQ(Named("Place 1").GetTransform().Position(), (Vec3{0, 20, 0}));
    EXPECT_FALSE(Named("Place 1").ActiveSelf());
    Tap({3, 0.3f});
    EXPECT_TRUE(gear.isOpen);
    EXPECT_TRUE(Named("Place 1").ActiveSelf());
    // The second place is checked because its x of 0.4 differs from the first one's -0.4, so a
    // mix-up of the remembered positions would show.
    EXPECT_EQ(Named("Place 2").GetTransform().LocalPosition(), (Vec3{0.4f, -0.3f, 0}));
    EXPECT_NE(gear.openAudioController->PlayID(), MWAudioController::NoPlayID);
    EXPECT_EQ(Find("Case/Sprites/Picture").Get<Engine::SpriteRenderer>()->GetSprite(), gear.openedSprite);
}

// The door has answered the tap before the cupboard hears it, and still shows the picture it showed before.
TEST_F(StorageTest, TheCupboardCreaksFromItsFirstPictureAndKnocksFromItsLastOnly) {
    Tap({0, 2});
    EXPECT_EQ(Starts("Cupboard", "creak"), 1);
    // Between two and three steps of 0.1 s, so neither F0 nor F5 is showing at the next tap.
    RunFor(0.25f);
    Tap({0, 2}); // a picture in the middle shows: no sound, and the door goes on
    // Longer than the five steps, 0.5 s in all, from F0 to F5. Had the second tap turned the door
    // back, F5 would not be active below.
    RunFor(1);
    EXPECT_EQ(Starts("Cupboard", "door_close"), 0);
    ASSERT_TRUE(Named("F5").ActiveSelf());
    Tap({0, 2});
    EXPECT_EQ(Starts("Cupboard", "door_close"), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
