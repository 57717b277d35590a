// The entrance: the seesaw and its guard, the roller curtain, the wind-up clock and the season window.
#include <gtest/gtest.h>

#include "daycare_fixture.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/daycare/entrance/curtain.hpp"
#include "locations/daycare/entrance/season_window.hpp"
#include "locations/daycare/entrance/seesaw.hpp"
#include "locations/daycare/entrance/wind_up_clock.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A carried seesaw at (0, -2.6) whose board has a child seat at each end, and three children on the floor.
constexpr const char* Seesaw = R"(
- name: Seesaw
  use: toys/draggable
  at: [0, -2.6]
  with: {id: 900, picture: "emoji:🔺", size: [1.8, 1.0]}
  MWCDaycareSeeSawSockets: {socket1: "./Board/Left seat#MWSocket", socket2: "./Board/Right seat#MWSocket", bc2d: ".#BoxCollider2D[1]"}
  children:
    - name: Board
      at: [0, 0.5]
      MWCSeeSaw: {leftSide: {charSock: "./Left seat#MWSocket"}, rightSide: {charSock: "./Right seat#MWSocket"}}
      children:
        - {name: Left seat, use: toys/socket, at: [-1.6, 0.3], with: {id: 901, tag: Default\CharSitArea, size: [1.1, 1.2]}}
        - {name: Right seat, use: toys/socket, at: [1.6, 0.3], with: {id: 902, tag: Default\CharSitArea, size: [1.1, 1.2]}}
- {name: Anna, use: characters/girl, at: [-5, -3.4], MWIdentifier: {ID: 903}}
- {name: Ben, use: characters/boy, at: [5, -3.4], MWIdentifier: {ID: 904}}
)";

class DaycareSeesawTest : public DaycareTest {
protected:
    void SetUp() override {
        // WakePoses comes ahead of Room and the clip after it, because the component that takes
        // the clip exists only once the room is loaded.
        WakePoses();
        Room(Seesaw);
        creak = Clip("creak");
        Component<MWCSeeSaw>("Board").soundOnSwing = creak;
    }
    // Whether a finger can pick up the seesaw.
    bool Carriable() { return Component<MWCDaycareSeeSawSockets>("Seesaw").bc2d->Enabled(); }

    Ref<Engine::AudioClip> creak;
};

// Anna alone brings the board to +10; a positive angle is counter-clockwise, so the left end is
// down. With Ben opposite, it swings between +10 and -10, a second each way. When one leaves, it
// rests at the end of the child who remains, and it returns to 0 when both have left.
TEST_F(DaycareSeesawTest, OneChildTipsItHerWayTwoRockItAndItLevelsWhenTheyLeave) {
    Seat("Anna", "Left seat");
    RunFor(1.05f);
    EXPECT_NEAR(Z("Board"), 10, 1e-3f);
    EXPECT_NEAR(Z("Left seat"), -10, 1e-3f) << "350: the seats turn against the board";
    EXPECT_NEAR(Z("Right seat"), -10, 1e-3f);

    Seat("Ben", "Right seat"); // from +10 the first swing goes to -10
    // Each pass adds up to one second, 0.5 + 0.47 + 0.03, which is one swing. At a steady 20
    // degrees a second, 0.03 s before the end would leave 0.6 degrees to go, inside the 1.5
    // allowed. The last end is -10, Ben's side, and the steps after the loop build on that.
    for (const float end : {-10.f, 10.f, -10.f}) {
        RunFor(0.5f);
        EXPECT_NEAR(Z("Board"), 0, 1.5f);
        RunFor(0.47f);
        EXPECT_NEAR(Z("Board"), end, 1.5f);
        RunFor(0.03f);
        EXPECT_TRUE(Playing(creak)) << "a creak at each end";
    }

    Empty("Left seat");
    RunFor(1.05f);
    EXPECT_NEAR(Z("Board"), -10, 1e-3f) << "tipped to the child left";
    EXPECT_NEAR(Z("Left seat"), 10, 1e-3f);
    // One and a half swings more: a board that still rocked would be between its ends now, not at
    // -10.
    RunFor(1.5f);
    EXPECT_NEAR(Z("Board"), -10, 1e-3f) << "and it stays";
    EXPECT_NEAR(Thing("Anna").GetTransform().LocalEulerAngles().z, 0, 1e-3f) << "who leaves stands upright";

    Empty("Right seat");
    RunFor(1.05f);
    EXPECT_NEAR(Z("Board"), 0, 1e-3f);
    EXPECT_NEAR(Z("Right seat"), 0, 1e-3f);
}

