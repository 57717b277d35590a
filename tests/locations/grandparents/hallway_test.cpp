// The grandparents' hallway: the wall clock's hands, the pendulum clock, the cuckoo clock, the wall lamp's cord and
// the jewellery box.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/sharing_hooks.hpp"
#include "engine/device/date_time.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/grandparents/hallway/cuckoo_clock.hpp"
#include "locations/grandparents/hallway/jewellery_box.hpp"
#include "locations/grandparents/hallway/pendulum_clock.hpp"
#include "locations/grandparents/hallway/wall_clock.hpp"
#include "locations/grandparents/hallway/wall_lamp.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Brings any angle into the range from 0 up to 360, so that equal directions compare equal. For
// -60 the inner remainder stays -60, adding 360 gives 300, and the outer remainder leaves it; for
// 360 the result is 0.
float Turn(float degrees) {
    return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
}

float LocalZ(Engine::SceneObject& o) {
    return Turn(o.GetTransform().LocalEulerAngles().z);
}

// --- The wall clock.

TEST(GrandparentsWallClock, TheHandsAngles) {
    // The hour hand stands at its start angle plus 30 degrees for each hour past 12, the minute
    // hand at its start angle plus 6 degrees a minute, less whole turns. At 14:35 that is 0 + 2 *
    // 30 = 60, and 180 + 35 * 6 = 390, which becomes 30.
    struct Case {
        int hour, minute, startRot1, startRot2, hourAngle, minuteAngle;
    } cases[] = {
        {14, 35, 0, 180, 60, 30},    // the hour hand in whole hours, the minute hand from its start angle
        {0, 45, 90, 180, 90, 90},    // hour 0 stands at the start angle whatever the minute
        {12, 5, 359, 180, 359, 210}, // so does hour 12
        {23, 59, 0, 0, 330, 354},    // 23:59 stands where 11:00 puts the hour hand
        {9, 30, 0, 180, 270, 0},     // 180 + 180 is a whole turn
        {1, 0, -100, 0, -70, 0},     // a start angle that outweighs the hour keeps its minus sign
    };
    // Both angles come from static functions, so no room, clock object or device time is needed
    // here.
    for (const Case& c : cases) {
        EXPECT_EQ(MWCGrandparentsRealTimeClock::HourAngle(c.hour, c.startRot1), c.hourAngle) << c.hour;
        EXPECT_EQ(MWCGrandparentsRealTimeClock::MinuteAngle(c.minute, c.startRot2), c.minuteAngle) << c.minute;
    }
}

class WallClockTest : public LocationTest {
protected:
    // The clock override outlives a single test, so it is taken away here, even after a failed
    // assertion; otherwise later tests would read the made-up time.
    ~WallClockTest() override { Engine::DateTime::SetClockOverride(std::nullopt); }
    void At(int hour, int minute) {
        // The device's local time: the override is in UTC, so the local offset is taken off first.
        const Engine::DateTime local(2026, 3, 4, hour, minute);
        // Where local time is two hours ahead of UTC the offset is two hours, and a wanted 14:35
        // is stored as 12:35 UTC, which reads back as 14:35 local.
        const std::int64_t offset =
            Engine::DateTime::Now().Ticks() - Engine::DateTime::UtcNow().Ticks(); // local minus universal
        Engine::DateTime::SetClockOverride(local.Ticks() - offset);
    }
};

TEST_F(WallClockTest, TheHandsShowTheDeviceTimeAndFollowItEveryMinute) {
    // The time is set before the room is built, so that the clock's first reading already finds
    // it.
    At(14, 35);
    Room(
        R"(- {name: Clock, MWCGrandparentsRealTimeClock: {hourArm: ./Hour, minArm: ./Minute}, children: [{name: Hour}, {name: Minute}]})");
    Frames(2);
    // Checks that the override survives the change from UTC to local time before the hands are
    // judged by it.
    ASSERT_EQ(Engine::DateTime::Now().Hour(), 14);
    // The hands turn clockwise, which is a negative turn about z, so an angle of 60 on the dial is
    // -60 here.
    EXPECT_NEAR(LocalZ(Named("Hour")), Turn(-60), 0.01f);
    EXPECT_NEAR(LocalZ(Named("Minute")), Turn(-30), 0.01f);
    At(15, 10);
    // Only 30 s have passed, so the minute hand must still show the old time. The next 31 s take
    // the total past a minute, and the hands move to 15:10: 3 * 30 = 90 for the hour, and 180 + 10
    // * 6 = 240 for the minute.
    RunFor(30);
    EXPECT_NEAR(LocalZ(Named("Minute")), Turn(-30), 0.01f) << "read again only after a minute";
    RunFor(31);
    EXPECT_NEAR(LocalZ(Named("Hour")), Turn(-90), 0.01f);
    EXPECT_NEAR(LocalZ(Named("Minute")), Turn(-(180 + 60)), 0.01f);
}

