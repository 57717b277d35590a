// The toy train lines up its wagons once, shortly after the start; the dolls' fix gives each hidden rag doll its
// holder's place to go back to and leaves everything shown or hidden as it was; the stove knob turns over and back.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/crafts/sewing_machine.hpp"
#include "locations/hauntedhouse/dolls_room/doll_holders.hpp"
#include "locations/hauntedhouse/kitchen/stove_knob.hpp"
#include "locations/hauntedhouse/train_room/toy_train.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A locomotive and four wagons, all hidden; the train has places for three.
constexpr const char* TrainRoom = R"(
- name: Train
  at: [-4, -2]
  MWCHauntedSetLocomotive: {train: ./Locomotive, wagons: ./Wagons, wagonPos: [1, 2, 3]}
  children:
    - {name: Locomotive, use: toys/draggable, with: {id: 901, picture: "emoji:🚂"}, children: [{name: Sprites, active: false}]}
    - name: Wagons
      children:
        - {name: Wagon 1, use: toys/draggable, at: [5, 0.5], with: {id: 902, picture: "emoji:🚃"}, children: [{name: Sprites, active: false}]}
        - {name: Wagon 2, use: toys/draggable, at: [6, 0.5], with: {id: 903, picture: "emoji:🚃"}, children: [{name: Sprites, active: false}]}
        - {name: Wagon 3, use: toys/draggable, at: [7, 0.5], with: {id: 904, picture: "emoji:🚃"}, children: [{name: Sprites, active: false}]}
        - {name: Wagon 4, use: toys/draggable, at: [8, 0.5], with: {id: 905, picture: "emoji:🚃"}, children: [{name: Sprites, active: false}]}
)";

using TrainTest = LocationTest;

// Reads the own active flag of the object that holds the toy's sprites, not that of the toy
// itself. TrainRoom switches off just the Sprites child, so a toy that counts as hidden here is
// still active and can be looked up and measured.
bool Shown(MWDraggableObject& thing) {
    return thing.Sprites()->Owner().ActiveSelf();
}

TEST_F(TrainTest, AMomentAfterTheStartTheWagonsLineUpAndOnesBeyondThePlacesStayAsTheyAre) {
    Room(TrainRoom);
    // The two runs bracket the moment of the line-up: at 1.3 seconds nothing may have changed yet,
    // and by 1.6 seconds in all it must be done. A change to the delay has to keep it between
    // these two.
    RunFor(1.3f);
    EXPECT_FALSE(Shown(Thing("Locomotive")));
    EXPECT_NEAR(Thing("Wagon 1").LocalPosition().x, 5, 1e-4f);
    RunFor(0.3f);
    EXPECT_TRUE(Shown(Thing("Locomotive")));
    // Wagon i takes entry i - 1 of wagonPos as its local x, so the wagons go from 5, 6 and 7 to 1,
    // 2 and 3. The y of 0.5 comes from the room and must survive the move.
    for (int i = 1; i <= 3; ++i) {
        MWDraggableObject& wagon = Thing("Wagon " + std::to_string(i));
        EXPECT_TRUE(Shown(wagon)) << i;
        EXPECT_NEAR(wagon.LocalPosition().x, static_cast<float>(i), 1e-4f) << i;
        EXPECT_NEAR(wagon.LocalPosition().y, 0.5f, 1e-4f) << "height kept";
    }
    // wagonPos has three entries, so the fourth wagon has none: it is neither shown nor moved from
    // x 8.
    EXPECT_FALSE(Shown(Thing("Wagon 4")));
    EXPECT_NEAR(Thing("Wagon 4").LocalPosition().x, 8, 1e-4f);
}

// Two holders: the first shown with its doll hidden beside it, the second hidden as a whole.
constexpr const char* DollsRoom = R"(
- name: Shelf
  at: [-2, 0]
  MWCHaunteHouseDollsCorrectRespawnPos: {}
  children:
    - name: First
      children:
        - {name: Cut-out 1, MWESewingDoll: {doll: "../Doll 1"}}
        - {name: Doll 1, use: toys/draggable, at: [0.9, 0.2], active: false, with: {id: 911, picture: "emoji:🪆"}}
    - name: Second
      at: [3, 0]
      children:
        - {name: Cut-out 2, active: false, MWESewingDoll: {doll: "../Doll 2"}}
        - {name: Doll 2, use: toys/draggable, at: [0.9, 0.2], active: false, with: {id: 912, picture: "emoji:🪆"}}
)";

