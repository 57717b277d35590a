// The owner's room under real touches: the cabinet that folds down into a bed, the sliding doors, the trash can's
// lid, the shelves and the cabinet door that guards its places, the fan, the keyboard, the blanket and the desk chair
// that keeps a doll's left hand on the keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/bakery/owners_room/cabinet_bed.hpp"
#include "locations/bakery/owners_room/desk_chair.hpp"
#include "locations/bakery/owners_room/floor_fan.hpp"
#include "locations/bakery/owners_room/keyboard.hpp"
#include "locations/bakery/owners_room/sliding_doors.hpp"
#include "locations/bakery/owners_room/trash_can.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;

// The helpers find things by their scene name, so they suit names that occur once in a room. In
// the cabinet's room Shut and Open occur under both doors, which is why a door's state is read
// there from its animation's index instead.
class OwnersRoomTest : public LocationTest {
protected:
    // A clip that has no pool yet counts as silent, and empty places in the pool are passed over.
    // The clip itself is dereferenced unchecked, so a test gives the component its clip before it
    // asks.
    bool Playing(const Ref<Engine::AudioClip>& clip) {
        if (const auto* pool = sound->Pool(*clip))
            for (const Ref<MWAudioController>& c : *pool)
                if (c && c->IsPlaying())
                    return true;
        return false;
    }
    bool Shown(const std::string& name) { return Named(name).ActiveSelf(); }
    // Reads the object's box collider without a null check, so the name must belong to something
    // that has one. For a socket, an enabled box means that its place is open to things.
    bool On(const std::string& name) { return Named(name).Get<Engine::BoxCollider2D>()->Enabled(); }
};

// The cabinet at the left: its tap area the band at its top (child 1); down, the bed along the floor (child 0).
std::string CabinetRoom(bool open) {
    // The two area children are disabled and take no touch; they hold the shapes that the
    // cabinet's own box takes on. From the cabinet's y of -3.4, the upper band is centred at 0.1
    // and the lower one at -2.8, which are the heights the tests tap. The doors reach from -2.4 up
    // to -0.4, where the band begins, so a tap at 0.1 meets the cabinet and one at -1.4 a door.
    return std::string(R"(
- name: Cabinet
  at: [-3, -3.4]
  layer: 8
  BoxCollider2D: {size: [3, 1], offset: [0, 3.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryFoldableBedWithCabinet:
    cabinetBgWithBed: {_target: ./Body, _objectId: 951}
    cabinetLeft: {_target: ./Left door, _objectId: 952}
    cabinetRight: {_target: ./Right door, _objectId: 953}
    cabinetSockets: ["./Shelf/Place"]
    bedSocket: "./Bed#MWSocket"
    isOpen: )") +
           (open ? "true" : "false") + R"(
  children:
    - {name: Down area, BoxCollider2D: {size: [3, 1.2], offset: [0, 0.6], isTrigger: true, enabled: false}}
    - {name: Up area, BoxCollider2D: {size: [3, 1], offset: [0, 3.5], isTrigger: true, enabled: false}}
    - name: Body
      MWIdentifier: {ID: 951}
      MWEClickObjectAnimation: {objects: [./Folded, ./Half, ./Down], frameSpeed: 0.05}
      children:
        - {name: Folded, SpriteRenderer: {sprite: "emoji:🟫"}}
        - {name: Half, active: false, SpriteRenderer: {sprite: "emoji:🟧"}}
        - {name: Down, active: false, SpriteRenderer: {sprite: "emoji:🛏️"}}
    - name: Left door
      at: [-0.7, 2]
      layer: 8
      MWIdentifier: {ID: 952}
      BoxCollider2D: {size: [1.4, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut, SpriteRenderer: {sprite: "emoji:🚪"}}, {name: Open, active: false, SpriteRenderer: {sprite: "emoji:⬜"}}]
    - name: Right door
      at: [0.7, 2]
      layer: 8
      MWIdentifier: {ID: 953}
      BoxCollider2D: {size: [1.4, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut, SpriteRenderer: {sprite: "emoji:🚪"}}, {name: Open, active: false, SpriteRenderer: {sprite: "emoji:⬜"}}]
    - name: Shelf
      at: [0, 2.5]
      children: [{name: Place, at: [0.4, 0], use: toys/socket, with: {id: 954, tag: Test\Shelf, size: [1, 0.6]}}]
    - {name: Bed, active: false, at: [0, 0.6], use: toys/socket, with: {id: 955, tag: Default\CharSleepAreaLeft, size: [3, 1]}}
- {name: Girl, use: characters/girl, at: [3, -3.4], MWIdentifier: {ID: 956}}
)";
}

class CabinetBedTest : public OwnersRoomTest {
protected:
    // The poses are woken before the room is built, since the room holds a girl. With open true
    // the layout's pauses already run during the three frames here, so a test that counts frames
    // from the start cannot use this.
    void Build(bool open) {
        WakePoses();
        Room(CabinetRoom(open));
        Frames(3);
    }
    MWCBakeryFoldableBedWithCabinet& Cabinet() { return Component<MWCBakeryFoldableBedWithCabinet>("Cabinet"); }
    MWEClickObjectAnimation& Anim(const std::string& name) { return Component<MWEClickObjectAnimation>(name); }
    // The place's height within its shelf: 0 as the scene puts it, SHELVES_AWAY while the bed is
    // down. The shelf's own 2.5 is not part of it.
    float ShelfY() { return Named("Place").GetTransform().LocalPosition().y; }
    Engine::BoxCollider2D& TapArea() { return *Named("Cabinet").Get<Engine::BoxCollider2D>(); }
    // Frames run until a test holds, counted from 1; 0 when it does not hold within a second.
    int FramesUntil(const std::function<bool()>& holds) {
        // Sixty frames make a second, so 0.2 s is 12 of them. A frame runs before the test is
        // asked, so something that already holds gives 1, never 0. A second call counts on from
        // the frame where the first one stopped.
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            if (holds())
                return frame;
        }
        return 0;
    }
};