// --- The pendulum clock, at (0, 0), swinging 0.5 s a pass.

class PendulumTest : public LocationTest {
protected:
    PendulumTest() {
        Room(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsPendulum: {tiktok: sounds/tick_tock, rotateThis: ./Pendulum, swingTime: 0.5}
  children: [{name: Pendulum}]
)");
        clock = &Component<MWCGrandparentsPendulum>("Clock");
    }
    // The clock shuts out taps by switching off its own collider, so a disabled collider means
    // that the swing is still going on.
    bool Deaf() { return !Named("Clock").Get<Engine::Collider2D>()->Enabled(); }
    // Folds the angle to run from -180 to 180. A swing to the other side reads as 350 otherwise,
    // and the lowest and highest values would not lie around the rest at 0.
    float Angle() {
        const float z = LocalZ(Named("Pendulum"));
        return z > 180 ? z - 360 : z;
    }

    MWCGrandparentsPendulum* clock = nullptr;
};

TEST_F(PendulumTest, ATapSwingsItSixteenTimesTickingAndBackToRestDeafMeanwhile) {
    Tap({0, 0});
    EXPECT_TRUE(Deaf());
    EXPECT_TRUE(Sounding(clock->tiktok));
    RunFor(0.3f);
    // Sampling starts after the first 0.3 s. Both limits begin at the rest angle, so the checks
    // for -10 and 10 pass only if the pendulum really swings to both sides.
    float low = 0, high = 0;
    for (int i = 0; i < 450; ++i) { // 7.5 s, a frame at a time
        Frames(1);
        low = std::min(low, Angle());
        high = std::max(high, Angle());
    }
    EXPECT_NEAR(low, -10, 0.5f);
    EXPECT_NEAR(high, 10, 0.5f);
    EXPECT_TRUE(Deaf()) << "16 passes of 0.5 s take 8 s after the quarter swing";
    // Up to here 0.3 + 7.5 = 7.8 s have passed, less than the 8 s of the sixteen passes. These 0.8
    // s take the total to 8.6 s, past the end and the return to rest.
    RunFor(0.8f);
    EXPECT_FALSE(Deaf());
    EXPECT_NEAR(Angle(), 0, 0.01f);
    EXPECT_FALSE(Sounding(clock->tiktok));
}

TEST_F(PendulumTest, ASaveMidSwingFindsItAtRestAndFree) {
    Tap({0, 0});
    RunFor(2);
    // The save comes 2 s into a swing of more than 8 s. No frame runs before the checks, so the
    // handler itself must free the collider and straighten the pendulum, not a later update.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Deaf());
    EXPECT_NEAR(Angle(), 0, 0.01f);
    EXPECT_FALSE(clock->Swinging());
    // A swing left running would move the pendulum again during these 3 s.
    RunFor(3);
    EXPECT_NEAR(Angle(), 0, 0.01f) << "the stopped swings do not come back";
    Tap({0, 0});
    EXPECT_TRUE(clock->Swinging()) << "a tap starts it again";
}

// --- The cuckoo clock: three frames, run out and back.

class CuckooClockTest : public LocationTest {
protected:
    CuckooClockTest() {
        Room(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./In, ./Half, ./Out], frameSpeed: 0.1, loop: true}
  MWCGrandparentsCuckooClock: {startSound: sounds/clock_whirr, endSound: sounds/chick_peep}
  children: [{name: In}, {name: Half, active: false}, {name: Out, active: false}]
)");
        clock = &Component<MWCGrandparentsCuckooClock>("Clock");
        auto& anim = Component<Extensions::MWEObjectAnimation>("Clock");
        // The test counts through the animation's own end event, so outs is the number of times
        // the last frame, the bird fully out, was reached.
        anim.onEndAnimReached.Add<&CuckooClockTest::Out>(this);
    }
    void Out() { ++outs; }
    bool Deaf() { return !Named("Clock").Get<Engine::Collider2D>()->Enabled(); }

    MWCGrandparentsCuckooClock* clock = nullptr;
    int outs = 0;
};

TEST_F(CuckooClockTest, ATapLetsTheBirdOutFourTimesDeafMeanwhile) {
    Tap({0, 0});
    EXPECT_TRUE(Deaf());
    // This second tap falls on a clock that is already calling. It must change nothing, so the
    // count below is still 4.
    Tap({0, 0});
    RunFor(5);
    EXPECT_EQ(outs, 4);
    EXPECT_FALSE(Deaf());
    EXPECT_TRUE(Named("In").ActiveSelf());
    Tap({0, 0});
    RunFor(5);
    EXPECT_EQ(outs, 8) << "the count starts again";
}