TEST_F(DaycareSeesawTest, ItCannotBeCarriedWhileAChildSitsOnItAndCanOnceAllHaveLeft) {
    // Carriable looks at the box that bc2d names, index 1, the second on the seesaw counting from
    // 0. The seats are not affected by it: children still sit down while that box is off.
    EXPECT_TRUE(Carriable());
    Seat("Anna", "Left seat");
    EXPECT_FALSE(Carriable());
    Empty("Left seat");
    EXPECT_TRUE(Carriable()) << "the right seat was never used, yet it counts as free";
    Seat("Anna", "Left seat");
    Seat("Ben", "Right seat");
    Empty("Left seat");
    EXPECT_FALSE(Carriable()) << "Ben still sits on it";
    Empty("Right seat");
    EXPECT_TRUE(Carriable());
}

// The plain DaycareTest is used because the room text has to change before loading;
// DaycareSeesawTest would have loaded the empty seesaw already.
TEST_F(DaycareTest, ASeesawThatStartsWithAChildOnItStaysPutUntilSheLeaves) {
    WakePoses();
    std::string seesaw = Seesaw;
    const std::string seat = "with: {id: 902, tag: Default\\CharSitArea, size: [1.1, 1.2]}}";
    // The searched text must match the Right seat's entry to the letter: if it is not found, find
    // gives npos and replace throws. Its id 902 keeps the Left seat from matching. The entry's
    // closing brace moves to the end of the new text, so that Cleo becomes a child of the seat.
    seesaw.replace(seesaw.find(seat), seat.size(),
                   "with: {id: 902, tag: Default\\CharSitArea, size: [1.1, 1.2]}, children: [{name: Cleo, use: "
                   "characters/girl, MWIdentifier: {ID: 907}}]}");
    Room(seesaw);
    auto& guard = Component<MWCDaycareSeeSawSockets>("Seesaw");
    ASSERT_EQ(Component<MWSocket>("Right seat").Count(), 1);
    EXPECT_FALSE(guard.bc2d->Enabled()) << "as a restored room has it: Cleo sits on it";
    Empty("Right seat");
    EXPECT_TRUE(guard.bc2d->Enabled());
}

// The fixture has loaded its own seesaw by now, so this board and its seats have names and ids
// that differ from those. The room file sets no limit on either seat; the 0 comes from acceptChars
// being false.
TEST_F(DaycareSeesawTest, ASeesawThatTakesNoChildrenShutsItsSeats) {
    Room(R"(
- name: Other board
  MWCSeeSaw: {acceptChars: false, leftSide: {charSock: "./Left#MWSocket"}, rightSide: {charSock: "./Right#MWSocket"}}
  children:
    - {name: Left, use: toys/socket, at: [-1.6, 0], with: {id: 905, tag: Default\CharSitArea}}
    - {name: Right, use: toys/socket, at: [1.6, 0], with: {id: 906, tag: Default\CharSitArea}}
)");
    EXPECT_EQ(Component<MWSocket>("Left").maxAcceptedItems, 0);
    EXPECT_EQ(Component<MWSocket>("Right").maxAcceptedItems, 0);
}

// The curtain's cord stands at the view's corner, as in the room, so that its touch area lies where the Part of the
// room puts it; the curtain hangs in the middle.
constexpr const char* Curtain = R"(
- name: Cord
  at: [-13.3, -5.5]
  layer: 8
  BoxCollider2D: {size: [3.713959, 2.933025], offset: [13.31181, 5.332375], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDaycareCurtain: {curtain: /Curtain, down: ".#BoxCollider2D"}
- {name: Curtain, at: [0, 5.29]}
)";

