// The beach store's and the island bar's props under real taps and drags: the ceiling fan, the freezer that shows
// its shelves while open, the store door that shuts when the camera comes in, the trash can's lid, the radio and the
// torch.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/beach/beach_fixture.hpp"
#include "locations/beach/island_bar/radio.hpp"
#include "locations/beach/island_bar/torch.hpp"
#include "locations/beach/store/ceiling_fan.hpp"
#include "locations/beach/store/freezer.hpp"
#include "locations/beach/store/store_door.hpp"
#include "locations/beach/store/trash_can.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;
using Extensions::MWEObjectAnimation;

// Each test builds a small scene from text, taps, drags or moves the camera, lets a chosen time
// pass and then reads the components' state, the active or enabled pictures and the clips still
// playing. The clips belong to the fixture, so a test can hand one to a component in the callback
// of RoomThen and later ask Playing about the very same reference. The freezer and the store door
// are checked by their pictures alone and load with Room. Most waits lie just before or just after
// a delay of the prop, so changing a frameSpeed or a delay means working the waits out again.
class StoreAndBarTest : public BeachTest {
protected:
    // One clip for each kind of event, so that a count from Playing tells which event made the
    // sound.
    Ref<Engine::AudioClip> click = Clip("click"), whirr = Clip("whirr"), open = Clip("open"), shut = Clip("shut"),
                           tune = Clip("tune"), lit = Clip("lit"), out = Clip("out");

    // Needs the can to exist already, which is why both lid tests call it inside the callback of
    // RoomThen and not before loading.
    void SoundTheLid() {
        auto& can = Component<MWCBeachTrashCanWithLid>("Can");
        can.openSound = open;
        can.closeSound = shut;
    }
};

TEST_F(StoreAndBarTest, TheFanTurnsWithItsSoundsAndStopsOnItsFirstFrame) {
    RoomThen(R"(
- name: Fan
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.05, loop: true, circularPlay: true}
  MWCBeachFan: {}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
)",
             [&] {
                 auto& fan = Component<MWCBeachFan>("Fan");
                 fan.turnOnOffSound = click;
                 fan.spinningSound = whirr;
             });
    auto& fan = Component<MWCBeachFan>("Fan");
    Tap({0, 0});
    // A little over two frame steps of 0.05 s, so the blades have moved off their first picture
    // while both sounds are checked.
    RunFor(0.12f);
    EXPECT_TRUE(fan.Turning());
    EXPECT_EQ(Playing(whirr), 1);
    EXPECT_EQ(Playing(click), 1) << "the switch clicks on";
    // This has to outlast the first click: if that one were still counted after the next tap, the
    // count of 1 for switching off would be 2.
    RunFor(1.2f);
    Tap({0, 0});
    EXPECT_FALSE(fan.Turning());
    EXPECT_EQ(Playing(whirr), 0);
    EXPECT_EQ(Playing(click), 1) << "and off";
    // The index and the pictures are checked separately, because resetting the number alone would
    // leave B or C showing on a fan that stands still.
    EXPECT_EQ(Component<MWEObjectAnimation>("Fan").index, 0);
    EXPECT_TRUE(Named("Fan/A").ActiveSelf());
    EXPECT_FALSE(Named("Fan/B").ActiveSelf() || Named("Fan/C").ActiveSelf());
}

// A freezer door of three frames; its shelves are bound by identifier, the second only after a frame.
constexpr const char* FreezerRoom = R"(
- name: Freezer
  MWCBeachStoreFreezerShelves:
    rAnim: {_target: ./Door, _objectId: 901, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}
    shelves: [{_target: ./Top shelf, _objectId: 902}, {_target: ./Bottom shelf, _objectId: 903}]
  children:
    - name: Door
      layer: 8
      MWIdentifier: {ID: 901}
      BoxCollider2D: {size: [2, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
    - {name: Top shelf, active: false, MWIdentifier: {ID: 902}}
    - {name: Bottom shelf, active: false, MWIdentifier: {ID: 903}}
)";

TEST_F(StoreAndBarTest, TheFreezerShowsItsShelvesOnceOpenAndHidesThemOnceShut) {
    Room(FreezerRoom);
    RunFor(0.1f);
    // The door and both shelves are bound by the identifiers 901 to 903. The test stops here if
    // that binding has not happened, since the taps below would then prove nothing about the
    // shelves.
    ASSERT_TRUE(Component<MWCBeachStoreFreezerShelves>("Freezer").Ready());
    Tap({0, 0});
    // Three pictures at 0.05 s each cannot have played through in a single frame, so shelves seen
    // here would have been switched on by the press and not by the open door.
    Frames(1);
    EXPECT_FALSE(Named("Top shelf").ActiveSelf()) << "not before the door has swung open";
    // Twice the 0.15 s that three pictures of 0.05 s take, so the door has reached its last
    // picture. The same wait serves for the way back.
    RunFor(0.3f);
    EXPECT_TRUE(Named("Top shelf").ActiveSelf());
    EXPECT_TRUE(Named("Bottom shelf").ActiveSelf());
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Named("Top shelf").ActiveSelf());
    EXPECT_FALSE(Named("Bottom shelf").ActiveSelf());
}

