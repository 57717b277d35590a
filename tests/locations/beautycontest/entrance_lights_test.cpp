// The entrance's light strings: where a string starts, how taps step it through its patterns and its dark step, the
// run-up and alternating patterns as time goes, and a string on a carried thing that only a quick tap steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/scene_object.hpp"
#include "locations/beautycontest/entrance/light_strings.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tappable string with three bulbs and the settings given.
std::string StringAt(const std::string& name, float x, const std::string& settings) {
    // The settings are pasted inside the braces of the component's map, after the list of bulbs,
    // so they must be plain "key: value" entries without braces of their own. The position goes
    // through to_string, so -4 is written as -4.000000.
    std::string yaml = "- name: ";
    yaml.append(name).append("\n  at: [").append(std::to_string(x)).append(R"(, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestLightSequence: {lights: [./Bulb 0, ./Bulb 1, ./Bulb 2], )");
    yaml.append(settings).append(R"(}
  children: [{name: Bulb 0, active: false}, {name: Bulb 1, active: false}, {name: Bulb 2, active: false}]
)");
    return yaml;
}

// The tests here judge a string by two things: currentSequence, the step it is on, and Lit(), what
// its three bulbs show.
class LightStringTest : public LocationTest {
protected:
    // One string at (-4, 0).
    MWCBeautyContestLightSequence& String(const std::string& settings) {
        LoadRoom(StringAt("String", -4, settings));
        auto& string = Component<MWCBeautyContestLightSequence>("String");
        // The click is set from code, not through the settings text; the tap test below expects to
        // hear it from the string's audio controller.
        string.tapSound = Clip("click");
        Frames(3);
        return string;
    }
    // Which bulbs are lit, as "x.x" for lit, dark, lit.
    std::string Lit(const std::string& string = "String") {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += Named(string + "/Bulb " + std::to_string(i)).ActiveSelf() ? 'x' : '.';
        return s;
    }
};

// The settings given, with two patterns: all bulbs lit, and alternating.
[[gnu::noinline]] std::string TwoPatterns(std::string settings) {
    // What comes in must be empty or end in a comma and a space, because the list of patterns is
    // appended straight behind it.
    settings.append("sequences: [{frequency: -1, delayBeforeReset: -1}, {isAlternated: true, delayBeforeReset: 0.2}]");
    return settings;
}

TEST_F(LightStringTest, TheStartIndexIsKeptOrTakenBackToTheFirstPattern) {
    // With two patterns, indices 0 and 1 are patterns and 2 is the dark step. So 2 stays 2 where
    // the dark step is allowed and becomes 0 where it is not, while 3, 7 and -1 lie outside in
    // either case and become 0.
    const struct {
        bool offState;
        int start, expected;
    } cases[] = {{true, 2, 2}, {true, 3, 0}, {true, 1, 1}, {false, 2, 0}, {false, 7, 0}, {false, 1, 1}, {true, -1, 0}};
    std::string room;
    // The seven strings stand two units apart, from x = -6 to x = 6, so their touch areas, 1.5
    // wide, do not overlap.
    for (int i = 0; i < 7; ++i)
        room += StringAt("String " + std::to_string(i), -6.f + 2.f * static_cast<float>(i),
                         TwoPatterns(std::string("toHaveOffState: ") + (cases[i].offState ? "true" : "false") +
                                     ", startSequenceIndex: " + std::to_string(cases[i].start) + ", "));
    Room(room);
    RunFor(0.1f);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "String " + std::to_string(i);
        EXPECT_EQ(Component<MWCBeautyContestLightSequence>(name).currentSequence, cases[i].expected) << name;
        // Two truths are compared, so this fails both when a dark step shows a bulb and when a
        // pattern shows none.
        EXPECT_EQ(Lit(name) == "...", cases[i].expected == 2) << name << ": only the dark step leaves every bulb dark";
    }
}

TEST_F(LightStringTest, ADarkStartLightsUpAtTheFirstTap) {
    auto& string = String(TwoPatterns("startSequenceIndex: 2, "));
    RunFor(0.5f);
    EXPECT_EQ(Lit(), "...");
    Tap({-4, 0});
    RunFor(0.1f);
    EXPECT_EQ(string.currentSequence, 0);
    EXPECT_EQ(Lit(), "xxx");
}

