// The magic studio's small tap toys: the light switch, the candles, the reel holder, the stars, the sign and the owl.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/cinema/magic_studio/blinking_sign.hpp"
#include "locations/cinema/magic_studio/candle.hpp"
#include "locations/cinema/magic_studio/light_switch.hpp"
#include "locations/cinema/magic_studio/magic_star.hpp"
#include "locations/cinema/magic_studio/owl.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The reel's four pictures alternate: Out 0 and Out 2 belong to the loose reel, In 1 and In 3 to
// the wound one, and their starting states match a reel lying free. The second candle carries the
// settings of one that has been started before and then put out. The box shares the reel's socket
// tag, so the holder's tag alone does not keep it out.
constexpr const char* Props = R"(
- name: Switch
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaLightSwitch: {}
  children:
    - {name: Light, at: [0, 1.5], SpriteRenderer: {sprite: "emoji:💡", enabled: false}}
- name: Candle
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [0.8, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaStartStopFire: {partInst: "./Flame#MWEInstantiateParticleSystem"}
  children:
    - {name: Flame, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
- name: Put-out candle
  at: [-1, 2]
  layer: 8
  BoxCollider2D: {size: [0.8, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaStartStopFire: {partInst: "./Flame#MWEInstantiateParticleSystem", firstStartSettings: true, isOn: false}
  children:
    - {name: Flame, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
- name: Star
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaStar: {psInst: "./Sparks#MWEInstantiateParticleSystem"}
  children:
    - {name: Sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
- name: Sign
  at: [3, 2]
  MWCCinemaSign: {color1: [1, 1, 0, 1], color2: [1, 0, 1, 1], time: 0.5}
  children:
    - {name: Picture, SpriteRenderer: {sprite: "emoji:⭐"}}
- name: Owl
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaOwl: {}
- {name: Holder, at: [0, -1], use: toys/socket, with: {id: 10, tag: Cinema\FilmReel, size: [1.2, 1]}, MWCCinemaFilmSocket: {}}
- name: Reel
  at: [-4, -3.3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.8, 0.8]}, {size: [0.8, 0.8], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  MWIdentifier: {ID: 11}
  MWDraggableObject: {socketTags: [{socketTag: {name: Cinema\FilmReel}}]}
  MWEStackable: {ID: film reel}
  children:
    - name: Sprites
      MWSprites: {}
      children:
        - {name: Out 0, SpriteRenderer: {sprite: "emoji:🎞️"}}
        - {name: In 1, active: false, SpriteRenderer: {sprite: "emoji:💿"}}
        - {name: Out 2, SpriteRenderer: {sprite: "emoji:🎬"}}
        - {name: In 3, active: false, SpriteRenderer: {sprite: "emoji:✨"}}
    - {name: Touch, MWClickableObject: {actAsBackground: false}}
- {name: Box, use: toys/draggable, at: [4, -3.3], with: {id: 12, picture: "emoji:📦", tags: [{socketTag: {name: Cinema\FilmReel}}]}}
)";

class StudioPropsTest : public LocationTest {
protected:
    // The two frames let the components start before a test looks at them; the candles, for one,
    // settle at their start whether they burn.
    void SetUp() override {
        Room(Props);
        Frames(2);
    }
    bool Lit() { return Named("Light").Get<Engine::SpriteRenderer>()->Enabled(); }
    bool Burning(const char* n) { return Component<MWCCinemaStartStopFire>(n).Burning(); }
    // Asks for the object's own switch, which says nothing about whether a parent is off.
    bool Shown(const char* n) { return Named(n).ActiveSelf(); }
};

TEST_F(StudioPropsTest, TheLightSwitchTakesNoSecondTapWithinNineTenthsAndASaveFreesIt) {
    Tap({-5, 2});
    EXPECT_TRUE(Lit());
    // This tap follows the first at once, well inside the 0.9 seconds. If it were taken, it would
    // put the light out again.
    Tap({-5, 2});
    EXPECT_TRUE(Lit()) << "the second quick tap does nothing";
    // These 0.9 seconds are counted from the ignored tap, so more than that has passed since the
    // one that worked, and the next tap is taken.
    RunFor(0.9f);
    Tap({-5, 2});
    EXPECT_FALSE(Lit());
    // The third tap has just started a new rest. The save must end it at once, as the collider is
    // read without a frame in between, and the tap after that must light the lamp with no wait.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Named("Switch").Get<Engine::BoxCollider2D>()->Enabled()) << "no save keeps the switch deaf";
    Tap({-5, 2});
    EXPECT_TRUE(Lit());
}

TEST_F(StudioPropsTest, EveryCandleBurnsAtTheFirstStartAndOnePutOutStaysOut) {
    EXPECT_TRUE(Burning("Candle"));
    // The first start sets this mark on the candle, and the mark is what tells later starts to
    // keep the stored isOn and not light the candle anew.
    EXPECT_TRUE(Component<MWCCinemaStartStopFire>("Candle").firstStartSettings);
    // This candle comes with the mark already set and isOn false, so its start leaves it out.
    EXPECT_FALSE(Burning("Put-out candle")) << "started again from a state where it was put out";
    Tap({-3, 2});
    Tap({-1, 2});
    // One tap flips each candle the other way: the burning one goes out and the dark one lights.
    EXPECT_FALSE(Burning("Candle"));
    EXPECT_TRUE(Burning("Put-out candle"));
}

TEST_F(StudioPropsTest, AReelInTheHolderShowsItsWoundPicturesAndStacksNoMoreUntilTakenOut) {
    auto& holder = Component<MWSocket>("Holder");
    auto& pile = Component<Extensions::MWEStackable>("Reel");
    // The reel goes straight into the socket. If it were refused, the picture checks below would
    // speak about a loose reel, so the test stops here in that case.
    ASSERT_TRUE(holder.Receive(Thing("Reel"), false, true));
    Frames(2);
    EXPECT_TRUE(Shown("In 1") && Shown("In 3") && !Shown("Out 0") && !Shown("Out 2"));
    // A reel in the holder must not take others on top of it. The flag is given back when the reel
    // leaves, or it could not be stacked again on the floor.
    EXPECT_FALSE(pile.canStack);
    holder.Remove(Thing("Reel"));
    Frames(1);
    EXPECT_TRUE(!Shown("In 1") && !Shown("In 3") && Shown("Out 0") && Shown("Out 2"));
    EXPECT_TRUE(pile.canStack);
    // A thing without a clickable part of its own is no reel: it falls out.
    holder.Receive(Thing("Box"), false, true);
    // The holder may take the box at first, as the tags match. Two frames give it time to let the
    // box go again, and the count is back at 0.
    Frames(2);
    EXPECT_EQ(holder.Count(), 0);
}

TEST_F(StudioPropsTest, AHeldStarRingsOnUntilReleasedAndABriefTapDoesNot) {
    auto& star = Component<MWCCinemaStar>("Star");
    // The star in the scene has no sound, so one is set before the first touch. Otherwise there
    // would be nothing to ring while it is held.
    star.sound = Clip("chime");
    Tap({1, 2});
    EXPECT_FALSE(star.HeldSoundPlays());
    Press({1, 2});
    // Half a second of holding is long enough to count as more than a tap, and the held sound has
    // started by then.
    RunFor(0.5f);
    EXPECT_TRUE(star.HeldSoundPlays());
    Release();
    Frames(1);
    EXPECT_FALSE(star.HeldSoundPlays());
}

TEST_F(StudioPropsTest, TheSignBlinksBetweenItsColoursAndTheOwlRestsBeforeItsNextCall) {
    auto& picture = Component<Engine::SpriteRenderer>("Picture");
    // The colour is taken from the picture as it is now and not from the scene's color1, so the
    // test does not depend on which of the two the sign begins with.
    const Color first = picture.GetColor();
    // With time at 0.5, a wait of 0.55 seconds passes one change. Another 0.5 makes 1.05, which
    // passes the second and brings back the first colour; the extra 0.05 keeps both checks clear
    // of the moment of change.
    RunFor(0.55f);
    EXPECT_NE(picture.GetColor(), first);
    RunFor(0.5f);
    EXPECT_EQ(picture.GetColor(), first);
    auto& owl = Component<MWCCinemaOwl>("Owl");
    Tap({5, 2});
    EXPECT_FALSE(owl.CanPlay());
    // The owl is deaf to calls right after the tap, and 2.3 seconds are enough for its rest to
    // end.
    RunFor(2.3f);
    EXPECT_TRUE(owl.CanPlay());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