TEST_F(StoreAndBarTest, TheStoreDoorShutsWhenTheCameraComesIntoTheStore) {
    Room(R"(
- name: Door
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  MWCAutoCloseDoor: {}
  children: [{name: Shut}, {name: Open, active: false}]
)");
    auto& door = Component<MWEClickObjectAnimation>("Door");
    Frames(1);
    // A tap toggles this door, so a component that merely triggered the same toggle on entry would
    // open a shut door. That case comes first, while the door has not been touched.
    EnterRoom("BeachStore");
    RunFor(0.3f);
    EXPECT_EQ(door.index, 0) << "a shut door is left shut";
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    Tap({0, 0});
    RunFor(0.3f);
    ASSERT_TRUE(Named("Open").ActiveSelf());
    // Besides showing that another room leaves the door alone, this takes the camera out of the
    // store, so that the next EnterRoom is an arrival again.
    EnterRoom("Beach");
    RunFor(0.3f);
    EXPECT_TRUE(Named("Open").ActiveSelf()) << "only the store shuts it";
    EnterRoom("BeachStore");
    RunFor(0.3f);
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_FALSE(Named("Open").ActiveSelf());
}

// A trash can whose opening takes bottles, a lid above it, and a bottle on the left.
constexpr const char* TrashRoom = R"(
- name: Can
  at: [2, -2]
  MWCBeachTrashCanWithLid: {socket: "./Opening#MWSocket", clickable: "./Lid#MWClickableObject", closedState: "./Lid/Shut#SpriteRenderer", opennedState: "./Lid/Open#SpriteRenderer"}
  children:
    - {name: Opening, use: toys/socket, with: {id: 910, tag: Trash, size: [2, 1.5]}}
    - name: Lid
      at: [0, 1.5]
      layer: 8
      BoxCollider2D: {size: [2, 0.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children:
        - {name: Shut, SpriteRenderer: {sprite: "emoji:⬛"}}
        - {name: Open, SpriteRenderer: {sprite: "emoji:⬜", enabled: false}}
- {name: Bottle, use: toys/draggable, at: [-3, -2], with: {id: 911, picture: "emoji:🍾", tags: [{socketTag: {name: Trash}}]}}
)";

TEST_F(StoreAndBarTest, TheLidOpensForABottleCarriedOverAndShutsHalfASecondAfter) {
    RoomThen(TrashRoom, [&] { SoundTheLid(); });
    auto& can = Component<MWCBeachTrashCanWithLid>("Can");
    Press({-3, -2});
    RunFor(0.3f);
    // The bottle is still held here: the lid has to open for a thing carried over the can, before
    // anything is let go.
    DragTo({2, -2});
    EXPECT_TRUE(can.isOpen);
    // Open and Shut are two renderers on children that both stay active, so the lid changes by
    // enabling one and disabling the other. Checking both catches a lid that shows two pictures or
    // none.
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Can/Lid/Open").Enabled());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Can/Lid/Shut").Enabled());
    EXPECT_EQ(Playing(open), 1);
    DragTo({-3, -2});
    // The two waits close in on the half second: 0.4 s is short of it, and 0.4 + 0.2 = 0.6 s is
    // past it.
    RunFor(0.4f);
    EXPECT_TRUE(can.isOpen) << "it waits half a second";
    RunFor(0.2f);
    EXPECT_FALSE(can.isOpen);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Can/Lid/Shut").Enabled());
    EXPECT_EQ(Playing(shut), 1);
    // Dropped in: shut half a second after it went in.
    DragTo({2, -2});
    ASSERT_TRUE(can.isOpen);
    Release();
    // Time for the bottle to settle into the socket. Its parent then proves that it was taken in
    // and did not just fall beside the can.
    RunFor(0.3f);
    ASSERT_TRUE(Thing("Bottle").Owner().GetInParent<MWSocket>()) << "the bottle went in";
    // With the 0.3 s above this makes 0.7 s since the release, past the half second even if the
    // bottle took a moment to go in.
    RunFor(0.4f);
    EXPECT_FALSE(can.isOpen);
    // Neither the carrying over nor the drop may leave a further close waiting, which would
    // otherwise shut a lid opened later.
    EXPECT_FALSE(can.ClosePending());
}

