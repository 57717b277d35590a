// The grandparents' bedroom: the television's channels, its static and its antenna.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/grandparents/bedroom/fan.hpp"
#include "locations/grandparents/bedroom/ghost.hpp"
#include "locations/grandparents/bedroom/safe.hpp"
#include "locations/grandparents/bedroom/television.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A set of three channels at the middle of the view, the static over it and the antenna on top, its pivot at (0, 1.5).
constexpr const char* Television = R"(
- name: Television
  children:
    - name: Set
      layer: 8
      BoxCollider2D: {size: [2, 1.6], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsTVChannel: {buzzingSound: sounds/mic_crackle, sounds: [sounds/tv_show, sounds/music_loop, sounds/tape_music], maximumAngle: 40, rotateThisAntena: ../Antenna#Transform, buzz: ../Static#MWCGrandparentsBuzzingEffect}
      children:
        - {name: One, active: false, SpriteRenderer: {sprite: "emoji:🐄"}}
        - {name: Two, active: false, SpriteRenderer: {sprite: "emoji:🐠"}}
        - {name: Three, active: false, SpriteRenderer: {sprite: "emoji:🦉"}}
    - {name: Static, SpriteRenderer: {sprite: "emoji:⬜", color: [1, 1, 1, 0]}, MWCGrandparentsBuzzingEffect: {stage1: "emoji:⬜", stage2: "emoji:⬛"}}
    - name: Antenna
      at: [0, 1.5]
      layer: 8
      BoxCollider2D: {size: [1.4, 1.4], offset: [0, 0.7], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsAntena: {buzz: ../Static#MWCGrandparentsBuzzingEffect, tvChannel: ../Set#MWCGrandparentsTVChannel, minimumAngle: -40, maximumAngle: 40, rotateThis: .#Transform}
)";

// One set, its static and its antenna serve these tests, and the helpers read what a player would
// see and hear rather than the set's own fields.
class TelevisionTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Television);
        Frames(2);
    }
    MWCGrandparentsTVChannel& Set() { return Component<MWCGrandparentsTVChannel>("Television/Set"); }
    // The static is faded by the alpha of its sprite: 0 is unseen, 1 covers the channel fully.
    float Static() { return Component<Engine::SpriteRenderer>("Television/Static").GetColor().a; }
    // Which channel shows, -1 for none.
    int Showing() {
        // Turns the names into channel numbers by their letters: O gives 0, a w in second place
        // gives 1, and what is left gives 2. Two pictures at once give 99, which no test expects.
        int shown = -1;
        for (const char* name : {"One", "Two", "Three"})
            if (Named(std::string("Television/Set/") + name).ActiveSelf())
                shown = shown == -1 ? (name[0] == 'O' ? 0 : name[1] == 'w' ? 1 : 2) : 99;
        return shown;
    }
    // The soundtrack that is heard, -1 for none.
    int Heard() {
        // The soundtracks run all the time, so being heard means a volume above 0, not merely
        // playing. Two audible at once give 99.
        int heard = -1;
        const auto& tracks = Set().Soundtracks();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (tracks[i]->Volume() > 0)
                heard = heard == -1 ? static_cast<int>(i) : 99;
        return heard;
    }
    // Turns the antenna with a finger that ends at `to`.
    void TurnAntenna(Vec2 to) {
        // The middle of the upright antenna's box. At the full lean of 40 degrees the point still
        // lies inside the turned box, so the antenna can be caught again from either side.
        Press({0, 2.2f});
        DragTo(to);
        Release();
    }
};

// Channels are switched by volume alone, so each soundtrack has to be playing and looping before
// the set is first turned on.
TEST_F(TelevisionTest, EverySoundtrackRunsSilentlyFromTheStart) {
    ASSERT_EQ(Set().Soundtracks().size(), 3u);
    for (const Ref<Core::MWAudioController>& c : Set().Soundtracks()) {
        EXPECT_TRUE(c->IsPlaying());
        EXPECT_TRUE(c->Loop());
        EXPECT_EQ(c->Volume(), 0);
    }
    EXPECT_EQ(Showing(), -1);
}