TEST_F(CabinetBedTest, ATapClosesAnOpenDoorThenUnfoldsTheBedAndPutsTheShelvesAway) {
    Build(false);
    Tap({-3.7f, -1.4f}); // the left door opens
    RunFor(0.3f);
    // The rest of the test depends on one door standing open and the other shut.
    ASSERT_NE(Anim("Left door").index, 0);
    Tap({-3, 0.1f});
    EXPECT_FALSE(TapArea().Enabled()) << "taps are not taken while it folds";
    // The door has two pictures of 0.05 s, so its closing may already be over when the tap
    // returns; either state shows that it was told to close.
    EXPECT_TRUE(Anim("Left door").isPlaying || Anim("Left door").index == 0) << "the open door closes at once";
    EXPECT_FALSE(Anim("Right door").isPlaying) << "the shut one is left alone";
    EXPECT_FALSE(Anim("Body").isPlaying);
    // Just over the 0.2 s pause. The doors have to be still there now, as they go 0.1 s later,
    // which the next 0.12 s takes in.
    RunFor(0.22f);
    EXPECT_TRUE(Anim("Body").isPlaying) << "the bed unfolds 0.2 s later";
    EXPECT_TRUE(Shown("Left door"));
    RunFor(0.12f);
    EXPECT_FALSE(Shown("Left door"));
    EXPECT_FALSE(Shown("Right door"));
    EXPECT_FLOAT_EQ(ShelfY(), MWCBakeryFoldableBedWithCabinet::SHELVES_AWAY);
    EXPECT_TRUE(Shown("Bed"));
    EXPECT_TRUE(Cabinet().isOpen);
    EXPECT_TRUE(TapArea().Enabled());
    EXPECT_FLOAT_EQ(TapArea().Size().y, 1.2f) << "the tap area is the bed's now";

    // With a doll in it the bed stays down; empty, it folds up and everything comes back.
    ASSERT_TRUE(Component<MWSocket>("Bed").Receive(Thing("Girl")));
    // Gives her time to settle in the bed before the tap.
    RunFor(0.5f);
    Tap({-3, -2.8f});
    // Folding takes well under a second, so a bed that is still down now has refused the tap and
    // is not merely slow.
    RunFor(1);
    EXPECT_TRUE(Cabinet().isOpen);
    EXPECT_TRUE(TapArea().Enabled());
    Component<MWSocket>("Bed").Remove(Thing("Girl"));
    Frames(2);
    // The same tap as before, on the lower area; only the empty bed makes the difference.
    Tap({-3, -2.8f});
    RunFor(1);
    EXPECT_FALSE(Cabinet().isOpen);
    EXPECT_TRUE(Shown("Left door"));
    EXPECT_FALSE(Shown("Bed"));
    EXPECT_FLOAT_EQ(ShelfY(), 0);
    EXPECT_EQ(Anim("Body").index, 0);
    // The upper area's height again, so the next tap belongs at the top of the cabinet.
    EXPECT_FLOAT_EQ(TapArea().Size().y, 1);
}

