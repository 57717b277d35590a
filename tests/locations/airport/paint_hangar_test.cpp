// The paint hangar: the rows of colours and stickers, a mix that fills the paint gun, the gun that paints the
// aeroplane and the skin that keeps it, a sticker put on, the screen buttons, and the gift box whose gifts unlock.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/apron/carousel.hpp"
#include "locations/airport/apron/gift_parachute.hpp"
#include "locations/airport/apron/gun_holder.hpp"
#include "locations/airport/apron/paint_machine.hpp"
#include "locations/airport/apron/paint_mixer.hpp"
#include "locations/airport/apron/sticker_picker.hpp"
#include "locations/airport/control_room/plane_skin.hpp"
#include "locations/airport/flight/plane_lookup.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Steps from the start, and the row then in view and the entry under the frame.
TEST(PaintRow, StepsScrollOnlyWithMoreEntriesThanSlots) {
    // Each case starts from a new row, applies its steps in order and compares the entries in the
    // five slots, left to right. With 6 entries and seven steps right, four steps carry the frame
    // to the last slot and three scroll the row, so the view starts at 3 and the frame holds 1.
    struct Case {
        int count;
        std::vector<int> steps;
        std::vector<int> inView;
        int selected;
    } cases[] = {
        {3, {+1, +1, +1}, {0, 1, 2}, 2},               // the frame stops at the last filled slot
        {3, {-1}, {0, 1, 2}, 0},                       // and at the first
        {5, {+1, +1, +1, +1, +1}, {0, 1, 2, 3, 4}, 4}, // five never scroll
        {5, {-1}, {0, 1, 2, 3, 4}, 0},
        {7, {+1, +1, +1, +1, +1}, {1, 2, 3, 4, 5}, 5},         // the row moves on past the rightmost slot
        {7, {-1}, {6, 0, 1, 2, 3}, 6},                         // the last comes in leftmost
        {6, {+1, +1, +1, +1, +1, +1, +1}, {3, 4, 5, 0, 1}, 1}, // and wraps round
    };
    for (const Case& c : cases) {
        Carousel row;
        // Every entry equals its own position, so the expected lists can be read directly as
        // indices.
        for (int i = 0; i < c.count; ++i)
            row.indices.push_back(i);
        for (int dir : c.steps)
            row.Step(dir);
        EXPECT_EQ(row.InView(), c.inView) << c.count << " entries";
        EXPECT_EQ(row.Selected(), c.selected) << c.count << " entries";
    }
}

