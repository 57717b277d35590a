// The helipad as its template builds it, under real touches: the panel's order of play (door shut and both rotors
// turning before take-off, the paint only while the rotors stand still, everything but the lamps asleep during the
// flight), the lamps' patterns, the windsock and the panel's slide.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/helipad/control_panel.hpp"
#include "locations/firestation/helipad/helicopter.hpp"
#include "locations/firestation/helipad/pad_pieces.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tests play the panel as a finger would: Press taps a button by name, and the outcome is read
// from the pad controller, the helicopter, the button's collider (Live) and its cap colour (Cap).
// A press on a sleeping button is allowed and should simply change nothing.
class Helipad : public FireStationTest {
protected:
    void SetUp() override {
        FireStationTest::SetUp();
        Room("- {name: Helipad, use: firestation/helipad, at: [-7, -3.84]}");
        RunFor(0.7f);
        pad = Find("Helipad/Things/Pad controller").Get<MWCFireStationHeliPadController>();
        // The pad needs the time above to get ready. A failed ASSERT in SetUp keeps the test's
        // body from running.
        ASSERT_TRUE(pad->Ready());
    }
    // The part must bring its own slash: "Fly button" with "/Cap" gives Helipad/Things/Control
    // panel/Fly button/Cap.
    static std::string OnPanel(const char* name, const char* part = "") {
        std::string path = "Helipad/Things/Control panel/";
        path.append(name).append(part);
        return path;
    }
    Engine::SceneObject& Button(const char* name) { return Find(OnPanel(name)); }
    // This hides the fixture's Press that takes a point. The position is looked up at every call,
    // so a button is still hit after the panel has slid.
    void Press(const char* name) {
        Tap(Vec2(Button(name).GetTransform().Position()));
        Frames(2);
    }
    // A button is asleep when its collider is off, which is also why a tap can't reach it.
    bool Live(const char* name) { return Button(name).Get<Engine::BoxCollider2D>()->Enabled(); }
    Color Cap(const char* name) { return Find(OnPanel(name, "/Cap")).Get<Engine::SpriteRenderer>()->GetColor(); }
    MWCFireStationHelicopterMovement& Heli() {
        return Component<MWCFireStationHelicopterMovement>("Helipad/Things/Helicopter");
    }
    // It only presses the door button, so a second call shuts the door. The half second lets the
    // door finish before the next press.
    void OpenDoor() {
        Press("Door button");
        RunFor(0.5f);
    }

    Ref<MWCFireStationHeliPadController> pad;
};

