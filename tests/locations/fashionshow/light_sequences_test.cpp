// The light patterns of the logo, the entrance strip, the side lights and the entrance's row of lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/fashionshow/catwalk/logo.hpp"
#include "locations/fashionshow/entrance/light_strip.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A tappable sign at the middle of the view with four lamps below it, each shown as the flags say.
std::string Sign(std::string_view component, std::string_view shown = "1111") {
    // The text ends with two spaces, so the component's name lands at the same depth as
    // MWClickableObject and is read as one more component of the sign.
    std::string s = R"(
- name: Sign
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  )";
    s.append(component).append(": {}\n  children:\n");
    // Reads the first four characters of shown, so the caller has to give at least four flags.
    for (int i = 0; i < 4; ++i)
        s.append("    - {name: L")
            .append(std::to_string(i))
            .append(", active: ")
            .append(shown[i] == '1' ? "true" : "false")
            .append("}\n");
    return s;
}

class LightSequencesTest : public LocationTest {
protected:
    // The lamps shown, as "1010".
    std::string Lit(const char* parent = "Sign", int count = 4) {
        std::string s;
        // Looks at each lamp's own flag, not at whether its parent is shown.
        for (int i = 0; i < count; ++i)
            s += Find(std::string(parent) + "/L" + std::to_string(i)).ActiveSelf() ? '1' : '0';
        return s;
    }
    // The lamps shown at each step after now.
    std::vector<std::string> Steps(float step, int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            // Runs before it looks, so the first entry is the look one step from now, not the
            // present one.
            RunFor(step);
            seen.push_back(Lit());
        }
        return seen;
    }
};

