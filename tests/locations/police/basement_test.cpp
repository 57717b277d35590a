// The basement's safe gate and steam: the gate opens only with its key in the lock, moves for its whole second and
// sets its floor's layer at the end, and stands where its flag says when the room starts; the pipe puffs on entering
// the basement and rests after a blow; the valve's steam blows back what hangs in it after four seconds.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/basement/safe_gate.hpp"
#include "locations/police/basement/steam_pipe.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The gate's room, with the flag and duration a scene or a save gives it and the gate standing at `at`.
std::string Vault(bool opened, float duration, const char* at, bool keyInLock) {
    // The key is written once and used in one of two places, as a child of the lock or loose on
    // the floor, so both rooms have the same key with the same ID.
    std::string key = "{name: Key, use: toys/draggable, at: [-5, -3], with: {id: 67460, picture: \"emoji:🔑\", size: "
                      "[0.6, 0.6], tags: [{socketTag: {name: Police\\SafeKey}}]}}";
    std::string room = R"(
- {name: Vault floor, at: [0, 1], layer: 14, BoxCollider2D: {size: [3, 0.5], isTrigger: true}}
- name: Gate
  at: )" + std::string(at) +
                       R"(
  MWCPoliceSafeGate: {_floorCollider: /Vault floor, _sound: sounds/tap, _openedPosition: [3, 0, 0], _closedPosition: [0, 0, 0],
                      _animationDuration: )" +
                       std::to_string(duration) + ", _gateOpened: " + (opened ? "true" : "false") + R"(}
  children:
    - {name: Bars, layer: 8, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Lock
      at: [1.5, 0]
      use: toys/socket
      with: {id: 67461, tag: Police\SafeKey, size: [0.8, 0.8]}
)";
    // Lock has to remain the last entry of the text above, because the key's lines are added
    // straight after it. Six spaces put "children" level with the lock's other fields; at the left
    // margin the key is an object of the room.
    if (keyInLock)
        room += "      children:\n        - " + key + "\n";
    else
        room += "- " + key + "\n";
    return room;
}

class SafeGateTest : public LocationTest {
protected:
    // By default the gate is shut, at its shut position, takes one second and has its key on the
    // floor. The single frame lets it take the place its flag gives before a test looks.
    void Load(bool opened = false, float duration = 1, const char* at = "[0, 0]", bool keyInLock = false) {
        Room(Vault(opened, duration, at, keyInLock));
        Frames(1);
        gate = &Component<MWCPoliceSafeGate>("Gate");
    }
    float X() { return Named("Gate").GetTransform().LocalPosition().x; }
    int FloorLayer() { return Named("Vault floor").Layer(); }
    // Calls the gate's handler directly, so these tests do not depend on where the bars are or
    // whether a touch reaches them.
    void TapGate() { gate->GateClicked(); }
    MWCPoliceSafeGate* gate = nullptr;
};

TEST_F(SafeGateTest, OnlyTheKeyOpensItAndTheFloorChangesAtTheEndOfEachMove) {
    Load();
    TapGate();
    RunFor(1.2f);
    EXPECT_FALSE(gate->_gateOpened) << "no key, no opening";
    // Compared exactly: a refused tap must not move the gate at all, even after more than a whole
    // move's time.
    EXPECT_EQ(X(), 0);
    ASSERT_TRUE(Component<MWSocket>("Lock").Receive(Thing("Key")));
    RunFor(0.3f);
    TapGate();
    // Half of the one-second move, so the gate should be about halfway between 0 and 3. The floor
    // must still have its shut layer.
    RunFor(0.5f);
    EXPECT_NEAR(X(), 1.5f, 0.15f);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::SHUT_FLOOR_LAYER) << "the floor waits for the end of the move";
    TapGate(); // ignored while moving
    // Together with the half second before, this makes 1.1 s, so the first move is over. Had the
    // second tap been taken, the flag would say shut.
    RunFor(0.6f);
    EXPECT_TRUE(gate->_gateOpened);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::OPEN_FLOOR_LAYER);
    EXPECT_FALSE(gate->Moving());

    Component<MWSocket>("Lock").Remove(Thing("Key"));
    EXPECT_FALSE(gate->KeyPlaced());
    EXPECT_FLOAT_EQ(X(), 3) << "taking the key out leaves it open";
    // The key is needed only to open. It is out of the lock here, and the same tap has to bring
    // the gate back from 3 to 0.
    TapGate();
    RunFor(1.1f);
    EXPECT_FALSE(gate->_gateOpened) << "it shuts without the key";
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::SHUT_FLOOR_LAYER);
}

