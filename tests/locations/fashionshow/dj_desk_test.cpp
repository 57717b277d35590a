// The catwalk's DJ desk and stage effects: the disc slot and its colour changers, the catwalk's tiles, the
// reflectors and the smoke machine.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/catwalk/dj_desk.hpp"
#include "locations/fashionshow/catwalk/stage_effects.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Color;

// These equal the changers' #FF0000, #00FF00 and #0000FF. With channels of only 0 and 1 nothing is
// lost in rounding, so colours can be compared exactly.
const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Builds one changer as a single top-level scene line. The changers share the lamps, the button
// list and the beam, and differ in their colour and in which button is their own.
std::string Changer(const char* name, const char* colour, const char* button) {
    return std::string("- {name: ") + name + ", MWCFashionShowLightColorChanger: {lights: /Lights, colorToChange: \"" +
           colour + "\", buttons: /Buttons, ownButton: /Buttons/" + button + ", reflectorLights: [/Beam]}}\n";
}

class DjDeskTest : public LocationTest {
protected:
    // The slot and desk pointers are null until this has built the room, so a test calls it before
    // anything else. The discs come in as scene text and are added last.
    void Desk(std::string discs) {
        // L2 starts hidden so that the tests can see whether a lamp that is switched off is
        // coloured too. The slot takes one disc at a time, and the slider may move between -2 and
        // 2.
        std::string s = R"(
- name: Lights
  children: [{name: L1, SpriteRenderer: {}}, {name: L2, active: false, SpriteRenderer: {}}]
- name: Buttons
  children: [{name: R, SpriteRenderer: {}}, {name: G, SpriteRenderer: {}}, {name: B, SpriteRenderer: {}}]
- {name: Beam, SpriteRenderer: {}}
- name: Speaker
  MWEClickObjectAnimation: {objects: [./Still, ./Loud], frameSpeed: 0.1, loop: true}
  children: [{name: Still}, {name: Loud, active: false}]
- {name: Slider, at: [0, 3]}
- {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
- name: Slot
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Test\Disc}, maxAcceptedItems: 1}
  MWCFashionShowCdSocketChangeLights:
    red: /Red
    green: /Green
    blue: /Blue
    particles: [/Sparkles]
    speakers: [/Speaker]
    buttonList: [{rButton: /Slider, limits: [-2, 2]}]
)";
        s += Changer("Red", "#FF0000", "R") + Changer("Green", "#00FF00", "G") + Changer("Blue", "#0000FF", "B");
        Room(s + discs);
        slot = &Component<MWSocket>("Slot");
        desk = &Component<MWCFashionShowCdSocketChangeLights>("Slot");
    }
    // The doubled backslash in the tag comes out as the single one written in the slot's raw text,
    // so the two tags are equal. The disc starts at x = -3, 7 units from the slot.
    static std::string Disc(const std::string& name, int id) {
        return "- {name: " + name + ", use: toys/draggable, at: [-3, 0], with: {id: " + std::to_string(id) +
               ", picture: \"emoji:💿\", tags: [{socketTag: {name: Test\\Disc}}]}}\n";
    }
    // Looks at the hidden lamp unless told otherwise, as that is the one more easily missed by a
    // colour change.
    Color LightColour(const char* lamp = "Lights/L2") { return Component<Engine::SpriteRenderer>(lamp).GetColor(); }
    bool Pulsing() { return Component<Extensions::MWEClickObjectAnimation>("Speaker").isPlaying; }
    float SliderX() { return Find("Slider").GetTransform().LocalPosition().x; }

    MWSocket* slot = nullptr;
    MWCFashionShowCdSocketChangeLights* desk = nullptr;
};

TEST_F(DjDeskTest, EachDiscSetsItsColourAndBeatTheFirstColourWordWinning) {
    const struct {
        const char* name;
        // Blue stands first in this name and red still wins, so the order in which the desk tries
        // the colours decides, not the order of the words.
        Color colour;
        float beat;
    } cases[] = {{"Disc blue red", Red, 0.3f}, {"Disc green", Green, 0.2f}, {"Disc blue", Blue, 0.15f}};
    std::string discs;
    for (int i = 0; i < 3; ++i)
        discs += Disc(cases[i].name, 100 + i);
    Desk(discs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& disc = Thing(c.name);
        ASSERT_TRUE(slot->Receive(disc));
        RunFor(0.5f); // the disc glides in
        EXPECT_FLOAT_EQ(desk->Beat(), c.beat);
        EXPECT_EQ(LightColour(), c.colour) << "a hidden lamp takes the colour too";
        EXPECT_EQ(LightColour("Beam"), c.colour);
        // The position is relative to the slot. Measured in the room, the middle of the slot would
        // be x = 4.
        EXPECT_NEAR(disc.LocalPositionX(), 0, 1e-4) << "the disc sits in the middle of the slot";
        // The slot has room for one disc, so this one must leave before the next case can be
        // received.
        ASSERT_TRUE(slot->Remove(disc));
        RunFor(0.1f);
    }
}