TEST_F(LightSequencesTest, TheLogoCyclesWaveChaseAlternationAndDarkOnItsTaps) {
    Room(Sign("MWCFashionShowLogoLights", "0101"));
    EXPECT_EQ(Lit(), "0101") << "the scene's look until the first tap";
    EXPECT_EQ(Component<MWCFashionShowLogoLights>("Sign").k, 4);

    Tap({0, 0}); // a tap takes a few frames: the samples fall in the middle of each step
    // The wave fills from the first lamp, stays full for two samples, then empties from the first
    // lamp again. The scene's 0101 is gone by the first sample, so this sign clears its lamps
    // before it starts.
    EXPECT_EQ(Steps(0.1f, 9),
              (std::vector<std::string>{"1000", "1100", "1110", "1111", "1111", "0111", "0011", "0001", "0000"}));
    Tap({0, 0});
    // The first entry is already the second lamp, because Steps waits one step before it looks.
    EXPECT_EQ(Steps(0.1f, 5), (std::vector<std::string>{"0100", "0010", "0001", "1000", "0100"}))
        << "one lamp at a time, wrapping from the last to the first";
    Tap({0, 0});
    EXPECT_EQ(Lit(), "1010") << "the even lamps first";
    EXPECT_EQ(Steps(0.2f, 2), (std::vector<std::string>{"0101", "1010"}));
    Tap({0, 0});
    // Two samples, both dark, show that the alternation has stopped and isn't just caught between
    // two looks.
    EXPECT_EQ(Steps(0.3f, 2), (std::vector<std::string>{"0000", "0000"})) << "the fourth tap leaves it dark";
    Tap({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Lit(), "1000") << "the fifth starts the wave again";
}

TEST_F(LightSequencesTest, TheEntranceStripWavesOverTheSceneLookThenChasesThenGoesDark) {
    Room(Sign("MWCFashionShowLightsAnimEntrace", "0110"));
    Tap({0, 0});
    // Sampled at 0.2 and then at 0.7 seconds, on either side of the first half-second step. The
    // first lamp joins the two already shown, which turns 0110 into 1110.
    RunFor(0.2f);
    EXPECT_EQ(Lit(), "0110") << "nothing hidden first, and a step of half a second";
    RunFor(0.5f);
    EXPECT_EQ(Lit(), "1110");
    Tap({0, 0});
    RunFor(0.2f);
    // The chase does clear the row first: what the wave had lit is gone, and one lamp is left.
    EXPECT_EQ(Lit(), "1000");
    RunFor(0.5f);
    EXPECT_EQ(Lit(), "0100");
    Tap({0, 0});
    RunFor(1.5f);
    EXPECT_EQ(Lit(), "0000");
}

TEST_F(LightSequencesTest, TheSideLightsTakeTurnsEveryHalfSecond) {
    Room(R"(
- {name: Side, MWCFashionShowSideLightsAnimation: {threelights: /Three, fourlights: /Four}}
- {name: Three, children: [{name: A, SpriteRenderer: {}}]}
- {name: Four, children: [{name: B, SpriteRenderer: {}}]}
)");
    // The sprite renderers are read rather than the objects, because it is the renderers that get
    // switched. The lights start by themselves, and the samples at 0.15, 0.65 and 1.15 seconds
    // keep clear of the changes.
    const auto& three = Component<Engine::SpriteRenderer>("Three/A");
    const auto& four = Component<Engine::SpriteRenderer>("Four/B");
    RunFor(0.15f);
    EXPECT_TRUE(three.Enabled());
    EXPECT_FALSE(four.Enabled());
    RunFor(0.5f);
    EXPECT_FALSE(three.Enabled());
    EXPECT_TRUE(four.Enabled());
    RunFor(0.5f);
    EXPECT_TRUE(three.Enabled());
}

// Builds a row of any length and reuses Lit to read it. Here the lamps are handed over as a list
// of paths, and the walk begins as soon as the room is built.
class RandomLightsTest : public LightSequencesTest {
protected:
    void Lamps(int count) {
        std::string s = R"(
- name: Row
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowTurnOnRandomLights: {lights: [)";
        for (int i = 0; i < count; ++i)
            s.append(i ? ", " : "").append("./L").append(std::to_string(i));
        s.append("]}\n  children:\n");
        for (int i = 0; i < count; ++i)
            s.append("    - {name: L").append(std::to_string(i)).append("}\n");
        Room(s);
        row = &Component<MWCFashionShowTurnOnRandomLights>("Row");
    }
    MWCFashionShowTurnOnRandomLights* row = nullptr;
};

TEST_F(RandomLightsTest, TheWalkLightsOneLampAndNeverTheSameTwiceInARow) {
    Lamps(4);
    std::string last = Lit("Row");
    EXPECT_NE(last, "1000") << "the first lamp chosen is never the first lamp";
    for (int i = 0; i < 12; ++i) {
        // One step of the walk. Nothing is scripted, so the rule has to hold for whatever is
        // drawn.
        RunFor(0.5f);
        const std::string now = Lit("Row");
        EXPECT_EQ(std::count(now.begin(), now.end(), '1'), 1) << now;
        EXPECT_NE(now, last);
        last = now;
    }
}

TEST_F(RandomLightsTest, ADrawOfTheLastLampIsDrawnAgainUntilItDiffers) {
    // Scripted before the room is built, because the first lamp is drawn then. 0 is refused twice,
    // 2 is taken and lights the third lamp.
    Engine::ScriptDraws({0, 0, 2}); // the first two are the lamp before (y starts at 0)
    Lamps(4);
    EXPECT_EQ(Lit("Row"), "0010");
    // None left over proves that both refused draws were really made.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    // The lamp now lit is 2, so the 2 is refused and the 3 taken.
    Engine::ScriptDraws({2, 3});
    RunFor(0.5f);
    EXPECT_EQ(Lit("Row"), "0001");
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(RandomLightsTest, ARowOfOneLampShowsThatLampAtEachStep) {
    // With one lamp each draw repeats the last, so drawing again until it differs would go on for
    // ever; a row of one has to be let off that rule.
    Lamps(1);
    EXPECT_EQ(Lit("Row", 1), "1");
    RunFor(1.1f);
    EXPECT_EQ(Lit("Row", 1), "1");
}

TEST_F(RandomLightsTest, AShowLightsEveryLampThenFlashesThreeTimesAndTheWalkTakesOver) {
    Lamps(3);
    row->Model();
    RunFor(1.9f);
    EXPECT_EQ(Lit("Row", 3), "111") << "the walk's steps change nothing during the show";
    std::string flashes;
    for (int i = 0; i < 6; ++i) {
        RunFor(0.5f);
        // A question mark stands for a row that is only partly lit, so a step of the walk breaking
        // into the flashes would show in the string.
        flashes += Lit("Row", 3) == "111" ? '+' : Lit("Row", 3) == "000" ? '-' : '?';
    }
    EXPECT_EQ(flashes, "-+-+-+");
    RunFor(0.8f);
    EXPECT_FALSE(row->ShowRunning());
    const std::string after = Lit("Row", 3);
    EXPECT_EQ(std::count(after.begin(), after.end(), '1'), 1) << after;
}

TEST_F(RandomLightsTest, SwitchingOffDuringAShowEndsItSoTheNextSwitchOnWalksAgain) {
    Lamps(3);
    row->Model();
    RunFor(2.2f);
    Tap({0, 0}); // off, in the middle of the flashes
    EXPECT_FALSE(row->IsOn());
    // Time enough for the next flashes to come, had the show not ended with the switch.
    RunFor(1);
    EXPECT_EQ(Lit("Row", 3), "000");
    Tap({0, 0});
    EXPECT_TRUE(row->IsOn());
    // The walk changes nothing while a show runs, so a show still thought to be running would not
    // give one lit lamp at each step here.
    for (int i = 0; i < 3; ++i) {
        const std::string now = Lit("Row", 3);
        EXPECT_EQ(std::count(now.begin(), now.end(), '1'), 1) << "step " << i << ": " << now;
        RunFor(0.5f);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
