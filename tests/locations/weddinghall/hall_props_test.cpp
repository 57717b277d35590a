// The wedding hall's smaller things: the bell's one ring at a time (leaving other moves alone), the sign's pulse,
// the ceremony piano's tune and the room's music, the cabinet's door, the drawer through a save, and the mirrors
// on a device short of memory.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/device.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/weddinghall/ceremony/ceremony_piano.hpp"
#include "locations/weddinghall/lobby/bell.hpp"
#include "locations/weddinghall/wedding_store/cabinet.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The three props are independent of each other, so one test can use two of them at once. Bell and
// Drawer move children and keep their own colliders in place, which is why the tests read the
// positions of Rope, Front and Inside.
constexpr const char* Props = R"(
- name: Bell
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWeddingBell: {clapper: ./Clapper#Transform, rope: ./Rope#Transform}
  children: [{name: Clapper}, {name: Rope}]
- name: Sign
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWeddingFlowerShopLogo: {flower: ./Flower#SpriteRenderer, scaleTime: 0.1}
  children: [{name: Flower, SpriteRenderer: {sprite: "emoji:🌸"}}]
- name: Drawer
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [2, 0.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWeddingDrawers: {movingDrawer: ./Front#Transform, socket: ./Front/Inside#Transform}
  children: [{name: Front, children: [{name: Inside, at: [0, 20.12]}]}]
)";

class WeddingProps : public LocationTest {
protected:
    void SetUp() override {
        Room(Props);
        Frames(2);
    }
    // Taps the component by its name and gives it one frame, enough for flags and colliders to
    // change but not for a move to finish.
    void Tap(const char* name) {
        Component<MWClickableObject>(name).SimulatePointerDown({0, 0});
        Frames(1);
    }
    // Takes the full path from the root object and reads the height relative to the parent, so
    // Inside is measured against Front and not against the room.
    float LocalY(const char* path) { return Find(path).GetTransform().LocalPosition().y; }
};

// Its end stops only what the bell itself moves: a drawer sliding meanwhile gets where it was going.
TEST_F(WeddingProps, TheBellRingsOnceAtATimeAndItsEndLeavesOtherMovesAlone) {
    Tap("Bell");
    RunFor(0.6f);
    EXPECT_NEAR(LocalY("Bell/Rope"), MWCWeddingBell::RopeDown, 1e-4f);
    // This tap comes 0.6 seconds into the ring and must not start it anew. The bell has to be at
    // rest about 4.55 seconds after the first tap, and a ring begun again here would have just
    // 3.95 seconds for that.
    Tap("Bell");
    EXPECT_TRUE(Component<MWCWeddingBell>("Bell").pulled);
    RunFor(3.75f);
    // The drawer is tapped late in the ring, at about 4.35 seconds, so that the bell comes to its
    // end while the drawer still slides. The drawer then gets another 0.2 seconds and must arrive
    // at OpenAt.
    Tap("Drawer");
    RunFor(0.2f);
    EXPECT_FALSE(Component<MWCWeddingBell>("Bell").pulled);
    EXPECT_NEAR(LocalY("Bell/Rope"), 0, 1e-4f);
    RunFor(0.2f);
    EXPECT_TRUE(Component<MWCWeddingDrawers>("Drawer").isOpen);
    EXPECT_NEAR(Find("Drawer/Front").GetTransform().LocalPosition().x, MWCWeddingDrawers::OpenAt.x, 1e-4f);
}

TEST_F(WeddingProps, TheSignTakesNoTapWhileItPulses) {
    Tap("Sign");
    EXPECT_TRUE(Component<MWCWeddingFlowerShopLogo>("Sign").Pulsing());
    // Switching the collider off is how the sign keeps further taps away, so the pulse has to
    // switch it on again when it ends or the sign would stay dead.
    EXPECT_FALSE(Find("Sign").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(0.45f);
    EXPECT_FALSE(Component<MWCWeddingFlowerShopLogo>("Sign").Pulsing());
    EXPECT_TRUE(Find("Sign").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(Find("Sign").GetTransform().LocalScale().x, 1, 1e-4f);
}

// A drawer caught moving by a save is saved where it was going, and takes taps again.
TEST_F(WeddingProps, TheDrawerSlidesOpenAndShutAndASaveFinishesTheSlide) {
    auto& drawer = Component<MWCWeddingDrawers>("Drawer");
    Tap("Drawer");
    // Inside takes its open height within the first frame, while the front has hardly moved. At
    // the end, with the drawer shut, it is at SocketAwayY again.
    EXPECT_NEAR(LocalY("Drawer/Front/Inside"), MWCWeddingDrawers::SocketOpenY, 1e-4f);
    RunFor(0.1f);
    // Raised 0.1 seconds into the slide. With no frame in between, the drawer must stand at its
    // goal: the save completes the move and does not take it back.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(drawer.Sliding());
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_NEAR(LocalY("Drawer/Front"), MWCWeddingDrawers::OpenAt.y, 1e-4f);
    EXPECT_TRUE(Find("Drawer").Get<Engine::BoxCollider2D>()->Enabled());
    // The tap after the save must shut the drawer, which shows that the finished slide was counted
    // as open and that no rest of it is still running.
    Tap("Drawer");
    RunFor(0.4f);
    EXPECT_FALSE(drawer.isOpen);
    EXPECT_NEAR(LocalY("Drawer/Front"), 0, 1e-4f);
    EXPECT_NEAR(LocalY("Drawer/Front/Inside"), MWCWeddingDrawers::SocketAwayY, 1e-4f);
}

TEST_F(WeddingProps, TheMirrorsGoOnADeviceWithLessThan600MB) {
    // The two values lie on either side of the limit: 599 removes the mirrors and 600 keeps them,
    // so the comparison is a strict "less than".
    for (const int mb : {599, 600}) {
        // Set before the room is built, because the component may look at the memory as soon as it
        // starts.
        Engine::Device::SetMemoryMB(mb);
        Room(R"(
- {name: Left mirror}
- {name: Right mirror}
- {name: Mirrors, MWCWeddingMirrorLowEndDevice: {leftMirror: "/Left mirror", rightMirror: "/Right mirror"}}
)");
        Frames(2);
        const bool gone = !Engine::SceneObject::Find("Left mirror") && !Engine::SceneObject::Find("Right mirror");
        EXPECT_EQ(gone, mb == 599) << mb << " MB";
    }
    // The value does not belong to the fixture and could reach later tests. The loop uses EXPECT,
    // which does not leave the test, so this line also runs after a mismatch.
    Engine::Device::SetMemoryMB(std::nullopt);
}

// The door starts shut, since Open is the inactive one of its two frames. Tiara has a socket of
// its own, Hand, with a separate collider, so there are two things for the cabinet to switch.
constexpr const char* Cabinet = R"(
- name: Cabinet
  children:
    - {name: Tiara, use: toys/draggable, with: {id: 80961, picture: "emoji:👑"}, children: [{name: Hand, BoxCollider2D: {size: [0.3, 0.3], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharHat}}, MWIdentifier: {ID: 80962}}]}
  MWCWeddingCabinetSocket: {door: {_target: /Door, _objectId: 0, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}}
- name: Door
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Open, active: false}]
)";

TEST_F(WeddingProps, WhatStandsInTheCabinetCanBeTakenOnlyWhileItsDoorIsOpen) {
    Room(Cabinet);
    Frames(2);
    // Both helpers look the collider up again at each call, so they give its present state.
    auto drag = [&] { return Thing("Tiara").Physics()->DraggableCollider()->Enabled(); };
    auto hand = [&] { return Named("Hand").Get<Engine::BoxCollider2D>()->Enabled(); };
    EXPECT_FALSE(drag());
    EXPECT_FALSE(hand());
    Tap("Door");
    // Two frames at 0.05 seconds are done well within 0.3, so the door is at rest when the
    // colliders are checked.
    RunFor(0.3f);
    EXPECT_TRUE(drag());
    EXPECT_TRUE(hand());
    Tap("Door");
    RunFor(0.3f);
    EXPECT_FALSE(drag());
}

// The AudioSource sits on the room object itself and starts at volume 1. The hall thus has two
// volumes to watch, this one and the room's backgroundAudioInterpolation.
constexpr const char* Ceremony = R"(
- name: Ceremony
  MWRoom: {RoomTag: {RoomName: Ceremony}}
  AudioSource: {volume: 1}
  children:
    - {name: Stool, use: toys/socket, with: {id: 80963, tag: Default\CharSitArea, size: [1.4, 1.4]}, MWCWeddingPianoPlayOnSocketRec: {sound: sounds/ceremony_piano}}
- {name: Groom, use: characters/man, at: [4, -2]}
)";

