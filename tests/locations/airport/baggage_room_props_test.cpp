// The baggage room's small things: the control panel's screens and blinking lights, the turning holder, the light
// switch, and the paint gun's holder that always takes its gun back.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "locations/airport/apron/gun_holder.hpp"
#include "locations/airport/baggage_room/control_panel.hpp"
#include "locations/airport/baggage_room/turning_holder.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The room is built inside each test instead of in SetUp, because the number of pictures and lamps
// differs from test to test.
class Panel : public AirportTest {
protected:
    // Writes the room's YAML by hand: one loop pass makes a child line and its path for the
    // reference list. The child lines carry four leading spaces to nest under "children:", and the
    // comma goes before every path but the first, so Build(3, 4) lists /Pictures/P0, /Pictures/P1,
    // /Pictures/P2.
    void Build(int pictures, int lamps) {
        std::string screens, names, lampList, lampNames;
        for (int i = 0; i < pictures; ++i) {
            screens += "    - {name: P" + std::to_string(i) + "}\n";
            names += std::string(i ? ", " : "") + "/Pictures/P" + std::to_string(i);
        }
        for (int i = 0; i < lamps; ++i) {
            lampList += "    - {name: L" + std::to_string(i) + "}\n";
            lampNames += std::string(i ? ", " : "") + "/Lamps/L" + std::to_string(i);
        }
        Room("- name: Pictures\n  children:\n" + screens + "- name: Lamps\n  children:\n" + lampList +
             R"(- name: Marks
  children: [{name: M0, at: [-2, 2]}, {name: M1, at: [0, 2]}, {name: M2, at: [2, 2]}]
- name: Panel
  MWCAirportControlPanel: {screenPoss: /Marks, screens: [)" +
             names + R"(]}
  MWCAirportControlPanelLights: {lightPoses: [)" +
             lampNames + "]}\n");
    }
    MWCAirportControlPanel& It() { return Component<MWCAirportControlPanel>("Panel"); }
    std::vector<int> Shown() { return {It().screen0, It().screen1, It().screen2}; }
};

// A button moves its own slot forward, skipping pictures the other two slots show and wrapping at
// the end. With five pictures and slots 0, 1, 2, button 0 passes 1 and 2 and lands on 3, then 4,
// then 0 again. An arrow moves all three by one, so with four pictures "rr" gives 2, 3, 0.
TEST_F(Panel, ArrowsTurnAllThreeAndAButtonStepsPastTheOthers) {
    struct Case {
        int pictures;
        const char* steps; // r, l: arrows; 0, 1, 2: buttons
        std::vector<int> shown;
    } cases[] = {
        {4, "r", {1, 2, 3}},  {4, "rr", {2, 3, 0}},  {4, "l", {3, 0, 1}}, {5, "0", {3, 1, 2}},
        {5, "00", {4, 1, 2}}, {5, "000", {0, 1, 2}}, {3, "1", {0, 1, 2}}, // with three, a button brings its screen back
                                                                          // to its own picture
    };
    Build(5, 2);
    // This must be a copy: each case cuts the panel's own list down to its first few pictures, and
    // a later case may need all five again.
    const std::vector<Ref<Engine::SceneObject>> all = It().screens;
    for (const Case& c : cases) {
        It().screens.assign(all.begin(), all.begin() + c.pictures);
        // The slots are put back by hand because the panel is shared by all cases and keeps what
        // the last one left.
        It().screen0 = 0, It().screen1 = 1, It().screen2 = 2;
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'r')
                It().Turn(+1);
            else if (*s == 'l')
                It().Turn(-1);
            else
                It().StepSlot(*s - '0');
        }
        EXPECT_EQ(Shown(), c.shown) << c.pictures << " pictures, " << c.steps;
        // The indices alone could be right while the pictures stay put, so the middle slot's
        // picture is also looked for at mark M1, x 0.
        EXPECT_NEAR(Find("Pictures/P" + std::to_string(c.shown[1])).GetTransform().Position().x, 0, 1e-4f);
    }
}

// Counting lit lamps after each half second shows that the two drawn differ: the same lamp drawn
// twice would give a count of 1.
TEST_F(Panel, TwoDifferentLampsBlinkAndOneLampIsEnough) {
    Build(3, 4);
    for (int blink = 0; blink < 6; ++blink) {
        RunFor(0.5f);
        int lit = 0;
        for (int i = 0; i < 4; ++i)
            lit += Find("Lamps/L" + std::to_string(i)).ActiveSelf();
        EXPECT_EQ(lit, 2);
    }
    // Two pictures and one lamp: nothing spins for ever.
    It().screens.resize(2);
    // Nothing is asserted about the slots here; the check is that the call returns although there
    // are fewer pictures than slots.
    It().StepSlot(0);
    auto& lights = Component<MWCAirportControlPanelLights>("Panel");
    // The list shrinks to L0, so no second, different lamp can be found, and the lights must
    // settle for this one.
    lights.lightPoses.resize(1);
    RunFor(1);
    EXPECT_TRUE(Find("Lamps/L0").ActiveSelf());
}

class Holders : public AirportTest {};

// The gun carries both socket tags, so either holder accepts it. That lets one gun show the return
// after a drop on empty ground and the return from another holder at a save.
TEST_F(Holders, TheGunHolderTakesItsGunBackAndTheTurningHolderTurnsWhatItHolds) {
    Room(R"(
- name: Holder
  use: toys/socket
  at: [-3, 0]
  with: {id: 22960, tag: Airport\PaintGun}
  MWCAirportBindToSocket: {bindedItem: /Holder/Gun}
  children:
    - {name: Gun, use: toys/draggable, with: {id: 22961, picture: "emoji:🔫", tags: [{socketTag: {name: Airport\PaintGun}}, {socketTag: {name: Airport\Tilted}}]}}
- name: Tilted
  use: toys/socket
  at: [3, 0]
  with: {id: 22962, tag: Airport\Tilted}
  MWCAirportRotateInSocket: {rotation: 30}
- name: Switch
  at: [0, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAiportLightSwitch: {lightSprites: /Lights, isOn: true}
- {name: Lights}
)");
    Press({-3, 0});
    RunFor(0.3f);
    DragTo({0, -2});
    Release();
    Frames(10);
    EXPECT_TRUE(Component<MWSocket>("Holder").Contains(Thing("Gun")));
    // Put in the other holder by hand it turns; a save sends it home, turned straight again.
    ASSERT_TRUE(Component<MWSocket>("Tilted").Receive(Thing("Gun")));
    Frames(20);
    // The tilt is read from the gun's sprites, which are what the holder turns.
    EXPECT_NEAR(Thing("Gun").Sprites()->GetTransform().LocalEulerAngles().z, 30, 1e-3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    Frames(20);
    EXPECT_TRUE(Component<MWSocket>("Holder").Contains(Thing("Gun")));
    EXPECT_NEAR(Thing("Gun").Sprites()->GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    Tap({0, 3});
    EXPECT_FALSE(Find("Lights").ActiveSelf());
    // Called directly, Switch flips the state just as the tap did, so the lights come on again.
    Component<MWCAiportLightSwitch>("Switch").Switch();
    EXPECT_TRUE(Find("Lights").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