// Each press begins a two-second search, during which the static is full and no channel is seen.
// The press after the last channel turns the set off instead.
TEST_F(TelevisionTest, PressesSearchWalkTheChannelsAndSwitchOffThenStartAgainAtTheFirst) {
    Tap({0, 0});
    EXPECT_TRUE(Set().hasBeenClicked);
    EXPECT_TRUE(Set().isSearching);
    EXPECT_EQ(Static(), 1);
    EXPECT_TRUE(Set().Buzz()->IsPlaying());
    EXPECT_EQ(Showing(), -1);
    // Just over the two seconds of a search. Picture and sound must then arrive together, both for
    // channel 0.
    RunFor(2.1f);
    EXPECT_FALSE(Set().isSearching);
    EXPECT_FALSE(Set().Buzz()->IsPlaying());
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(Static(), 0); // the antenna stands upright

    // A press during a search skips on to the next channel at once.
    Tap({0, 0});
    // Halfway through the search the old channel must be neither seen nor heard.
    RunFor(1);
    EXPECT_EQ(Showing(), -1);
    EXPECT_EQ(Heard(), -1);
    Tap({0, 0});
    // The channel number moves on with the press itself, while its picture waits for the search to
    // end.
    EXPECT_EQ(Set().currentChannel, 2);
    // 1 + 1.5 = 2.5 s since the earlier press, whose search would have ended at 2 s if the second
    // press had not replaced it. The next 0.6 s make 2.1 since the second press.
    RunFor(1.5f);
    EXPECT_EQ(Showing(), -1) << "the second press's search starts its two seconds anew";
    RunFor(0.6f);
    EXPECT_EQ(Showing(), 2);
    EXPECT_EQ(Heard(), 2);

    Tap({0, 0}); // on the last channel: off
    EXPECT_FALSE(Set().hasBeenClicked);
    EXPECT_FALSE(Set().isSearching);
    EXPECT_EQ(Set().currentChannel, 0);
    EXPECT_EQ(Showing(), -1);
    EXPECT_EQ(Heard(), -1);
    EXPECT_EQ(Static(), 0);
    // Longer than a whole search, so one left running by the press that turned the set off would
    // show itself here.
    RunFor(2.5f);
    EXPECT_EQ(Showing(), -1);

    Tap({0, 0});
    RunFor(2.1f);
    EXPECT_EQ(Showing(), 0);
}

// The static's strength is the antenna's lean divided by 40, but a set that is off shows none and
// a searching one shows it in full.
TEST_F(TelevisionTest, TheAntennasLeanBringsTheStaticWhileTheSetIsOnAndNotSearching) {
    TurnAntenna({3, 1.5f}); // far right: clamped to -40 while the set is off
    // The engine gives angles from 0 to 360, so -40 reads as 320.
    EXPECT_NEAR(Named("Television/Antenna").GetTransform().LocalEulerAngles().z, 320, 0.1f);
    EXPECT_EQ(Static(), 0) << "a set that is off shows no static";

    Tap({0, 0});
    TurnAntenna({0, 3.5f}); // upright during the search: the static stays full
    EXPECT_EQ(Static(), 1);
    RunFor(2.1f);
    // The search is over, and the static falls to what the upright antenna gives.
    EXPECT_NEAR(Static(), 0, 0.01f);

    // Leans are measured at the pivot (0, 1.5). A finger level with it asks for 90 degrees and is
    // held to 40, which gives 1. A finger at (0.5, 2.5) is 0.5 across and 1 up, a lean of 26.57
    // degrees, which gives about 0.66. The side makes no difference.
    const struct {
        Vec2 finger;
        float alpha;
    } cases[] = {{{-3, 1.5f}, 1}, {{3, 1.5f}, 1}, {{0.5f, 2.5f}, 26.57f / 40}, {{-0.5f, 2.5f}, 26.57f / 40}};
    for (const auto& c : cases) {
        TurnAntenna(c.finger);
        EXPECT_NEAR(Static(), c.alpha, 0.02f) << c.finger.x << "," << c.finger.y;
    }

    // After a search the static follows the angle the antenna was left at.
    TurnAntenna({-3, 1.5f});
    Tap({0, 0});
    RunFor(2.1f);
    EXPECT_EQ(Showing(), 1);
    EXPECT_NEAR(Static(), 1, 0.01f);
}

