// The bedroom under real taps and frames: the safe behind the portrait with its keypad, the alarm clock that wakes
// the sleepers, the picture that shows the next picture, the crib toy, the music box and the crib for babies.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "house_fixture.hpp"
#include "locations/house/bedroom/alarm_clock.hpp"
#include "locations/house/bedroom/crib.hpp"
#include "locations/house/bedroom/crib_toy.hpp"
#include "locations/house/bedroom/music_box.hpp"
#include "locations/house/bedroom/wall_picture.hpp"
#include "locations/house/bedroom/wall_safe.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;
using Extensions::MWECharacterController;

// Three things to tap lie on one spot: the safe at order -30, the keypad at -29 and the portrait
// at -28. The same tap at the origin therefore means something else at each stage, depending on
// what still covers what.
class WallSafe : public HouseTest {
protected:
    WallSafe() {
        // The open portrait has its box at x = 2, from 1.6 to 2.4, while the safe's box ends at 1.
        // Once the portrait is open, the two can be tapped apart from each other.
        Room(R"(
- name: Wall
  MWCHomeSafe: {portraitAnimation: ./Portrait, safeAnimation: ./Safe, fakeDoor: ./Keypad}
  children:
    - name: Safe
      layer: 8
      BoxCollider2D: {size: [2, 2], isTrigger: true}
      SortingGroup: {sortingOrder: -30}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Open, active: false}]
    - name: Keypad
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      SortingGroup: {sortingOrder: -29}
      MWClickableObject: {actAsBackground: false}
    - name: Portrait
      SortingGroup: {sortingOrder: -28}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Closed, ./Open], frameSpeed: 0.05}
      children:
        - {name: Closed, layer: 8, BoxCollider2D: {size: [2.4, 2.4], isTrigger: true}}
        - {name: Open, active: false, at: [2, 0], layer: 8, BoxCollider2D: {size: [0.8, 2.4], isTrigger: true}}
)");
        safe = Find("Wall").Get<MWCHomeSafe>();
    }
    // The pause lets the opening or closing animation, with its two pictures at frameSpeed 0.05,
    // finish before the next tap. A quicker tap could meet a half-opened door.
    void TapAndWait(Vec2 at) {
        Tap(at);
        RunFor(0.3f);
    }
    Ref<MWCHomeSafe> safe;
};

TEST_F(WallSafe, OpensBehindThePortraitAfterTheKeypadsSecondTap) {
    TapAndWait({0, 0}); // the portrait
    ASSERT_TRUE(safe->PortraitOpen());
    TapAndWait({0, 0});
    EXPECT_TRUE(Find("Wall/Keypad").ActiveSelf()) << "the first tap only beeps";
    TapAndWait({0, 0});
    EXPECT_FALSE(Find("Wall/Keypad").ActiveSelf());
    TapAndWait({0, 0}); // the safe door
    EXPECT_TRUE(safe->SafeOpen());
    // The portrait's order is the higher one in the room's text, -28 against -30, so this holds
    // only if opening the safe changes the orders.
    EXPECT_GT(Find("Wall/Safe").Get<Engine::SortingGroup>()->SortingOrder(),
              Find("Wall/Portrait").Get<Engine::SortingGroup>()->SortingOrder())
        << "the open safe is drawn over the portrait";

    TapAndWait({2, 0}); // the open portrait takes no taps while the safe is open
    EXPECT_TRUE(safe->PortraitOpen());
    TapAndWait({0, 0}); // the safe shuts, and its keypad is back
    EXPECT_FALSE(safe->SafeOpen());
    EXPECT_TRUE(Find("Wall/Keypad").ActiveSelf());
    TapAndWait({2, 0});
    EXPECT_FALSE(safe->PortraitOpen());
}

TEST_F(WallSafe, ClosingResetsTheKeypadsCount) {
    TapAndWait({0, 0}); // the portrait opens
    TapAndWait({0, 0}); // one beep
    TapAndWait({2, 0}); // the portrait shuts: the count starts again
    TapAndWait({0, 0}); // open
    // If the count had survived the closing, this beep would be the second one and the keypad
    // would be gone.
    TapAndWait({0, 0}); // one beep only
    EXPECT_TRUE(Find("Wall/Keypad").ActiveSelf());
}