TEST_F(CabinetBedTest, KeptDownItIsLaidOutDownAtStartWithoutItsAnimation) {
    Build(true);
    // With the three frames of Build this is about 0.3 s after the start, short of the 0.5 s at
    // which the bed is laid down.
    RunFor(0.25f);
    EXPECT_TRUE(Shown("Folded"));
    // Brings the time to about 0.7 s, past the 0.6 s at which the doors go as well.
    RunFor(0.4f);
    EXPECT_FALSE(Anim("Body").isPlaying);
    EXPECT_TRUE(Shown("Down"));
    EXPECT_FALSE(Shown("Folded"));
    EXPECT_FALSE(Shown("Half"));
    EXPECT_FALSE(Shown("Left door"));
    EXPECT_FLOAT_EQ(ShelfY(), MWCBakeryFoldableBedWithCabinet::SHELVES_AWAY);
    EXPECT_TRUE(Shown("Bed"));
}

TEST_F(CabinetBedTest, TheFoldKeepsItsPausesFromTheTapFrame) {
    Build(false);
    Tap({-3.7f, -1.4f}); // the left door opens
    RunFor(0.3f);
    // The finger stays down until the end of the test, so the count below begins right after the
    // frame of the touch and has no frames of a release in it.
    Press({-3, 0.1f});
    EXPECT_TRUE(Anim("Left door").isPlaying) << "the open door closes in the tap's own frame";
    EXPECT_EQ(FramesUntil([&] { return Anim("Body").isPlaying; }), 12) << "the bed unfolds 0.2 s later";
    // Counted on from the frame where the bed began to unfold: 12 + 6 puts the doors' going 18
    // frames, or 0.3 s, after the tap.
    EXPECT_EQ(FramesUntil([&] { return !Shown("Left door"); }), 6) << "and the doors go 0.1 s after that";
    Release();
}

TEST_F(CabinetBedTest, KeptDownItsLayoutKeepsItsPausesFromTheStart) {
    WakePoses();
    // The room is loaded and stepped once by hand in place of Build, whose three extra frames
    // would be missing from the count.
    LoadRoom(CabinetRoom(true));
    world.Step(); // the start
    // 18 frames for the first 0.3 s and 12 for the next 0.2 s; the doors then go at frame 36.
    EXPECT_EQ(FramesUntil([&] { return Shown("Down"); }), 30) << "0.3 s, then the doors and 0.2 s more";
    EXPECT_EQ(FramesUntil([&] { return !Shown("Left door"); }), 6);
}

TEST_F(CabinetBedTest, TheBedFoldedByAnyOtherMeansTipsOutWhoeverLiesInIt) {
    Build(false);
    Tap({-3, 0.1f});
    RunFor(1);
    ASSERT_TRUE(Component<MWSocket>("Bed").Receive(Thing("Girl")));
    RunFor(0.5f);
    // Played on the body itself, past the cabinet's tap, which refuses while somebody lies in the
    // bed. The tipping out therefore has to follow from the body's animation and not from the tap.
    Anim("Body").PlayAnimation(true);
    RunFor(0.5f);
    EXPECT_EQ(Component<MWSocket>("Bed").Count(), 0);
}