// Sets up one hangar with the colour row, the sticker row, the gun in its holder, the aeroplane,
// the monitor and the skin saver, wired by absolute paths so that derived fixtures can add objects
// beside them.
class Hangar : public AirportTest {
protected:
    void SetUp() override { Build(""); }
    // The extra text goes in front of the shared room, so it must consist of whole top-level
    // entries and end with a line break. It may still name objects declared further down, such as
    // /Selector.
    void Build(const std::string& more) {
        Room(more + R"(
- {name: Skin, MWCAirportPlaneSkinSaver: {}}
- name: Monitor
  MWCAirportControlRoomPlaneManager: {airplane: ./Picture, airplaneSpr: ./Picture, miniplane: ./Icon, miniplaneSpr: ./Icon}
  children:
    - {name: Picture, SpriteRenderer: {}, children: [{name: P0}, {name: P1, active: false}, {name: P2, active: false}, {name: P3, active: false}, {name: P4, active: false}, {name: P5, active: false}]}
    - {name: Icon, SpriteRenderer: {}, children: [{name: I0}, {name: I1, active: false}, {name: I2, active: false}, {name: I3, active: false}, {name: I4, active: false}, {name: I5, active: false}]}
- name: Swatches
  at: [0, 0]
  children:
    - {name: Red, SpriteRenderer: {color: [1, 0, 0, 1]}, children: [{name: Locked}, {name: Unlocked, active: false}]}
    - {name: Blue, SpriteRenderer: {color: [0, 0, 1, 1]}, children: [{name: Locked}, {name: Unlocked, active: false}]}
    - {name: Green, SpriteRenderer: {color: [0, 1, 0, 1]}, children: [{name: Locked}, {name: Unlocked, active: false}]}
- name: Stickers
  children: [{name: None}, {name: Star}, {name: Heart}]
- name: Plane stickers
  children: [{name: None, active: false}, {name: Star, active: false}, {name: Heart, active: false}]
- name: Slots
  children: [{name: S0, at: [-4, 3]}, {name: S1, at: [-3, 3]}, {name: S2, at: [-2, 3]}, {name: S3, at: [-1, 3]}, {name: S4, at: [0, 3]}]
- {name: Left, at: [-5, 1], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [-4, 1], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Green button, at: [-3, 1], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Preview, SpriteRenderer: {}}
- {name: Mixer base, SpriteRenderer: {}}
- {name: Mixing, children: [{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {}}, {name: C, SpriteRenderer: {}}]}
- name: Selector
  MWCAirportPaintSelector:
    leftArrow: /Left
    rightArrow: /Right
    greenButton: /Green button
    miniPlane: /Preview
    mixerBase: /Mixer base
    mixingAnim: /Mixing
    unlockables: /Swatches
    colorPoses: [/Slots/S0, /Slots/S1, /Slots/S2, /Slots/S3, /Slots/S4]
    gunSocket: /Holder
    bigPlane: /Plane
    mixTime: 2
    fillTime: 1
  MWCAirportPaintUnlockableSaver: {unlockedIndices: [0], paint: .}
- name: Sticker screen
  MWCAirportStickerChanger:
    greenButton: /Sticker green
    unlockables: /Stickers
    stickersOnBigPlane: /Plane stickers
    stickerPoses: [/Slots/S0, /Slots/S1, /Slots/S2, /Slots/S3, /Slots/S4]
    animDuration: 0.3
  MWCAirportStickerUnlockableSaver: {unlockedIndices: [1], sticker: .}
- {name: Sticker green, at: [-3, -1], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Plane
  at: [4, 1]
  SpriteRenderer: {}
  BoxCollider2D: {size: [3, 2], isTrigger: true}
- name: Holder
  use: toys/socket
  at: [0, -2]
  with: {id: 22901, tag: Airport\PaintGun}
  children:
    - name: Gun
      use: toys/draggable
      with: {id: 22902, picture: "emoji:🔫", tags: [{socketTag: {name: Airport\PaintGun}}]}
      MWCAirportPaintGun: {tank: ./Sprites/Tank, planes: [/Plane], planeArea: /Plane}
      children:
        - name: Sprites
          children: [{name: Tank, scale: [0, 0, 1], SpriteRenderer: {}}]
)");
    }
    MWCAirportPaintSelector& Selector() { return Component<MWCAirportPaintSelector>("Selector"); }
    // The saver sits on the same object as the selector, hence the same name in both lookups.
    MWCAirportPaintUnlockableSaver& Colours() { return Component<MWCAirportPaintUnlockableSaver>("Selector"); }
    Color PlaneColour() { return Component<Engine::SpriteRenderer>("Plane").GetColor(); }
};

// Follows one colour through the whole chain: unlocked, chosen in the row, mixed, filled into the
// gun, put on the aeroplane, kept by the skin and shown on the monitor.
TEST_F(Hangar, AMixFillsTheGunWhichPaintsThePlaneAndTheSkinKeepsIt) {
    // The first call reports a new unlock; a repeat returns false and must leave the list as it
    // was.
    ASSERT_TRUE(Colours().Unlock(1));
    EXPECT_FALSE(Colours().Unlock(1)); // never twice in the list
    EXPECT_EQ(Colours().unlockedIndices, (std::vector<int>{0, 1}));
    // Blue is the second unlocked entry, so it takes slot S1 at x = -3 without waiting for a load.
    EXPECT_NEAR(Find("Swatches/Blue").GetTransform().Position().x, -3, 1e-4f); // joined the row at once
    // The right arrow moves the frame from red to blue, and the preview takes the colour in the
    // same tap.
    Tap({-4, 1});
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Preview").GetColor() == Color(0, 0, 1, 1));
    RunFor(0.3f);
    Tap({-3, 1});
    // Halfway through the two-second mix, so the mixing animation must still be showing.
    RunFor(1);
    EXPECT_TRUE(Find("Mixing").ActiveSelf());
    Tap({-3, 1}); // deaf while mixing
    // Brings the total to 2.2 s, just past mixTime. Had the second tap restarted the mix, only 1.2
    // s of it would have passed and the animation would still be on.
    RunFor(1.2f);
    EXPECT_FALSE(Find("Mixing").ActiveSelf());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Mixer base").GetColor() == Color(0, 0, 1, 1));
    // Filling takes another second after the mix, so the gun is checked only once that has passed.
    RunFor(2);
    auto& gun = Component<MWCAirportPaintGun>("Gun");
    ASSERT_TRUE(gun.HasPaint());
    // The filled gun must have its drag collider enabled, otherwise the press below could not pick
    // it up.
    EXPECT_TRUE(Thing("Gun").Physics()->DraggableCollider()->Enabled());
    // Carried over the aeroplane, it paints it.
    Press({0, -2});
    // Lets the press take hold before the drag. BringTo then puts the gun itself at the
    // aeroplane's centre, so the result does not depend on where the finger gripped it.
    RunFor(0.3f);
    DragTo({4, 1}, 12);
    BringTo(Thing("Gun"), {4, 1});
    Release();
    EXPECT_TRUE(PlaneColour() == Color(0, 0, 1, 1));
    // The saved colour and the monitor picture must change together with the aeroplane; a load
    // takes the colour from the skin.
    EXPECT_TRUE(MWCAirportPlaneSkinSaver::Instance->paintColor == Color(0, 0, 1, 1));
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Monitor/Picture").GetColor() == Color(0, 0, 1, 1));
    // A load repaints the aeroplane from the skin and starts the row afresh.
    Component<Engine::SpriteRenderer>("Plane").SetColor(Color::White());
    // The aeroplane was just turned white by hand, so blue can only come back from the saved skin.
    // The row's frame, moved to position 1 earlier, returns to 0.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(PlaneColour() == Color(0, 0, 1, 1));
    EXPECT_EQ(Selector().Row().selectPos, 0);
}

// The holder must have a gun in it before a mix can begin.
TEST_F(Hangar, AGreenTapWithoutAGunMixesNothing) {
    Component<MWSocket>("Holder").Remove(Thing("Gun"));
    Frames(2);
    Tap({-3, 1});
    // A quarter of the mix time: a mix started by mistake would still be running and visible here.
    RunFor(0.5f);
    EXPECT_FALSE(Find("Mixing").ActiveSelf());
}

TEST_F(Hangar, AStickerGoesOnThePlaneOnceAndComesBackAfterALoad) {
    // Star is the only unlocked sticker, so it is already under the frame and no arrow is needed.
    // The wait outlasts the 0.3 s animation, after which the sticker must be at full scale.
    Tap({-3, -1});
    RunFor(0.5f);
    EXPECT_EQ(MWCAirportPlaneSkinSaver::Instance->stickerIndex, 1);
    EXPECT_TRUE(Find("Plane stickers/Star").ActiveSelf());
    // The skin's index 1 selects child 1 of both the large picture and the small icon.
    EXPECT_TRUE(Find("Monitor/Picture/P1").ActiveSelf() && Find("Monitor/Icon/I1").ActiveSelf());
    EXPECT_NEAR(Find("Plane stickers/Star").GetTransform().LocalScale().x, 1, 1e-4f);
    // Hidden by hand, so that seeing it again after the load proves it was restored from
    // stickerIndex.
    Find("Plane stickers/Star").SetActive(false);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(Find("Plane stickers/Star").ActiveSelf());
    EXPECT_FALSE(Find("Plane stickers/Heart").ActiveSelf());
    // Index 0 stands for no sticker: the load must also hide what was showing, on the aeroplane
    // and on the monitor.
    MWCAirportPlaneSkinSaver::Instance->stickerIndex = 0;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Find("Plane stickers/Star").ActiveSelf());
    EXPECT_FALSE(Find("Monitor/Picture/P1").ActiveSelf()); // and the monitor shows none
}