TEST_F(SafeGateTest, WithNoTimeToMoveItStandsAtItsEndAtOnce) {
    // A duration of 0 leaves no time to share out over a move, so one frame after the tap both the
    // gate and its floor must already be in their open state.
    Load(false, 0, "[0, 0]", true);
    TapGate();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::OPEN_FLOOR_LAYER);
}

// Saved half-way: the flag already says where the gate was going, and the gate and its floor follow it at the start.
TEST_F(SafeGateTest, AGateSavedOnItsWayOpenStandsOpenWithItsFloorAfterARestart) {
    // 1.4 is neither end of the move, so standing at 3 shows that the flag decides and the saved
    // position does not. The key is not in the lock, which must not stop an open gate from
    // standing open or from shutting.
    Load(true, 1, "[1.4, 0]");
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::OPEN_FLOOR_LAYER);
    TapGate();
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(SafeGateTest, AGateSavedOnItsWayShutStandsShutAndItsKeyStillOpensIt) {
    // The key is in the lock when the room is built and is never received during the test, so the
    // gate has to notice what the lock already holds.
    Load(false, 1, "[1.4, 0]", true);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(FloorLayer(), MWCPoliceSafeGate::SHUT_FLOOR_LAYER);
    EXPECT_TRUE(gate->KeyPlaced()) << "the key left in the lock";
    TapGate();
    RunFor(1.1f);
    EXPECT_TRUE(gate->_gateOpened);
}

// The pipe's collider starts disabled, as a save made during its rest leaves it. The two hooks
// differ in ignoreWhenFull: Hook has it set and stops sensing once it is full, while Open hook
// does not set it and goes on sensing with something on it.
const char* const Boiler = R"(
- name: Pipe
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false, duration: 0.7}
  MWCPoliceSteam: {steamSound: sounds/tap}
- name: Valve
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPoliceValve:
    particle: ./Steam#MWEInstantiateParticleSystem
    steamSound: sounds/tap
    here: [{_target: /Hook, _objectId: 67470}, {_target: /Open hook, _objectId: 67471}]
  children:
    - {name: Steam, at: [0, 1], MWEInstantiateParticleSystem: {sprite: "emoji:💨", duration: 1}}
- {name: Hook, use: toys/socket, at: [3, 2], with: {id: 67470, tag: Police\Wet, size: [1, 1]}, MWSocket: {ignoreWhenFull: true}}
- {name: Open hook, use: toys/socket, at: [5, 2], with: {id: 67471, tag: Police\Wet, size: [1, 1]}}
- {name: Boots, use: toys/draggable, at: [-5, -3], with: {id: 67472, picture: "emoji:👢", size: [0.8, 0.8], tags: [{socketTag: {name: Police\Wet}}]}}
- {name: Coat, use: toys/draggable, at: [-4, -3], with: {id: 67473, picture: "emoji:🧥", size: [0.8, 0.8], tags: [{socketTag: {name: Police\Wet}}]}}
)";

class SteamTest : public LocationTest {
protected:
    // The one frame gives the pipe time to switch its touch area on again before a test taps it.
    void SetUp() override {
        Room(Boiler);
        Frames(1);
    }
    MWCPoliceSteam& Pipe() { return Component<MWCPoliceSteam>("Pipe"); }
    MWCPoliceValve& Valve() { return Component<MWCPoliceValve>("Valve"); }
    // The particles' duration tells a long blow from a short puff, since both play on the same
    // system.
    Engine::ParticleSystem& PipeSteam() { return *SteamOf(Pipe().particle); }
    bool PipeAnswers() { return Named("Pipe").Get<Engine::BoxCollider2D>()->Enabled(); }
    // A failed assertion in here ends only this helper and the test goes on, so a thing that was
    // not taken also shows in the later checks.
    void Hang(const char* what, const char* on) {
        ASSERT_TRUE(Component<MWSocket>(on).Receive(Thing(what)));
        RunFor(0.3f);
    }
    // True for a thing in any socket; it does not say which hook holds it.
    bool Hanging(const char* what) { return static_cast<bool>(Thing(what).CurrentSocketParent()); }
};