TEST_F(OwnersRoomTest, TheSlidingDoorsSlideApartAndTakeNoTouchWhileTheyMove) {
    Room(R"(
- name: Wardrobe
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakerySlidingDoors: {leftDoor: ./Left, rightDoor: ./Right, slideAmount: 1}
  children:
    - {name: Left, at: [-0.15, 0], SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: Right, at: [-0.15, 0], SpriteRenderer: {sprite: "emoji:🚪"}}
)");
    auto& doors = Component<MWCBakerySlidingDoors>("Wardrobe");
    doors.openSound = Clip("open");
    // Both doors start at -0.15, not at 0, so a slide of 1 has to be added to that start: -0.15 -
    // 1 = -1.15 for the left one and -0.15 + 1 = 0.85 for the right one.
    auto x = [&](const char* door) { return Named(door).GetTransform().LocalPosition().x; };
    Tap({0, 0});
    EXPECT_TRUE(Playing(doors.openSound));
    RunFor(0.4f);
    const float halfway = x("Left");
    // Away from its start but not yet at -1.15: the door is still moving, which the next tap
    // needs.
    EXPECT_LT(halfway, -0.3f);
    EXPECT_GT(halfway, -1.0f);
    // Were this tap taken, the doors would turn back and miss the open places checked below.
    Tap({0, 0}); // not taken
    RunFor(0.6f);
    EXPECT_NEAR(x("Left"), -1.15f, 1e-4);
    EXPECT_NEAR(x("Right"), 0.85f, 1e-4);
    EXPECT_TRUE(doors.isOpen);
    // The box has to be on again once the slide is over, or the closing tap would meet nothing.
    EXPECT_TRUE(Named("Wardrobe").Get<Engine::BoxCollider2D>()->Enabled());
    Tap({0, 0});
    RunFor(0.8f);
    EXPECT_NEAR(x("Left"), -0.15f, 1e-4);
    EXPECT_NEAR(x("Right"), -0.15f, 1e-4);

    // After a load they stand as their state has them.
    doors.isOpen = true;
    // No frame runs between this and the checks, so the doors must jump to their places rather
    // than slide there.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_NEAR(x("Left"), -1.15f, 1e-4);
    EXPECT_NEAR(x("Right"), 0.85f, 1e-4);
}

TEST_F(OwnersRoomTest, TheTrashCanLidOpensForWhatIsCarriedOverItAndForATap) {
    Room(R"(
- name: Can
  at: [2, -2.6]
  use: toys/socket
  with: {id: 960, tag: Test\Trash, size: [1.4, 1.4], capacity: -1}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryTrashOwner: {trashCanSocket: ".#MWSocket", trashCanClickable: ".#MWClickableObject", closedState: "./Shut#SpriteRenderer",
                        opennedState: "./Open#SpriteRenderer"}
  children:
    - {name: Shut, SpriteRenderer: {sprite: "emoji:🗑️"}}
    - {name: Open, active: false, SpriteRenderer: {sprite: "emoji:🪣"}}
- {name: Paper, use: toys/draggable, at: [-3, -2.9], with: {id: 961, picture: "emoji:📄", size: [0.7, 0.7], tags: [{socketTag: {name: Test\Trash}}]}}
)");
    auto& can = Component<MWCBakeryTrashOwner>("Can");
    can.openedSound = Clip("lid open");
    can.closedSound = Clip("lid shut");
    Press(Thing("Paper").WorldPosition());
    // The paper is held all through this part and never dropped in, so it is the carrying alone
    // that opens the lid.
    BringTo(Thing("Paper"), {2, -2.6f});
    EXPECT_TRUE(can.isOpened);
    EXPECT_TRUE(Shown("Open"));
    EXPECT_FALSE(Shown("Shut"));
    EXPECT_TRUE(Playing(can.openedSound));
    BringTo(Thing("Paper"), {-3, 1});
    // 0.4 s and then 0.6 s after the paper has left stand on either side of the half second.
    RunFor(0.4f);
    EXPECT_TRUE(can.isOpened);
    RunFor(0.2f);
    EXPECT_FALSE(can.isOpened) << "closed half a second after it went away";
    EXPECT_TRUE(Shown("Shut"));
    EXPECT_TRUE(Playing(can.closedSound));
    Release();
    // The paper is let go far from the can and time passes, so that the shut lid below is opened
    // by the tap alone.
    RunFor(1.5f);

    Tap({2, -2.6f});
    EXPECT_TRUE(can.isOpened);
    // Checked at 0.9 s and 1.1 s, around the full second that a tap gives, twice the wait after a
    // carried thing.
    RunFor(0.9f);
    EXPECT_TRUE(can.isOpened);
    RunFor(0.2f);
    EXPECT_FALSE(can.isOpened) << "a tap opens it for a second";
}