TEST_F(StoreAndBarTest, ATapOpensTheLidForASecondAndATapOnTheOpenLidShutsItSilently) {
    RoomThen(TrashRoom, [&] { SoundTheLid(); });
    auto& can = Component<MWCBeachTrashCanWithLid>("Can");
    // The can stands at (2, -2) and its lid 1.5 above, so the lid's middle is at (2, -0.5). No
    // bottle is involved in this test.
    Tap({2, -0.5f});
    EXPECT_TRUE(can.isOpen);
    EXPECT_EQ(Playing(open), 1);
    // 0.8 s is short of the second that a tapped lid stays open, and 0.8 + 0.3 = 1.1 s is past it.
    RunFor(0.8f);
    EXPECT_TRUE(can.isOpen);
    RunFor(0.3f);
    EXPECT_FALSE(can.isOpen);
    EXPECT_EQ(Playing(shut), 1);
    // Lets the sound of the timed close run out, so that the count of 0 below speaks for the tap
    // alone.
    RunFor(1.2f);
    Tap({2, -0.5f});
    // The first tap opens the lid and starts its timed close, and this one shuts the lid at once
    // without calling that close off.
    Tap({2, -0.5f});
    EXPECT_FALSE(can.isOpen);
    EXPECT_EQ(Playing(shut), 0) << "shutting by a tap is silent";
    EXPECT_TRUE(can.ClosePending()) << "the close of the first tap still comes";
}

// Writes the switch state into the scene text, so the radio loads with isOn already set, as it
// would from a save, instead of being changed after loading.
std::string RadioRoom(bool on) {
    return std::string(R"(
- name: Radio
  layer: 8
  MWIdentifier: {ID: 920}
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCIslandRadio: {isOn: )") +
           (on ? "true" : "false") + R"(}
  children:
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵"}}
    - name: Lights
      MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true, circularPlay: true}
      children: [{name: A}, {name: B, active: false}]
)";
}

TEST_F(StoreAndBarTest, ARadioSwitchesOnAndOffWithItsMusicNotesAndLights) {
    // The clip is handed over in the callback because a radio loaded as on is expected to be
    // playing as soon as RoomThen returns. Both radio tests load the same way.
    RoomThen(RadioRoom(false), [&] { Component<MWCIslandRadio>("Radio").music = tune; });
    auto& radio = Component<MWCIslandRadio>("Radio");
    EXPECT_FALSE(radio.MusicPlaying());
    Tap({0, 0});
    EXPECT_TRUE(radio.isOn);
    EXPECT_TRUE(radio.MusicPlaying());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    EXPECT_TRUE(Component<MWEObjectAnimation>("Lights").isPlaying);
    // Past the first light step of 0.1 s, so the lights have moved on before they are stopped and
    // finding A active afterwards means that they were set back.
    RunFor(0.15f);
    Tap({0, 0});
    EXPECT_FALSE(radio.MusicPlaying());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    EXPECT_FALSE(Component<MWEObjectAnimation>("Lights").isPlaying);
    EXPECT_TRUE(Named("Radio/Lights/A").ActiveSelf());
}

// A radio that a save left playing starts playing, and its first press switches it off.
TEST_F(StoreAndBarTest, ARadioSavedPlayingPlaysAfterARestartAndItsFirstPressSwitchesItOff) {
    RoomThen(RadioRoom(true), [&] { Component<MWCIslandRadio>("Radio").music = tune; });
    auto& radio = Component<MWCIslandRadio>("Radio");
    EXPECT_TRUE(radio.MusicPlaying());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    // The press has to toggle from the loaded state. A radio that played but still took itself for
    // off would be switched on by it.
    Tap({0, 0});
    EXPECT_FALSE(radio.isOn);
    EXPECT_FALSE(radio.MusicPlaying());
}

TEST_F(StoreAndBarTest, TheTorchBurnsAtEveryStartAndAPressPutsItOutOrLightsIt) {
    RoomThen(R"(
- name: Torch
  layer: 8
  BoxCollider2D: {size: [1, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCTorch: {}
  children: [{name: Flame, at: [0, 1.5], MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}]
)",
             [&] {
                 auto& torch = Component<MWCTorch>("Torch");
                 torch.onSound = lit;
                 torch.offSound = out;
             });
    auto& torch = Component<MWCTorch>("Torch");
    auto& flame = Component<Extensions::MWEInstantiateParticleSystem>("Flame");
    // The scene gives the torch no state of its own and nothing has been tapped, so after this one
    // frame the flame and its sound come from the start alone.
    Frames(1);
    EXPECT_TRUE(torch.IsOn());
    EXPECT_TRUE(flame.isPlaying);
    EXPECT_EQ(Playing(lit), 1);
    Tap({0, 0});
    EXPECT_FALSE(torch.IsOn());
    EXPECT_FALSE(flame.isPlaying);
    EXPECT_EQ(Playing(out), 1);
    // Long enough for the sound of the first lighting to be over. Were it still counted, the last
    // check would find 2 and not 1.
    RunFor(1.1f);
    Tap({0, 0});
    EXPECT_TRUE(flame.isPlaying);
    EXPECT_EQ(Playing(lit), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
