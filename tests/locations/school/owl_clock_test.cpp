// The owl clock: a tap wakes it (ticking, hands spinning, wings up, then flapping and eyes rolling without end), a
// second tap stops it with wings and eyes at rest and the hands where they stopped; taps are not taken meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/school/headmaster/owl_clock.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a clock with wings, eyes and hands and measures their angles and positions through
// waking, running and stopping. The text builder fixes whether the clock is saved as running; the
// fixture loads it, gives it a tick and runs two frames before a test touches it. The clock's
// collider is off while it wakes or settles, so the tests read that collider to learn when a tap
// counts.
std::string ClockRoom(bool isOn) {
    return std::string(R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [1.8, 2.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolClock: {leftWing: ./Left wing, rightWing: ./Right wing, leftEye: ./Left place/Eye, rightEye: ./Right place/Eye, minuteIndicator: ./Minute, hourIndicator: ./Hour, isOn: )") +
           (isOn ? "true" : "false") + R"(}
  children:
    - {name: Left wing, at: [-0.8, 0]}
    - {name: Right wing, at: [0.8, 0]}
    - {name: Left place, at: [-0.2, 0.4], children: [{name: Eye, at: [-0.141, 0]}]}
    - {name: Right place, at: [0.2, 0.4], children: [{name: Eye, at: [0.073, 0]}]}
    - {name: Minute, at: [0, -0.4]}
    - {name: Hour, at: [0, -0.4]}
)";
}

class OwlClockTest : public SchoolTest {
protected:
    void Clock(bool isOn) {
        LoadRoom(ClockRoom(isOn));
        Owl().clockLoop = Clip("tick");
        Frames(2);
    }
    MWCSchoolClock& Owl() { return Component<MWCSchoolClock>("Clock"); }
    // Folds an angle into -180 up to 180, so a swing through zero stays continuous: 350 gives 890,
    // then 170, then -10, while 25 stays 25.
    static float Z(Engine::SceneObject& o) {
        return std::fmod(o.GetTransform().LocalEulerAngles().z + 540.f, 360.f) - 180.f;
    }
    // Both eyes are named Eye, so a full path is what tells them apart.
    float X(const char* path) { return Find(path).GetTransform().LocalPosition().x; }
    bool Touchable() { return Named("Clock").Get<Engine::Collider2D>()->Enabled(); }
    // The widest swing of the wings and eyes over a second.
    struct Range {
        // Starts inside out so that the first value added sets both ends.
        float low = 1e9f, high = -1e9f;
        void Add(float v) { low = std::min(low, v), high = std::max(high, v); }
    };
    void Watch(float seconds, Range& wing, Range& eye) {
        // Samples once after each frame at 60 frames a second, so 1.2 s gives 72 readings, and an
        // extreme that falls between two frames is missed by a little.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            wing.Add(Z(Named("Left wing")));
            eye.Add(X("Clock/Left place/Eye"));
        }
    }
};

TEST_F(OwlClockTest, ATapWakesItToFlapAndRollItsEyesAndASecondPutsItAtRest) {
    Clock(false);
    Tap({0, 0});
    EXPECT_FALSE(Touchable()) << "no tap while it wakes";
    EXPECT_TRUE(Owl().IsBusy());
    Tap({0, 0});
    RunFor(0.2f);
    EXPECT_TRUE(Owl().isOn) << "raised wings after 0.25 s, and flapping";
    EXPECT_TRUE(Touchable());
    EXPECT_TRUE(Sounding(Owl().clockLoop));

    Range wing, eye;
    Watch(1.2f, wing, eye);
    EXPECT_NEAR(wing.high, 25, 1.5f);
    EXPECT_NEAR(wing.low, -24.7f, 1.5f);
    EXPECT_NEAR(eye.low, MWCSchoolClock::LeftEyeRest - 0.041f, 0.005f);
    EXPECT_NEAR(eye.high, MWCSchoolClock::LeftEyeRest + 0.041f, 0.005f);
    const float minute = Z(Named("Minute"));
    // Six frames are 0.1 s, about 14 degrees at 144 a second, far short of a full turn that would
    // bring the same reading back.
    Frames(6);
    EXPECT_NE(Z(Named("Minute")), minute) << "the hands spin";

    Tap({0, 0});
    EXPECT_FALSE(Touchable());
    RunFor(0.3f);
    EXPECT_FALSE(Owl().isOn);
    EXPECT_TRUE(Touchable());
    EXPECT_FALSE(Sounding(Owl().clockLoop));
    EXPECT_NEAR(Z(Named("Left wing")), 0, 0.01f);
    EXPECT_NEAR(Z(Named("Right wing")), 0, 0.01f);
    EXPECT_NEAR(X("Clock/Left place/Eye"), MWCSchoolClock::LeftEyeRest, 1e-4f);
    EXPECT_NEAR(X("Clock/Right place/Eye"), MWCSchoolClock::RightEyeRest, 1e-4f);
    const float stopped = Z(Named("Minute"));
    RunFor(1);
    EXPECT_EQ(Z(Named("Minute")), stopped) << "the hands stay where they stopped";

    // The next wake turns them on from there.
    Tap({0, 0});
    RunFor(0.5f);
    EXPECT_TRUE(Owl().isOn);
    // The difference of two folded angles can pass 180, so it is folded again: from -170 to 130 is
    // 300, which comes out as -60, a clockwise turn.
    const float turned = std::fmod(Z(Named("Minute")) - stopped + 540.f, 360.f) - 180.f;
    EXPECT_LT(turned, -40) << "a clockwise turn of 144 degrees a second";
    EXPECT_GT(turned, -100);
    EXPECT_GT(std::abs(stopped), 20) << "the hands had left twelve o'clock, so a turn from there is told apart";
}

// A clock left running comes back running: its first tap stops it rather than doing nothing.
TEST_F(OwlClockTest, AClockLeftRunningFlapsFromTheStart) {
    Clock(true);
    Range wing, eye;
    // No tap comes first, so the flapping seen here can come only from the saved state.
    Watch(1.2f, wing, eye);
    EXPECT_NEAR(wing.high, 25, 1.5f);
    EXPECT_NEAR(wing.low, -24.7f, 1.5f);
    EXPECT_TRUE(Sounding(Owl().clockLoop));
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Owl().isOn);
    EXPECT_NEAR(Z(Named("Left wing")), 0, 0.01f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
