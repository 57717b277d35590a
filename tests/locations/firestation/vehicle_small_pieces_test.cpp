// The vehicles' smaller pieces: the heart-rate monitor by the stretcher, the power windows, the place that turns
// what it takes by name, the face-mask place, and pad lamps with no lamps at all.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/exterior/oxygen_tank.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/helipad/pad_pieces.hpp"
#include "locations/firestation/vehicles/seats.hpp"
#include "locations/firestation/vehicles/windows.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Checks five small pieces, each in a room of its own, mostly by what a doll, a tap or a dragged
// thing sets off in them. The monitor's room is built before its test begins; the others are
// written inside the test. Dolls go in by a direct Receive, while the turning place is tried with
// a real drag. A few frames or a short wait stand between an action and its check, as the pieces
// may react only on a later frame.
class HeartMonitor : public FireStationTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, and the test framework calls only the override,
        // so the base has to be called by hand.
        FireStationTest::SetUp();
        WakePoses();
        Room(R"(
- {name: Stretcher, use: toys/socket, at: [-2, -2.6], with: {id: 70, tag: Default\CharSleepAreaRight, size: [3, 1.2]}}
- {name: Monitor, use: firestation/vehicle_heart_monitor, at: [3, 1], with: {id: 71, stretcher: /Stretcher}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)");
        Frames(2);
    }
    MWCFireStationHeartRateMonitor& Monitor() { return Component<MWCFireStationHeartRateMonitor>("Monitor"); }
    Extensions::MWEObjectAnimation& Screen() { return Component<Extensions::MWEObjectAnimation>("Monitor"); }
};

TEST_F(HeartMonitor, ItBeepsOnlyAtAPressWhileADollLiesThereAndFallsSilentWhenSheLeaves) {
    Tap({3, 1});
    EXPECT_FALSE(Monitor().Beeping()) << "nobody lies there";
    EXPECT_FALSE(Screen().isPlaying);
    Component<MWSocket>("Stretcher").Receive(Thing("Girl"));
    RunFor(0.3f);
    // isOn follows the doll lying there, and beeping needs a press as well. The press made while
    // the stretcher was empty must not be remembered and start the beep now.
    EXPECT_TRUE(Monitor().isOn);
    EXPECT_FALSE(Monitor().Beeping()) << "laying her down beeps nothing";
    Tap({3, 1});
    EXPECT_TRUE(Monitor().Beeping());
    EXPECT_TRUE(Screen().isPlaying);
    Component<MWSocket>("Stretcher").Discard(Thing("Girl"));
    RunFor(0.3f);
    EXPECT_FALSE(Monitor().isOn);
    EXPECT_FALSE(Monitor().Beeping());
    EXPECT_FALSE(Screen().isPlaying);
    // The monitor must also let go of the doll, or it would go on naming one who has left.
    EXPECT_FALSE(Monitor().currentChar);
}

TEST_F(FireStationTest, PowerWindowsSlideEveryPaneAndKeepTheirButtonsDeafWhileTheySlide) {
    Room(R"(
- {name: Up, use: toys/tappable, at: [-3, 0], with: {picture: "emoji:🔼"}}
- {name: Down, use: toys/tappable, at: [3, 0], with: {picture: "emoji:🔽"}}
- {name: Front, at: [0, 2], children: [{name: Pane}]}
- {name: Back, at: [2, 2], children: [{name: Pane}]}
- {name: Windows, MWCCarWindow: {click1: /Up, click2: /Down, windows: [/Front, /Back], upPos: 0, downPos: -0.8, speed: 0}}
)");
    Frames(2);
    Tap({3, 0});
    // If this tap were taken, the panes would end at 0 and not at -0.8.
    Tap({-3, 0}); // while the panes slide: nothing
    // The speed in the scene is 0, yet the slide must be over within 0.4 s, so zero does not leave
    // the panes standing.
    RunFor(0.4f);
    // The windows list names the parents, but it is the Pane child under each that slides.
    for (const char* pane : {"Front/Pane", "Back/Pane"})
        EXPECT_NEAR(Find(pane).GetTransform().LocalPosition().y, -0.8f, 1e-4f) << pane;
    Tap({-3, 0});
    RunFor(0.4f);
    EXPECT_NEAR(Find("Front/Pane").GetTransform().LocalPosition().y, 0, 1e-4f);

    // Two fingers let go of both buttons at once: the panes go down once, not down and straight back.
    TouchScript::Down(1, Pixel({-3, 0}));
    TouchScript::Down(2, Pixel({3, 0}));
    Frames(2);
    TouchScript::Up(1, Pixel({-3, 0}));
    TouchScript::Up(2, Pixel({3, 0}));
    // Both releases are handed over before this one frame runs, so both buttons are let go in it.
    // The panes stand at 0, so the wanted end is a single slide to -0.8 with isDown true.
    Frames(1);
    RunFor(0.4f);
    EXPECT_TRUE(Component<MWCCarWindow>("Windows").isDown);
    for (const char* pane : {"Front/Pane", "Back/Pane"})
        EXPECT_NEAR(Find(pane).GetTransform().LocalPosition().y, -0.8f, 1e-4f) << pane;
}

