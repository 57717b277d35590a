// The girls' and the parents' rooms: the piano's note sounds, colours and rises while held, again when its sound
// ends, and sinks back silent when let go; the baby walker rolls to its farther end at a tap and is pushed between its
// limits at its height; the digital clock shows the local time in two digits, refreshed by one chain a minute; the
// pink machine sprays in the colour of the last thing held over it, its light back half a second after each tap.
#include <gtest/gtest.h>

#include "engine/device/date_time.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/apartment/girls_room/piano_note.hpp"
#include "locations/apartment/parents_room/baby_walker.hpp"
#include "locations/apartment/parents_room/digital_clock.hpp"
#include "locations/apartment/parents_room/pink_machine.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Color;
using Engine::DateTime;

// Unpacks 0xRRGGBB with alpha 1: 0x93CFEA gives 147/255, 207/255 and 234/255. The tests compare
// with EXPECT_EQ, so these must be the very floats the loaded colours hold.
constexpr Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
}

// One note that rises from -1 to 1 in half a second. Its clip, set in code after the load,
// outlasts the rise, so a held note waits at the top before it plays again.
class PianoNoteTest : public LocationTest {
protected:
    PianoNoteTest() {
        LoadRoom(R"(
- name: Note
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🎵"}
  MWCApartmentMusicNotesPiano: {moveToY: 1, timeToMove: 0.5, noteColors: ["#E8654F", "#F7C948", "#93CFEA"]}
)");
        note().noteToPlay = Clip("note"); // a second long
        Frames(2);
    }
    MWCApartmentMusicNotesPiano& note() { return Component<MWCApartmentMusicNotesPiano>("Note"); }
    Color Colour() { return Component<Engine::SpriteRenderer>("Note").GetColor(); }
    float Y() { return Named("Note").GetTransform().LocalPosition().y; }
};

TEST_F(PianoNoteTest, HeldItSoundsColoursAndRisesAgainEachTimeItsSoundEndsAndLetGoItSinksBackSilent) {
    // Each play draws an index into noteColors: 2 gives #93CFEA for the press, 0 gives #E8654F for
    // the repeat.
    Engine::ScriptDraws({2, 0});
    Press({0, -1});
    Frames(2);
    EXPECT_TRUE(Sounding(note().noteToPlay));
    EXPECT_EQ(Colour(), Hex(0x93CFEA));
    RunFor(0.6f);
    EXPECT_NEAR(Y(), 1, 1e-3);
    RunFor(0.6f);
    EXPECT_EQ(Colour(), Hex(0xE8654F)) << "played again, in a new colour";
    EXPECT_TRUE(Sounding(note().noteToPlay));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    Release();
    EXPECT_FALSE(Sounding(note().noteToPlay));
    RunFor(0.5f);
    EXPECT_NEAR(Y(), -1, 1e-3);
    EXPECT_NEAR(Named("Note").GetTransform().LocalPosition().x, 0, 1e-4);
}

class BabyWalkerTest : public LocationTest {
protected:
    // One walker as a single line of YAML, closed by a newline so that several can be joined into
    // one room. Two pairs of limits are in play: minX and maxX hold a push within -4 and 4,
    // leftMaxX and rightMaxX are the ends a tap rolls to.
    static std::string Walker(const std::string& name, float x, float y, float leftMaxX, float rightMaxX) {
        return "- {name: " + name + ", at: [" + std::to_string(x) + ", " + std::to_string(y) +
               "], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: "
               "false}, MWCApartmentBabyWalker: {minX: -4, maxX: 4, leftMaxX: " +
               std::to_string(leftMaxX) + ", rightMaxX: " + std::to_string(rightMaxX) +
               ", clampY: -2.5, sound: sounds/wheels_roll}}\n";
    }
    void Walker(float x, float leftMaxX, float rightMaxX) { Room(Walker("Walker", x, -2, leftMaxX, rightMaxX)); }
    Vec3 At(const std::string& name = "Walker") { return Named(name).GetTransform().Position(); }
};

