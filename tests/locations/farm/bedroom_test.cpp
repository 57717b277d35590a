// The bedroom: the drawer slides open and snaps shut, keeping what it holds out of reach while shut; the toilet makes
// its noises while something sits on it and flushes when it is cleared; the brush scrubs in its holder; the light
// switch turns the lamp on and off.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/farm/bedroom/drawer.hpp"
#include "locations/farm/bedroom/light_switch.hpp"
#include "locations/farm/bedroom/toilet.hpp"
#include "locations/farm/bedroom/toilet_brush.hpp"
#include "locations/farm/touch_area.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The drawer stands at its `to` place, y 0, so it starts shut and opens towards `from`, a unit
// lower. Both brushes carry the same socket tag, so the tag is not what lets one into the holder
// and keeps the other out. The root has no offset, so the tests tap at the local positions added
// up: the Switch at [0.8, 0] in a holder at [-1, 1] is reached at (-0.2, 1).
const char* const Bedroom = R"(
- name: Bedroom
  children:
  - name: Drawer
    at: [-4, 0]
    layer: 8
    BoxCollider2D: {size: [2, 0.8], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWCFarmHouseDrawer: {from: [-4, -1], to: [-4, 0], sortingOpen: 4, sortingClose: -9, maskSprite: ./Front}
    children:
      - name: Inside
        layer: 8
        BoxCollider2D: {size: [1.8, 0.6], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\Drawer}, maxAcceptedItems: 2, GoToAnchorX: true, GoToAnchorY: true}
        children:
          - {name: Sock, use: toys/draggable, with: {id: 90, picture: "emoji:🧦", size: [0.6, 0.6], tags: [{socketTag: {name: Farm\Drawer}}]}}
      - {name: Front, SpriteRenderer: {}}
  - name: Door
    at: [5, 1]
    layer: 8
    BoxCollider2D: {size: [1, 2], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWIdentifier: {ID: 91}
    MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
    children:
      - {name: Shut, SpriteRenderer: {}}
      - {name: Open, active: false, SpriteRenderer: {}}
  - name: Toilet
    at: [2, -2.6]
    layer: 8
    BoxCollider2D: {size: [1.4, 1.2], isTrigger: true}
    MWSocket: {socketTag: {name: Farm\Seat}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
    MWCFarmHouseToilet: {flushSound: sounds/flush, fartSound: sounds/wash_hum, toiletDoor: {_target: ../Door}}
  - {name: Teddy, use: toys/draggable, at: [-1, -3], with: {id: 92, picture: "emoji:🧸", size: [0.7, 0.7], tags: [{socketTag: {name: Farm\Seat}}]}}
  - name: Holder
    at: [-1, 1]
    layer: 8
    BoxCollider2D: {size: [1, 1.6], isTrigger: true}
    MWSocket: {socketTag: {name: Farm\BrushHolder}, maxAcceptedItems: 1}
    MWCFarmHouseToiletBrush: {loopSound: sounds/scrub, minY: 0.6, maxY: 1.4, click: ./Switch}
    children:
      - name: Switch
        at: [0.8, 0]
        layer: 8
        BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
  - {name: toiletbrush, use: toys/draggable, at: [4, -3], with: {id: 93, picture: "emoji:🪥", size: [0.5, 1], tags: [{socketTag: {name: Farm\BrushHolder}, onlyDetectHover: true}]}}
  - {name: Spoon brush, use: toys/draggable, at: [5.5, -3], with: {id: 94, picture: "emoji:🥄", size: [0.5, 1], tags: [{socketTag: {name: Farm\BrushHolder}, onlyDetectHover: true}]}}
  - name: Switches
    at: [-5, 2.5]
    MWCFarmHouseLightSwitch: {lights: [../Glow], onSprite: ./Left/On}
    children:
      - name: Left
        layer: 8
        BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
        children: [{name: On, SpriteRenderer: {}}]
      - name: Right
        at: [1.2, 0]
        layer: 8
        BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
  - {name: Glow, at: [0, 3]}
)";

class BedroomTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Bedroom);
        Frames(2);
    }
    MWCFarmHouseDrawer& Drawer() { return Component<MWCFarmHouseDrawer>("Drawer"); }
    // A thing can lie in its socket and still be out of reach, so this reads the sock's touch area
    // and not the socket's contents.
    bool SockTouchable() { return TouchArea(Thing("Sock"))->Enabled(); }
};

TEST_F(BedroomTest, TheDrawerSlidesOpenSnapsShutAndKeepsItsThingsOutOfReachWhileShut) {
    EXPECT_TRUE(Drawer().isClosed);
    EXPECT_FALSE(SockTouchable());
    Tap(Drawer().WorldPosition());
    EXPECT_FALSE(Drawer().isClosed);
    EXPECT_TRUE(SockTouchable());
    // 0.3 s at a unit a second leaves the drawer near y -0.3. The two bounds below work together:
    // under 0 shows that it moved, over -1 that it did not jump straight to its open place.
    RunFor(0.3f);
    const float halfway = Drawer().LocalPosition().y;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -1) << "still sliding at a unit a second";
    // Shut while it slides: it snaps to its shut place at once. (The sock lies in its middle.)
    Tap(Drawer().WorldPosition() + Vec2{0.8f, 0});
    // The tap landed 0.8 from the middle, past the sock's half width of 0.3 but inside the
    // drawer's half width of 1, so it reached the drawer and not the sock, which can be touched by
    // now.
    EXPECT_TRUE(Drawer().isClosed);
    EXPECT_NEAR(Drawer().LocalPosition().y, 0, 1e-4f);
    EXPECT_FALSE(SockTouchable());
    // A slide still running would have time enough in this second to carry the drawer back down to
    // -1.
    RunFor(1);
    EXPECT_NEAR(Drawer().LocalPosition().y, 0, 1e-4f) << "the slide was stopped";
    EXPECT_EQ(Named("Front").Get<Engine::SpriteRenderer>()->SortingOrder(), -8);
}