TEST_F(DjDeskTest, TheBeatMovesTheSlidersUntilTheDiscIsOutAndTheLightsKeepTheirColour) {
    Desk(Disc("Disc red", 100));
    auto& disc = Thing("Disc red");
    ASSERT_TRUE(slot->Receive(disc));
    RunFor(0.5f);
    EXPECT_TRUE(Pulsing());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Sparkles").isPlaying);
    std::set<int> places;
    for (int i = 0; i < 6; ++i) {
        // Red beats every 0.3 s, so each round of the loop covers one beat.
        RunFor(0.3f);
        // Places are kept in whole thousandths, so smaller differences count as the same place.
        // More than 3 of the 6 have to differ, which leaves room for a few that coincide.
        places.insert(static_cast<int>(SliderX() * 1000));
        EXPECT_GE(SliderX(), -2.f);
        EXPECT_LE(SliderX(), 2.f);
    }
    EXPECT_GT(places.size(), 3u) << "the slider jumps on every beat";

    ASSERT_TRUE(slot->Remove(disc));
    // The wait is longer than one beat of 0.3 s. Reading the place at once could catch the slider
    // halfway and make the later comparison fail.
    RunFor(0.4f); // a slide already started runs to its end
    const float still = SliderX();
    RunFor(1);
    EXPECT_FLOAT_EQ(SliderX(), still) << "the beat has stopped";
    EXPECT_FALSE(Pulsing());
    // Still is the first of the speaker's two pictures, so the animation must go back to its
    // beginning and not halt on whichever picture was showing.
    EXPECT_TRUE(Find("Speaker/Still").ActiveSelf()) << "the speaker is rewound";
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Sparkles").isPlaying);
    EXPECT_EQ(LightColour(), Red);
}

TEST_F(DjDeskTest, AColourButtonShowsPressedAndTheOthersUp) {
    Desk("");
    Component<MWCFashionShowLightColorChanger>("Green").ChangeColor();
    EXPECT_EQ(LightColour("Lights/L1"), Green);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Buttons/R").Enabled());
    // A pressed button is shown by switching off its own picture, so a disabled renderer means
    // pressed.
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Buttons/G").Enabled());
    Component<MWCFashionShowLightColorChanger>("Blue").ChangeColor();
    // Green's button comes up although only Blue's changer was called: each changer also resets
    // the others through the shared button list.
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Buttons/G").Enabled());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Buttons/B").Enabled());
}

TEST_F(DjDeskTest, ADiscWithoutAColourStillBeatsAtTheLastColoursBeat) {
    Desk(Disc("Disc green", 100) + Disc("Disc plain", 101));
    ASSERT_TRUE(slot->Receive(Thing("Disc green")));
    RunFor(0.5f);
    ASSERT_TRUE(slot->Remove(Thing("Disc green")));
    // This turns the lights red without touching the desk, whose beat stays at green's 0.2 and
    // does not become red's 0.3. The plain disc then has to leave both as they are.
    Component<MWCFashionShowLightColorChanger>("Red").ChangeColor();
    ASSERT_TRUE(slot->Receive(Thing("Disc plain")));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(desk->Beat(), 0.2f);
    EXPECT_EQ(LightColour(), Red) << "no colour change";
    EXPECT_TRUE(Pulsing());
}

class StageEffectsTest : public LocationTest {};