// Adds a parachute box and two gifts to the hangar. Both gifts report to the saver on /Selector,
// so what they unlock joins the same list that the colour row uses.
class GiftBox : public Hangar {
protected:
    void SetUp() override {
        // A box waits 0.5 s and falls for 6 s, landing about 6.5 s after it sets off; the
        // seven-second runs in the test depend on that. The gifts start inactive and appear only
        // when a box holding one is opened.
        Build(R"(
- name: Box
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportGiftParachute:
    waitTime: 0.5
    timeToMoveDown: 6
    rotateToTime: 1
    skyPos: [2, 12, 0]
    groundY: 0
    colourUnlockables: [/Green gift, /Blue gift]
    parachute: ./Parachute
  children: [{name: Parachute}]
- name: Green gift
  active: false
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportGiftFromParachute: {stuffToUnlock: /Swatches/Green, paintSaver: /Selector, pos: [5, 3, 0]}
- name: Blue gift
  active: false
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportGiftFromParachute: {stuffToUnlock: /Swatches/Blue, paintSaver: /Selector, pos: [5, 3, 0]}
)");
    }
    MWCAirportGiftParachute& Box() { return Component<MWCAirportGiftParachute>("Box"); }
};

TEST_F(GiftBox, ABoxLandsIsOpenedAndItsGiftUnlocksAColourOnce) {
    // Must come before the first box is opened, so that blue is already on the unlocked list when
    // a gift is chosen.
    Colours().Unlock(1); // blue: unlocked in an earlier game, so never given again
    // Half a second of waiting and 1.5 s of a six-second fall leave the box well above the ground.
    // Its height is read at the moment of the tap, so the touch does hit it and is ignored.
    RunFor(2);
    Tap({2, Box().WorldPositionY()}); // in the air: nothing
    EXPECT_FALSE(Find("Green gift").ActiveSelf());
    // Boxes come one after another, hearts or the one colour left, until the colour has come.
    for (int box = 0; box < 12 && !Find("Green gift").ActiveSelf(); ++box) {
        // Covers wait and fall together. Opening needs a landed box, so a box that is late stops
        // the test here and not at a confusing later check.
        RunFor(7);
        ASSERT_TRUE(Box().landed);
        EXPECT_FALSE(Find("Box/Parachute").ActiveSelf());
        Tap({2, 0});
        // Time for the opened box to leave the ground; being above y = 5 shows that it has started
        // again from skyPos and is not still lying at 0.
        RunFor(1.5f);
        EXPECT_GT(Box().WorldPositionY(), 5); // off again from the sky
    }
    // The loop gives up after twelve boxes, so a colour that never comes ends as a failure here
    // and not as an endless run.
    ASSERT_TRUE(Find("Green gift").ActiveSelf());
    RunFor(1.5f);
    // The gift's height is read afresh for each tap. The first tap unlocks green, index 2, and the
    // second must not add it again.
    Tap({2, Find("Green gift").GetTransform().Position().y});
    Tap({2, Find("Green gift").GetTransform().Position().y});
    EXPECT_EQ(Colours().unlockedIndices, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Find("Swatches/Green/Unlocked").ActiveSelf());
    EXPECT_FALSE(Find("Blue gift").ActiveSelf());
    // Both colours have left the list by different ways: blue because it was unlocked beforehand,
    // green because it was given.
    EXPECT_TRUE(Box().colourUnlockables.empty());
    // With nothing left to give, every box holds a heart.
    RunFor(7);
    EXPECT_EQ(Box().index, MWCAirportGiftParachute::Heart);
}