TEST_F(BedroomTest, SomethingOnTheToiletMakesNoisesEveryFewSecondsSofterBehindTheShutDoorAndClearedItFlushes) {
    MWCFarmHouseToilet& toilet = Component<MWCFarmHouseToilet>("Toilet");
    // Set before the teddy is carried over, because the wait for the first noise counts from the
    // moment it sits down.
    Engine::ScriptDraws({4, 3}); // the first noise after 4 s, then every 3 s
    Carry(Thing("Teddy").WorldPosition(), {2, -2.6f});
    ASSERT_TRUE(toilet.Noisy());
    // Noise() gives a pointer that the lines below follow, so the test has to stop here if there
    // is none.
    ASSERT_TRUE(toilet.Noise());
    RunFor(3.1f); // and 0.7 s of the carry after the release
    // 0.7 + 3.1 = 3.8 s of sitting, just short of the 4 s drawn. The next half second takes it to
    // 4.3 s, past the first noise.
    EXPECT_FALSE(toilet.Noise()->IsPlaying());
    RunFor(0.5f);
    EXPECT_TRUE(toilet.Noise()->IsPlaying()) << "4 s after it sat down";
    // The door opened and shut again: the noises go on at 0.2.
    Tap({5, 1});
    // Half a second is ample for the door to change between its two pictures at 0.05 s a frame.
    RunFor(0.5f);
    EXPECT_NEAR(toilet.Noise()->Volume(), 1, 1e-4f);
    Tap({5, 1});
    RunFor(0.5f);
    EXPECT_NEAR(toilet.Noise()->Volume(), MWCFarmHouseToilet::DoorShutVolume, 1e-4f);
    // The teddy's place is asked for again because the seat draws it to its own middle. The drop
    // point at x -2 is well clear of the seat's box, which starts at x 1.3.
    Carry(Thing("Teddy").WorldPosition(), {-2, -3});
    EXPECT_FALSE(toilet.Noisy()) << "cleared, it flushes and falls quiet";
}

TEST_F(BedroomTest, TheBrushScrubsUpAndDownInItsHolderAndOtherThingsAreNotTaken) {
    MWCFarmHouseToiletBrush& holder = Component<MWCFarmHouseToiletBrush>("Holder");
    Press(Thing("toiletbrush").WorldPosition());
    // The holder's box spans x -1.5 to -0.5 and y 0.2 to 1.8, so this point is inside it but off
    // its middle and above maxY. The brush must therefore come out at x -1 and y 1.4, not under
    // the finger.
    BringTo(Thing("toiletbrush"), {-0.7f, 1.7f});
    EXPECT_TRUE(holder.isOver);
    EXPECT_TRUE(holder.Scrubbing());
    EXPECT_NEAR(Thing("toiletbrush").WorldPositionX(), -1, 1e-3f) << "held in the holder's middle";
    EXPECT_NEAR(Thing("toiletbrush").WorldPositionY(), 1.4f, 1e-3f) << "and no higher than its top";
    // The brush is still in hand here: leaving the box ends the scrubbing without a release.
    BringTo(Thing("toiletbrush"), {4, -2});
    EXPECT_FALSE(holder.isOver);
    EXPECT_FALSE(holder.Scrubbing());
    Release();

    Press(Thing("Spoon brush").WorldPosition());
    // This is the very middle of the holder and the tag matches, so neither the place nor the tag
    // accounts for the refusal.
    BringTo(Thing("Spoon brush"), {-1, 1});
    EXPECT_FALSE(holder.isOver) << "only a toilet brush goes in";
    Release();

    Tap({-0.2f, 1});
    // Mind the sense of this flag: true, after one tap, is the state in which the holder ignores
    // the brush.
    EXPECT_TRUE(holder.isOn);
    Press(Thing("toiletbrush").WorldPosition());
    BringTo(Thing("toiletbrush"), {-1, 1});
    EXPECT_FALSE(holder.isOver) << "switched off, the holder lets the brush be";
    Release();
}

TEST_F(BedroomTest, EitherSwitchTurnsTheSameLightsOnAndOff) {
    MWCFarmHouseLightSwitch& lights = Component<MWCFarmHouseLightSwitch>("Switches");
    // The scene does not mark Glow as inactive, so it is the light switch that puts it out at the
    // start.
    EXPECT_FALSE(Named("Glow").ActiveSelf());
    Tap({-5, 2.5f});
    EXPECT_TRUE(lights.isOn);
    EXPECT_TRUE(Named("Glow").ActiveSelf());
    EXPECT_TRUE(Named("On").Get<Engine::SpriteRenderer>()->Enabled());
    // The right switch, at -5 + 1.2. Both work one shared state, so this tap turns off what the
    // left one turned on.
    Tap({-3.8f, 2.5f});
    EXPECT_FALSE(lights.isOn);
    EXPECT_FALSE(Named("Glow").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
