// The rest room's props under real touches: the beds, the clock, the blind, the light switch, the tap lock and the
// cupboard that brings something forward.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/control_room/alarm.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/rest_room/bed.hpp"
#include "locations/firestation/rest_room/blind.hpp"
#include "locations/firestation/rest_room/clock.hpp"
#include "locations/firestation/rest_room/cupboard.hpp"
#include "locations/firestation/rest_room/light_switch.hpp"
#include "locations/firestation/rest_room/tap_lock.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// Builds small rooms from scene text, drives them with taps, socket calls and run time, and checks
// what the components then show. Two tests share the bed and doll made here; the rest write a room
// of their own. Many checks fall inside a timed change, so the order of taps, waits and checks
// matters, and the waits add up from one call to the next. Find and Component go by the names and
// paths written in the scene, so a node renamed there must be renamed in the checks too.
class Bed : public FireStationTest {
protected:
    Bed() {
        WakePoses();
        Room(R"(
- {name: Bed 1, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3, 1]}, MWCFireStationBlinkWhenSleep: {}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
)");
        RunFor(0.2f); // the bed binds to its socket a moment after it starts
        bed = Find("Bed 1").Get<Core::MWSocket>();
        girl = Named("Girl").Get<MWECharacterController>();
    }
    Ref<Core::MWSocket> bed;
    Ref<MWECharacterController> girl;
};

TEST_F(Bed, ADollLaidInFallsAsleepAMomentLaterAndWakesWhenTakenOut) {
    // Receive seats her without a finger, and her falling asleep is timed from here. At 0.05 s her
    // eyes must still be free and at 0.15 s shut and locked, so the delay has to lie between those
    // two.
    ASSERT_TRUE(bed->Receive(Thing("Girl")));
    RunFor(0.05f);
    EXPECT_FALSE(girl->EyesLocked()) << "not asleep yet";
    RunFor(0.1f);
    EXPECT_FALSE(girl->visualData.AreEyesOpen());
    EXPECT_TRUE(girl->EyesLocked()) << "asleep until she is taken out";
    ASSERT_TRUE(bed->Remove(Thing("Girl")));
    // No time runs between the removal and this check, so her eyes must open within Remove itself,
    // not on a later frame.
    EXPECT_TRUE(girl->visualData.AreEyesOpen());
}

TEST_F(Bed, ADollTakenOutBeforeSheFallsAsleepDoesNot) {
    ASSERT_TRUE(bed->Receive(Thing("Girl")));
    RunFor(0.05f);
    ASSERT_TRUE(bed->Remove(Thing("Girl")));
    // She left at 0.05 s, with the sleep still pending. This wait goes well past the 0.15 s by
    // which a doll left in bed is asleep, so a sleep that was not called off would show.
    RunFor(0.3f);
    EXPECT_TRUE(girl->visualData.AreEyesOpen()) << "her eyes stay open out of bed";
    RunFor(6);
    // Only locked and shut together count as asleep here; eyes that happen to be shut at this
    // instant without a lock do not fail the test.
    EXPECT_FALSE(girl->EyesLocked() && !girl->visualData.AreEyesOpen()) << "nor are they locked shut";
}

TEST_F(FireStationTest, TheClockBlinksFourTimesAndATapDuringTheBlinkOnlyStopsTheSiren) {
    Room(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationFireTruckClock: {rotatingtime: 60, clockhour: ./Hour, clockminute: ./Minute, clocksecond: ./Second, light1: ./L1, light2: ./L2}
  children:
    - {name: Hour}
    - {name: Minute}
    - {name: Second}
    - {name: L1, SpriteRenderer: {enabled: false}}
    - {name: L2, SpriteRenderer: {enabled: false}}
)");
    auto& clock = Component<MWCFireStationFireTruckClock>("Clock");
    auto& light = Component<Engine::SpriteRenderer>("Clock/L1");
    // The hands turn clockwise: the minute hand about a quarter turn in a quarter of its second.
    RunFor(0.25f);
    // Clockwise lowers the angle, and it is read within 0 to 360, so a quarter turn shows as about
    // 270 and not as -90. The bounds of 250 and 280 leave room for the length of a frame.
    const float quarter = Find("Clock/Minute").GetTransform().LocalEulerAngles().z;
    EXPECT_GT(quarter, 250);
    EXPECT_LT(quarter, 280);
    Tap({0, 0});
    ASSERT_TRUE(clock.Blinking());
    EXPECT_TRUE(light.Enabled());
    RunFor(0.6f);
    EXPECT_FALSE(light.Enabled());
    Tap({0, 0});
    EXPECT_TRUE(clock.Blinking()) << "the blink goes on";
    // This ends 4.1 s after the first tap, just past four blinks of a second. Had the tap at 0.6 s
    // started the blink afresh, it would run until 4.6 s and the next check would fail.
    RunFor(3.5f);
    EXPECT_FALSE(clock.Blinking()) << "four blinks of a second";
    Tap({0, 0});
    EXPECT_TRUE(clock.Blinking()) << "a tap after the blink starts a new one";
}

