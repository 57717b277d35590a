// The Egyptian room: the sarcophagus lid slides between its two places and the mummy's dance shuts it; the pharaohs
// sleep until the jewel holder is full; the sphinx's jaw swings and lets its diamond fall; the fans turn one by one;
// the skeleton rattles; the volcano erupts and rests.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/museum/egyptian_room/fans.hpp"
#include "locations/museum/egyptian_room/pharaoh_beds.hpp"
#include "locations/museum/egyptian_room/rattling_skeleton.hpp"
#include "locations/museum/egyptian_room/sarcophagus.hpp"
#include "locations/museum/egyptian_room/sphinx.hpp"
#include "locations/museum/egyptian_room/volcano.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Turns an angle from the 0 to 360 range into one around zero: 330 becomes -30, while 180 stays as
// it is. It takes off one full turn at most, so the input must already lie in that range.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

// Lid and mummy lie on the same spot. A tap at the origin reaches the lid while its collider is
// on, and the mummy once the lid has opened. The lid travels 2 units to the left, and the dance
// has three frames of 0.2 s.
const char* const Sarcophagus = R"(
- name: Sarcophagus
  MWCMuseumMummySkeletonController: {skeletonOrMummy: ./Mummy, sarDoor: ./Lid}
  children:
    - name: Mummy
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1, 2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.2}
      children:
        - {name: A, SpriteRenderer: {sortingOrder: 1}}
        - {name: B, active: false, SpriteRenderer: {sortingOrder: 1}}
        - {name: C, active: false, SpriteRenderer: {sortingOrder: 1}}
    - name: Lid
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1.2, 2.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCMuseumSarcophag: {distance: 2}
      children: [{name: Picture, SpriteRenderer: {sortingOrder: 5}}]
)";

class SarcophagusTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Sarcophagus);
        Frames(2);
    }
    MWCMuseumSarcophag& Lid() { return Component<MWCMuseumSarcophag>("Lid"); }
    Extensions::MWEClickObjectAnimation& Mummy() { return Component<Extensions::MWEClickObjectAnimation>("Mummy"); }
};

TEST_F(SarcophagusTest, TheLidSlidesOpenTheMummyDancesAndTheEndOfTheDanceShutsTheLidAndLaysItDown) {
    Tap({0, 0});
    // The slide covers 2 units in 2 s, so one second brings the lid to -1; the next 1.1 s take it
    // past the end.
    RunFor(1);
    EXPECT_NEAR(Lid().LocalPositionX(), -1, 0.1f) << "half way after a second";
    RunFor(1.1f);
    EXPECT_TRUE(Lid().isOpened);
    EXPECT_NEAR(Lid().LocalPositionX(), -2, 1e-4f);
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Lid").Enabled()) << "open, the lid cannot be tapped";
    // Aimed at where the lid now lies. The wait that follows is longer than a whole slide, so a
    // lid that had answered would have left -2.
    Tap({-2, 0});
    RunFor(2.1f);
    EXPECT_NEAR(Lid().LocalPositionX(), -2, 1e-4f) << "a tap on the open lid does nothing";

    Tap({0, 0}); // the mummy dances to its last frame
    // Three frames of 0.2 s end the dance. The flag turns false as soon as the lid starts to shut,
    // so it tells where the lid is going and not where it is.
    RunFor(0.6f);
    EXPECT_TRUE(Lid().Sliding());
    EXPECT_FALSE(Lid().isOpened);
    RunFor(2.2f);
    EXPECT_NEAR(Lid().LocalPositionX(), 0, 1e-4f);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Lid").Enabled());
    // The end of the dance also puts the mummy back to its first picture, ready to be tapped
    // again.
    EXPECT_EQ(Mummy().index, 0);
    EXPECT_TRUE(Named("A").ActiveSelf());
    EXPECT_FALSE(Named("C").ActiveSelf());
    EXPECT_FALSE(Mummy().isPlaying);
}