TEST_F(TelevisionTest, TheStaticFlickersBetweenItsTwoPicturesEveryFifthOfASecond) {
    auto& r = Component<Engine::SpriteRenderer>("Television/Static");
    auto& buzz = Component<MWCGrandparentsBuzzingEffect>("Television/Static");
    // The three looks come at about 0.21, 0.41 and 0.61 s, each just after a change due at 0.2,
    // 0.4 and 0.6. The pictures change even though the set is off and the static is unseen.
    RunFor(0.21f);
    EXPECT_EQ(r.GetSprite(), buzz.stage1);
    RunFor(0.2f);
    EXPECT_EQ(r.GetSprite(), buzz.stage2);
    RunFor(0.2f);
    EXPECT_EQ(r.GetSprite(), buzz.stage1);
}

TEST_F(TelevisionTest, ATintDrawsOneColourForAllItsPictures) {
    auto& tint = Named("Television/Set").Add<MWCGrandparentsCustomColourTV>();
    tint.sprites = {Ref<Engine::SpriteRenderer>(&Component<Engine::SpriteRenderer>("Television/Set/One")),
                    Ref<Engine::SpriteRenderer>(&Component<Engine::SpriteRenderer>("Television/Set/Two"))};
    // The three draws become red, green and blue in that order, and alpha stays 1. They are used
    // once for both sprites; a fresh draw for each sprite would give the second one another
    // colour.
    Engine::ScriptDraws({0.25f, 1.f, 0.f});
    tint.SetColor();
    const Color expected{0.25f, 1, 0, 1};
    EXPECT_EQ(tint.customColor, expected);
    for (const auto& s : tint.sprites)
        EXPECT_EQ(s->GetColor(), expected);
}

constexpr const char* Ghost = R"(
- name: Head
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsGhost: {ghostAnim: ./Laughing, animName: laugh, disableTime: 3, cooldownSec: 2, ghostLaugh: sounds/voice_high_2}
  children: [{name: Laughing, at: [3, 0], active: false}]
)";

// Two clocks start with a press: a rest of 2 s, in which presses do nothing, and a hide after 3 s.
// The rest ends first, so a second laugh can begin before the first hide has come due.
TEST_F(LocationTest, TheGhostRestsAfterAPressAndAnEarlierHideStillHidesTheNextLaugh) {
    Room(Ghost);
    Frames(2);
    auto& ghost = Component<MWCGrandparentsGhost>("Head");
    Tap({0, 0});
    EXPECT_TRUE(ghost.Resting());
    EXPECT_TRUE(Named("Head/Laughing").ActiveSelf());
    RunFor(1);
    Tap({0, 0}); // resting: nothing
    EXPECT_TRUE(ghost.Resting());
    // 1 + 1.1 = 2.1 s since the first press, just past the cooldown.
    RunFor(1.1f);
    EXPECT_FALSE(ghost.Resting());
    Tap({0, 0}); // at 2.2 s: a new laugh, whose own hide is due at 5.2 s
    EXPECT_TRUE(Named("Head/Laughing").ActiveSelf());
    // Brings the clock to about 3.1 s. The laugh begun at 2.2 s is cut off after less than a
    // second, because a new press does not cancel the earlier hide.
    RunFor(0.9f);
    EXPECT_FALSE(Named("Head/Laughing").ActiveSelf()) << "the first press's hide, due at 3 s, hides it";
}