TEST_F(BabyWalkerTest, ATapRollsItToTheEndItIsFartherFrom) {
    // From -1 the right end is 6 away and the left 4; from 2 the left is 7 away and the right 3;
    // from 0 both are 5 away and the tie goes left. Each walker has its own height, so one already
    // rolling cannot pass under the next tap.
    struct Case {
        float x, y, rollsTo;
    } cases[] = {{-1, -2, 5}, {2, 0, -5}, {0, 2, -5}}; // nearer the left end, nearer the right, halfway
    std::string yaml;
    for (int i = 0; i < 3; ++i)
        yaml += Walker("Walker " + std::to_string(i), cases[i].x, cases[i].y, -5, 5);
    Room(yaml);
    for (int i = 0; i < 3; ++i)
        Tap({cases[i].x, cases[i].y});
    RunFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(At("Walker " + std::to_string(i)).x, cases[i].rollsTo, 1e-3) << "from " << cases[i].x;
        EXPECT_NEAR(At("Walker " + std::to_string(i)).y, cases[i].y, 1e-4) << "a roll keeps its height";
    }
}

TEST_F(BabyWalkerTest, PushedItStaysAtItsHeightAndWithinItsLimits) {
    Walker(0, -5, 5);
    // The hold is 0.3 right of the middle, measured before the roll that the press sets off.
    // Measured after it, with the walker at -5, the offset would be 5.3 and the drag to 2 would
    // end at -3.3 instead of 1.7.
    Press({0.3f, -2});
    RunFor(0.6f); // the tap's roll to the left end is done
    DragTo({2, -2});
    EXPECT_NEAR(At().x, 1.7f, 0.05f) << "where the finger took hold";
    EXPECT_NEAR(At().y, -2.5f, 1e-4);
    EXPECT_NEAR(At().z, 0, 1e-4);
    EXPECT_TRUE(Sounding(Component<MWCApartmentBabyWalker>("Walker").sound)) << "rolling while the finger moves";
    Frames(3);
    EXPECT_FALSE(Sounding(Component<MWCApartmentBabyWalker>("Walker").sound)) << "and silent while it holds still";
    DragTo({6, -2});
    EXPECT_NEAR(At().x, 4, 1e-4);
    DragTo({-6, -2});
    EXPECT_NEAR(At().x, -4, 1e-4);
    Release();
}

TEST_F(BabyWalkerTest, WithoutEndsATapDoesNotRollAndAPushTakesNoOffset) {
    // Both ends at 0 mean no roll: the walker stays at 1 rather than going to 0. The press is
    // again 0.3 off the middle, yet the drag ends at 2.5 and not at 2.2.
    Walker(1, 0, 0);
    Press({1.3f, -2});
    RunFor(0.6f);
    EXPECT_NEAR(At().x, 1, 1e-4);
    DragTo({2.5f, -2});
    EXPECT_NEAR(At().x, 2.5f, 0.05f) << "its middle under the finger";
    Release();
}

class DigitalClockTest : public LocationTest {
protected:
    DigitalClockTest() {
        At(9, 9);
        LoadRoom(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentDigitalClock: {}
  children: [{name: Screen, WorldText: {text: ""}}]
)");
    }
    // The override is static and outlives the fixture; left set, it would fix the time for the
    // tests that follow.
    ~DigitalClockTest() override { DateTime::SetClockOverride(std::nullopt); }
    // Local time is turned into the UTC ticks the override takes, so the shown hour is the same in
    // whatever time zone the test runs. The override stands still while RunFor passes, and a test
    // moves it by hand.
    static void At(int hour, int minute) {
        DateTime::SetClockOverride(
            DateTime(2026, 5, 4, hour, minute, 0, 0, Engine::DateKind::Local).ToUniversal().Ticks());
    }
    std::string Shown() { return Component<Engine::WorldText>("Screen").text; }
};