// Holds the machine with its three buttons and screens, where the containers are plain objects
// whose active state is all that the tests read.
class Screens : public AirportTest {
protected:
    void SetUp() override {
        std::string buttons;
        const char* names[] = {"Car", "Paint", "Sticker"};
        // Places the buttons at x = -4, -2 and 0, all at y = 3; the taps in the test use these
        // points. Up is frame 0 and Down is frame 1 of each button's animation.
        for (int i = 0; i < 3; ++i)
            buttons += std::string("- {name: ") + names[i] + " button, at: [" + std::to_string(-4 + 2 * i) +
                       ", 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: "
                       "{actAsBackground: false}, MWEClickObjectAnimation: {objects: [./Up, ./Down], frameSpeed: "
                       "0.02}, children: [{name: Up}, {name: Down, active: false}]}\n";
        Room(buttons + R"(
- {name: Car screen}
- {name: Paint screen}
- {name: Sticker screen}
- {name: Swatches}
- {name: Sticker row}
- {name: Screen plane}
- name: Machine
  MWCAirportPainMachine:
    topButtonCar: /Car button
    topButtonPaint: /Paint button
    topButtonSticker: /Sticker button
    carChanger: /Car screen
    paintChanger: /Paint screen
    stickerChanger: /Sticker screen
    paintUnlockables: /Swatches
    stickerUnlockables: /Sticker row
    onScreenPlane: /Screen plane
)");
        // Lets the opening screen and its button's short animation settle before a test looks at
        // them.
        RunFor(0.2f);
    }
    bool Shown(const char* name) { return Find(name).ActiveSelf(); }
    // Compares the animation's frame index and not the Down child's active state, so it depends on
    // Down being second in the objects list.
    bool Down(const char* name) { return Component<Extensions::MWEClickObjectAnimation>(name).index == 1; }
    bool Live(const char* name) { return Component<Engine::Collider2D>(name).Enabled(); }
};