TEST_F(DaycareTest, TheCurtainRollsUpAtTheFirstTapAndDownAtTheNext) {
    LoadRoom(Curtain);
    auto& curtain = Component<MWCDaycareCurtain>("Cord");
    const Ref<Engine::AudioClip> up = Clip("up"), down = Clip("down");
    curtain.curtainSoundUp = up;
    curtain.curtainSoundDown = down;
    Frames(2);

    auto& box = *Named("Cord").Get<Engine::BoxCollider2D>();
    // Cord and offset together put the box's centre at about (0.01, -0.17). With a height of 2.93
    // it spans y from -1.63 to 1.30 and takes a tap at the origin.
    Tap({0, 0});
    EXPECT_TRUE(Sounding(up));
    RunFor(0.15f);
    EXPECT_NEAR(Named("Curtain").GetTransform().Position().y, 7.77f, 1e-3f);
    EXPECT_NEAR(box.Size().y, 0.6851187f, 1e-5f);
    EXPECT_NEAR(box.Offset().y, 6.45f, 1e-5f);
    EXPECT_FALSE(curtain.IsDown());
    // The smaller box has its centre at -5.5 + 6.45 = 0.95 and spans y from about 0.61 to 1.29, so
    // a tap at the origin would now fall below it.
    Tap({0, 0.95f}); // on the rolled-up curtain
    EXPECT_TRUE(Sounding(down));
    RunFor(0.15f);
    EXPECT_NEAR(Named("Curtain").GetTransform().Position().y, 5.29f, 1e-3f);
    EXPECT_NEAR(box.Size().y, 2.933025f, 1e-5f);
    EXPECT_TRUE(curtain.IsDown());
}

// The clock at the middle: its two hands, and its rocking bells as its animation.
constexpr const char* Clock = R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Still, ./Left], frameSpeed: 0.1, loop: true}
  MWCCloackAnumation: {needles: [./Hour, ./Minute]}
  children:
    - {name: Still}
    - {name: Left, active: false}
    - {name: Hour}
    - {name: Minute}
)";

// A draw counts in whole turns: -0.25 * 360 is -90 for the first needle and -0.4 * 360 is -144 for
// the second. Both hands arrive after two seconds, and the bells rock only from then on. The draws
// are scripted ahead of the tap, which starts the winding that uses them.
TEST_F(DaycareTest, TheClockWindsItsHandsByTheDrawnTurnsThenTicksAndATapStopsIt) {
    Room(Clock);
    auto& clock = Component<MWCCloackAnumation>("Clock");
    auto& rocking = Component<Extensions::MWEObjectAnimation>("Clock");
    Engine::ScriptDraws({-0.25f, -0.4f}); // a quarter turn and two fifths of a turn, clockwise
    Tap({0, 0});
    RunFor(1);
    EXPECT_NEAR(Z("Hour"), -45, 3) << "half way through its quarter turn";
    EXPECT_FALSE(rocking.isPlaying) << "still winding";
    RunFor(1.1f);
    EXPECT_NEAR(Z("Hour"), -90, 1e-2f);
    EXPECT_NEAR(Z("Minute"), -144, 1e-2f);
    EXPECT_TRUE(rocking.isPlaying) << "wound up, it rocks";
    EXPECT_TRUE(clock.Running());
    Tap({0, 0});
    EXPECT_FALSE(rocking.isPlaying);
    EXPECT_EQ(rocking.index, 0);
    EXPECT_FALSE(clock.Running());
}

