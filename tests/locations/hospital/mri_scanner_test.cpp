// The MRI scanner under real touches: the arrows slide the bed only while the power is on, the motor hums while an
// arrow is pressed, the power button wakes the arrows, the patient is locked in the MRI room while the scanner runs,
// and the result screen goes dark when the patient is taken out.
#include <gtest/gtest.h>

#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/hospital_fixture.hpp"
#include "locations/hospital/scans/mri_bed.hpp"
#include "locations/hospital/scans/mri_scanner.hpp"
#include "locations/hospital/scans/mri_screen.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The power button switches "isOn" and, as the shipped room does, wakes or stills the arrows. POWER is its start.
constexpr const char* Scanner = R"(
- name: MRI room
  MWRoom: {RoomTag: {RoomName: MRI room}, backgroundAudioInterpolation: {soundData: [{clip: sounds/chime}]}}
  children:
    - name: Power
      at: [-5, 2]
      layer: 8
      MWIdentifier: {ID: 68401}
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      StateMachine:
        machineName: Power
        startState: POWER
        variables: [{name: isOn, kind: Bool, set: true}]
        states:
          - {name: Off, transitions: [{event: OnPointerDown, to: On}]}
          - {name: On, transitions: [{event: OnPointerDown, to: Off}]}
      SetVariableAction:
        - {state: On, variable: isOn, value: {name: isOn, kind: Bool, boolean: true, set: true}}
        - {state: Off, variable: isOn, value: {name: isOn, kind: Bool, boolean: false, set: true}}
      CallOperationAction:
        - {state: On, target: "/MRI room/Left", operation: SetCollider, argument: {kind: Bool, boolean: true, set: true}}
        - {state: On, target: "/MRI room/Right", operation: SetCollider, argument: {kind: Bool, boolean: true, set: true}}
        - {state: Off, target: "/MRI room/Left", operation: SetCollider, argument: {kind: Bool, boolean: false, set: true}}
        - {state: Off, target: "/MRI room/Right", operation: SetCollider, argument: {kind: Bool, boolean: false, set: true}}
    - {name: Left, at: [-3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [-1.5, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Scanner
      MWCHospitalMRI: {leftBut: "/MRI room/Left#MWClickableObject", rightBut: "/MRI room/Right#MWClickableObject",
                       rbed: {_target: "/MRI room/Bed"}, rbutton: {_target: "/MRI room/Power"}, sound: sounds/hum}
    - name: Bed
      use: toys/socket
      at: [1, -2.4]
      with: {id: 68402, tag: Default\CharSleepAreaRight, size: [3, 1.2]}
      StateMachine:
        machineName: Bed
        startState: Out
        states:
          - {name: Out, transitions: [{event: isTrue, to: In}]}
          - {name: In, transitions: [{event: isFalse, to: Out}]}
      MWCMRIBedUnlock: {fsm: {_target: "/MRI room/Power"}}
      MWCHospitalMRITest: {image: {_target: "/MRI room/Results"}, imageOn: {_target: "/MRI room/Lit"}, imageOff: {_target: "/MRI room/Dark"}}
    - name: Results
      at: [4, 2]
      MWIdentifier: {ID: 68403}
      children: [{name: Brain}, {name: Knee, children: [{name: Kneecap}]}]
    - {name: Lit, MWIdentifier: {ID: 68404}}
    - {name: Dark, MWIdentifier: {ID: 68405}, active: false}
    - {name: Girl, use: characters/girl, at: [4, -3.4]}
)";

// The helpers look objects up by name in the scene that Build loads, so a test calls Build before
// using any of them.
class MriScanner : public HospitalTest {
protected:
    // The returning type stays void because the ASSERT_ macros of GoogleTest can only be used in a
    // void function.
    void Build(bool powered) {
        std::string scene = Scanner;
        // The search is case-sensitive, so "machineName: Power" is passed over and the first match
        // is the word after startState. The 5 is the length of POWER; a capital POWER placed
        // earlier in the scene text would be replaced instead.
        scene.replace(scene.find("POWER"), 5, powered ? "On" : "Off");
        Room(scene);
        // The scanner needs some running time before it reports itself set up, and the arrows are
        // of no use to a test until then.
        RunFor(1.2f);
        ASSERT_TRUE(Component<MWCHospitalMRI>("Scanner").IsSetUp());
    }
    // The bed's machine starts in "Out"; the event isTrue takes it to "In" and isFalse takes it
    // back, so the name of the state stands for the bed's position.
    std::string BedState() { return Engine::StateMachine::Find(Named("Bed"))->ActiveStateName(); }
    bool ColliderOn(const char* name) { return Named(name).Get<Engine::Collider2D>()->Enabled(); }
    // Looks through the audio controllers under the room without asking which clip they play. A
    // false result therefore means that the whole room is quiet, not just the motor.
    bool MotorPlays() {
        for (auto& c : Named("MRI room").GetAllInChildren<MWAudioController>(true))
            if (c->IsPlaying())
                return true;
        return false;
    }
    // Leaves the finger down on purpose: the scanner has to see the arrow held over some frames.
    // The caller ends the press with Release.
    void Hold(const char* arrow, int frames) {
        Press(Named(arrow).GetTransform().Position().XY());
        Frames(frames);
    }
    // Puts the girl straight into the bed's socket, with no drag, then gives the bed half a second
    // to settle her.
    void LayGirl() {
        Component<MWSocket>("Bed").Receive(Thing("Girl"));
        RunFor(0.5f);
    }
    // A lock shows as a disabled collider on the patient, since a press then has nothing to hit.
    bool GirlTouchable() { return Named("Girl").Get<Engine::Collider2D>()->Enabled(); }
};

// The bed begins at "Out", so Right has to come first: Left alone would leave the state unchanged
// and prove nothing.
TEST_F(MriScanner, APoweredArrowSlidesTheBedAndTheMotorHumsWhileItIsHeld) {
    Build(true);
    Hold("Right", 6);
    EXPECT_EQ(BedState(), "In");
    EXPECT_TRUE(MotorPlays());
    Release();
    // No frames are asked for between the release and this line, so the hum has to stop with the
    // release itself.
    EXPECT_FALSE(MotorPlays());
    Hold("Left", 6);
    EXPECT_EQ(BedState(), "Out");
    Release();
}

TEST_F(MriScanner, WithThePowerOffAnArrowHumsButTheBedStays) {
    // Starting in On keeps the arrows' colliders enabled. With Build(false) the press would not
    // reach the arrow at all, and the hum could not be told apart from the power.
    Build(true);
    // The power switched off where the arrows stay awake: the motor still hums, the bed is not told to move.
    Engine::StateMachine::Find(Named("Power"))->SetBool("isOn", false);
    Hold("Right", 6);
    EXPECT_TRUE(MotorPlays());
    EXPECT_EQ(BedState(), "Out");
    // The scanner's own flag has followed the variable of the power machine, although the button
    // was not tapped and its machine still stands in On.
    EXPECT_FALSE(Component<MWCHospitalMRI>("Scanner").isOn);
    Release();
}

TEST_F(MriScanner, TheArrowsStartAsThePowerStandsAndThePowerButtonWakesThem) {
    // The start state counts as entered: Off runs its SetCollider operations with false, which is
    // what stills both arrows before any tap.
    Build(false);
    EXPECT_FALSE(ColliderOn("Left"));
    EXPECT_FALSE(ColliderOn("Right"));
    // OnPointerDown takes the machine from Off to On, and entering On both sets isOn and enables
    // the two colliders. The hold below needs both: the collider to be pressed and isOn to move
    // the bed.
    Tap(Named("Power").GetTransform().Position().XY());
    EXPECT_TRUE(ColliderOn("Left"));
    EXPECT_TRUE(ColliderOn("Right"));
    Hold("Right", 4);
    EXPECT_EQ(BedState(), "In");
    Release();
}

// The patient is laid in first and the room entered after, because the lock is decided at a room
// change from the power and the bed as they are then.
TEST_F(MriScanner, APatientIsLockedInTheMriRoomWhileTheScannerRuns) {
    Build(true);
    LayGirl();
    EnterRoom("MRI room");
    EXPECT_FALSE(GirlTouchable());
    EXPECT_TRUE(Component<MWCMRIBedUnlock>("Bed").Locked());
    // The scene text describes no X-ray room; entering a room by another name is enough to release
    // the patient.
    EnterRoom("X-ray room");
    EXPECT_TRUE(GirlTouchable());
    EnterRoom("MRI room");
    EXPECT_FALSE(GirlTouchable());
}

TEST_F(MriScanner, SwitchingTheScannerOffFreesALockedPatientAtTheNextRoomChange) {
    Build(true);
    LayGirl();
    EnterRoom("MRI room");
    // Without a lock to begin with, the expectations after the tap would hold for the wrong
    // reason, so the test stops here if there is none.
    ASSERT_FALSE(GirlTouchable());
    Tap(Named("Power").GetTransform().Position().XY());
    // The MRI room comes first to show that entering the same room again already frees her, with
    // no need to leave it. The X-ray room then shows that she stays free.
    for (const char* room : {"MRI room", "X-ray room"}) {
        EnterRoom(room);
        EXPECT_TRUE(GirlTouchable()) << room;
    }
    // A scanner off never locks.
    EnterRoom("MRI room");
    EXPECT_TRUE(GirlTouchable());
}

TEST_F(MriScanner, AnEmptyScannerLocksNothing) {
    Build(true);
    EnterRoom("MRI room");
    // The power is on and the right room is entered, so the empty bed is the one condition that
    // keeps the lock off.
    EXPECT_FALSE(Component<MWCMRIBedUnlock>("Bed").Locked());
}

TEST_F(MriScanner, TakingThePatientOutHidesEveryResultAndDarkensTheScreen) {
    Build(true);
    // An empty bed at the start darkens the screen at once.
    EXPECT_FALSE(Named("Lit").ActiveSelf());
    EXPECT_TRUE(Named("Dark").ActiveSelf());
    LayGirl();
    // What a scan shows is the scene's to switch on; receiving the patient changes nothing.
    Named("Lit").SetActive(true);
    Named("Dark").SetActive(false);
    // Both results are switched on by hand, so that finding them off at the end can only come from
    // taking the patient out.
    Named("Knee").SetActive(true);
    Named("Kneecap").SetActive(true);
    Frames(2);
    EXPECT_TRUE(Named("Lit").ActiveSelf());
    Component<MWSocket>("Bed").Remove(Thing("Girl"));
    Frames(2);
    EXPECT_FALSE(Named("Lit").ActiveSelf());
    EXPECT_TRUE(Named("Dark").ActiveSelf());
    // The holder of the results stays active while what is under it is switched off one by one.
    // Kneecap lies a level deeper and is off in its own right, not merely hidden by Knee;
    // switching Knee on later would not bring it back.
    EXPECT_TRUE(Named("Results").ActiveSelf());
    EXPECT_FALSE(Named("Knee").ActiveSelf());
    EXPECT_FALSE(Named("Kneecap").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