// Entering the bedroom starts a drift and leaving stops it where it is. The next visit starts a
// whole new drift from that spot, not the rest of the old one.
TEST_F(LocationTest, TheEyesDriftOnlyWhileTheCameraIsInTheBedroom) {
    Room(
        R"(- {name: Eyes, MWCGrandparentsEyes: {targetGO: ./Pair#Transform}, children: [{name: Pair, at: [-0.04, 0]}]})");
    Frames(2);
    const auto x = [&] { return Named("Eyes/Pair").GetTransform().LocalPosition().x; };
    EnterRoom("BedRoom");
    RunFor(2.5f);
    // The pair starts at -0.04 and heads for 0.04, so after 2.5 of its 5 s it is about halfway, at
    // 0.
    EXPECT_NEAR(x(), 0, 0.005f);
    EnterRoom("Kitchen");
    const float left = x();
    RunFor(1);
    // Compared exactly, since even a small further drift would be wrong here.
    EXPECT_EQ(x(), left) << "stopped where they were";
    EnterRoom("BedRoom");
    // Only 0.04 is left to go, but the new drift is given its full 5 s.
    RunFor(5);
    EXPECT_NEAR(x(), 0.04f, 0.005f) << "a new drift from there";
}

TEST_F(LocationTest, TheFanRunsWithItsHumAndShowsWhichWayItStands) {
    Room(R"(
- name: Fan
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsVentilator: {states: [./Running, ./Stopped], loopSound: sounds/blower}
  children:
    - {name: Blades, MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true, circularPlay: true}, children: [{name: A}, {name: B, active: false}]}
    - {name: Running, active: false}
    - {name: Stopped}
)");
    Frames(2);
    auto& fan = Component<MWCGrandparentsVentilator>("Fan");
    auto& blades = Component<Extensions::MWEObjectAnimation>("Fan/Blades");
    // The third tap shows that the fan starts again after a stop. Blades, hum and the two state
    // pictures must change together on each tap.
    for (const bool on : {true, false, true}) {
        Tap({0, 0});
        EXPECT_EQ(fan.isOn, on);
        EXPECT_EQ(blades.isPlaying, on);
        EXPECT_EQ(fan.Hum()->IsPlaying(), on);
        EXPECT_EQ(Named("Fan/Running").ActiveSelf(), on);
        EXPECT_EQ(Named("Fan/Stopped").ActiveSelf(), !on);
    }
}