// A room with one prop for each test. The Bed and the Crib ask for the same socket tag, so what
// tells them apart is the Crib's MWCHomeReceiveThat, which names the character type Baby.
class Bedroom : public HouseTest {
protected:
    Bedroom() {
        WakePoses();
        Room(R"(
- name: Bed
  at: [-3, -2]
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, maxAcceptedItems: 2}
- name: Crib
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}}
  MWCHomeReceiveThat: {characterType: Baby}
- name: Clock
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeWakeUp: {rsockets: [/Bed], clickable: ., delayInterval: [0.2, 0.6]}
- name: Picture
  at: [-5, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomePainting: {frames: [./A, ./B, ./C], isStatic: true}
  children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}]
- name: Mobile
  at: [5, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B], loop: true}
  MWCHomeCribToy: {}
  children: [{name: A}, {name: B, active: false}]
- name: Music box
  at: [-2, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickAudios: {audios: [sounds/tune, sounds/chime, sounds/ring], playOnStart: true}
- {name: Mum, use: characters/woman, at: [-6, -3.4]}
- {name: Baby, use: characters/baby, at: [6, -3.4]}
)");
    }
    // Gives the place of the first visible frame, 0 for A up to 2 for C, or -1 when none is
    // visible. Were two frames shown at once, only the earlier one would be reported.
    int Shown() {
        for (const char* f : {"A", "B", "C"})
            if (Find(std::string("Picture/") + f).ActiveSelf())
                return f[0] - 'A';
        return -1;
    }
};

TEST_F(Bedroom, TheAlarmClockWakesTheSleepersInTheBed) {
    auto mum = Find("Mum").Get<MWECharacterController>();
    Find("Bed").Get<Core::MWSocket>()->Receive(*mum->Get<Core::MWDraggableObject>(), false, true);
    RunFor(0.5f);
    // The eyes are closed by hand once she has settled in the bed, so the test need not wait for
    // her to fall asleep. The check that follows makes sure there is something to wake from.
    mum->CloseCharacterEyes(false);
    mum->visualData.CloseEyes();
    ASSERT_FALSE(mum->visualData.AreEyesOpen());
    Tap({0, 3});
    // 0.1 s lies below the shortest delay of 0.2, and with the next 0.6 the total of 0.7 lies
    // above the longest delay of 0.6. Whatever delay is picked, both checks hold.
    RunFor(0.1f);
    EXPECT_FALSE(mum->visualData.AreEyesOpen()) << "each sleeper wakes after its own short while";
    RunFor(0.6f);
    EXPECT_TRUE(mum->visualData.AreEyesOpen());
}

TEST_F(Bedroom, ThePictureShowsTheNextPictureAtEachTap) {
    // The room's text leaves all three frames inactive, so the 0 expected first shows that the
    // picture brings up A by itself before any tap.
    std::vector<int> seen{Shown()};
    for (int i = 0; i < 4; ++i) {
        Tap({-5, 3});
        seen.push_back(Shown());
    }
    // Four taps on three frames go once past the end, so the list also covers the step from C back
    // to A.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Bedroom, TheCribToyTurnsUntilTappedAgain) {
    auto& toy = *Find("Mobile").Get<MWCHomeCribToy>();
    Tap({5, 3});
    EXPECT_TRUE(toy.isRunning);
    RunFor(0.35f);
    // Either picture will do, as the loop may be at any point of its round. What must not happen
    // is that both are hidden between two frames.
    EXPECT_TRUE(Find("Mobile/B").ActiveSelf() || Find("Mobile/A").ActiveSelf());
    Tap({5, 3});
    EXPECT_FALSE(toy.isRunning);
}

TEST_F(Bedroom, TheMusicBoxPlaysItsTunesInTurn) {
    auto& box = *Find("Music box").Get<MWCHomeOnClickAudios>();
    // The index before any tap is recorded too, because playOnStart makes the first tune count as
    // already played and the first tap moves on to the second.
    std::vector<int> seen{box.currentSound};
    for (int i = 0; i < 3; ++i) {
        Tap({-2, 1});
        seen.push_back(box.currentSound);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Bedroom, TheCribTakesOnlyBabies) {
    // The grown-up is tried first, while the Crib is empty, so being full can't be the reason she
    // is turned away.
    Carry({-6, -2}, {3, -2});
    EXPECT_EQ(Find("Crib").Get<Core::MWSocket>()->Count(), 0) << "the crib does not sense a grown-up";
    Carry({6, -2}, {3, -2});
    EXPECT_EQ(Find("Crib").Get<Core::MWSocket>()->Count(), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