// Back in another room, the hall's music is given back but not its sources, which would sound twice.
TEST_F(WeddingProps, TheCeremonyPianoPlaysWhileSomeoneSitsAndTheHallIsQuietMeanwhile) {
    Room(Ceremony);
    Frames(2);
    auto& room = Component<Core::MWRoom>("Ceremony");
    auto& source = *Find("Ceremony").Get<Engine::AudioSource>();
    auto& stool = Component<MWSocket>("Stool");
    // An ASSERT, since without a sitter the piano has no reason to play and the later checks would
    // be about nothing.
    ASSERT_TRUE(stool.Receive(Thing("Groom"), false, true));
    Frames(1);
    EXPECT_TRUE(Component<MWCWeddingPianoPlayOnSocketRec>("Stool").Playing());
    EXPECT_EQ(room.backgroundAudioInterpolation.Volume(), 0);
    EXPECT_EQ(source.Volume(), 0);
    // The order matters: the room is left first and the groom gets up afterwards. The music volume
    // then returns to 1 while the source stays at 0.
    EnterRoom("Lobby");
    stool.Discard(Thing("Groom"));
    Frames(1);
    EXPECT_FALSE(Component<MWCWeddingPianoPlayOnSocketRec>("Stool").Playing());
    EXPECT_EQ(room.backgroundAudioInterpolation.Volume(), 1);
    EXPECT_EQ(source.Volume(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