// The lid goes between two fixed places: turned back half way or saved half way, it never drifts from them.
TEST_F(SarcophagusTest, ALidTurnedBackOrSavedHalfWayEndsAtItsOwnPlaces) {
    Tap({0, 0});
    RunFor(1);
    // Turned round at about -1. A lid that simply moved 2 units from where it stood would end at
    // +1, not at 0.
    Lid().MovingAnimation(); // shut again from half way
    RunFor(2.1f);
    EXPECT_NEAR(Lid().LocalPositionX(), 0, 1e-4f);

    Tap({0, 0});
    RunFor(0.7f);
    // The lid is only about 0.7 units along when the save comes; the save ends the slide and puts
    // the lid at its goal.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Lid().Sliding());
    EXPECT_NEAR(Lid().LocalPositionX(), -2, 1e-4f) << "saved where it was sliding to";
    // Called directly because the open lid's collider is off and a tap would not reach it.
    Lid().MovingAnimation();
    RunFor(0.5f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Lid().LocalPositionX(), 0, 1e-4f);
    // A save that ends a closing slide must also turn the collider on again, or the shut lid could
    // not be tapped after it.
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Lid").Enabled());
}

TEST_F(PooledLocationTest, ALidSavedOpenStartsOpenAndUntouchableAndShutsToItsShutPlace) {
    Room(R"(
- name: Lid
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 2.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumSarcophag: {distance: 2, isOpened: true}
)");
    Frames(2);
    auto& lid = Component<MWCMuseumSarcophag>("Lid");
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Lid").Enabled());
    // The lid starts at -2 with its flag open, so its shut place has to be worked out as -2 + 2 =
    // 0. Taking the starting place as the shut one would leave it at -2.
    lid.MovingAnimation();
    RunFor(2.1f);
    EXPECT_NEAR(lid.LocalPositionX(), 0, 1e-4f);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Lid").Enabled());
}

// The holder takes four jewels though three are enough to wake the sleepers, which leaves room to
// test one too many.
const char* const Beds = R"(
- name: Left bed
  at: [-4, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}}
- name: Right bed
  at: [4, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}}
- name: Holder
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Museum\Gem}, maxAcceptedItems: 4, objectsSplits: 4}
  MWCMuseumPharaohWakeUp: {leftSocket: /Left bed, rightSocket: /Right bed, maxJewels: 3}
- {name: Mum, use: characters/woman, at: [-6, -3.4]}
- {name: Dad, use: characters/man, at: [6, -3.4]}
- {name: Gran, use: characters/woman, at: [0, -3.4]}
)";

class PharaohBedsTest : public PooledLocationTest {
protected:
    void SetUp() override {
        std::string yaml = Beds;
        // The gems get the ids 91 to 94 and lie at x = -2 to 1, clear of both beds.
        for (int i = 1; i <= 4; ++i)
            yaml += "- {name: Gem " + std::to_string(i) + ", use: toys/draggable, at: [" + std::to_string(-3 + i) +
                    ", -3], with: {id: " + std::to_string(90 + i) +
                    ", picture: \"emoji:💎\", size: [0.5, 0.5], tags: [{socketTag: {name: Museum\\Gem}}]}}\n";
        Room(yaml);
        RunFor(0.5f);
    }
    Core::MWSocket& Socket(const char* name) { return Component<Core::MWSocket>(name); }
    // Lays the thing in through the socket, without a drag. The two frames give the holder and the
    // dolls time to answer before a test looks at them.
    void Put(const char* thing, const char* socket) {
        Socket(socket).Receive(Thing(thing), false, true);
        Frames(2);
    }
    void TakeOut(const char* thing, const char* socket) {
        Socket(socket).Remove(Thing(thing));
        Frames(2);
    }
    // Asleep and Awake are not opposites: each asks for both the eyes and their lock. A doll with
    // open but locked eyes is neither, so a change that was only half made fails either check.
    bool Asleep(const char* doll) {
        auto& d = Component<Extensions::MWECharacterController>(doll);
        return !d.visualData.AreEyesOpen() && d.EyesLocked();
    }
    bool Awake(const char* doll) {
        auto& d = Component<Extensions::MWECharacterController>(doll);
        return d.visualData.AreEyesOpen() && !d.EyesLocked();
    }
};

