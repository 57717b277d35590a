// The control room's alarm under real touches: the four buttons switch it together, with the lamps' sirens, the
// blinking lights, the pulsing mission button and the sleepers' eyes; a stored state is applied when the room starts.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/control_room/alarm.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// Builds a room where the desk's switch, the lamp's siren and the four buttons find each other by
// scene paths, then checks them through taps and through direct StartAlarm and StopAlarm calls.
// Build has to come first in each test, because it fills alarm, siren and mum, which the other
// helpers and the assertions use. LightBlinks is more than a query: it moves the room on by 90
// frames, so checks written after it see a later moment.
class Alarm : public FireStationTest {
protected:
    // The flag is written into isOn of both the desk's switch and the lamp's siren, so the two
    // start in agreement.
    void Build(bool on) {
        WakePoses();
        std::string yaml = R"(
- name: Desk
  MWCFireStationAllAlarmButton: {alarmButton1: /Button 1, alarmButton2: /Button 2, alarmButton3: /Button 3,
    alarmButton4: /Button 4, Beds: [{_target: /Bed, _typeId: "Game:Mirrowen.Core.MWSocket"}], alarmAnims: [/Lamp], switchOn: [/On sign], switchOff: [/Off sign],
    lightsOn: [/Light], letGoToMssionButton: /Go, isOn: )" +
                           std::string(on ? "true" : "false") + R"(}
  MWCFireStationAlarmButtonSound: {openingSound: sounds/chime, closingSound: sounds/ring}
- name: Lamp
  at: [0, 3]
  MWEClickObjectAnimation: {objects: [./A, ./B], loop: true}
  MWCFireStationAlarmSound: {alarmButton1: /Button 1, alarmButton2: /Button 2, alarmButton3: /Button 3,
    alarmButton4: /Button 4, sound: sounds/tune, isOn: )" +
                           std::string(on ? "true" : "false") + R"(}
  children: [{name: A}, {name: B, active: false}]
- {name: On sign, active: false}
- {name: Off sign}
- {name: Light, active: false}
- {name: Go, at: [5, 3]}
- name: Bed
  at: [-3, -2]
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}}
- {name: Mum, use: characters/woman, at: [-6, -3.4]}
)";
        // The buttons stand in a row at y 1 with x = -6 + 2i, which puts Button 1 at -4 and Button
        // 4 at 2. ButtonAt repeats this formula, so a change to one needs the same change in the
        // other.
        for (int i = 1; i <= 4; ++i)
            yaml += "- {name: Button " + std::to_string(i) + ", at: [" + std::to_string(-6 + 2 * i) +
                    ", 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: "
                    "{actAsBackground: false}, MWCFireStationAlarmButtonSound: {openingSound: sounds/chime, "
                    "closingSound: sounds/ring}}\n";
        Room(yaml);
        alarm = Find("Desk").Get<MWCFireStationAllAlarmButton>();
        siren = Find("Lamp").Get<MWCFireStationAlarmSound>();
        mum = Find("Mum").Get<MWECharacterController>();
        // Gives the room time to start before a test acts; a stored alarm is therefore judged
        // after 0.8 seconds, not on its first frame.
        RunFor(0.8f);
    }
    Vec2 ButtonAt(int i) const { return {static_cast<float>(-6 + 2 * i), 1}; }
    void LayMumDown() {
        Find("Bed").Get<Core::MWSocket>()->Receive(*mum->Get<Core::MWDraggableObject>(), false, true);
        Frames(2);
    }
    // Whether the light was seen both on and off over a second and a half.
    bool LightBlinks() {
        // Each frame sets the flag for the state it sees. A light that stays on or stays off
        // leaves the other flag false, so the result is false for both.
        bool seenOn = false, seenOff = false;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            (Find("Light").ActiveSelf() ? seenOn : seenOff) = true;
        }
        return seenOn && seenOff;
    }
    Ref<MWCFireStationAllAlarmButton> alarm;
    Ref<MWCFireStationAlarmSound> siren;
    Ref<MWECharacterController> mum;
};

TEST_F(Alarm, AnyButtonSwitchesTheWholeAlarmOnAndAnotherSwitchesItOff) {
    Build(false);
    LayMumDown();
    EXPECT_FALSE(mum->visualData.AreEyesOpen()) << "asleep while all is quiet";
    Tap(ButtonAt(3));
    EXPECT_TRUE(alarm->isOn);
    EXPECT_TRUE(Find("On sign").ActiveSelf());
    EXPECT_FALSE(Find("Off sign").ActiveSelf());
    EXPECT_TRUE(siren->Sounding());
    EXPECT_TRUE(mum->visualData.AreEyesOpen());
    EXPECT_TRUE(mum->EyesLocked()) << "held open: no blinking through the alarm";
    EXPECT_TRUE(LightBlinks());
    EXPECT_GT(Find("Go").GetTransform().LocalScale().x, 1.0f) << "the way to the mission pulses";

    Tap(ButtonAt(1));
    EXPECT_FALSE(alarm->isOn);
    EXPECT_FALSE(Find("On sign").ActiveSelf());
    EXPECT_TRUE(Find("Off sign").ActiveSelf());
    EXPECT_FALSE(siren->Sounding());
    EXPECT_FALSE(mum->visualData.AreEyesOpen());
    EXPECT_FALSE(LightBlinks());
    // No blinking alone could also mean a light stuck on, so the dark state is checked separately.
    EXPECT_FALSE(Find("Light").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("Go").GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Alarm, AStoredAlarmIsFullyOnWhenTheRoomStarts) {
    Build(true);
    EXPECT_TRUE(alarm->isOn);
    EXPECT_TRUE(Find("On sign").ActiveSelf());
    EXPECT_TRUE(siren->Sounding());
    EXPECT_TRUE(LightBlinks());
    // A mission call on top of it runs every step again but keeps one blinking loop.
    alarm->StartAlarm();
    // Counts switches over 120 frames, two seconds, starting from the state read just before the
    // loop, so that a light already on is not counted as a change.
    int changes = 0;
    bool last = Find("Light").ActiveSelf();
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (Find("Light").ActiveSelf() != last)
            ++changes, last = !last;
    }
    EXPECT_LE(changes, 5) << "two blinking loops would flicker";
}

TEST_F(Alarm, ASleeperFollowsTheAlarmAndIsLetGoWhenTakenOut) {
    Build(false);
    alarm->StartAlarm();
    // The alarm is already running when she is laid down, so her open eyes come from entering the
    // bed and not from the alarm's start.
    LayMumDown();
    EXPECT_TRUE(mum->visualData.AreEyesOpen()) << "laid down during the alarm";
    EXPECT_TRUE(mum->EyesLocked());
    Find("Bed").Get<Core::MWSocket>()->Remove(*mum->Get<Core::MWDraggableObject>());
    Frames(2);
    EXPECT_FALSE(mum->EyesLocked()) << "she blinks freely again";
    // Parked on the shelf and back in bed, she takes the look of the alarm as it now stands.
    alarm->StopAlarm();
    LayMumDown();
    // Her eyes are opened by hand after she is in bed with the alarm off. Closed eyes at the end
    // must then come from the OnBecameVisible event, not from being laid down.
    mum->OpenCharacterEyes(false);
    mum->visualData.OpenEyes();
    mum->OnBecameVisible.Raise(Ref<Core::MWBehaviour>(mum.Get()));
    EXPECT_FALSE(mum->visualData.AreEyesOpen());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