// Walks from car to paint to sticker and back to car, so that the plane shared by the paint and
// sticker screens is seen to appear, stay and go.
TEST_F(Screens, OneScreenIsOpenAndItsButtonStaysDown) {
    EXPECT_TRUE(Shown("Car screen"));
    EXPECT_TRUE(Down("Car button"));
    // The open screen's button is deaf to taps while the other two stay live, so the open screen
    // cannot be chosen again.
    EXPECT_FALSE(Live("Car button"));
    EXPECT_TRUE(Live("Paint button") && Live("Sticker button"));
    Tap({-2, 3}); // paint
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Paint screen") && Shown("Swatches") && Shown("Screen plane"));
    EXPECT_FALSE(Shown("Car screen"));
    EXPECT_FALSE(Down("Car button"));
    Tap({0, 3}); // sticker: the swatches go, the shared plane stays
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Sticker screen") && Shown("Sticker row") && Shown("Screen plane"));
    EXPECT_FALSE(Shown("Paint screen") || Shown("Swatches"));
    EXPECT_FALSE(Down("Paint button"));
    EXPECT_TRUE(Down("Sticker button"));
    Tap({-4, 3}); // back to the car screen: the shared plane goes too
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Car screen"));
    EXPECT_FALSE(Shown("Sticker screen") || Shown("Sticker row") || Shown("Screen plane"));
    // After a load the containers follow their screens.
    Find("Swatches").SetActive(true);
    // The swatches were switched on by hand while the car screen is open. The load must hide them
    // again, going by the open screen and not by the state it finds.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Shown("Swatches"));
}

// Uses the base fixture directly, as no hangar is needed. The second object has neither a plane
// nor sticker slots assigned, and it has to come through the same save and load without trouble.
TEST_F(AirportTest, TheFrontPlaneKeepsItsPaintAndItsStickersOverASave) {
    Room(R"(
- name: Plane
  MWCAirportForwardPlanePimps: {paintablePlane: ./Paint, stickerSlots: ./Stickers}
  children:
    - {name: Paint, SpriteRenderer: {}}
    - name: Stickers
      children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}, {name: D, active: false}, {name: E, active: false}]
- name: Unassigned
  MWCAirportForwardPlanePimps: {}
)");
    Component<Engine::SpriteRenderer>("Plane/Paint").SetColor({1, 0, 0, 1});
    Find("Plane/Stickers/B").SetActive(true);
    Find("Plane/Stickers/E").SetActive(true);
    // Saving is the moment when red, B and E are taken down; whatever is changed after this line
    // must be undone by the load.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Component<Engine::SpriteRenderer>("Plane/Paint").SetColor(Color::White());
    // B is switched off, C on, and E left alone, so the load has to show one sticker, hide another
    // and keep a third.
    Find("Plane/Stickers/B").SetActive(false);
    Find("Plane/Stickers/C").SetActive(true);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Plane/Paint").GetColor() == Color(1, 0, 0, 1));
    const char* slots[] = {"A", "B", "C", "D", "E"};
    const bool shown[] = {false, true, false, false, true};
    // Checks all five slots, so a sticker wrongly left on, such as C, fails just as a missing one
    // does.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Find(std::string("Plane/Stickers/") + slots[i]).ActiveSelf(), shown[i]) << slots[i];
}

} // namespace
} // namespace Mirrowen::Locations::Testing
