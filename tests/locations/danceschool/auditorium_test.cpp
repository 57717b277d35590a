// The auditorium's machines: the show button's three steps and their delayed actions, the backdrop machine's
// paging and applying, and the DJ table's lamps by the disc's name.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/danceschool/auditorium/backdrop_machine.hpp"
#include "locations/danceschool/auditorium/dj_table.hpp"
#include "locations/danceschool/auditorium/show_button.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The button drives things outside itself by path: the socket it lifts, the two marks and the
// curtain. The curtain has two pictures at 0.1 seconds a frame, so its index is 0 when shut and 1
// when open.
constexpr const char* Show = R"(
- name: Place
  at: [0, -2]
  children: [{name: Socket, at: [0, 1.178]}]
- name: Curtain
  MWEObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  children: [{name: Shut}, {name: Open, active: false}]
- {name: Good, active: false}
- {name: Cross, active: false}
- name: Button
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDanceSchoolStageAnim: {socket: /Place/Socket, buttonOff: ./Off, buttonOn: ./On, goodMark: /Good, xMark: /Cross, stageAnim: "/Curtain#MWEObjectAnimation"}
  children: [{name: Off}, {name: On, active: false}]
)";

class ShowTest : public DanceSchoolTest {
protected:
    // Waiting 2.2 seconds lets the delayed showing of the kept step pass first. Otherwise it would
    // fall into the middle of a test and mix with the effects of its first press.
    void SetUp() override {
        Room(Show);
        RunFor(2.2f); // the kept step is shown two seconds after the start
    }
    MWCDanceSchoolStageAnim& Button() { return Component<MWCDanceSchoolStageAnim>("Button"); }
    void Press() { Tap({-4, 0}); }
    // The curtain's current picture number, with 0 as the shut one.
    int Frame() { return Component<Extensions::MWEObjectAnimation>("Curtain").index; }
};

TEST_F(ShowTest, TheCycleLiftsThePlaceOnTheGoodMarkAndLowersItOnTheCross) {
    Press();
    EXPECT_EQ(Button().index, 1);
    EXPECT_TRUE(Shown("Good"));
    EXPECT_TRUE(Shown("On"));
    EXPECT_FLOAT_EQ(LocalY("Socket"), MWCDanceSchoolStageAnim::RestHeight) << "nothing moves before two seconds";
    // The wait covers the two seconds of delay and leaves 0.4 for the socket to move and the
    // curtain to run through its frames.
    RunFor(2.4f);
    EXPECT_FLOAT_EQ(LocalY("Socket"), MWCDanceSchoolStageAnim::GoodHeight);
    EXPECT_TRUE(Shown("Open")) << "the curtain opened from its first frame";
    // The second step swaps the marks at once, while the lowering and the closing again wait two
    // seconds.
    Press();
    EXPECT_TRUE(Shown("Cross"));
    EXPECT_FALSE(Shown("Good"));
    RunFor(2.4f);
    EXPECT_FLOAT_EQ(LocalY("Socket"), MWCDanceSchoolStageAnim::RestHeight);
    EXPECT_TRUE(Shown("Shut"));
    EXPECT_EQ(Frame(), 0);
    // The third press closes the cycle, 0 to 1 to 2 and back to 0. The curtain is already at its
    // first frame, so there is nothing to run, and the button can be pressed again without a wait.
    Press();
    EXPECT_EQ(Button().index, 0);
    EXPECT_FALSE(Shown("Cross"));
    EXPECT_TRUE(Shown("Off"));
    EXPECT_TRUE(Tappable("Button")) << "with the curtain at its first frame nothing moves";
}

// Each press must call off the action the one before it has planned. If one survived, the socket
// would be lifted or the curtain opened after the button had gone back to idle.
TEST_F(ShowTest, ThreeQuickTapsEndIdleWithNothingRun) {
    Press();
    RunFor(0.3f);
    Press();
    // The presses come 0.3 seconds apart, so all three fall inside the first one's two-second
    // delay.
    RunFor(0.3f);
    Press();
    // Three seconds are longer than the delay, so an action that had not been called off would
    // have run by the checks below.
    RunFor(3);
    EXPECT_EQ(Button().index, 0);
    EXPECT_FLOAT_EQ(LocalY("Socket"), MWCDanceSchoolStageAnim::RestHeight);
    EXPECT_EQ(Frame(), 0);
    EXPECT_FALSE(Shown("Good"));
    EXPECT_FALSE(Shown("Cross"));
}