TEST_F(OwnersRoomTest, ShelvesAndACabinetDoorSwitchTheirPlaces) {
    Room(R"(
- name: Shelves
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryShelves: {socketList: ["/Top#MWSocket"]}
- {name: Top, at: [-3, 2], use: toys/socket, with: {id: 970, tag: Test\Shelf, size: [1, 0.5]}, BoxCollider2D: {size: [1, 0.5], isTrigger: true, enabled: false}}
- name: Door
  at: [3, 0]
  layer: 8
  MWIdentifier: {ID: 971}
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.2}
  MWCBakeryDisableSocketObjectAnim: {door: {_target: ., _objectId: 971}, socketsBxcl: ["/Inside#BoxCollider2D"]}
  children:
    - {name: Shut, SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: Half, active: false, SpriteRenderer: {sprite: "emoji:🟫"}}
    - {name: Open, active: false, SpriteRenderer: {sprite: "emoji:⬜"}}
- {name: Inside, at: [3, 2], use: toys/socket, with: {id: 972, tag: Test\Shelf, size: [1, 0.5]}, BoxCollider2D: {size: [1, 0.5], isTrigger: true, enabled: false}}
)");
    // The shelves switch their place within the tap itself, with no animation to wait for, unlike
    // the cabinet door below.
    Tap({-3, 0});
    EXPECT_TRUE(On("Top"));
    Tap({-3, 0});
    EXPECT_FALSE(On("Top"));

    Tap({3, 0});
    // With three pictures of 0.2 s the door is still on its way at 0.2 s and fully open by 0.5 s.
    // The slow speed is what lets the test look in between.
    RunFor(0.2f);
    EXPECT_FALSE(On("Inside")) << "nothing changes until the door is open";
    RunFor(0.3f);
    EXPECT_TRUE(On("Inside"));
    Tap({3, 0});
    RunFor(0.2f);
    EXPECT_TRUE(On("Inside")) << "nor until it is shut";
    // 0.6 s after the tap the door is shut, and its place closes with it.
    RunFor(0.4f);
    EXPECT_FALSE(On("Inside"));
}

TEST_F(OwnersRoomTest, TheFanTurnsAndHumsWhileItIsOn) {
    Room(R"(
- name: Fan
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryFloorFan: {fan: ./Still, anim: "./Turning#MWEObjectAnimation", psInt: "./Air#MWEInstantiateParticleSystem"}
  children:
    - {name: Still, SpriteRenderer: {sprite: "emoji:🪭"}}
    - name: Turning
      MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.05, loop: true, circularPlay: true}
      children: [{name: A, SpriteRenderer: {sprite: "emoji:🪭"}}, {name: B, active: false, SpriteRenderer: {sprite: "emoji:🌀"}}]
    - {name: Air, MWEInstantiateParticleSystem: {sprite: "emoji:💨", rate: 10}}
)");
    auto& fan = Component<MWCBakeryFloorFan>("Fan");
    fan.fanLoop = Clip("hum");
    // The scene leaves the turning blades active, so it is the fan that hides them when it starts.
    EXPECT_FALSE(Shown("Turning")) << "off at start";
    Tap({0, 0});
    EXPECT_TRUE(fan.isOn);
    EXPECT_FALSE(Shown("Still"));
    EXPECT_TRUE(Shown("Turning"));
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Turning").isPlaying);
    EXPECT_TRUE(Playing(fan.fanLoop));
    RunFor(2); // the hum loops past the clip's second
    EXPECT_TRUE(Playing(fan.fanLoop));
    // Switching off takes effect within the tap: pictures and sound are checked with no time run
    // in between.
    Tap({0, 0});
    EXPECT_FALSE(fan.isOn);
    EXPECT_TRUE(Shown("Still"));
    EXPECT_FALSE(Shown("Turning"));
    EXPECT_FALSE(Playing(fan.fanLoop));
}