TEST_F(LightStringTest, TapsPassThroughTheDarkStepEvenWhereTheStartMayNotBeDark) {
    auto& string = String(TwoPatterns("toHaveOffState: false, "));
    // Starting from 0, two patterns and the dark step make a round of three: 1, 2, back to 0, then
    // 1 again.
    const int expected[] = {1, 2, 0, 1};
    for (int step : expected) {
        Tap({-4, 0});
        RunFor(0.05f);
        EXPECT_EQ(string.currentSequence, step);
        EXPECT_EQ(Lit() == "...", step == 2) << "step " << step;
    }
    ASSERT_TRUE(string.audioController);
    EXPECT_TRUE(string.audioController->IsPlaying()) << "each tap plays the string's click";
    EXPECT_FALSE(string.audioController->Loop());
}

TEST_F(LightStringTest, TheDefaultRunUpPutsAllBulbsOnAndOffTogether) {
    String("sequences: [{}]");
    // Every frame shows all or none; within a quarter second the string has gone on and off several times.
    int changes = 0;
    std::string last = Lit();
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        ASSERT_TRUE(Lit() == "xxx" || Lit() == "...") << Lit();
        // The comparison counts as 0 or 1, so this adds up how often the string went from lit to
        // dark or back.
        changes += Lit() != last;
        last = Lit();
    }
    EXPECT_GE(changes, 4);
}

TEST_F(LightStringTest, ARunUpThatNeverResetsComesOnAfterItsDelayAndStaysLit) {
    String("sequences: [{frequency: -1, delayBeforeStart: 0.5, delayBeforeReset: -1}]");
    // The delay is half a second: 0.4 seconds fall short of it and 0.6 are past it. The two
    // further seconds show that a reset delay of -1 keeps the bulbs on.
    RunFor(0.4f);
    EXPECT_EQ(Lit(), "...");
    RunFor(0.2f);
    EXPECT_EQ(Lit(), "xxx");
    RunFor(2);
    EXPECT_EQ(Lit(), "xxx");
}

TEST_F(LightStringTest, ARunUpLightsOneBulbAfterAnotherAndATapDarkensThemAllAtOnce) {
    auto& string =
        String("sequences: [{frequency: 0.3, resetFrequency: 0.3, delayBeforeStart: 0, delayBeforeReset: 1}, "
               "{frequency: 0.3, delayBeforeStart: 1, delayBeforeReset: 1}]");
    // The first bulb also waits its 0.3 seconds, so the bulbs come on at about 0.3, 0.6 and 0.9.
    // The looks taken here fall between those times.
    RunFor(0.35f);
    EXPECT_EQ(Lit(), "x..");
    RunFor(0.3f);
    EXPECT_EQ(Lit(), "xx.");
    Tap({-4, 0});
    EXPECT_EQ(string.currentSequence, 1);
    EXPECT_EQ(Lit(), "...") << "the old pattern's bulbs are out before the new one's first wait";
    // Still inside the second pattern's one second of waiting, so a bulb lit now would be left
    // over from the first pattern.
    RunFor(0.9f);
    EXPECT_EQ(Lit(), "...");
}

TEST_F(LightStringTest, AnAlternatingStringShowsTheMiddleBulbThenTheOuterOnes) {
    String("sequences: [{isAlternated: true, delayBeforeReset: 0.2}]");
    EXPECT_EQ(Lit(), ".x.");
    // The halves change places every 0.2 seconds. With the three frames String() has run, the
    // looks fall at about 0.05, 0.3 and 0.5 seconds, each between two changes.
    RunFor(0.25f);
    EXPECT_EQ(Lit(), "x.x");
    RunFor(0.2f);
    EXPECT_EQ(Lit(), ".x.");
}

TEST_F(LightStringTest, OnACarriedThingOnlyAQuickTapStepsThePattern) {
    Room(R"(
- name: Wand
  use: toys/draggable
  at: [-4, 0]
  with: {id: 9101, picture: "emoji:🪄", size: [1.2, 1.2]}
  MWCBeautyContestLightSequence: {toHaveOffState: false, lights: [./Bulb], sequences: [{frequency: -1, delayBeforeReset: -1}, {isAlternated: true}]}
  children: [{name: Bulb, active: false}]
)");
    Frames(1);
    auto& wand = Component<MWCBeautyContestLightSequence>("Wand");
    EXPECT_TRUE(wand.AmIDraggable());
    Press({-4, 0});
    DragTo({0, 0});
    Release();
    RunFor(0.5f);
    EXPECT_EQ(wand.currentSequence, 0) << "carried, not tapped";
    // The wand is tapped where it is now, since the drag has taken it away from its starting
    // place.
    Tap(Thing("Wand").WorldPosition());
    EXPECT_EQ(wand.currentSequence, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
