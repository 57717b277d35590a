// The mall's shop-front lights and colour changers: the light patterns in time, taps through the patterns, and the
// ways a palette recolours things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/shared/colour_changer.hpp"
#include "locations/mall/shared/shop_lights.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Color;

class ShopLights : public LocationTest {
protected:
    // Four bulbs on a tappable sign.
    MWCMallLightAnimation& Sign(const std::string& settings) {
        // The settings are spliced in after the items and before the closing brace, so they must
        // be YAML pairs parted by commas, such as "style: Fade".
        Room(R"(
- name: Sign
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallLightAnimation: {items: [./A, ./B, ./C, ./D], )" +
             settings + R"(}
  children:
    - {name: A, at: [-1.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: B, at: [-0.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: C, at: [0.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
    - {name: D, at: [1.5, 0], SpriteRenderer: {sprite: "emoji:💡"}}
)");
        return Component<MWCMallLightAnimation>("Sign");
    }
    // Which bulbs shine, as a string of 1 and 0.
    std::string Lit() {
        // Reads the renderers' enabled flags, not their alpha: a bulb faded to nothing still
        // counts as 1.
        std::string s;
        for (const char* n : {"A", "B", "C", "D"})
            s += Component<Engine::SpriteRenderer>(std::string("Sign/") + n).Enabled() ? '1' : '0';
        return s;
    }
    float Alpha(const char* bulb) { return Component<Engine::SpriteRenderer>(std::string("Sign/") + bulb).Alpha(); }
};

TEST_F(ShopLights, AlternatingHalvesSwapEveryTwoSteps) {
    Sign("style: EachSecond, playAtStart: true");
    Frames(2);
    EXPECT_EQ(Lit(), "1010");
    // The readings fall at about 0.7, 0.9 and 1.7 s. With a step of 0.4 s, which the running light
    // below fits too, the halves swap at 0.8 and 1.6 s.
    RunFor(0.7f);
    EXPECT_EQ(Lit(), "1010");
    RunFor(0.2f);
    EXPECT_EQ(Lit(), "0101");
    RunFor(0.8f);
    EXPECT_EQ(Lit(), "1010");
}

TEST_F(ShopLights, ARunningLightShowsOneBulbAtATimeAndStopPutsThemAllOut) {
    MWCMallLightAnimation& sign = Sign("style: Sequence, playAtStart: true");
    Frames(2);
    EXPECT_EQ(Lit(), "1000");
    // With 0.4 s a bulb, B shines from 0.4 to 0.8 s and D from 1.2 to 1.6 s; the readings come at
    // about 0.45 and 1.25 s.
    RunFor(0.45f);
    EXPECT_EQ(Lit(), "0100");
    RunFor(0.8f);
    EXPECT_EQ(Lit(), "0001");
    sign.Stop();
    EXPECT_EQ(Lit(), "0000");
    EXPECT_FALSE(sign.isPlaying);
    RunFor(1);
    EXPECT_EQ(Lit(), "0000");
    sign.Play();
    EXPECT_EQ(Lit(), "1000") << "from its first step again";
    // The quick run: 0.12 s a bulb, then a pause of 0.4 s with all out.
    sign.SetStyle(MWCMallLightAnimation::Style::SequenceFast);
    sign.Play();
    // From Play() on, B has 0.12 to 0.24 s, the pause 0.48 to 0.88 s, and A shines again until 1
    // s; the readings fall at 0.15, 0.55 and 0.95 s.
    RunFor(0.15f);
    EXPECT_EQ(Lit(), "0100");
    RunFor(0.4f);
    EXPECT_EQ(Lit(), "0000");
    RunFor(0.4f);
    EXPECT_EQ(Lit(), "1000");
}

TEST_F(ShopLights, TapsGoThroughThePatternsAndBackToTheFirst) {
    MWCMallLightAnimation& sign = Sign("style: FadeEachSecond");
    // The sign was built without playAtStart, so the first tap both moves to the next style and
    // starts it. SequenceFast is the last style, and the tap after it wraps round to Sequence.
    Tap({0, 0});
    EXPECT_EQ(sign.style, MWCMallLightAnimation::Style::SequenceFast);
    EXPECT_TRUE(sign.isPlaying);
    Tap({0, 0});
    EXPECT_EQ(sign.style, MWCMallLightAnimation::Style::Sequence);
}

TEST_F(ShopLights, AStyleOutsideThePatternsIsRefused) {
    MWCMallLightAnimation& sign = Sign("style: Fade");
    // SequenceFast, the last style, has the value 4, so 5 is the first number past the end.
    for (int value : {-1, 5, 99}) {
        sign.SetStyle(value);
        EXPECT_EQ(sign.style, MWCMallLightAnimation::Style::Fade) << value;
    }
    sign.SetStyle(static_cast<MWCMallLightAnimation::Style>(7));
    EXPECT_EQ(sign.style, MWCMallLightAnimation::Style::Fade);
    EXPECT_FALSE(sign.IsOutOfStyles());
    sign.SetStyle(4);
    EXPECT_EQ(sign.style, MWCMallLightAnimation::Style::SequenceFast);
}

TEST_F(ShopLights, FadesRiseOverTheirDurationAndAlternateOnTheirTurns) {
    Sign("style: FadeEachSecond, playAtStart: true");
    Frames(1);
    EXPECT_EQ(Lit(), "1111") << "fading bulbs stay switched on";
    // A value of 0.25 after 0.5 s means a rise of 2 s from 0 to 1. B waits for its turn at 1 s and
    // is still at 0.
    RunFor(0.5f);
    EXPECT_NEAR(Alpha("A"), 0.25f, 0.03f) << "a quarter of the way after half a second";
    EXPECT_NEAR(Alpha("B"), 0, 1e-4f);
    RunFor(0.5f);
    // The second turn starts: A fades back down while its first fade still runs, B starts up.
    RunFor(1);
    // Two seconds in, A's first fade alone would have brought it to 1, so a value under 0.5 shows
    // that the downward fade has taken over. B is one second into its 2 s rise, near 0.5.
    EXPECT_LT(Alpha("A"), 0.5f);
    EXPECT_GT(Alpha("B"), 0.3f);
}

TEST_F(ShopLights, AMissingBulbIsLoggedAndTheOthersShine) {
    // Once as the pattern starts, once as it sets up its first round.
    AllowError("one element of the list is null, object name: Sign");
    // Each call allows one occurrence of the message, hence two calls for two logs, made before
    // the room can start the pattern.
    AllowError("one element of the list is null, object name: Sign");
    Room(R"(
- name: Sign
  MWCMallLightAnimation: {items: [./A, null], style: EachSecond, playAtStart: true}
  children:
    - {name: A, SpriteRenderer: {sprite: "emoji:💡"}}
)");
    Frames(2);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Sign/A").Enabled());
}

class ColourChangers : public LocationTest {
protected:
    MWCMallChangeColor& Balloons(const std::string& settings, int count = 2) {
        std::string yaml = R"(
- name: Balloons
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallChangeColor: {item: [)";
        // For two balloons this loop makes "./B0, ./B1" for the item list, and the next one adds
        // the children those paths name. B0 is red, any other balloon green.
        for (int i = 0; i < count; ++i)
            yaml += std::string(i ? ", " : "") + "./B" + std::to_string(i);
        yaml += "], " + settings + "}\n  children:\n";
        for (int i = 0; i < count; ++i)
            yaml += "    - {name: B" + std::to_string(i) + ", SpriteRenderer: {sprite: \"emoji:🎈\", color: \"#" +
                    (i == 0 ? std::string("ff0000") : std::string("00ff00")) + "\"}}\n";
        Room(yaml);
        return Component<MWCMallChangeColor>("Balloons");
    }
    Color Of(int i) { return Component<Engine::SpriteRenderer>("Balloons/B" + std::to_string(i)).GetColor(); }
    static constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, White{1, 1, 1, 1};
};

TEST_F(ColourChangers, InOrderThePaletteCarriesOnFromTapToTap) {
    // The place in the palette moves on before it is used and wraps at 3: the first tap takes
    // entries 1 and 2, the second 0 and 1.
    Balloons(R"(color: ["#ffffff", "#0000ff", "#00ff00"], mode: Sequence)");
    Tap({0, 0});
    EXPECT_EQ(Of(0), Blue);
    EXPECT_EQ(Of(1), Green);
    Tap({0, 0});
    EXPECT_EQ(Of(0), White);
    EXPECT_EQ(Of(1), Blue);
}

TEST_F(ColourChangers, UniqueRandomGivesEachThingAnotherEntry) {
    MWCMallChangeColor& c = Balloons(R"(color: ["#ff0000", "#0000ff", "#ffffff"], mode: UniqueRandom)");
    // The first draw lands on red, the first balloon's own colour, and moves on to blue; the second balloon draws
    // from what is left (red, white).
    Engine::ScriptDraws({0, 0});
    c.SetColors();
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Of(0), Blue);
    EXPECT_EQ(Of(1), Red);
    // A palette of nothing but a thing's own colour gives that colour again.
    c.color = {Red};
    Engine::ScriptDraws({0});
    c.SetColors();
    EXPECT_EQ(Of(0), Red);
    EXPECT_EQ(Of(1), Red) << "a thing beyond the palette's size keeps its colour";
}

TEST_F(ColourChangers, ShuffleAndCommonRandomDrawFromTheWholePalette) {
    MWCMallChangeColor& c = Balloons(R"(color: ["#ff0000", "#0000ff", "#ffffff"], mode: CommonRandom)");
    Engine::ScriptDraws({2});
    Tap({0, 0});
    EXPECT_EQ(Of(0), White);
    EXPECT_EQ(Of(1), White);
    c.mode = MWCMallChangeColor::Mode::Shuffle;
    // Shuffling reorders the palette itself and hands it out from the front. No draws are
    // scripted, so the results are compared with the palette as it now stands, and its size shows
    // that no entry was lost.
    c.SetColors();
    EXPECT_EQ(Of(0), c.color[0]);
    EXPECT_EQ(Of(1), c.color[1]);
    EXPECT_EQ(c.color.size(), 3u);
}

TEST_F(ColourChangers, TheThingsOwnColoursJoinThePaletteOnceEach) {
    // Green is already third: it moves to the front, and red, new, joins at the end.
    MWCMallChangeColor& unique = Balloons(
        R"(color: ["#0000ff", "#ffffff", "#00ff00"], addItemsColor: true, uniqueColors: true, mode: Sequence)");
    Frames(1);
    ASSERT_EQ(unique.color.size(), 4u);
    // Green and blue have traded places, from 2 to 0 and from 0 to 2, while white keeps entry 1; a
    // plain insertion at the front would have pushed blue and white along.
    EXPECT_EQ(unique.color[0], Green);
    EXPECT_EQ(unique.color[1], White);
    EXPECT_EQ(unique.color[2], Blue);
    EXPECT_EQ(unique.color[3], Red);
}

TEST_F(ColourChangers, TheThingsOwnColoursMayGoToThePalettesFront) {
    MWCMallChangeColor& front =
        Balloons(R"(color: ["#0000ff"], addItemsColor: true, addToBeggining: true, mode: Sequence)");
    Frames(1);
    ASSERT_EQ(front.color.size(), 3u);
    // Red before green is the balloons' own order; putting each in turn at entry 0 would have
    // reversed them.
    EXPECT_EQ(front.color[0], Red);
    EXPECT_EQ(front.color[1], Green);
    EXPECT_EQ(front.color[2], Blue);
}

TEST_F(ColourChangers, AnEmptyPaletteChangesNothingAndAGroupTakesOneColour) {
    Balloons("color: [], mode: Random");
    Tap({0, 0});
    EXPECT_EQ(Of(0), Red);
    EXPECT_EQ(Of(1), Green);

    Room(R"(
- name: Lamp
  MWCMallChangeColor: {item: [./Shade], color: ["#0000ff"], mode: CommonRandom, sameColorForChilds: true}
  children:
    - name: Shade
      SpriteRenderer: {sprite: "emoji:🔆"}
      children:
        - {name: Glow, SpriteRenderer: {sprite: "emoji:🔆"}}
        - {name: Off, active: false, SpriteRenderer: {sprite: "emoji:🔆"}}
)");
    // Called directly, since the lamp has no collider to tap. Its item list names just the shade;
    // sameColorForChilds carries the blue on to Glow, while the inactive Off stays at the
    // renderer's white.
    Component<MWCMallChangeColor>("Lamp").SetColors();
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp/Shade").GetColor(), Blue);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp/Shade/Glow").GetColor(), Blue);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp/Shade/Off").GetColor(), White) << "a hidden part keeps its own";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