TEST_F(SteamTest, ThePipeSavedRestingAnswersAgainAndATapBlowsAndRestsForTenSeconds) {
    EXPECT_TRUE(PipeAnswers()) << "its touch area, saved off during a rest, is on again";
    Tap({-3, 0});
    EXPECT_FLOAT_EQ(PipeSteam().duration, MWCPoliceSteam::BLOW);
    EXPECT_TRUE(PipeSteam().IsPlaying());
    EXPECT_TRUE(Pipe().ac->IsPlaying());
    EXPECT_FALSE(PipeAnswers());
    // 9.5 s and then 10.1 s lie on either side of the ten-second rest, so a rest that is too short
    // or too long fails.
    RunFor(9.5f);
    EXPECT_FALSE(PipeAnswers());
    EXPECT_TRUE(Pipe().ac->IsPlaying()) << "the hiss lasts the whole rest";
    RunFor(0.6f);
    EXPECT_TRUE(PipeAnswers());
    EXPECT_FALSE(Pipe().ac->IsPlaying());
}

TEST_F(SteamTest, EnteringTheBasementPuffsShortlyAfterABlowTooAndOtherRoomsNot) {
    EnterRoom("GroundFloorRoom");
    RunFor(0.1f);
    EXPECT_FALSE(PipeSteam().IsPlaying());
    Tap({-3, 0});
    // Six seconds after the blow the pipe is still resting. Entering the basement must puff all
    // the same, because the rest only keeps off taps.
    RunFor(6);
    EnterRoom("BasementRoom");
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(PipeSteam().duration, MWCPoliceSteam::PUFF);
    EXPECT_TRUE(PipeSteam().IsPlaying());
    // The hiss of the earlier blow may still be heard while the pipe rests, so sound alone is no
    // failure; only a hiss from a pipe that already answers taps would be.
    EXPECT_FALSE(Pipe().ac->IsPlaying() && PipeAnswers()) << "a puff makes no hiss of its own";
    // A little over ten seconds have now passed since the tap, so the pipe answers again. Had the
    // puff begun a rest of its own, this tap would be lost.
    RunFor(4);
    Tap({-3, 0});
    EXPECT_FLOAT_EQ(PipeSteam().duration, MWCPoliceSteam::BLOW);
}

TEST_F(SteamTest, TheValvesSteamBlowsBackOnlyWhatHangsOnAShutHookAfterFourSeconds) {
    Hang("Boots", "Hook");
    Hang("Coat", "Open hook");
    Tap({3, 0});
    EXPECT_TRUE(Valve().On());
    EXPECT_TRUE(Valve().ac->IsPlaying());
    // 3.8 s and then 4.2 s lie on either side of the four-second check, so the boots must hang at
    // the first and be gone at the second.
    RunFor(3.8f);
    EXPECT_TRUE(Hanging("Boots"));
    RunFor(0.4f);
    EXPECT_FALSE(Hanging("Boots")) << "blown back to where it came from";
    EXPECT_TRUE(Hanging("Coat")) << "a hook that still senses keeps its coat";
    // A second tap shuts the valve, and its sound must stop at once, with no time run in between.
    Tap({3, 0});
    EXPECT_FALSE(Valve().On());
    EXPECT_FALSE(Valve().ac->IsPlaying());
}

TEST_F(SteamTest, EachSwitchOnHasItsOwnCheckAndAValveFoundOffClearsNothing) {
    Hang("Boots", "Hook");
    Tap({3, 0});
    RunFor(1);
    Tap({3, 0}); // off: the first check will find it off
    // About 4.2 s after the first switch-on the check due at 4 s has passed. It found the valve
    // shut, so the boots still hang.
    RunFor(3.2f);
    EXPECT_TRUE(Hanging("Boots"));
    Tap({3, 0}); // on again at 4.2 s: the second check comes 4 s later
    // Only 3.5 s after the second switch-on, but far beyond four seconds from the first: the boots
    // must still be there. Another 0.7 s makes 4.2 s from the second, when its own check has
    // cleared the hook.
    RunFor(3.5f);
    EXPECT_TRUE(Hanging("Boots"));
    RunFor(0.7f);
    EXPECT_FALSE(Hanging("Boots"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