TEST_F(ShowTest, ALoadShowsTheKeptStepTwoSecondsLaterWithoutAMove) {
    // The step is written straight into the field, as if it had come from a save, and no press
    // plans any action for it.
    Button().index = 1;
    Loaded();
    // The checks at 1.9 and 2.1 seconds close in on the two-second delay from both sides.
    RunFor(1.9f);
    EXPECT_FALSE(Shown("Good"));
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Good"));
    EXPECT_TRUE(Shown("On"));
    // The socket has to stand at the height of the kept step although no press lifted it.
    // Otherwise a loaded room would show the good mark with the place still down.
    EXPECT_FLOAT_EQ(LocalY("Socket"), MWCDanceSchoolStageAnim::GoodHeight);
}

// The pictures and the backdrops are matched by position: index 1 is the forest on the machine's
// screen and the Forest object on the stage. Both lists need the same order and length.
constexpr const char* Machine = R"(
- {name: Sea}
- {name: Forest}
- {name: Night}
- name: Machine
  MWCDanceSchoolBgMachine: {machineBGs: ["emoji:🌊", "emoji:🌲", "emoji:🌙"], machineBg: "./Screen#SpriteRenderer", stageBackdrops: [/Sea, /Forest, /Night],
                            leftArrow: "./Left#MWClickableObject", rightArrow: "./Right#MWClickableObject", applyArrow: "./Apply#MWClickableObject",
                            leftPressed: ./Left/Pressed, rightPressed: ./Right/Pressed, applyPressed: ./Apply/Pressed}
  children:
    - {name: Screen, SpriteRenderer: {}}
    - {name: Left, at: [-2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Pressed}]}
    - {name: Apply, at: [0, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Pressed}]}
    - {name: Right, at: [2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Pressed}]}
)";

// The index moves with the arrows and changes the screen alone; the stage follows when the apply
// button is pressed. Keeping the two apart lets a player look through the backdrops without
// changing the one that hangs.
TEST_F(DanceSchoolTest, TheBackdropMachinePagesRoundAndHangsOnlyWhatIsApplied) {
    Room(Machine);
    auto& machine = Component<MWCDanceSchoolBgMachine>("Machine");
    EXPECT_TRUE(Shown("Sea"));
    EXPECT_FALSE(Shown("Night"));
    // In the scene the pressed pictures are switched on, so it is the machine that hides them at
    // its start.
    EXPECT_FALSE(Shown("Machine/Left/Pressed"));
    Tap({-2, -2});
    EXPECT_EQ(machine.index, 2) << "left of the first is the last";
    EXPECT_TRUE(Shown("Machine/Left/Pressed"));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Screen").GetSprite(), machine.machineBGs[2]);
    EXPECT_TRUE(Shown("Sea")) << "paging alone hangs nothing";
    // A pressed arrow goes back up by itself, and 0.6 seconds are enough for that.
    RunFor(0.6f);
    EXPECT_FALSE(Shown("Machine/Left/Pressed"));
    Tap({2, -2});
    Tap({2, -2});
    // Two taps to the right from index 2 go to 0 and then to 1, so the wrap is crossed on the
    // first of them.
    EXPECT_EQ(machine.index, 1) << "right of the last is the first";
    // Applying hangs the backdrop at index 1 and hides the other two, so that one hangs at a time.
    Tap({0, -2});
    EXPECT_TRUE(Shown("Forest"));
    EXPECT_FALSE(Shown("Sea"));
    EXPECT_FALSE(Shown("Night"));
}