struct Turning {
    bool onlyListed;
    const char* thing;
    bool taken;
    // In degrees, and compared only when the thing is taken; the 0 in the refused row is never
    // read.
    float turn;
    // Becomes the end of the test's name, so it must be unique and hold no spaces.
    const char* name;
};

class RotateInSocket : public FireStationTest, public testing::WithParamInterface<Turning> {};

// The list's names are found in any case for the turn, but only in their own case for the refusal.
TEST_P(RotateInSocket, ItTurnsWhatItTakesByNameAndTakesOnlyListedNamesWhenSoSet) {
    const Turning c = GetParam();
    std::string scene = R"(
- {name: Rack, use: toys/socket, with: {id: 80, tag: Default\Tool, size: [2, 2]},
   MWCFireStationRotateInSocket: {rotateList: [{containName: axe, rotate: 90}], onlyAcceptList: ONLY}}
- {name: THING, use: toys/draggable, at: [4, -3], with: {id: 81, picture: "emoji:🪓", tags: [{socketTag: {name: Default\Tool}}]}}
)";
    // The placeholders are in capitals so that the search passes over onlyAcceptList; 4 and 5 are
    // their lengths.
    scene.replace(scene.find("ONLY"), 4, c.onlyListed ? "true" : "false");
    scene.replace(scene.find("THING"), 5, c.thing);
    Room(scene);
    Frames(2);
    // Carried by a finger, so that the refusal is tried on the way a player brings things. The
    // frames over the rack let it notice the thing before the release.
    Press(Thing(c.thing).WorldPosition());
    RunFor(0.3f);
    BringTo(Thing(c.thing), {0, 0});
    Frames(4);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(Component<MWSocket>("Rack").Contains(Thing(c.thing)), c.taken);
    if (c.taken) {
        EXPECT_NEAR(Thing(c.thing).Sprites()->LocalRotation(), c.turn, 1e-3f);
    }
}

// The list holds axe in small letters. Toy Axe is turned by 90 when the rack takes anything, but
// refused when it takes listed names only; Toy axe passes both; Ball is taken and stays at 0.
INSTANTIATE_TEST_SUITE_P(Names, RotateInSocket,
                         testing::Values(Turning{false, "Toy Axe", true, 90, "TurnedWhateverTheCase"},
                                         Turning{false, "Ball", true, 0, "NotListedNotTurned"},
                                         Turning{true, "Toy Axe", false, 0, "ListOnlyRefusesAnotherCase"},
                                         Turning{true, "Toy axe", true, 90, "ListOnlyTakesItsOwnCase"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireStationTest, AFaceMaskPlaceOpensTheMaskPlaceOfADollItTakes) {
    WakePoses();
    Room(R"(
- {name: Stretcher, use: toys/socket, with: {id: 90, tag: Default\CharSleepAreaRight, size: [2, 2]}, MWCFireStationCharMask: {}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)");
    Frames(2);
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    // Shut by hand first, so that finding it open at the end shows the stretcher opened it.
    girl.socketData.mask->SetCollider(false);
    ASSERT_TRUE(Component<MWSocket>("Stretcher").Receive(Thing("Girl")));
    Frames(2);
    EXPECT_TRUE(girl.socketData.mask->Get<Engine::Collider2D>()->Enabled());
}

TEST_F(FireStationTest, PadLampsWithNoLampsStartNoPatternAndWaitOnNothing) {
    Room("- {name: Lamps, MWCFireStationLightsColor: {playJustOneType: true, typeToPlay: 0}}");
    auto& lamps = Component<MWCFireStationLightsColor>("Lamps");
    lamps.LightsController();
    EXPECT_TRUE(lamps.isPlaying());
    Frames(3); // a pattern that looped without waiting would hang here
    // The same call starts and stops by turns, and it must do so even with nothing to light.
    lamps.LightsController();
    EXPECT_FALSE(lamps.isPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