TEST_F(FireStationTest, TheBlindRollsUpAndDownAndIgnoresTapsWhileItMoves) {
    Room(R"(
- {name: Blind, layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCFireStationJalousieScale: {}}
)");
    auto& blind = Component<MWCFireStationJalousieScale>("Blind");
    auto height = [&] { return Find("Blind").GetTransform().LocalScale().y; };
    Tap({0, 0});
    RunFor(0.5f);
    // Falls 0.5 s into the move. The wait after it ends at 1.1 s, when the first move must be
    // over; a tap that was taken would leave the blind moving or on its way down.
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_FALSE(blind.isAnimating);
    EXPECT_TRUE(blind.doorisup) << "the tap during the move was ignored";
    // Rolled up, the blind keeps a fifth of its height; down is the full scale of 1.
    EXPECT_NEAR(height(), 0.2f, 1e-4f);
    Tap({0, 0});
    RunFor(1.1f);
    EXPECT_FALSE(blind.doorisup);
    EXPECT_NEAR(height(), 1, 1e-4f);
}

TEST_F(FireStationTest, TheLightSwitchShowsItsStateAtStartAndTogglesEveryLamp) {
    Room(R"(
- name: Switch
  MWCFireStationLights: {lights: [/Lamp 1, /Lamp 2], onSprite: ./On, offSprite: ./Off, isOn: true}
  children:
    - {name: Button, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: On, active: false}
    - {name: Off}
- {name: Lamp 1, at: [4, 0], active: false}
- {name: Lamp 2, at: [6, 0], active: false}
)");
    // The scene sets everything against isOn: On and both lamps begin inactive, Off active. These
    // checks hold only if the switch applies its own state at the start.
    EXPECT_TRUE(Find("Switch/On").ActiveSelf());
    EXPECT_FALSE(Find("Switch/Off").ActiveSelf());
    EXPECT_TRUE(Find("Lamp 1").ActiveSelf() && Find("Lamp 2").ActiveSelf());
    // The tap lands on the Button child at the switch's origin; the Switch object has no collider
    // of its own.
    Tap({0, 0});
    EXPECT_FALSE(Find("Lamp 1").ActiveSelf() || Find("Lamp 2").ActiveSelf());
    EXPECT_TRUE(Find("Switch/Off").ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(Find("Lamp 1").ActiveSelf());
}

TEST_F(FireStationTest, TheTapLockWithoutATimeKeepsItsButtonDeafForHalfASecond) {
    Room(R"(
- {name: Button, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCClickCooldown: {time: 0, click: .}}
)");
    auto& lock = Component<MWCClickCooldown>("Button");
    Tap({0, 0});
    // A time of 0 does not mean no lock: it still holds at 0.4 s and is gone by 0.6 s. The button
    // is deaf because its collider is off for as long as the lock lasts.
    EXPECT_TRUE(lock.OnCooldown());
    EXPECT_FALSE(Find("Button").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(0.4f);
    EXPECT_TRUE(lock.OnCooldown());
    RunFor(0.2f);
    EXPECT_FALSE(lock.OnCooldown());
    EXPECT_TRUE(Find("Button").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(FireStationTest, TheCupboardBringsItsTinForwardAsItOpensAndBackAsItShuts) {
    Room(R"(
- name: Door
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  MWCAnimationMoveObj: {obj: /Tin, startPos: [0, 0], endPos: [1, 2], anim: .}
  children: [{name: Shut}, {name: Open, active: false}]
- {name: Tin, at: [5, 5]}
)");
    auto tin = [&] { return Find("Tin").GetTransform().LocalPosition(); };
    // The scene places the tin at x 5, so a reading of 0 before any tap shows that it was moved to
    // startPos.
    EXPECT_NEAR(tin().x, 0, 1e-4f) << "put at its start place";
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_NEAR(tin().x, 1, 1e-4f);
    EXPECT_NEAR(tin().y, 2, 1e-4f);
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_NEAR(tin().x, 0, 1e-4f) << "back with the shut door";
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// The control room's alarm names the rest room's beds: raised, it opens the sleeper's eyes; stopped, she sleeps on.
TEST_F(FireStationTest, TheAlarmOpensTheSleepersEyesAndHerEyesCloseAgainWhenItStops) {
    WakePoses();
    Room(R"(
- {name: Bed 1, at: [0, 0], use: toys/socket, with: {id: 10, tag: Default\CharSleepAreaLeft, size: [3, 1]}, MWCFireStationBlinkWhenSleep: {}}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
- {name: Desk, MWCFireStationAllAlarmButton: {Beds: [{_target: /Bed 1, _typeId: "Game:Mirrowen.Core.MWSocket"}]}}
)");
    auto& alarm = Component<MWCFireStationAllAlarmButton>("Desk");
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    // The bed needs its moment to bind to its socket before it is given a doll, as in the Bed
    // fixture.
    RunFor(0.5f);
    ASSERT_TRUE(Component<Core::MWSocket>("Bed 1").Receive(Thing("Girl")));
    RunFor(0.3f);
    // Without this, the check after StartAlarm could pass on a doll who had never fallen asleep.
    ASSERT_FALSE(girl.visualData.AreEyesOpen()) << "asleep";
    alarm.StartAlarm();
    Frames(2);
    EXPECT_TRUE(girl.visualData.AreEyesOpen()) << "woken by the alarm";
    // She is still in the bed, so the stop alone must close her eyes, and within two frames.
    alarm.StopAlarm();
    Frames(2);
    EXPECT_FALSE(girl.visualData.AreEyesOpen()) << "asleep again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
