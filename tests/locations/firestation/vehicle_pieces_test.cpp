// The vehicles' light bars and roller shutters, and the garage loudspeaker, under real touches.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/exterior/loudspeaker.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/vehicles/emergency_lights.hpp"
#include "locations/firestation/vehicles/roller_shutter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Puts a light bar, a roller shutter and a loudspeaker each in a small room and checks their
// state, sprites and colliders after taps and direct calls. Each fixture has a Build that must run
// first: it makes the room and runs a few frames before the first check. The accessors look the
// component up by name at each call, so no reference is kept. Timed checks are placed between two
// changes, so a wait has to be altered together with the period it samples.
class LightBar : public FireStationTest {
protected:
    // The count is part of the scene when it loads, so a test can begin with a bar that was saved
    // on: 0 is dark, 1 is on.
    void Build(int clickCount = 0) {
        std::string scene = R"(
- name: Lights
  use: toys/tappable
  with: {picture: "emoji:🚨"}
  MWCFireStationCarLights: {sound: sounds/tap, clickCount: COUNT}
  children: [{name: Blue, at: [0.4, 0], SpriteRenderer: {sprite: "emoji:🔵"}}]
)";
        // The search minds case, so it passes over the key clickCount and finds the placeholder; 5
        // is the placeholder's length.
        scene.replace(scene.find("COUNT"), 5, std::to_string(clickCount));
        Room(scene);
        Frames(2);
    }
    MWCFireStationCarLights& Lights() { return Component<MWCFireStationCarLights>("Lights"); }
    bool AnyShown() {
        for (auto& s : Find("Lights").GetAllInChildren<Engine::SpriteRenderer>(true))
            if (s->Enabled())
                return true;
        return false;
    }
};

TEST_F(LightBar, ATapSetsThemBlinkingOnceASecondWithTheSirenAndAnotherSwitchesBothOff) {
    Build();
    EXPECT_FALSE(AnyShown());
    Tap({0, 0});
    EXPECT_EQ(Lights().clickCount, 1);
    EXPECT_TRUE(Lights().SirenPlaying());
    // The samples fall at 0.6, 1.1 and 1.6 s after the tap and find lit, dark, lit. The lamps thus
    // change every half second, and the first half second is dark.
    RunFor(0.6f);
    EXPECT_TRUE(AnyShown());
    RunFor(0.5f);
    EXPECT_FALSE(AnyShown());
    RunFor(0.5f);
    EXPECT_TRUE(AnyShown());
    Tap({0, 0});
    EXPECT_EQ(Lights().clickCount, 0);
    EXPECT_FALSE(AnyShown());
    EXPECT_FALSE(Lights().SirenPlaying());
    RunFor(1.5f);
    EXPECT_FALSE(AnyShown()) << "no blink is left behind";
}

TEST_F(LightBar, ASecondTapBeforeTheFirstBlinkLeavesThemDark) {
    Build();
    Tap({0, 0});
    RunFor(0.1f);
    // At 0.1 s the lamps are still in their dark first half second, so this tap has to call off a
    // blink that has not shown yet.
    Tap({0, 0});
    RunFor(1.2f);
    EXPECT_FALSE(AnyShown());
}

TEST_F(LightBar, SentHomeWithoutSirensTheyBlinkInSilenceAndIgnoreTaps) {
    Build(1);
    EXPECT_EQ(Lights().clickCount, 1) << "a bar saved on starts on";
    Lights().GoHomeWithoutSirens();
    EXPECT_FALSE(Lights().SirenPlaying());
    Tap({0, 0});
    // Plain taps move the count between 0 and 1. Finding 2 after this one shows that it did not
    // switch the bar.
    EXPECT_EQ(Lights().clickCount, 2);
    RunFor(0.6f);
    EXPECT_TRUE(AnyShown());
    Lights().StartLights();
    EXPECT_EQ(Lights().clickCount, 3) << "a start at count 2 leaves the taps dead";
    // Stopping goes from 3 straight to 0 and darkens the lamps within the call; it does not step
    // back through the counts.
    Lights().StopLights();
    EXPECT_EQ(Lights().clickCount, 0);
    EXPECT_FALSE(AnyShown());
}