TEST_F(PharaohBedsTest, SleepersWakeWhenTheHolderReachesItsJewelsAndEveryTimeItReachesThemAgain) {
    Put("Mum", "Left bed");
    Put("Dad", "Right bed");
    EXPECT_TRUE(Asleep("Mum"));
    EXPECT_TRUE(Asleep("Dad"));
    Put("Gem 1", "Holder");
    Put("Gem 2", "Holder");
    EXPECT_TRUE(Asleep("Mum")) << "two jewels of three change nothing";
    Put("Gem 3", "Holder");
    EXPECT_TRUE(Awake("Mum"));
    EXPECT_TRUE(Awake("Dad"));

    // Laid down after the jewels are complete: asleep until the count reaches three again.
    TakeOut("Dad", "Right bed");
    // The count already stands at three here. Waking comes with the step up to three, so a full
    // holder does not keep a newcomer awake.
    Put("Gran", "Right bed");
    EXPECT_TRUE(Asleep("Gran"));
    Put("Gem 4", "Holder");
    EXPECT_TRUE(Asleep("Gran")) << "a fourth jewel changes nothing";
    EXPECT_EQ(Component<MWCMuseumPharaohWakeUp>("Holder").jewelCounter, 4);
    // The count goes from 4 to 3 to 2. It passes three on the way down and Gran sleeps on; only
    // the step from 2 back to 3 wakes her.
    TakeOut("Gem 4", "Holder");
    TakeOut("Gem 3", "Holder");
    EXPECT_TRUE(Asleep("Gran"));
    Put("Gem 3", "Holder");
    EXPECT_TRUE(Awake("Gran"));
}

// Who lies in a bed when the room starts (saved there) sleeps on, eyes shut fast, unless the holder was full.
TEST_F(PooledLocationTest, SleepersSavedInTheirBedsSleepOnUntilTheHolderIsFull) {
    // The same room is loaded twice, once with no jewels counted and once with the three that are
    // needed. No gem is placed; the saved counter alone decides.
    for (const char* jewels : {"0", "3"}) {
        Room(std::string(R"(
- name: Bed
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}}
  children: [{name: Sleeper, use: characters/woman}]
- name: Holder
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Museum\Gem}}
  MWCMuseumPharaohWakeUp: {leftSocket: /Bed, maxJewels: 3, jewelCounter: )") +
             jewels + "}\n");
        RunFor(1);
        auto& sleeper = Component<Extensions::MWECharacterController>("Sleeper");
        // The first character tells the two runs apart: the eyes must be locked for "0" and free
        // for "3".
        EXPECT_EQ(sleeper.EyesLocked(), jewels[0] == '0') << jewels << " jewels";
        if (jewels[0] == '0') {
            EXPECT_FALSE(sleeper.visualData.AreEyesOpen());
        }
        // Both objects go at once, so that in the second run the names lead to the new bed and
        // holder.
        Engine::DestroyImmediate(Find("Bed"));
        Engine::DestroyImmediate(Find("Holder"));
    }
}

// The mouth and the diamond inside it start inactive, and the swing has to bring out both. The jaw
// turns by 30 degrees and counts as open at -30. The surface to tap is a child of the jaw, a
// square 1.2 units wide around its pivot.
const char* const Sphinx = R"(
- name: Sphinx
  children:
    - name: Jaw
      at: [0, 1]
      MWCMuseumSphinxMouth: {eventsObject: "./Touch#MWClickableObject", jewelSocket: ../Mouth, lastDiamond: ../Mouth/Diamond, rotate: 30}
      children:
        - name: Touch
          layer: 8
          PolygonCollider2D: {points: [[-0.6, -0.6], [0.6, -0.6], [0.6, 0.6], [-0.6, 0.6]], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
    - name: Mouth
      at: [2, 1]
      active: false
      layer: 8
      BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
      MWSocket: {socketTag: {name: Museum\Gem}, GoToAnchorX: true, GoToAnchorY: true}
      children:
        - {name: Diamond, use: toys/draggable, active: false, with: {id: 95, picture: "emoji:💎", size: [0.5, 0.5], tags: [{socketTag: {name: Museum\Gem}}]}}
)";

