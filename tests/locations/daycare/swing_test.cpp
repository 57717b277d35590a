// The swing: a tap or a rider sets it swinging with its creak, another tap or the rider leaving brings it to rest,
// and a swing saved while swinging swings again after a load.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "daycare_fixture.hpp"
#include "locations/daycare/circle_room/swing.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The swing's seat assembly and ropes, optionally with a seat, a tap area or both.
std::string Swing(bool seat, bool tappable) {
    std::string yaml = R"(
- name: Swing
  at: [0, 0]
  layer: 8
)";
    if (tappable)
        yaml += "  BoxCollider2D: {size: [2, 0.6], isTrigger: true}\n  MWClickableObject: {actAsBackground: false}\n";
    // Both branches close the component's brace, so the text stays valid with or without a socket.
    // The Seat object itself is built either way; without seat the swing merely holds no reference
    // to its socket.
    yaml += Yaml(
        {R"(  MWCDaycareSwing: {sound: sounds/swing_creak, xmovement: 0.9, ymovement: 0.2, rotation: 25, leftRope: ./Left rope, rightRope: ./Right rope, parentObj: ./Seat assembly)",
         seat ? R"(, socket: "./Seat assembly/Seat#MWSocket"})" : "}", R"(
  children:
    - {name: Left rope, at: [-0.8, 2]}
    - {name: Right rope, at: [0.8, 2]}
    - name: Seat assembly
      children:
        - {name: Seat, at: [0, 0.1], layer: 8, BoxCollider2D: {size: [1.6, 1.2], offset: [0, 0.8], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}}
- {name: Kid, use: toys/draggable, at: [-5, -3.4], with: {id: 950, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)"});
    return yaml;
}

class SwingTest : public DaycareTest {
protected:
    MWCDaycareSwing& swing() { return Component<MWCDaycareSwing>("Swing"); }
    // At 60 frames a second a quarter swing of 0.9 in half a second moves 0.03 a frame on average,
    // and 25 degrees turn by about 0.83, so the tolerances of 0.04 and 1 allow for about one
    // frame.
    void ExpectPose(Vec2 seat, float ropes, const char* when) {
        // Within a frame's move.
        EXPECT_NEAR(Local("Seat assembly").x, seat.x, 0.04f) << when;
        EXPECT_NEAR(Local("Seat assembly").y, seat.y, 0.04f) << when;
        EXPECT_NEAR(Angle("Left rope"), ropes, 1.f) << when;
        EXPECT_NEAR(Angle("Right rope"), ropes, 1.f) << when;
    }
};

TEST_F(SwingTest, ATapSwingsItSideToSideEveryTwoSecondsAndAnotherBringsItToRest) {
    Room(Swing(true, true));
    const Ref<Engine::AudioClip> creak = swing().sound;
    Tap({0, 0});
    EXPECT_TRUE(swing().isOn);
    const float start = 0.05f; // the tap's frames after the press
    // Only this first run takes off the tap's frames; the later ones count on from here in
    // quarters of the two-second cycle. The sideways shift and the ropes' angle change sign
    // between the two ends while the lift stays 0.2.
    RunFor(0.5f - start);
    ExpectPose({0.9f, 0.2f}, 25, "0.5 s");
    RunFor(0.5f);
    ExpectPose({0, 0}, 0, "1 s");
    RunFor(0.5f);
    ExpectPose({-0.9f, 0.2f}, -25, "1.5 s");
    RunFor(1);
    ExpectPose({0.9f, 0.2f}, 25, "2.5 s: the next swing");
    EXPECT_TRUE(Sounding(creak));
    Tap({0, 0});
    EXPECT_FALSE(swing().isOn);
    EXPECT_FALSE(Sounding(creak)) << "the creak stops at once";
    RunFor(1.05f);
    ExpectPose({0, 0}, 0, "at rest a second later");
    RunFor(1);
    ExpectPose({0, 0}, 0, "and stays");
}

TEST_F(SwingTest, ARiderStartsASwingWithoutATapAreaAndLeavingStopsIt) {
    Room(Swing(true, false));
    ASSERT_TRUE(Put("Kid", "Seat"));
    EXPECT_TRUE(swing().isOn);
    RunFor(0.5f);
    Component<MWSocket>("Seat").Remove(Thing("Kid"));
    Frames(1);
    EXPECT_FALSE(swing().isOn);
    RunFor(1.1f);
    ExpectPose({0, 0}, 0, "at rest");
}

TEST_F(SwingTest, ARiderPutOnASwingingSeatStartsTheSwingAfreshRatherThanASecondBesideIt) {
    Room(Swing(true, true));
    Tap({0, 0});
    RunFor(0.7f);
    ASSERT_TRUE(Put("Kid", "Seat"));
    RunFor(0.5f - 2.f / 60);
    // Had the first swing gone on, it would now be about 1.2 s old and on the left side, between
    // rest at 1 s and -0.9 at 1.5 s, so the right-hand pose proves the restart.
    ExpectPose({0.9f, 0.2f}, 25, "half a second after the rider came");
    RunFor(0.5f);
    ExpectPose({0, 0}, 0, "a second after");
}

TEST_F(SwingTest, ASwingSavedSwingingSwingsAgainAfterALoad) {
    Room(Swing(false, true));
    // The flag is set directly, as a load would restore it, with neither a tap nor a rider; the
    // Loaded hook has to start the motion from that flag.
    swing().isOn = true;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(0.5f);
    ExpectPose({0.9f, 0.2f}, 25, "swinging again");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
