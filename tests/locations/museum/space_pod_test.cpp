// The space pod: the launch button starts the hum, the panel's lights and the count-down, whose second-last number
// moves the planets on with a burst of stars and whose end switches everything off; the shutter rises only while all
// three switches are on; the window's view goes round its skies.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/museum/space_pod/count_down.hpp"
#include "locations/museum/space_pod/launch_button.hpp"
#include "locations/museum/space_pod/space_view.hpp"
#include "locations/museum/space_pod/window_shutter.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Five numbers of 0.2 s; the list of planets is named LIST.
const char* const Pod = R"(
- name: Launch button
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumLaunchButton: {ambLoop: sounds/cockpit_air, rCountDown: {_target: /Count-down}, rControlPanel: {_target: /Panel}SAVED}
  children:
    - {name: Unlit, SpriteRenderer: {enabled: UNLIT}}
    - {name: Lit, SpriteRenderer: {enabled: LIT}}
- name: Panel
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Blink 1, ./Blink 2], frameSpeed: 0.1, loop: true}
  children: [{name: Blink 1}, {name: Blink 2, active: false}]
- name: Count-down
  at: [0, 2]
  MWCMuseumCountDown: {animations: ./Numbers, sounds: [sounds/beep], moveForwardsound: sounds/jet_start, animSpeed: 0.2, rButton: {_target: /Launch button}, particle: {_target: /Burst}}
  children:
    - name: Numbers
      children: [{name: N0, active: false}, {name: N1, active: false}, {name: N2, active: false}, {name: N3, active: false}, {name: N4, active: false}]
- name: LIST
  at: [0, 2]
  MWEScrollableObjectList: {objectsParent: ./Planets, colsPerPage: 1, rowsPerPage: 1, loop: true, pause: 0.1, slideIn: None, slideOut: None}
  children:
    - name: Planets
      children: [{name: P1, SpriteRenderer: {sprite: "emoji:🪐"}}, {name: P2, SpriteRenderer: {sprite: "emoji:🌍"}}]
- {name: Burst, MWEInstantiateParticleSystem: {sprite: "emoji:⭐", loop: false}}
)";

// Keeps pointers to the button and the count-down, which Open fills in once the room exists. They
// are null before that, so a test has to call Open ahead of any helper or check that uses them.
class PodTest : public LocationTest {
protected:
    // The list's name can be changed to see what the count-down does without the planets' list.
    // With saved set, the button is loaded as on and with its lit picture showing.
    void Open(const std::string& list = "PlanetsScroll", bool saved = false) {
        std::string scene = Pod;
        Put(scene, "LIST", list);
        // The placeholder stands right behind another entry, so the text put in brings its own
        // comma.
        Put(scene, "SAVED", saved ? ", isOn: true" : "");
        // UNLIT has to be filled in before LIT. It stands earlier in the scene and contains the
        // shorter word, so a search for LIT made first would hit the end of UNLIT and spoil it.
        Put(scene, "UNLIT", saved ? "false" : "true");
        Put(scene, "LIT", saved ? "true" : "false");
        Room(scene.c_str());
        Frames(3);
        button = &Component<MWCMuseumLaunchButton>("Launch button");
        countDown = &Component<MWCMuseumCountDown>("Count-down");
    }
    // Replaces the first match, upper and lower case counting as different. The key must be in the
    // scene, since replace throws when find has come back with nothing.
    static void Put(std::string& scene, const std::string& key, const std::string& value) {
        scene.replace(scene.find(key), key.size(), value);
    }
    // Needs one picture on and the other off. Lit and Unlit are not opposites: if a switch changed
    // just one of the two pictures, both would be false, which is why the tests ask for the one
    // they expect.
    bool Lit() {
        return Named("Lit").Get<Engine::SpriteRenderer>()->Enabled() &&
               !Named("Unlit").Get<Engine::SpriteRenderer>()->Enabled();
    }
    bool Unlit() {
        return !Named("Lit").Get<Engine::SpriteRenderer>()->Enabled() &&
               Named("Unlit").Get<Engine::SpriteRenderer>()->Enabled();
    }
    bool Humming() { return Sounding(button->ambLoop); }
    bool Blinking() { return Component<Extensions::MWEClickObjectAnimation>("Panel").isPlaying; }
    // The scene leaves this object active, so the check before the first press in Launches shows
    // that it has been switched off after loading.
    bool Counting() { return Named("Count-down").ActiveSelf(); }
    Menus::MWEScrollableObjectList& Planets(const std::string& name) {
        return Component<Menus::MWEScrollableObjectList>(name);
    }
    bool Bursting() { return Named("Burst").GetInChildren<Engine::ParticleSystem>(true)->IsPlaying(); }