class SphinxTest : public PooledLocationTest {
protected:
    void Load(const std::string& yaml) {
        Room(yaml);
        Frames(2);
    }
    MWCMuseumSphinxMouth& Jaw() { return Component<MWCMuseumSphinxMouth>("Jaw"); }
    // Signed, so that the open jaw reads -30 and not 330.
    float Angle() { return Signed(Named("Jaw").GetTransform().LocalEulerAngles().z); }
};

TEST_F(SphinxTest, TheJawOpensInASecondAndHalfWayTheDiamondFallsOutAndClosingHidesTheMouth) {
    Load(Sphinx);
    Tap({0, 1});
    RunFor(0.3f);
    EXPECT_FALSE(Named("Mouth").ActiveSelf());
    Tap({0, 1}); // during the swing the mouth cannot be tapped
    // The flag changed with the first tap. Had the second one counted, it would be false again.
    EXPECT_TRUE(Jaw().isOpened);
    // Now 0.7 s into a swing of one second, past the half way point at which the mouth appears.
    RunFor(0.4f);
    EXPECT_TRUE(Named("Mouth").ActiveSelf());
    EXPECT_TRUE(Named("Diamond").ActiveSelf());
    // Being active is not enough: the diamond must also have another parent, or it would vanish
    // with the mouth when the jaw shuts.
    EXPECT_FALSE(Thing("Diamond").GetTransform().Parent() == &Named("Mouth").GetTransform()) << "it left the mouth";
    RunFor(0.4f);
    EXPECT_NEAR(Angle(), -30, 0.5f);

    Tap({0, 1});
    RunFor(1.1f);
    EXPECT_FALSE(Jaw().isOpened);
    EXPECT_NEAR(Angle(), 0, 1e-3f);
    EXPECT_FALSE(Named("Mouth").ActiveSelf());
}

TEST_F(SphinxTest, ASaveLeavesTheJawWhereItsStateSaysAndTappable) {
    // Saved open and loaded again: saved again, it stays open.
    std::string yaml = Sphinx;
    // The length 11 is that of the text being replaced, closing brace included. If the wording in
    // Sphinx changes, find gives npos and replace throws, so keep the two in step.
    yaml.replace(yaml.find("rotate: 30}"), 11, "rotate: 30, isOpened: true}");
    // The first match is the jaw's own place. The six spaces after the line break put the rotation
    // beside the jaw's other keys.
    yaml.replace(yaml.find("at: [0, 1]"), 10, "at: [0, 1]\n      rotation: -30");
    Load(yaml);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Angle(), -30, 1e-3f);
    // The text still has the mouth inactive, so it is the open state that brings it out.
    EXPECT_TRUE(Named("Mouth").ActiveSelf());

    // Saved half way shut: shut, and the mouth hidden.
    Tap({0, 1});
    RunFor(0.3f);
    // The tap has already set the state to shut, so the save finishes the swing at 0 instead of
    // going back to -30.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Angle(), 0, 1e-3f);
    EXPECT_FALSE(Named("Mouth").ActiveSelf());
    // The swing had made the mouth untappable. A save that cuts the swing short must undo that
    // too, and the tap below proves that it did.
    EXPECT_TRUE(Component<Engine::PolygonCollider2D>("Touch").Enabled());
    Tap({0, 1});
    EXPECT_TRUE(Jaw().isOpened);
}