// The lamps, the glow and the ball are all switched off here, so whatever shows later was switched
// on by the table. The speaker stays on, as it pulses by its scale and not by being shown.
constexpr const char* Table = R"(
- name: Table
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWIdentifier: {ID: 78984}
  MWSocket: {socketTag: {name: DanceSchool\DjDisc}}
  MWCDanceSchoolDjTableMusic: {speakers: [/Speaker], glowingLights: [/Glow], discoBall: "/Ball#MWEObjectAnimation", green: /Green, yellow: /Yellow, pink: /Pink}
- {name: Speaker}
- {name: Glow, active: false}
- {name: Ball, active: false, MWEObjectAnimation: {objects: [./One, ./Two], loop: true}, children: [{name: One}, {name: Two, active: false}]}
- {name: Green, active: false}
- {name: Yellow, active: false}
- {name: Pink, active: false}
)";

// Builds the scene line for one disc. The number comes from the place: x at -4 gives 78985 and x
// at -1 gives 78988, so discs a unit apart get different numbers, none of them the table's 78984.
// An x of -5 would give the table's own number.
std::string Disc(const char* name, float x) {
    return std::string("- {name: \"") + name + "\", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3], with: {id: " + std::to_string(78985 + static_cast<int>(x + 4)) +
           ", picture: \"emoji:💿\", tags: [{socketTag: {name: DanceSchool\\DjDisc}}]}}\n";
}

// The first of 214, 215 and 216 asked for lights its lamp; a name with none lights none, and everything else plays.
TEST_F(DanceSchoolTest, TheDjTableLightsTheLampOfTheDiscsNameAndStopsEverythingWhenItLeaves) {
    struct Case {
        const char* disc;
        bool green, yellow, pink;
    };
    // The third name holds two numbers, with 216 written first, yet green is expected: what counts
    // is the order in which the table asks, not the order in the name. The plain disc shows that a
    // name without a number is no error.
    const Case cases[] = {{"Disc 214", true, false, false},
                          {"Disc 215", false, false, true},
                          {"Disc 216 and 214", true, false, false},
                          {"Plain disc", false, false, false}};
    std::string scene = Table;
    float x = -4;
    // The discs are added to the text before the room is built, each a unit to the right of the
    // last, so they do not lie on one another.
    for (const Case& c : cases)
        scene += Disc(c.disc, x++);
    Room(scene);
    auto& table = Component<MWSocket>("Table");
    // All the discs go through the same table one after another, so anything a disc leaves running
    // would show up in the checks of the next.
    for (const Case& c : cases) {
        // Adds the disc's name to any failure in the loop, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(c.disc);
        ASSERT_TRUE(table.Receive(Thing(c.disc)));
        RunFor(0.3f);
        EXPECT_EQ(Shown("Green"), c.green);
        EXPECT_EQ(Shown("Yellow"), c.yellow);
        EXPECT_EQ(Shown("Pink"), c.pink);
        EXPECT_TRUE(Shown("Ball"));
        // Exactly one tween must run on the speaker. With two, the pulses would fight over its
        // scale.
        EXPECT_EQ(Engine::Tween::Count(Named("Speaker")), 1) << "the speaker pulses";
        RunFor(0.5f);
        // The test notes whether the glow is on and looks again half a second later. It needs no
        // exact start of the blinking, just that one change falls between the two looks.
        const bool glow = Shown("Glow");
        RunFor(0.5f);
        EXPECT_NE(Shown("Glow"), glow) << "the glow blinks every half second";
        table.Remove(Thing(c.disc));
        RunFor(0.1f);
        EXPECT_FALSE(Shown("Green") || Shown("Yellow") || Shown("Pink") || Shown("Ball") || Shown("Glow"));
        EXPECT_EQ(Engine::Tween::Count(Named("Speaker")), 0);
        // Stopping the pulse half-way would leave the speaker at some odd size, so its scale must
        // be put back to 1 when the disc leaves.
        EXPECT_FLOAT_EQ(Named("Speaker").GetTransform().LocalScale().x, 1);
        // One second would hold two changes of the glow if its timer were still running.
        RunFor(1);
        EXPECT_FALSE(Shown("Glow")) << "the blinking has stopped";
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