    MWCMuseumLaunchButton* button = nullptr;
    MWCMuseumCountDown* countDown = nullptr;
};

class Launches : public PodTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Launches, TheCountDownMovesThePlanetsOnAtItsSecondLastNumberAndSwitchesThePodOffAtItsEnd) {
    const std::string list = GetParam();
    // The parameter is copied into a string first so that the comparison goes by its letters; two
    // plain pointers would be compared by address.
    const bool planets = list == MWCMuseumCountDown::PlanetsList;
    Open(list);
    EXPECT_FALSE(Counting());
    Tap({3, -2});
    EXPECT_TRUE(button->isOn);
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(Humming());
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(Counting());
    EXPECT_TRUE(Named("N0").ActiveSelf());
    // At 0.2 s a number, N0 shows from 0 s, N1 from 0.2, N2 from 0.4, N3 from 0.6 and N4 from 0.8,
    // and the count ends at 1.0 s. This wait reaches N3, the second last.
    RunFor(0.6f);
    // Stops the test here if the count is elsewhere, because the page, burst and sound checked
    // next belong to this number.
    ASSERT_EQ(countDown->Current(), 3);
    EXPECT_TRUE(Named("N3").ActiveSelf());
    EXPECT_FALSE(Named("N2").ActiveSelf());
    EXPECT_EQ(Planets(list).currentPage, planets ? 1 : 0);
    EXPECT_EQ(Bursting(), planets) << "no burst without the planets' list";
    EXPECT_TRUE(Sounding(countDown->moveForwardsound)) << "the whoosh sounds either way";
    RunFor(0.25f);
    EXPECT_TRUE(button->isOn) << "still on within five numbers' time";
    // Now 0.6 + 0.25 + 0.15 = 1.0 s have run, the full time of five numbers, while the check
    // before it stood at 0.85 s with N4 still showing.
    RunFor(0.15f);
    EXPECT_FALSE(button->isOn);
    EXPECT_TRUE(Unlit());
    EXPECT_FALSE(Humming());
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(Counting());
    EXPECT_EQ(countDown->Current(), 0);
    // The second launch shows what the first left behind: a count not set back would begin
    // elsewhere, and N4, the last picture shown, could stay on beside N0.
    Tap({3, -2});
    EXPECT_TRUE(Named("N0").ActiveSelf()) << "the next launch counts from the first number";
    EXPECT_FALSE(Named("N4").ActiveSelf()) << "and the last one's picture is gone";
}

// The planets are expected to move for the name that equals PlanetsList; any other name runs the
// same test with the page and the burst left alone.
INSTANTIATE_TEST_SUITE_P(PodTest, Launches, ::testing::Values("PlanetsScroll", "Other list"));

TEST_F(PodTest, APressDuringTheCountDownSwitchesEverythingOffAtOnce) {
    Open();
    Tap({3, -2});
    // At 0.3 s the second number, N1, is showing and the planets have not moved yet.
    RunFor(0.3f);
    Tap({3, -2});
    EXPECT_FALSE(button->isOn);
    EXPECT_TRUE(Unlit());
    EXPECT_FALSE(Humming());
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(Counting());
    EXPECT_EQ(countDown->Current(), 0);
    // Waits until 1.8 s after the launch, well past the 0.6 s at which the planets would have
    // moved and the 1.0 s at which the count would have ended, so a timer left running would show.
    RunFor(1.5f);
    EXPECT_EQ(Planets("PlanetsScroll").currentPage, 0) << "the stopped count-down moves nothing later";
    EXPECT_TRUE(Unlit());
    Tap({3, -2});
    EXPECT_TRUE(Named("N0").ActiveSelf()) << "a new launch counts from the first number";
    // N1 was the picture showing when the count was stopped, so it is the one that could be left
    // over.
    EXPECT_FALSE(Named("N1").ActiveSelf());
}

// Loading has to undo both halves of the saved state, the isOn flag and the lit picture, without
// any press.
TEST_F(PodTest, APodSavedFlyingStartsSwitchedOff) {
    Open("PlanetsScroll", true);
    EXPECT_FALSE(button->isOn);
    EXPECT_TRUE(Unlit());
    EXPECT_FALSE(Humming());
    EXPECT_FALSE(Counting());
}