TEST_F(SphinxTest, AJawSavedJustAfterItStartedOpeningHasLetItsDiamondGo) {
    Load(Sphinx);
    Tap({0, 1});
    // Well before half way, so the diamond has not fallen yet. The save skips the rest of the
    // swing and must do that step itself.
    RunFor(0.1f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Angle(), -30, 1e-3f);
    EXPECT_TRUE(Named("Diamond").ActiveSelf());
    EXPECT_TRUE(Named("Mouth").ActiveSelf());
}

// The first three fans go from 0 to 60 degrees. The fourth goes from 350 to 10, which tells a turn
// by plain numbers, 340 degrees downwards, from the short way of 20 degrees across zero.
const char* const Fans = R"(
- name: Fans
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumFans:
    fanList:
      - {fanTransform: ./F1, beginTransform: ./Begin, endTransform: ./End}
      - {fanTransform: ./F2, beginTransform: ./Begin, endTransform: ./End}
      - {fanTransform: ./F3, beginTransform: ./Begin, endTransform: ./End}
      - {fanTransform: ./F4, beginTransform: ./Wide begin, endTransform: ./Wide end}
  children:
    - {name: Begin, rotation: 0}
    - {name: End, rotation: 60}
    - {name: Wide begin, rotation: 350}
    - {name: Wide end, rotation: 10}
    - {name: F1, rotation: 0}
    - {name: F2, rotation: 0}
    - {name: F3, rotation: 0}
    - {name: F4, rotation: 350}
)";

TEST_F(PooledLocationTest, FansTurnOneAfterAnotherAsPlainNumbersAndASecondTapWaitsForTheLast) {
    Room(Fans);
    Frames(2);
    auto angle = [&](const char* fan) { return Named(fan).GetTransform().LocalEulerAngles().z; };
    Tap({0, 0});
    // Each fan takes about a second, so the first has arrived and the second has barely begun.
    RunFor(1.1f);
    EXPECT_NEAR(angle("F1"), 60, 0.5f);
    EXPECT_LT(angle("F2"), 15) << "the second starts after the first";
    Tap({0, 0});
    // The first tap opened the fans; a second tap that counted would have set this back to false.
    EXPECT_TRUE(Component<MWCMuseumFans>("Fans").isOpen) << "ignored while they turn";
    // Three seconds in all: the third fan is done and the fourth is about to start.
    RunFor(1.9f);
    EXPECT_NEAR(angle("F3"), 60, 0.5f);
    float nearestToHalf = 360;
    // Watches the fourth fan frame by frame, for about 1.1 s. At an even pace 340 degrees in a
    // second is under 6 degrees a frame, so some frame comes within 3 degrees of 180. The short
    // way would never get nearer than 170.
    for (int i = 0; i < 66; ++i) {
        Frames(1);
        nearestToHalf = std::min(nearestToHalf, std::abs(angle("F4") - 180));
    }
    EXPECT_LT(nearestToHalf, 4) << "from 350 to 10 the long way, through 180";
    EXPECT_NEAR(angle("F4"), 10, 0.5f);
    EXPECT_FALSE(Component<MWCMuseumFans>("Fans").isPlaying);
    Tap({0, 0});
    // Half a second back from 60 is about 30 for the first fan, while the second has not left its
    // place.
    RunFor(0.5f);
    EXPECT_NEAR(angle("F1"), 30, 5) << "back again, the first fan first";
    EXPECT_NEAR(angle("F2"), 60, 0.5f);
}

TEST_F(PooledLocationTest, FansSavedWhileTurningStandAtTheirTargetsAndAnswerAgain) {
    std::string yaml = Fans;
    // A length of 0 makes this an insertion: the two flags go in as lines of their own above the
    // fan list, at the same indentation.
    yaml.replace(yaml.find("    fanList:"), 0, "    isOpen: true\n    isPlaying: true\n");
    Room(yaml);
    // Two frames are far too short for a turn, so fans found at their targets after them were put
    // there at the start.
    Frames(2);
    auto& fans = Component<MWCMuseumFans>("Fans");
    EXPECT_FALSE(fans.isPlaying);
    EXPECT_NEAR(Named("F3").GetTransform().LocalEulerAngles().z, 60, 0.5f);
    EXPECT_NEAR(Named("F4").GetTransform().LocalEulerAngles().z, 10, 0.5f);
    // The flag for turning was cleared at the start; had it stayed set, this tap would be ignored
    // as in the test above.
    Tap({0, 0});
    EXPECT_FALSE(fans.isOpen);
    EXPECT_TRUE(fans.isPlaying);
}