// The body points away from its last movement. The angle comes from how far it moved since the
// frame before, so each case makes one move and runs one frame.
TEST_F(LocationTest, TheGhostsBodyTrailsBehindItsMotionAndHangsStraightWhenStill) {
    Room(R"(- {name: Body, MWCGrandparentsGhostBodyAngle: {}})");
    Frames(2);
    Engine::Transform& body = Named("Body").GetTransform();
    // Folds the angle into -180 to 180, so that 270 reads as the -90 of the table.
    const auto angle = [&] {
        const float z = body.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // The angle is the direction opposite to the move: right gives 180, left 0, up -90 and down
    // 90. The last case does not move, and must drop the 90 left by the one before it.
    const struct {
        Vec2 by;
        float angle;
    } cases[] = {{{0.5f, 0}, 180}, {{-0.5f, 0}, 0}, {{0, 0.5f}, -90}, {{0, -0.5f}, 90}, {{0, 0}, 0}};
    for (const auto& c : cases) {
        // The position is read anew for each case, so the moves add up instead of starting from
        // one spot.
        const Vec3 p = body.Position();
        body.SetPosition({p.x + c.by.x, p.y + c.by.y, p.z});
        Frames(1);
        // -180 and 180 are the same direction, so either one is accepted for the move to the
        // right.
        EXPECT_NEAR(std::fabs(angle()) == 180 ? 180 : angle(), c.angle, 0.01f) << c.by.x << "," << c.by.y;
    }
}

// The three parts lie on top of each other at the middle, and their sorting orders decide which
// one a tap reaches: portrait -2, keypad -3, door -4. Once open, the portrait is tapped at x 3 and
// the door at x -2.
constexpr const char* Safe = R"(
- name: Safe
  MWCGrandparentsSafe: {portraitAnimation: ./Portrait, safeAnimation: ./Door, fakeDoor: ./Keypad}
  children:
    - name: Door
      SortingGroup: {sortingOrder: -4}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
      children:
        - {name: Shut, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}}
        - {name: Open, active: false, at: [-2, 0], layer: 8, BoxCollider2D: {size: [0.4, 1], isTrigger: true}}
    - {name: Keypad, layer: 8, BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🔢", sortingOrder: -3}}
    - name: Portrait
      SortingGroup: {sortingOrder: -2}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Closed, ./Open], frameSpeed: 0.1}
      children:
        - {name: Closed, layer: 8, BoxCollider2D: {size: [1.5, 1.3], isTrigger: true}}
        - {name: Open, active: false, at: [3, 0], layer: 8, BoxCollider2D: {size: [0.5, 1.3], isTrigger: true}}
)";

// Each layer has to be cleared before the next can be tapped: the portrait swings aside, two taps
// remove the keypad, and then the door opens. Closing goes the other way, the door before the
// portrait.
TEST_F(LocationTest, TheSafeOpensAfterTwoKeypadTapsAndHoldsThePortraitOpenUntilItCloses) {
    Room(Safe);
    Frames(2);
    auto& safe = Component<MWCGrandparentsSafe>("Safe");
    // The wait outlasts the two-picture animations at 0.1 s a frame, so the next tap meets the
    // colliders of the new picture.
    const auto tap = [&](Vec2 at) {
        Tap(at);
        RunFor(0.4f);
    };
    EXPECT_TRUE(Named("Safe/Keypad").ActiveSelf());
    tap({0, 0}); // the closed portrait covers it all
    ASSERT_TRUE(safe.PortraitOpen());
    tap({0, 0});
    EXPECT_EQ(safe.KeypadTaps(), 1);
    EXPECT_TRUE(Named("Safe/Keypad").ActiveSelf()) << "one tap only beeps";
    tap({3, 0}); // closing the portrait resets the count
    EXPECT_FALSE(safe.PortraitOpen());
    EXPECT_EQ(safe.KeypadTaps(), 0);
    // The first of these three taps opens the portrait again and the other two reach the keypad.
    // The earlier single tap no longer counts, so both are needed.
    tap({0, 0});
    tap({0, 0});
    tap({0, 0});
    EXPECT_FALSE(Named("Safe/Keypad").ActiveSelf());
    // With the keypad hidden, the same spot now belongs to the door.
    tap({0, 0});
    EXPECT_TRUE(safe.SafeOpen());
    // Raised from -4 to -1, which is above the portrait's -2.
    EXPECT_EQ(Component<Engine::SortingGroup>("Safe/Door").SortingOrder(), -1) << "in front of the portrait";
    tap({3, 0});
    EXPECT_TRUE(safe.PortraitOpen()) << "the open safe keeps the portrait open";
    tap({-2, 0});
    EXPECT_FALSE(safe.SafeOpen());
    // Closing the door puts back the keypad and the old sorting order, so the safe is locked
    // again, and the portrait is free to close.
    EXPECT_TRUE(Named("Safe/Keypad").ActiveSelf());
    EXPECT_EQ(Component<Engine::SortingGroup>("Safe/Door").SortingOrder(), -4);
    tap({3, 0});
    EXPECT_FALSE(safe.PortraitOpen());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