// The window starts at the lower mark, and the marks differ only in height, 0 and 3, so its height
// alone tells how far the shutter has come.
const char* const Window = R"(
- name: Shutter
  MWCMuseumOpenWindow: {button1: /S1, button2: /S2, button3: /S3, window: /Window, UpPosition: /Up, downPosition: /Down SAVED}
- {name: Down, at: [2, 0]}
- {name: Up, at: [2, 3]}
- {name: Window, at: [2, 0]}
- {name: S1, at: [-4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: S2, at: [-2.5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: S3, at: [-1, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: View
  at: [4, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMuseumChangeSpaceBackground: {}
  children: [{name: Sky 0}, {name: Sky 1, active: false}, {name: Sky 2, active: false}]
)";

class WindowTest : public LocationTest {
protected:
    // The text goes in behind the last entry of the shutter, so it is either empty or begins with
    // a comma.
    void Open(const std::string& saved = "") {
        std::string scene = Window;
        scene.replace(scene.find("SAVED"), 5, saved);
        Room(scene.c_str());
        Frames(2);
        shutter = &Component<MWCMuseumOpenWindow>("Shutter");
    }
    float Height() { return Named("Window").GetTransform().Position().y; }
    // Switches 1, 2 and 3 stand at x = -4, -2.5 and -1 in the scene. Any number other than 1 or 2
    // taps the third.
    void Switch(int i) { Tap({i == 1 ? -4.f : i == 2 ? -2.5f : -1.f, -2}); }

    MWCMuseumOpenWindow* shutter = nullptr;
};

TEST_F(WindowTest, TheShutterRisesOverTwoSecondsWithAllThreeSwitchesOnAndComesDownWhenOneGoesOff) {
    Open();
    Switch(1);
    Switch(2);
    // Two switches are not enough, and the flag checked next shows that no movement has begun
    // either.
    EXPECT_TRUE(shutter->isDown);
    EXPECT_FALSE(shutter->animationIsPlaying);
    Switch(3);
    EXPECT_FALSE(shutter->isDown);
    EXPECT_TRUE(shutter->animationIsPlaying);
    RunFor(1);
    // Half of the two seconds would give a height of 1.5 at an even speed. The wide limits also
    // let the movement start and end gently.
    EXPECT_GT(Height(), 0.5f);
    EXPECT_LT(Height(), 2.5f) << "half way after a second";
    RunFor(1.1f);
    EXPECT_FALSE(shutter->animationIsPlaying);
    EXPECT_NEAR(Height(), 3, 0.05f);
    Switch(2);
    EXPECT_TRUE(shutter->isDown);
    RunFor(2.1f);
    EXPECT_NEAR(Height(), 0, 0.05f);
    // One tap is enough, because the other two switches have stayed on while the shutter came
    // down.
    Switch(2);
    EXPECT_FALSE(shutter->isDown) << "all three on again";
    RunFor(2.1f);
    EXPECT_NEAR(Height(), 3, 0.05f);
}

TEST_F(WindowTest, OneSwitchOnAndOffAgainLeavesTheShutterDown) {
    Open();
    Switch(1);
    Switch(1);
    // Waits longer than a whole rise takes, so that a movement started by mistake would be seen at
    // its end.
    RunFor(2.1f);
    EXPECT_TRUE(shutter->isDown);
    EXPECT_FALSE(shutter->hasBeenClick1);
    EXPECT_NEAR(Height(), 0, 1e-4f) << "it never moved";
}

TEST_F(WindowTest, AShutterSavedMovingStandsAtTheEndItWasMovingTo) {
    // The window stands at height 0 in the scene while the saved flags say that it is going up, so
    // the height of 3 shows that loading puts it at its goal at once instead of playing the rest.
    Open(", isDown: false, animationIsPlaying: true, hasBeenClick1: true, hasBeenClick2: true, hasBeenClick3: true");
    EXPECT_FALSE(shutter->animationIsPlaying);
    EXPECT_NEAR(Height(), 3, 1e-4f);
}

// Sky 0 shows at first, so the taps give 1, 2, 0 and 1, the third going from the last sky back to
// the first.
TEST_F(WindowTest, TheViewGoesRoundItsSkies) {
    Open();
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        Tap({4, -2});
        // Adds the digit at the end of each active sky's name. Two skies showing together would
        // add two digits and none would add nothing, so the string also proves that one shows
        // after every tap.
        for (const char* sky : {"Sky 0", "Sky 1", "Sky 2"})
            if (Named(sky).ActiveSelf())
                seen += sky[4];
    }
    EXPECT_EQ(seen, "1201");
    EXPECT_EQ(Component<MWCMuseumChangeSpaceBackground>("View").curr, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