// The dead volcano has a top with nothing below it, so it has no particles to play.
const char* const Props = R"(
- name: Skeleton
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumSkeleton: {skeletonSound: sounds/dice_roll}
- name: Volcano
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumVolcano: {volcanoBgSound: sounds/volcano_rumble, volcanoExplosion: ./Top, cooldownTime: 5}
  children:
    - {name: Top, at: [0, 1], children: [{name: Lava, use: museum/candle_flame}]}
- name: Dead volcano
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumVolcano: {volcanoExplosion: ./Top}
  children: [{name: Top, at: [0, 1]}]
)";

TEST_F(PooledLocationTest, TheSkeletonStopsRattlingAtItsFirstStopWhateverTapsCameAfter) {
    Room(Props);
    Frames(2);
    auto& skeleton = Component<MWCMuseumSkeleton>("Skeleton");
    Tap({-4, 0});
    // Four frames short of two seconds, so the second tap falls while the skeleton is still
    // rattling.
    RunFor(2 - 4.f / 60);
    Tap({-4, 0});
    // About 2.8 s after the first tap; the next 0.3 s go just past the stop at 3.1 s.
    RunFor(0.9f);
    EXPECT_TRUE(skeleton.Rattling());
    RunFor(0.3f);
    EXPECT_FALSE(skeleton.Rattling()) << "stopped 3.1 s after the first tap";
    // Goes on to about 5.3 s. A rattle timed from the second tap would end near 5 s, so this also
    // covers the time in which one might have started again.
    RunFor(2.2f);
    EXPECT_FALSE(skeleton.Rattling());
}

TEST_F(PooledLocationTest, TheVolcanoRumblesEruptsAndRestsAndASaveReadiesItAtOnce) {
    Room(Props);
    Frames(2);
    auto& volcano = Component<MWCMuseumVolcano>("Volcano");
    EXPECT_TRUE(volcano.Rumbling());
    Tap({0, 0});
    EXPECT_TRUE(volcano.isOnCooldown);
    EXPECT_TRUE(Named("Lava").GetInChildren<Engine::ParticleSystem>(true)->IsPlaying());
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Volcano").Enabled());
    // Half a second short of the 5 s rest; the next 0.6 s go just past it.
    RunFor(4.5f);
    EXPECT_TRUE(volcano.isOnCooldown);
    RunFor(0.6f);
    EXPECT_FALSE(volcano.isOnCooldown);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Volcano").Enabled());

    Tap({0, 0});
    RunFor(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(volcano.isOnCooldown);
    // The save clears the sparks already in the air as well; stopping new ones would not be enough
    // for this check.
    EXPECT_FALSE(Named("Lava").GetInChildren<Engine::ParticleSystem>(true)->IsAlive());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Volcano").Enabled());
    Tap({0, 0});
    EXPECT_TRUE(volcano.isOnCooldown);
    // This is 5.3 s after the tap whose rest was cancelled but only 4.3 s after the latest one. A
    // timer left running from the first would have ended the rest at 5 s.
    RunFor(4.3f); // past the end of the rest the save cancelled
    EXPECT_TRUE(volcano.isOnCooldown) << "the cancelled rest does not end the next one early";

    Tap({4, 0});
    EXPECT_FALSE(Component<MWCMuseumVolcano>("Dead volcano").isOnCooldown) << "nothing to erupt, it never rests";
    // The collider goes off only together with a rest, so a volcano that never rests stays
    // tappable.
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Dead volcano").Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
