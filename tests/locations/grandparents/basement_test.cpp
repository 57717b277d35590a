// The grandparents' basement: the wire that breaks and cuts the power, the wall switches and the master switch, the
// ghost the mended wire lets out, the boiler's levers and zones, and the carpentry desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/grandparents/basement/boiler.hpp"
#include "locations/grandparents/basement/carpentry_desk.hpp"
#include "locations/grandparents/basement/ghost.hpp"
#include "locations/grandparents/basement/light_switch.hpp"
#include "locations/grandparents/basement/wire.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// --- The power cut: the wire's box at (-4, 2), the master switch at (-4, -1), two wall switches at (0, -1) and
// (2, -1), the ghost at (4, 1).

class PowerCutTest : public LocationTest {
protected:
    // The room is built in the constructor, so a test body finds it ready. With minTimeBreak 5 and
    // maxTimeBreak 9, and no draw scripted, the tests below count on the wire having broken once
    // 5.5 s have run.
    PowerCutTest() {
        Room(R"(
- name: Basement
  children:
    - name: Wire
      at: [-4, 2]
      MWCGrandparentsBreakingWire:
        wire: ./Box
        powerOn: ./Whole
        powerOff: ./Broken
        lightsManager: {_target: ../Master, _objectId: 9950}
        ghost: ../Ghost
        powerBlockConnections: sounds/switch_click
        electroZapSound: sounds/sparks
        ghostHowl: sounds/wind_up
        minTimeBreak: 5
        maxTimeBreak: 9
      children:
        - {name: Whole}
        - {name: Broken, active: false}
        - {name: Box, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Master
      at: [-4, -1]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWIdentifier: {ID: 9950}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsLightSwitchManager: {states: [./On, ./Off], lights: ["../Switch 1#MWCGrandparentsLightSwitch", "../Switch 2#MWCGrandparentsLightSwitch"], isOn: true}
      children: [{name: On}, {name: Off, active: false}]
    - {name: Switch 1, at: [0, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCGrandparentsLightSwitch: {lightObject: ../Light 1}}
    - {name: Switch 2, at: [2, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCGrandparentsLightSwitch: {lightObject: ../Light 2}}
    - {name: Light 1}
    - {name: Light 2}
    - name: Ghost
      at: [4, 1]
      active: false
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsGhostClicked: {wire: "../Wire#MWCGrandparentsBreakingWire", ghostAnim: ../Laughing, animName: laugh, timeAfterDisabled: 1, ghostLaugh: sounds/voice_high_2}
    - name: Laughing
      active: false
      Animator:
        controller: {name: Laugh, defaultState: idle, states: [{name: idle, clip: {name: idle, length: 0.1, tracks: []}}, {name: laugh, clip: {name: laugh, length: 1, tracks: []}}]}
)");
        // Both pointers can be taken only after Room has made the objects. They point into that
        // room and own nothing.
        wire = &Component<MWCGrandparentsBreakingWire>("Wire");
        master = &Component<MWCGrandparentsLightSwitchManager>("Master");
    }
    // Reads the light object's own active flag, which is what the wall switches and the master
    // switch change.
    bool Lit(const char* light) { return Named(light).ActiveSelf(); }
    // Both pictures must have changed over: Broken shown and Whole hidden. A half-done change
    // reads as not broken.
    bool Broken() { return Named("Broken").ActiveSelf() && !Named("Whole").ActiveSelf(); }
    // World height. Basement stands at the origin, so the ghost's resting place reads as 1.
    float GhostY() { return Named("Ghost").GetTransform().Position().y; }

    MWCGrandparentsBreakingWire* wire = nullptr;
    MWCGrandparentsLightSwitchManager* master = nullptr;
};

// Follows the cut from the wire through the master switch to the wall switches: the master's
// external factor is set, the lights go out, and taps no longer light them.
TEST_F(PowerCutTest, TheWireBreaksAtTheFirstBreakTimeAndPutsEveryLightOutAndLocksTheSwitches) {
    Tap({0, -1});
    Tap({2, -1});
    // The light has to be on before the cut, otherwise finding it dark afterwards would prove
    // nothing.
    ASSERT_TRUE(Lit("Light 1"));
    // 4.8 s stops short of the 5 s minimum and the next 0.3 s carries the clock past it, so the
    // break is pinned to the low end of the 5 to 9 s range.
    RunFor(4.8f);
    EXPECT_FALSE(wire->isBroken);
    RunFor(0.3f);
    EXPECT_TRUE(wire->isBroken);
    EXPECT_TRUE(Broken());
    EXPECT_FALSE(Lit("Light 1"));
    EXPECT_FALSE(Lit("Light 2"));
    EXPECT_TRUE(master->ExternalFactor());
    Tap({0, -1});
    EXPECT_FALSE(Lit("Light 1")) << "a wall switch does nothing during the cut";
    // The master's picture is compared with itself before and after the tap, so the check holds
    // whichever picture the cut left showing.
    const bool picture = Named("On").ActiveSelf();
    Tap({-4, -1});
    EXPECT_NE(Named("On").ActiveSelf(), picture) << "the master switch still flips its picture";
    EXPECT_FALSE(Lit("Light 1"));
    EXPECT_FALSE(Lit("Light 2"));
    EXPECT_TRUE(Playing(wire->electroZapSound));
}

// Mending is a tap on the wire's box at (-4, 2). It has to undo the cut, silence the zaps and set
// the clock for the next break, all in one step.
TEST_F(PowerCutTest, MendingTheWireGivesThePowerBackWithTheLightsOffAndStopsTheZaps) {
    RunFor(5.5f);
    // The draw is queued before the tap because the mend itself uses it up. 7.5 lies inside the 5
    // to 9 s range of break times.
    Engine::ScriptDraws({7.5});
    Tap({-4, 2});
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u) << "the next break is drawn at the mend";
    EXPECT_FALSE(wire->isBroken);
    EXPECT_FALSE(Broken());
    EXPECT_FALSE(master->ExternalFactor());
    EXPECT_FALSE(Lit("Light 1")) << "the lights stay off";
    // The wait gives a leftover zap time to sound if the mend had failed to cancel it.
    RunFor(3.5f);
    EXPECT_FALSE(Playing(wire->electroZapSound)) << "no zap follows the mend";
    Tap({0, -1});
    EXPECT_TRUE(Lit("Light 1")) << "the switches work again";
    // 3.5 and 3.2 make 6.7 s since the mend, still short of 7.5 with the few frames of the tap
    // added. The 0.8 s that follow bring it to 7.5 plus those frames, just past the break.
    RunFor(3.2f);
    EXPECT_FALSE(wire->isBroken);
    RunFor(0.8f);
    EXPECT_TRUE(wire->isBroken) << "the drawn 7.5 s after the mend";
}

// One wall switch is tapped first so that the lights differ: Light 2 on, Light 1 off. A master
// that merely flipped each light would leave Light 1 on here, but it has to put both out.
TEST_F(PowerCutTest, TheMasterSwitchTurnsAllOffWhenAnyIsOnAndAllOnWhenAllAreOff) {
    Tap({2, -1});
    Tap({-4, -1});
    EXPECT_FALSE(Lit("Light 1"));
    EXPECT_FALSE(Lit("Light 2"));
    // Now both lights are off, the one case in which the master turns them on.
    Tap({-4, -1});
    EXPECT_TRUE(Lit("Light 1"));
    EXPECT_TRUE(Lit("Light 2"));
}

// Mending the wire wakes the ghost, which bobs for ten seconds, hides itself and hands over to the
// separate Laughing object.
TEST_F(PowerCutTest, TheGhostFloatsForTenSecondsAndThenLaughs) {
    RunFor(5.5f);
    Tap({-4, 2});
    ASSERT_TRUE(Named("Ghost").ActiveSelf());
    EXPECT_TRUE(Playing(wire->ghostHowl));
    // Both starting values lie far outside the path, so the first sample replaces them.
    float low = 100, high = -100;
    // Ninety steps of 0.1 s sample 9 s of the float, ending a second before the ghost leaves.
    for (int i = 0; i < 90; ++i) {
        RunFor(0.1f);
        low = std::min(low, GhostY());
        high = std::max(high, GhostY());
    }
    // The path is lopsided about the resting height of 1: it reaches 1.5 below, to -0.5, but only
    // 0.5 above, to 1.5. The tolerance covers an extreme that falls between two samples.
    EXPECT_NEAR(low, 1 - 1.5f, 0.05f);
    EXPECT_NEAR(high, 1 + 0.5f, 0.05f);
    EXPECT_TRUE(Named("Ghost").ActiveSelf());
    // 9 + 1.2 = 10.2 s: past the end of the float, yet within the 1 s that timeAfterDisabled
    // leaves the laugh on show.
    RunFor(1.2f);
    EXPECT_FALSE(Named("Ghost").ActiveSelf());
    EXPECT_TRUE(Named("Laughing").ActiveSelf());
    // The animator's default state is idle, so being in laugh shows that the ghost started the
    // clip named in animName.
    EXPECT_TRUE(Named("Laughing").Get<Engine::Animator>()->IsInState("laugh"));
}

// A press cuts the float short at some height other than 1. If the ghost stayed there, the next
// float would bob about the wrong height, so the test mends the wire twice and measures the second
// float.
TEST_F(PowerCutTest, PressingTheFloatingGhostEndsTheFloatAndItFloatsAgainFromItsPlace) {
    RunFor(5.5f);
    // Sets the next break 5 s after this mend, so that the wire can be mended again soon and the
    // ghost let out a second time.
    Engine::ScriptDraws({5});
    Tap({-4, 2});
    RunFor(0.6f);
    // The ghost is moving, so the finger goes down where it is now, and its place is read again
    // for the lift one frame later.
    TouchScript::Down(1, Pixel(Named("Ghost").GetTransform().Position().XY()));
    Frames(1);
    TouchScript::Up(1, Pixel(Named("Ghost").GetTransform().Position().XY()));
    Frames(1);
    EXPECT_FALSE(Named("Ghost").ActiveSelf());
    EXPECT_TRUE(Named("Laughing").ActiveSelf());
    EXPECT_TRUE(Sounding(Component<MWCGrandparentsGhostClicked>("Ghost").ghostLaugh));
    EXPECT_NEAR(GhostY(), 1, 0.001f) << "put back in its place";
    // The laugh is due to hide 1 s after the press, as timeAfterDisabled says, and 1.1 s is just
    // beyond that.
    RunFor(1.1f);
    EXPECT_FALSE(Named("Laughing").ActiveSelf());
    // 0.6 + 1.1 + 4 = 5.7 s since the mend, beyond the scripted 5, so the wire has broken again.
    RunFor(4);
    ASSERT_TRUE(wire->isBroken);
    Tap({-4, 2});
    float low = 100, high = -100;
    // 3.5 s of samples are enough for the ghost to reach both its lowest and its highest point.
    for (int i = 0; i < 35; ++i) {
        RunFor(0.1f);
        low = std::min(low, GhostY());
        high = std::max(high, GhostY());
    }
    EXPECT_NEAR(low, 1 - 1.5f, 0.05f) << "the second float bobs about the same place";
    EXPECT_NEAR(high, 1 + 0.5f, 0.05f);
}

// --- The boiler: the red lever at (-2, -2), the blue at (2, -2); the arrow starts at its lowest mark.

class BoilerTest : public LocationTest {
protected:
    // The number of places is spliced into the room text, so one layout serves both sizes of
    // boiler. The frost's animator starts in Defreeze, so a boiler that reads as frozen at the
    // start must have played Freeze itself.
    void Boiler(int places) {
        Room(R"(
- name: Boiler
  children:
    - name: Controls
      MWCGrandparentsBoiler:
        redLever: "../Red#MWClickableObject"
        blueLever: "../Blue#MWClickableObject"
        arrow: ../Arrow
        min: ../Lowest
        max: ../Highest
        places: )" +
             std::to_string(places) +
             R"(
        sensorArrowRotateThis: ../Needle
        maximumAngle: -200
        frost: "../Frost#Animator"
        tooHot: ../Too hot
        indicator: "../Lamp#SpriteRenderer"
        blue: "#4F8FC0"
        red: "#E8654F"
        green: "#4E9E6A"
        iceSound: sounds/glass_tap
        steamSound: sounds/spray_hiss
    - {name: Lowest, at: [0, 0]}
    - {name: Highest, at: [0, 2]}
    - {name: Arrow, at: [0, 0]}
    - {name: Needle}
    - {name: Lamp, SpriteRenderer: {sprite: "emoji:⚪"}}
    - {name: Too hot, active: false}
    - name: Frost
      Animator:
        controller: {name: Frost, defaultState: Defreeze, states: [{name: Freeze, clip: {name: Freeze, length: 0.5, tracks: []}}, {name: Defreeze, clip: {name: Defreeze, length: 0.5, tracks: []}}]}
    - {name: Red, at: [-2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Blue, at: [2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
        boiler = &Component<MWCGrandparentsBoiler>("Controls");
    }
    void Red() { Tap({-2, -2}); }
    // Brings an angle into 0 to 360 so that equal directions compare equal. The first fmod keeps
    // the sign, hence the added turn: -150 stays -150, becomes 210, and the second fmod leaves
    // 210.
    static float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }
    void Blue() { Tap({2, -2}); }
    // Local height, in the same frame as the marks at 0 and 2, since all three are children of
    // Boiler.
    float ArrowY() { return Named("Arrow").GetTransform().LocalPosition().y; }
    // Names a zone only when the boiler's own answer and what the player sees agree: the lamp's
    // colour, the warning and the way the arrow faces, with the frost or the steam sound where it
    // matters. One wrong part gives "mixed", so a single comparison checks the lot.
    std::string Zone() {
        std::string frost = Named("Frost").Get<Engine::Animator>()->StateName();
        const Color lamp = Component<Engine::SpriteRenderer>("Lamp").GetColor();
        const bool hot = Named("Too hot").ActiveSelf();
        const bool mirrored = Named("Arrow").GetTransform().LocalScale().x < 0;
        // The search respects case, so "Freeze" is not found inside "Defreeze".
        if (boiler->Frozen() && frost.find("Freeze") != std::string::npos && !frost.starts_with("De") &&
            lamp == boiler->blue && !hot && !mirrored)
            return "frozen";
        if (boiler->Neutral() && frost.find("Defreeze") != std::string::npos && lamp == boiler->green && !hot &&
            !mirrored)
            return "neutral";
        // Steaming is the one zone in which the arrow is mirrored and the warning shows. The steam
        // has to be heard too; the frost is not looked at here.
        if (boiler->Steaming() && lamp == boiler->red && hot && mirrored && Sounding(boiler->steamSound))
            return "steaming";
        return "mixed";
    }

    // Goes up from step 0 to 3 and back to 2, crossing both borders. Steps 0 and 1 are frozen, 2
    // is neutral and 3 steams, for four places and for five alike.
    void WalkTheZones(int places) {
        const int middle = 2;
        Boiler(places);
        EXPECT_EQ(Zone(), "frozen") << "it starts frozen at step 0";
        Red();
        EXPECT_EQ(Zone(), "frozen");
        Red();
        EXPECT_EQ(Zone(), "neutral") << "the middle is step " << middle;
        EXPECT_FALSE(Sounding(boiler->iceSound));
        Red();
        EXPECT_EQ(Zone(), "steaming");
        // The arrow covers the 2 units between its marks in equal steps. Step 3 stands at 2 * 3 /
        // 4 = 1.5 with four places and at 2 * 3 / 5 = 1.2 with five.
        EXPECT_NEAR(ArrowY(), 2.f * (middle + 1) / places, 0.001f);
        // The needle turns by the same fraction of -200: -150 degrees with four places, -120 with
        // five. Both sides go through Turn because the engine may report the angle as 210 or 240.
        EXPECT_NEAR(Turn(Named("Needle").GetTransform().LocalEulerAngles().z), Turn(-200.f * (middle + 1) / places),
                    0.05f);
        Blue();
        EXPECT_EQ(Zone(), "neutral") << "leaving the steam stops it and hides the warning";
        EXPECT_FALSE(Sounding(boiler->steamSound));
    }

    MWCGrandparentsBoiler* boiler = nullptr;
};

// With four places or five, the middle is step 2.
TEST_F(BoilerTest, TheLeversWalkTheZonesThroughTheMiddleOfFourPlaces) {
    WalkTheZones(4);
}

TEST_F(BoilerTest, TheLeversWalkTheZonesThroughTheMiddleOfFivePlaces) {
    WalkTheZones(5);
}

TEST_F(BoilerTest, TheArrowStopsAtItsMarksAndTheIceSoundsOnlyOnEnteringTheFrost) {
    Boiler(4);
    Blue();
    EXPECT_EQ(boiler->Step(), 0) << "blue at the lowest mark does nothing";
    // Six presses on a boiler of four places, so the last two must be ignored.
    for (int i = 0; i < 6; ++i)
        Red();
    EXPECT_EQ(boiler->Step(), 4) << "red at the highest mark does nothing";
    EXPECT_NEAR(ArrowY(), 2, 0.001f);
    // Three steps down from 4 pass through steam at 3 and neutral at 2 and end at 1, the first
    // frozen step on the way down.
    for (int i = 0; i < 3; ++i)
        Blue();
    EXPECT_EQ(Zone(), "frozen");
    EXPECT_TRUE(Sounding(boiler->iceSound));
    // Lets the ice sound die away, so that silence after the next press belongs to that press.
    RunFor(1.2f);
    Blue();
    EXPECT_EQ(boiler->Step(), 0);
    EXPECT_FALSE(Sounding(boiler->iceSound)) << "a second step down within the frost is silent";
}

// --- The carpentry desk.

class CarpentryDeskTest : public LocationTest {};

// The desk has room for two things, so the stone can come in while the plank still lies there. The
// desk must then follow the latest arrival, not the last one that had a state machine.
TEST_F(CarpentryDeskTest, ItRemembersTheStateMachineOfWhatItIsAboutToReceive) {
    Room(R"(
- {name: Desk, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWSocket: {socketTag: {name: Grandparents\Workbench}, maxAcceptedItems: 2, MoveToAnimation: false}, MWCCarpentryDesk: {tool: hammer}}
- name: Plank
  use: toys/draggable
  at: [-4, 2]
  with: {id: 9961, picture: "emoji:🪵", tags: [{socketTag: {name: Grandparents\Workbench}}]}
  StateMachine: {machineName: Wood, startState: Rough, states: [{name: Rough}]}
- {name: Stone, use: toys/draggable, at: [4, 2], with: {id: 9962, picture: "emoji:🪨", tags: [{socketTag: {name: Grandparents\Workbench}}]}}
)");
    auto& desk = Component<MWCCarpentryDesk>("Desk");
    EXPECT_EQ(desk.tool, MWCCarpentryDesk::Tools::hammer);
    ASSERT_TRUE(Component<MWSocket>("Desk").Receive(Thing("Plank"), false, true));
    EXPECT_EQ(desk.CurrentLog(), Engine::StateMachine::Find(Named("Plank")));
    // The comparison above would also hold if both sides were empty, so the plank's machine has to
    // be shown to exist.
    EXPECT_TRUE(desk.CurrentLog());
    ASSERT_TRUE(Component<MWSocket>("Desk").Receive(Thing("Stone"), false, true));
    EXPECT_FALSE(desk.CurrentLog()) << "a thing without one leaves none";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