TEST_F(StageEffectsTest, EveryTapGivesEachTileADifferentColour) {
    Room(R"(
- name: Floor
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowCatwalkColorChange:
    colorToChange: ["#FF0000", "#00FF00", "#0000FF"]
    changeTargets: [./A, ./B, ./C]
  children: [{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {}}, {name: C, SpriteRenderer: {}}]
)");
    // Counts the different colours on the tiles. Each channel is written with six decimals, so
    // equal colours give equal text and the set keeps them once.
    auto colours = [&] {
        std::set<std::string> seen;
        for (const char* tile : {"Floor/A", "Floor/B", "Floor/C"}) {
            const Color c = Component<Engine::SpriteRenderer>(tile).GetColor();
            seen.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
        }
        return seen.size();
    };
    EXPECT_EQ(colours(), 3u) << "dealt when started";
    // Set only after the deal at the start, which would otherwise use up these draws. From red,
    // green, blue, draw 2 takes blue for A; from red, green, draw 0 takes red for B; green is left
    // for C.
    Engine::ScriptDraws({2, 0, 0}); // the last colour, then the first of the two left, then the one left
    Tap({0, 0});
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Floor/A").GetColor(), Blue);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Floor/B").GetColor(), Red);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Floor/C").GetColor(), Green);
    // Even the last tile, with one colour to choose from, takes a draw. Leaving that draw out
    // would keep one in the script and fail here.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(StageEffectsTest, AReflectorFollowsTheFingerWithinItsReachAndAPressSwitchesItsBeam) {
    Room(R"(
- name: Floor reflector
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowReflectorRotating: {rotatingPart: ./Head, lightt: ./Beam}
  children: [{name: Head}, {name: Beam, active: false}]
- name: Hanging reflector
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowReflectorRotating: {rotatingPart: ./Head, lightt: ./Beam, isFlipped: true}
  children: [{name: Head}, {name: Beam, active: false}]
)");
    // The angle is that of the line from the reflector to the finger, held between -10 and 45
    // degrees. {3, 1.5} gives atan(1.5 / 3) = 26.565, while straight up is 90 and is held at 45.
    // The flipped one has the mirrored range of -45 to 10: from {0, 3} to {3, 5} is 33.7 degrees,
    // held at 10.
    const struct {
        Vec2 at, to;
        const char* head;
        float angle;
    } cases[] = {
        {{0, 0}, {3, 1.5f}, "Floor reflector/Head", 26.565f}, {{0, 0}, {0, 3}, "Floor reflector/Head", 45},
        {{0, 0}, {3, -3}, "Floor reflector/Head", -10},       {{0, 3}, {3, 2}, "Hanging reflector/Head", -18.435f},
        {{0, 3}, {0, 0}, "Hanging reflector/Head", -45},      {{0, 3}, {3, 5}, "Hanging reflector/Head", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.head) + " to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        Press(c.at);
        DragTo(c.to);
        Release();
        float angle = Find(c.head).GetTransform().EulerAngles().z;
        // An angle below zero may be read as its full-circle equal, such as 350 for -10, so it is
        // brought back before comparing.
        if (angle > 180)
            angle -= 360;
        EXPECT_NEAR(angle, c.angle, 0.5f);
    }
    // Three presses on each: the beams are on.
    EXPECT_TRUE(Find("Floor reflector/Beam").ActiveSelf());
    EXPECT_TRUE(Component<MWCFashionShowReflectorRotating>("Hanging reflector").IsOn());
}

TEST_F(StageEffectsTest, TheSmokeMachineSwitchesItsSmokeAndSoundsByTaps) {
    // The scene starts with On hidden and Off shown, which is the machine at rest, so the first
    // tap has to start it.
    Room(R"(
- name: Smoke machine
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowSmokeMachine: {buttonOn: ./On, buttonOff: ./Off, psInstantiate: ./Smoke, onSound: sounds/spray_hiss, offSound: sounds/switch_click}
  children:
    - {name: On, active: false}
    - {name: Off}
    - {name: Smoke, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}
)");
    auto& smoke = Component<Extensions::MWEInstantiateParticleSystem>("Smoke machine/Smoke");
    Tap({0, 0});
    EXPECT_TRUE(Find("Smoke machine/On").ActiveSelf());
    EXPECT_FALSE(Find("Smoke machine/Off").ActiveSelf());
    EXPECT_TRUE(smoke.isPlaying);
    Tap({0, 0});
    EXPECT_FALSE(Find("Smoke machine/On").ActiveSelf());
    EXPECT_FALSE(smoke.isPlaying);
    // A third tap checks that stopping left the switch in a state from which the machine can start
    // again.
    Tap({0, 0});
    EXPECT_TRUE(Find("Smoke machine/On").ActiveSelf()) << "whether it runs is read from its switch";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