TEST_F(OwnersRoomTest, TheKeyboardChangesTheScreenAtEveryThirdPress) {
    Room(R"(
- name: Keyboard
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryChangeScreenKeyboard: {screenNumber: 3, screenParent: /Screen}
- name: Screen
  at: [0, 2]
  children:
    - {name: S0, SpriteRenderer: {sprite: "emoji:🟦"}}
    - {name: S1, active: false, SpriteRenderer: {sprite: "emoji:🟩"}}
    - {name: S2, active: false, SpriteRenderer: {sprite: "emoji:🟥"}}
)");
    // The screen after press n is n / 3 in whole numbers, wrapped at three screens: press 2 gives
    // S0, press 3 gives S1, press 7 still S2, and press 9 is back at S0.
    const char* after[] = {"S0", "S0", "S1", "S1", "S1", "S2", "S2", "S2", "S0"};
    for (int press = 0; press < 9; ++press) {
        Tap({0, 0});
        // All three are checked after each press, so two screens shown at once would fail as well.
        for (const char* s : {"S0", "S1", "S2"})
            EXPECT_EQ(Shown(s), std::string(s) == after[press]) << "press " << press + 1 << ", " << s;
    }
}

TEST_F(OwnersRoomTest, TheBlanketCoversADollInBedAndTheDeskChairKeepsHerLeftHandBusy) {
    WakePoses();
    Room(R"(
- name: Bed
  at: [-3, 0]
  use: toys/socket
  with: {id: 980, tag: Default\CharSleepAreaLeft, size: [3, 1]}
  MWCBakeryBlanket: {blanket: {_target: ./Blanket, _objectId: 981}}
  children: [{name: Blanket, active: false, MWIdentifier: {ID: 981}, SpriteRenderer: {sprite: "emoji:🟦"}}]
- {name: Chair, at: [3, -2.4], use: toys/socket, with: {id: 982, tag: Default\CharSitArea, size: [1.2, 1]}, MWCBakeryDisableHand: {}}
- {name: Girl, use: characters/girl, at: [0, -3.4], MWIdentifier: {ID: 983}}
- {name: Cup, use: toys/draggable, at: [-5, -3], with: {id: 984, picture: "emoji:☕", tags: [{socketTag: {name: Default\CharLeftHand}}]}}
)");
    Frames(3);
    auto& girl = Component<Extensions::MWECharacterController>("Girl");

    // Her hand is a socket, so a disabled box means that nothing can be put into it.
    auto leftHand = [&] { return girl.socketData.leftHand->Get<Engine::BoxCollider2D>()->Enabled(); };
    // The hand has to be free first, or its being off later would say nothing about the chair.
    ASSERT_TRUE(leftHand());
    ASSERT_TRUE(Component<MWSocket>("Chair").Receive(Thing("Girl")));
    RunFor(0.5f);
    EXPECT_FALSE(leftHand());
    EXPECT_TRUE(girl.socketData.rightHand->Get<Engine::BoxCollider2D>()->Enabled());
    // Raised by the test while she still sits in the chair's socket, so the hand follows her
    // visibility as well as the sitting.
    girl.OnBecameInvisible.Raise(Ref<MWBehaviour>(&girl));
    EXPECT_TRUE(leftHand()) << "parked in the shelf she may hold things";
    girl.OnBecameVisible.Raise(Ref<MWBehaviour>(&girl));
    EXPECT_FALSE(leftHand()) << "back on the chair she may not";
    Component<MWSocket>("Chair").Remove(Thing("Girl"));
    RunFor(1.5f);
    EXPECT_TRUE(leftHand());
    // The chair must no longer answer for her once she has left; if it did, this would switch the
    // hand off again.
    girl.OnBecameVisible.Raise(Ref<MWBehaviour>(&girl));
    EXPECT_TRUE(leftHand()) << "off the chair nothing holds her hand";

    // She is off the chair by now, so the bed can take her. The blanket starts hidden in the
    // scene, and it is her coming that shows it.
    ASSERT_TRUE(Component<MWSocket>("Bed").Receive(Thing("Girl")));
    RunFor(0.5f);
    EXPECT_TRUE(Shown("Blanket"));
    Component<MWSocket>("Bed").Remove(Thing("Girl"));
    Frames(2);
    EXPECT_FALSE(Shown("Blanket"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