TEST_F(CuckooClockTest, ASaveMidCallPutsTheBirdInAndFreesTheClock) {
    Tap({0, 0});
    // At 0.1 s a frame, 0.25 s is in the middle of a run, so the save has a call to break off.
    RunFor(0.25f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Deaf());
    EXPECT_TRUE(Named("In").ActiveSelf());
    EXPECT_FALSE(Named("Out").ActiveSelf());
    // The count so far is kept, not assumed, because the test only claims that no further run
    // reaches the end after the save.
    const int seen = outs;
    RunFor(3);
    EXPECT_EQ(outs, seen) << "the call has ended";
}

// --- The wall lamp: the cord hangs at (0.5, -1).

class WallLampTest : public LocationTest {
protected:
    WallLampTest() {
        Room(R"(
- name: Lamp
  layer: 8
  BoxCollider2D: {size: [1.5, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGrandparentsWallLamp: {lightGO: ./Light, laceGO: ./Cord, startSound: sounds/switch_click, endSound: sounds/tap_on, yOffset: 0.2}
  children: [{name: Light, active: false}, {name: Cord, at: [0.5, -1]}]
)");
    }
    // The cord hangs at a local height of -1, and each pull must bring it back there.
    float Cord() { return Named("Cord").GetTransform().LocalPosition().y; }
};

TEST_F(WallLampTest, APullSwitchesTheLightAtTheBottomAndTheCordSpringsBack) {
    Tap({0, 0});
    EXPECT_FALSE(Named("Light").ActiveSelf()) << "not before the bottom";
    // The light is still off right after the tap and on by 0.3 s, having changed at the bottom of
    // the pull. Another 0.3 s lets the cord return to its place.
    RunFor(0.3f);
    EXPECT_TRUE(Named("Light").ActiveSelf());
    RunFor(0.3f);
    EXPECT_NEAR(Cord(), -1, 0.001f);
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_FALSE(Named("Light").ActiveSelf());
}

// Two quick pulls: the second starts mid-way, and the cord still springs back to where it hangs.
TEST_F(WallLampTest, QuickPullsLeaveTheCordWhereItHangs) {
    Tap({0, 0});
    // The second tap comes before the first pull is over. If a pull took the cord's height at that
    // moment for its rest, the cord would end away from -1.
    Tap({0, 0});
    RunFor(0.8f);
    EXPECT_NEAR(Cord(), -1, 0.001f);
    EXPECT_FALSE(Named("Light").ActiveSelf()) << "the light follows the last pull";
    // Four more pulls follow a little over 0.12 s apart, each before the last has run its course,
    // so an error in the resting height would add up. The touch is sent directly so that it lasts
    // a single frame.
    for (int i = 0; i < 4; ++i) {
        TouchScript::Down(1, Pixel({0, 0}));
        Frames(1);
        TouchScript::Up(1, Pixel({0, 0}));
        RunFor(0.12f);
    }
    RunFor(0.8f);
    EXPECT_NEAR(Cord(), -1, 0.001f);
}

// --- The jewellery box.

class JewelleryBoxTest : public LocationTest {
protected:
    JewelleryBoxTest() {
        Room(R"(
- name: Box
  MWCGrandparentsJewelryBox: {music: sounds/music_box}
  children:
    - {name: Lid, MWEObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}, children: [{name: Shut}, {name: Open, active: false}]}
    - {name: Lid tap, at: [0, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Trinkets, at: [0, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}, MWSocket: {socketTag: {name: Grandparents\Jewellery}}}
)");
        box = &Component<MWCGrandparentsJewelryBox>("Box");
    }
    // The place for trinkets takes things only while its collider is on. The room starts it off,
    // to match the shut lid.
    bool Takes() { return Named("Trinkets").Get<Engine::Collider2D>()->Enabled(); }

    MWCGrandparentsJewelryBox* box = nullptr;
};

TEST_F(JewelleryBoxTest, ATapOpensTheLidToTheTuneAndThePlaceAndAnotherShutsThem) {
    Tap({0, 1});
    // The lid has two pictures at 0.05 s each, so 0.2 s is enough for it to open or shut fully.
    RunFor(0.2f);
    EXPECT_TRUE(box->isOpen);
    EXPECT_TRUE(Named("Open").ActiveSelf());
    EXPECT_TRUE(Takes());
    EXPECT_TRUE(box->Playing());
    // The same spot is tapped again, so one clickable both opens and shuts the box. The flag, the
    // lid, the place and the music must all turn back together.
    Tap({0, 1});
    RunFor(0.2f);
    EXPECT_FALSE(box->isOpen);
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_FALSE(Takes());
    EXPECT_FALSE(box->Playing());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