// Each condition is broken in turn: one rotor only, then both rotors with the door open, and only
// then the allowed take-off.
TEST_F(Helipad, ItTakesOffOnlyWithBothRotorsTurningAndTheDoorShut) {
    Press("Main rotor button");
    Press("Fly button");
    EXPECT_FALSE(Heli().Flying()) << "one rotor";
    Press("Tail rotor button");
    OpenDoor();
    EXPECT_TRUE(pad->doorIsOpen);
    EXPECT_FALSE(Live("Fly button")) << "an open door puts the fly button to sleep";
    Press("Fly button");
    EXPECT_FALSE(Heli().Flying());
    OpenDoor(); // shuts it
    EXPECT_FALSE(pad->doorIsOpen);
    Press("Fly button");
    EXPECT_TRUE(Heli().Flying());
    for (const char* asleep : {"Door button", "Main rotor button", "Tail rotor button", "Paint button", "Fly button"})
        EXPECT_FALSE(Live(asleep)) << asleep;
    EXPECT_TRUE(Live("Lamps button"));
    EXPECT_EQ(Cap("Fly button"), pad->pressedColor);

    // A little longer than the flight, which takes about 8 s. Landing must also stop both rotors,
    // so the next flight needs them started again.
    RunFor(8.2f);
    EXPECT_FALSE(Heli().Flying());
    EXPECT_FALSE(pad->topBladesAreOn);
    EXPECT_FALSE(pad->bottomBladesAreOn);
    EXPECT_TRUE(Find("Helipad/Things/Helicopter/Blades at rest").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Helipad/Things/Helicopter/Blades").ActiveSelf());
    EXPECT_EQ(Cap("Fly button"), pad->upRisingColor);
    for (const char* awake : {"Door button", "Main rotor button", "Tail rotor button", "Paint button", "Fly button"})
        EXPECT_TRUE(Live(awake)) << awake;
}

// The tail rotor alone is enough to put the paint button to sleep, and stopping it wakes the
// button.
TEST_F(Helipad, ThePaintChangesOnlyWhileBothRotorsStandStillAndWrapsToTheFirstColour) {
    auto& paint = Component<MWCFireStationHelicopterColor>("Helipad/Things/Helicopter");
    const int colours = static_cast<int>(paint.colors.size());
    Press("Tail rotor button");
    EXPECT_FALSE(Live("Paint button"));
    Press("Tail rotor button");
    EXPECT_TRUE(Live("Paint button"));
    // Counts from 1 because index is compared after the press. With four colours it would run 1,
    // 2, 3 and then 4 % 4 = 0, back at the first.
    for (int i = 1; i <= colours; ++i) {
        Press("Paint button");
        EXPECT_FALSE(Live("Paint button")) << "asleep for a moment after each press";
        // Outlasts the button's sleep; without it the next press would be lost and the index would
        // lag behind i.
        RunFor(0.35f);
        EXPECT_EQ(paint.index, i % colours);
    }
    EXPECT_EQ(Find("Helipad/Things/Helicopter/Paint").Get<Engine::SpriteRenderer>()->GetColor(), paint.colors[0]);
}

TEST_F(Helipad, TheLampsButtonCyclesThroughThePatternsAndOff) {
    auto& lamps = Component<MWCFireStationLightsColor>("Helipad/Things/Pad lamps");
    // Counts the lamps anew at each call, so it shows the pattern at that moment.
    auto lit = [&] {
        int n = 0;
        for (auto& l : lamps.lightsList)
            n += l->Enabled() ? 1 : 0;
        return n;
    };
    // From type 0: alternation (every other lamp), fill and drain and the chaser (their first lamp), and off.
    struct Step {
        int type;
        int litAfterAMoment;
    };
    // The steps build on each other and can't be reordered: every press moves one type on, and the
    // fourth wraps from 3 to 0.
    for (Step s : {Step{1, 3}, Step{2, 1}, Step{3, 0}, Step{0, 1}}) {
        Press("Lamps button");
        RunFor(0.1f); // a fifth of a second after the press
        EXPECT_EQ(lamps.animationType, s.type);
        EXPECT_EQ(lit(), s.litAfterAMoment) << "type " << s.type;
        RunFor(0.3f); // the button sleeps a moment after each press
    }
}

TEST_F(Helipad, TheWindsockFluttersAndHangsAgainExactlyAsItWas) {
    auto& sock = Find("Helipad/Things/Windsock/Sock");
    const Vec3 at = sock.GetTransform().LocalPosition();
    // Kept to compare with later: the sprite must differ while the sock flutters and be this very
    // one again after the second tap.
    const auto still = sock.Get<Engine::SpriteRenderer>()->GetSprite();
    Tap(Vec2(sock.GetTransform().Position()));
    RunFor(0.6f);
    EXPECT_NE(sock.Get<Engine::SpriteRenderer>()->GetSprite(), still);
    Tap(Vec2(sock.GetTransform().Position()));
    // Two frames only, so the sock has to be put back at once and not at the end of a flutter. The
    // position is compared exactly, so no drift may remain.
    Frames(2);
    EXPECT_EQ(sock.Get<Engine::SpriteRenderer>()->GetSprite(), still);
    EXPECT_EQ(sock.GetTransform().LocalPosition(), at);
}

// The first Raise finds the panel already up and must not lift it further. Lower takes it down by
// 3, and the second Raise, tapped at the key's lowered place, brings it back to the height stored
// in y.
TEST_F(Helipad, ThePanelGoesDownAndComesBackUpByItsOffset) {
    auto& panel = Find("Helipad/Things/Control panel");
    const float y = panel.GetTransform().Position().y;
    Press("Raise key");
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().y, y) << "already up";
    Press("Lower key");
    RunFor(1.1f);
    EXPECT_NEAR(panel.GetTransform().Position().y, y - 3, 1e-4f);
    Press("Raise key");
    RunFor(1.1f);
    EXPECT_NEAR(panel.GetTransform().Position().y, y, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