TEST_F(DaycareTest, ATapWhileTheClockWindsStopsItsHandsWhereTheyAreAndItNeverRocks) {
    Room(Clock);
    // Whole turns of -360 and -1080 degrees would bring both hands back to 0 at the end of the
    // winding. After one of its two seconds they are about half a turn away from that, so a hand
    // that was not stopped would show.
    Engine::ScriptDraws({-1.f, -3.f});
    Tap({0, 0});
    RunFor(1);
    Tap({0, 0});
    const float hour = Z("Hour"), minute = Z("Minute");
    RunFor(2);
    EXPECT_NEAR(Z("Hour"), hour, 1e-3f);
    EXPECT_NEAR(Z("Minute"), minute, 1e-3f);
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Clock").isPlaying);
}

// The season window: four seasons with a thing each, its shutters (shut at frame 0; open as a tap leaves them, at
// frame 1 on the way back) and its wheel, which takes taps.
std::string SeasonWindow(int season, bool open) {
    // The text is joined from pieces because a raw string cannot hold values. Entries of seasons
    // and lists belong together by index: 2 is Autumn with Leaf. All eight start inactive, so
    // whatever shows was switched on by the selector. The shutters have no box here, so a tap at
    // the origin meets the wheel alone.
    return std::string(R"(
- name: Seasons
  children:
    - {name: Spring, active: false}
    - {name: Summer, active: false}
    - {name: Autumn, active: false}
    - {name: Winter, active: false}
- name: Things
  children:
    - {name: Bee, active: false}
    - {name: Ice, active: false}
    - {name: Leaf, active: false}
    - {name: Snow, active: false}
- name: Shutters
  at: [4, 0]
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1, )") +
           (open ? "index: 1, inverse: true" : "index: 0") + R"(}
  children:
    - {name: Shut}
    - {name: Open}
- name: Wheel
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDaycareSeasonSelector:
    seasons: [/Seasons/Spring, /Seasons/Summer, /Seasons/Autumn, /Seasons/Winter]
    lists: [/Things/Bee, /Things/Ice, /Things/Leaf, /Things/Snow]
    selectedSeason: )" +
           std::to_string(season) + R"(
    door: {_target: /Shutters}
    wheel: {_target: .}
)";
}

class SeasonWindowTest : public DaycareTest {
protected:
    int Door() { return Component<Extensions::MWEClickObjectAnimation>("Shutters").index; }
    bool Shows(const char* name) { return Named(name).ActiveSelf(); }
};

// A quarter turn takes about a second. The shutters close first, the season changes once the wheel
// arrives, and then they open, so the change happens behind them.
TEST_F(SeasonWindowTest, OpenShuttersCloseWhileTheWheelTurnsAndOpenOnTheNextSeason) {
    Room(SeasonWindow(0, true));
    EXPECT_TRUE(Shows("Spring"));
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_EQ(Door(), 0) << "shut while the wheel turns";
    EXPECT_NEAR(Z("Wheel"), 45, 6) << "half of its quarter turn";
    EXPECT_TRUE(Shows("Spring"));
    RunFor(0.6f);
    EXPECT_NEAR(Z("Wheel"), 90, 1e-2f);
    EXPECT_FALSE(Shows("Spring"));
    EXPECT_TRUE(Shows("Summer"));
    EXPECT_TRUE(Shows("Ice"));
    RunFor(0.3f);
    EXPECT_EQ(Door(), 1) << "open again";
}

// Season 3 is the last, so the next one wraps to 0; an index of 4 would be past the end of both
// lists. The shutters are checked after 1.4 s, the same 0.5 + 0.6 + 0.3 after which the test above
// finds them open.
TEST_F(SeasonWindowTest, ShutShuttersStayShutAndWinterGoesBackToSpring) {
    Room(SeasonWindow(3, false));
    EXPECT_TRUE(Shows("Winter"));
    Tap({0, 0});
    RunFor(1.4f);
    EXPECT_EQ(Door(), 0);
    EXPECT_FALSE(Shows("Winter"));
    EXPECT_FALSE(Shows("Snow"));
    EXPECT_TRUE(Shows("Spring"));
    EXPECT_TRUE(Shows("Bee"));
    EXPECT_EQ(Component<MWCDaycareSeasonSelector>("Wheel").selectedSeason, 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