TEST_F(DigitalClockTest, ItShowsTwoDigitsAndRefreshesAMinuteLater) {
    Component<MWCApartmentDigitalClock>("Clock").isOn = true; // as a load leaves it
    Frames(2);
    EXPECT_EQ(Shown(), "") << "nothing shown at the start";
    Tap({0, 0});
    EXPECT_FALSE(Component<MWCApartmentDigitalClock>("Clock").isOn);
    Tap({0, 0});
    EXPECT_EQ(Shown(), "09 : 09");
    At(9, 10);
    RunFor(60);
    EXPECT_EQ(Shown(), "09 : 10") << "the refresh keeps the two digits";
    Tap({0, 0});
    EXPECT_EQ(Shown(), "");
    At(9, 12);
    RunFor(61);
    EXPECT_EQ(Shown(), "") << "nothing written while it is off";
}

TEST_F(DigitalClockTest, SwitchedOnAgainItKeepsOneRefreshChain) {
    Frames(2);
    Tap({0, 0});
    // Counted from the first switch-on, the clock goes off and on again at 20 s, so the old
    // refresh would fall due at 60 s and the new one at 80 s. The checks at about 65 s and 81 s
    // lie on either side of the new one.
    RunFor(20);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Shown(), "09 : 09");
    At(10, 30);
    RunFor(45); // 65 s after the first switch-on, 45 s after the last
    EXPECT_EQ(Shown(), "09 : 09") << "no refresh left over from the first switch-on";
    RunFor(16);
    EXPECT_EQ(Shown(), "10 : 30");
}

// In leds and states the first part shows at rest, the second while the machine sprays or while
// something is held over it. The strawberry's colour comes from its MWEDataHolder, and the shared
// scent tag lets the machine notice it.
class PinkMachineTest : public LocationTest {
protected:
    PinkMachineTest() {
        Room(R"(
- name: Machine
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWHovering: {hoverTag: {name: Apartment\Scent}}
  MWCApartmentPinkMachine: {inst: ./Nozzle, leds: [./Rest, ./Spray], states: [./Empty, ./Held], sound: sounds/spray_puff}
  children:
    - {name: Nozzle, at: [0, 1], MWEInstantiateParticleSystem: {particlePrefab: templates/recipes/puff}}
    - {name: Rest}
    - {name: Spray, active: false}
    - {name: Empty}
    - {name: Held, active: false}
- {name: Strawberry, use: toys/draggable, at: [4, -3], with: {id: 9941, picture: "emoji:🍓", size: [0.6, 0.6]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: Apartment\Scent}}]}, MWEDataHolder: {colors: "#E8654F"}}
)");
    }
    bool Shown(const char* part) { return Named(std::string("Machine/") + part).ActiveSelf(); }
    Engine::ParticleSystem& Spray() {
        return *Component<Extensions::MWEInstantiateParticleSystem>("Nozzle").ParticleSystem();
    }
};

TEST_F(PinkMachineTest, ItSpraysTheColourHeldOverItAndItsLightComesBackHalfASecondAfterEachTap) {
    Press(Thing("Strawberry").WorldPosition());
    BringTo(Thing("Strawberry"), {0, -1});
    Frames(3);
    EXPECT_TRUE(Shown("Held"));
    EXPECT_FALSE(Shown("Empty"));
    EXPECT_EQ(Spray().startColor, Hex(0xE8654F));
    // Still held, but clear of the machine's box, which spans x -1 to 1: hovering alone changes
    // the state, without a drop.
    BringTo(Thing("Strawberry"), {4, -2.5f});
    Frames(3);
    EXPECT_TRUE(Shown("Empty")) << "left the machine";
    Release();

    Tap({0, -1.5f});
    EXPECT_TRUE(Spray().IsPlaying());
    EXPECT_EQ(Spray().startColor, Hex(0xE8654F)) << "the last colour taken";
    EXPECT_TRUE(Playing(Component<MWCApartmentPinkMachine>("Machine").sound));
    EXPECT_TRUE(Shown("Spray"));
    RunFor(0.25f);
    Tap({0, -1.5f}); // 0.3 s after the first
    // About 0.5 s after the first tap and 0.2 s after the second. Each tap keeps its own wait, so
    // the end of the first puts the light back while the second still runs, and the second, ending
    // at about 0.8 s, changes nothing.
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Rest")) << "the first tap's wait is over";
    EXPECT_FALSE(Shown("Spray"));
    RunFor(0.3f);
    EXPECT_TRUE(Shown("Rest"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