class Shutter : public FireStationTest {
protected:
    void Build() {
        Room(R"(
- name: Shutter
  use: toys/tappable
  with: {picture: "emoji:🟥"}
  MWCFireStationCarScaleDoors: {DoorSocket: {_target: "/Compartment#MWSocket"}, sound: sounds/tap}
- {name: Compartment, use: toys/socket, at: [3, 0], with: {id: 7, tag: Default\Tool}}
)");
        Frames(3);
    }
    MWCFireStationCarScaleDoors& Door() { return Component<MWCFireStationCarScaleDoors>("Shutter"); }
    // The collider tells whether the compartment is open: on with the shutter up, off with it
    // down.
    bool CompartmentOpen() { return Find("Compartment").Get<Engine::Collider2D>()->Enabled(); }
};

TEST_F(Shutter, ATapRollsItUpAndOpensTheCompartmentAndATapWhileItMovesIsIgnored) {
    Build();
    EXPECT_FALSE(CompartmentOpen());
    Tap({0, 0});
    RunFor(0.3f);
    // Falls 0.3 s into the roll. Had it been taken, the shutter would not be fully up 1 s later.
    Tap({0, 0.03f});
    RunFor(1);
    EXPECT_TRUE(Door().doorisup);
    EXPECT_NEAR(Door().Scale().y, MWCFireStationCarScaleDoors::upScale, 1e-4f);
    EXPECT_TRUE(CompartmentOpen());
}

TEST_F(Shutter, TheEnginePullsItDownInAFifthOfASecondAndShutsTheCompartment) {
    Build();
    Tap({0, 0});
    RunFor(1.2f);
    ASSERT_TRUE(CompartmentOpen());
    Door().CloseDoor();
    EXPECT_FALSE(CompartmentOpen()) << "nothing goes in behind a shutter coming down";
    // Long enough for CloseDoor's fifth of a second but not for the roll after a tap, which is
    // still under way at 0.3 s in the test above.
    RunFor(0.25f);
    EXPECT_FALSE(Door().doorisup);
    EXPECT_FALSE(Door().isAnimating);
    // Compared exactly, so the last step must set the scale to 1 outright and not stop close to
    // it.
    EXPECT_EQ(Door().Scale().y, 1);
    EXPECT_EQ(Door().Scale().x, 1);
}

class Loudspeaker : public FireStationTest {
protected:
    void Build() {
        Room(R"(
- {name: Alarm, use: toys/tappable, at: [-3, 0], with: {picture: "emoji:🔴"}, MWIdentifier: {ID: 8}}
- name: Speaker
  at: [3, 0]
  MWCFireStationSpeakerSound: {alarmButton1: {_target: "/Alarm#MWClickableObject"}, RAnim: {_target: "/Speaker/Cone#MWEObjectAnimation"}, sound: sounds/tap}
  children:
    - name: Cone
      MWIdentifier: {ID: 9}
      MWEObjectAnimation: {objects: [./Small, ./Big], loop: true}
      children:
        - {name: Small, SpriteRenderer: {sprite: "emoji:🔈"}}
        - {name: Big, active: false, SpriteRenderer: {sprite: "emoji:🔊"}}
)");
        Frames(2);
    }
    MWCFireStationSpeakerSound& Speaker() { return Component<MWCFireStationSpeakerSound>("Speaker"); }
    Extensions::MWEObjectAnimation& Cone() { return Component<Extensions::MWEObjectAnimation>("Speaker/Cone"); }
};

TEST_F(Loudspeaker, TheAlarmButtonSwitchesItByTurnsAndAMissionSwitchesItOn) {
    Build();
    Tap({-3, 0});
    EXPECT_TRUE(Speaker().isOn);
    EXPECT_TRUE(Speaker().Announcing());
    EXPECT_TRUE(Cone().isPlaying);
    Tap({-3, 0});
    EXPECT_FALSE(Speaker().isOn);
    EXPECT_FALSE(Speaker().Announcing());
    EXPECT_FALSE(Cone().isPlaying);
    // Switching off also puts the cone back on its first frame, Small, wherever the loop had got
    // to.
    EXPECT_EQ(Cone().index, 0);
    Speaker().SetSpeaker(true);
    // The second call must change nothing; if SetSpeaker toggled, it would switch the announcement
    // off again.
    Speaker().SetSpeaker(true);
    EXPECT_TRUE(Speaker().Announcing());
    Tap({-3, 0});
    EXPECT_FALSE(Speaker().isOn);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