using DollsTest = LocationTest;

TEST_F(DollsTest, EachHiddenDollLearnsItsHoldersPlaceAndEverythingIsLeftAsItWas) {
    Room(DollsRoom);
    // By 0.7 seconds the dolls have been dealt with but the component is still on the shelf; after
    // 2.1 more, 2.8 in all, it must have removed itself.
    RunFor(0.7f);
    for (const char* doll : {"Doll 1", "Doll 2"}) {
        SCOPED_TRACE(doll);
        EXPECT_FALSE(Named(doll).ActiveSelf()) << "hidden again";
        EXPECT_NEAR(Thing(doll).LocalPosition().x, 0.9f, 1e-4f) << "where it lay";
    }
    EXPECT_TRUE(Named("Cut-out 1").ActiveSelf());
    EXPECT_FALSE(Named("Cut-out 2").ActiveSelf()) << "a hidden holder stays hidden";
    EXPECT_TRUE(Named("Shelf").Get<MWCHaunteHouseDollsCorrectRespawnPos>()) << "still waiting to go";
    RunFor(2.1f);
    EXPECT_FALSE(Named("Shelf").Get<MWCHaunteHouseDollsCorrectRespawnPos>()) << "its work done, the fix goes";

    // Sewn and played with, a doll put back goes to its holder's place, not to where it lay hidden.
    Named("Doll 2").SetActive(true);
    // Moved well away first, so that the reset has to bring it back. The holder's world x is -2 +
    // 3 + 0 = 1, while the spot where the doll lay hidden would give 1.9.
    Thing("Doll 2").SetWorldPosition({5, -3});
    Thing("Doll 2").ResetToInitialPosition(false);
    EXPECT_NEAR(Thing("Doll 2").WorldPositionX(), 1, 1e-4f);
}

TEST_F(DollsTest, ADollOutBeforeTheFixStaysOutAndKeepsItsOwnPlaceToGoBackTo) {
    Room(DollsRoom);
    // Switched on before any time runs, so the doll is already out when the fix gets to it.
    Named("Doll 1").SetActive(true);
    Thing("Doll 1").SetWorldPosition({4, -3});
    RunFor(0.7f);
    EXPECT_TRUE(Named("Doll 1").ActiveSelf()) << "left out";
    // A second move, away from where the fix found the doll. The reset must give -2 + 0 + 0.9 =
    // -1.1, the place it had on coming out; 4 would mean the place was taken during the fix, and
    // -2 that the holder's place was used.
    Thing("Doll 1").SetWorldPosition({5, -3});
    Thing("Doll 1").ResetToInitialPosition(false);
    EXPECT_NEAR(Thing("Doll 1").WorldPositionX(), -1.1f, 1e-4f) << "where it was when it first came out";
}

using KitchenTest = LocationTest;

TEST_F(KitchenTest, TheStoveKnobTurnsOverAtEachPressAndAKnobWithoutAPictureIsLeftAlone) {
    Room(R"(
- {name: Knob, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCHauntedHouseStoveOn: {}, SpriteRenderer: {sprite: "emoji:🔘"}}
- {name: Bare knob, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCHauntedHouseStoveOn: {}}
)");
    // This one picture is watched throughout, since the bare knob has no SpriteRenderer to ask.
    auto& picture = Component<Engine::SpriteRenderer>("Knob");
    Tap({0, 0});
    EXPECT_TRUE(picture.FlipX());
    Tap({0, 0});
    EXPECT_FALSE(picture.FlipX());
    // The colliders are one unit wide and three apart, so this touch reaches the bare knob alone.
    // It has to pass without a picture to turn, and the first knob must keep the state its second
    // press left.
    Tap({3, 0});
    EXPECT_FALSE(picture.FlipX());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
