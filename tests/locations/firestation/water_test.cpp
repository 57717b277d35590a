// The fire engine's water: the tank drains while the hose sprays, the hose stops putting out fires when the tank
// runs dry, and the gauge and the filler cap refill the tank by its water's own height.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/hose.hpp"
#include "locations/firestation/garage/water_cannon.hpp"
#include "locations/firestation/garage/water_tank.hpp"
#include "locations/firestation/mision/burning_house.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Wires a hose and a water cannon to one tank, with a fire that both can reach and two refill
// taps, the gauge and the cap. The tank's state is in two parts: the height of its Water child,
// which Level reports, and the isThereWater flag. Spraying lowers the height until the flag drops
// and the sprayers stop; filling raises both again. Tests jump to a level with SetLevel instead of
// waiting for a long drain.
class Water : public FireStationTest {
protected:
    Water() {
        Room(R"(
- name: Tank
  at: [-5, 2]
  MWCFireStationTruckWaterLevel: {waterPipe: /Head, waterCannon: /Cannon lever, rg: ./Gauge}
  children:
    - {name: Water, SpriteRenderer: {sprite: "emoji:🟦"}}
    - name: Gauge
      at: [0, -1.5]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic, simulated: false}
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCFireStationWaterLevel: {waterLever: ..}
    - name: Cap
      at: [1.5, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCFireStationWaterLever: {waterLever: ..}
- {name: Holder, use: toys/socket, at: [-2, -2], with: {id: 7001, tag: Default\FireHose, size: [1.2, 0.8]}}
- name: Head
  use: toys/draggable
  at: [-2, -2]
  with: {id: 7002, picture: "emoji:🚿", size: [1, 0.8], tags: [{socketTag: {name: Default\FireHose}}]}
  MWCFireStationTruckHose: {HoseSocket: /Holder, waterLevel: /Tank, waterBox: ./Reach, waterSize: [2, 2]}
  children: [{name: Reach, at: [-2, 0]}]
- {name: Fire, use: fire_and_water/fire, at: [-6, 1], with: {health: 0}, MWCMissionFire: {speed: 0.05}}
- name: Cannon lever
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationWaterCannonLever: {lever: ., waterLever: /Tank, waterBox: /Cannon reach, waterSize: [2, 2]}
- {name: Cannon reach, at: [-6, 1.7]}
)");
        tank = Find("Tank").Get<MWCFireStationTruckWaterLevel>();
        hose = Named("Head").Get<MWCFireStationTruckHose>();
        fire = Find("Fire").Get<MWCMissionFire>();
        // The head starts on its holder's own spot with the matching tag, and these frames let it
        // be taken in before a test begins.
        Frames(3);
    }
    // Changes the water's height and leaves isThereWater alone, so a test that wants a tank dry
    // from the start sets the flag itself.
    void SetLevel(float level) {
        auto& t = Find("Tank/Water").GetTransform();
        t.SetLocalScale({1, level, 1});
    }
    // The head as its carried thing reports it: pressed and held at a point, then let go.
    void Grip(Vec2 at) {
        // Raises the head's own events instead of pressing the screen, so the hose hears one press
        // and one hold at the given point.
        auto& head = Thing("Head");
        head.OnPointerDown.Raise(Ref<Core::MWBehaviour>(&head), at);
        head.OnPointerHold.Raise(Ref<Core::MWBehaviour>(&head), at);
        Frames(1);
    }
    void LetGo() {
        auto& head = Thing("Head");
        head.OnPointerUp.Raise(Ref<Core::MWBehaviour>(&head), head.WorldPosition());
        Frames(1);
    }
    Ref<MWCFireStationTruckWaterLevel> tank;
    Ref<MWCFireStationTruckHose> hose;
    Ref<MWCMissionFire> fire;
};

TEST_F(Water, HosingShrinksAFireAndDrainsTheTankUntilItRunsDry) {
    // The room loads the fire with health 0, so it needs a size before there is anything to put
    // out.
    fire->fireSize(1);
    fire->EnableCollider(); // as a fire mission lays it out
    Find("Holder").Get<Core::MWSocket>()->Remove(Thing("Head"));
    // With the head at (-3.2, 1.5), Reach lies 2 to its left at (-5.2, 1.5). A 2 by 2 box centred
    // there spans x -6.2 to -4.2 and y 0.5 to 2.5, which takes in the fire at (-6, 1).
    Grip({-3.2, 1.5}); // the spray's reach on the fire, the hose pointing left
    RunFor(1.0f);
    EXPECT_TRUE(hose->IsMoving());
    EXPECT_TRUE(hose->Spraying());
    EXPECT_LT(fire->fireSize(), 1.f) << "the water reaches it";
    EXPECT_LT(tank->Level(), 1.f);
    // Nearly dry: the spray stops with the water, and so do the fire checks.
    SetLevel(0.03f);
    // The hose is still held, so the spray itself uses up the last of the water and the tank drops
    // its flag.
    RunFor(0.5f);
    EXPECT_FALSE(tank->isThereWater);
    EXPECT_FALSE(hose->Spraying());
    // Read after the spray has stopped, so any later shrinking would have to come from a fire
    // check that went on running.
    const float left = fire->fireSize();
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(fire->fireSize(), left) << "no water, no putting out";
    LetGo();
    RunFor(0.5f);
    EXPECT_EQ(Find("Holder").Get<Core::MWSocket>()->Count(), 1) << "the head goes back to its holder";
}

TEST_F(Water, APressWithADryTankSpraysNothing) {
    tank->isThereWater = false;
    SetLevel(0.02f);
    Grip({-2, -2});
    RunFor(0.5f);
    EXPECT_FALSE(hose->Spraying());
    // Exact equality, because a press on a dry tank must not drain even a little.
    EXPECT_FLOAT_EQ(tank->Level(), 0.02f);
    LetGo();
}

// The taps read the water's own height, which draining changes: the tank object itself keeps its scale.
TEST_F(Water, TheGaugeAndTheCapRefillByTheWatersHeight) {
    // Each tap has one level that starts a fill and one that does not: the gauge fills at 0.02 but
    // not at 0.5, the cap at 0.5 but not at 0.95. The points are the tank's place plus the
    // child's, as (-5, 2) + (0, -1.5) = (-5, 0.5) for the gauge.
    struct Case {
        const char* tap;
        Vec2 at;
        float level;
        bool fills;
    };
    const Case cases[] = {{"gauge", {-5, 0.5f}, 0.02f, true},
                          {"gauge", {-5, 0.5f}, 0.5f, false},
                          {"cap", {-3.5f, 2}, 0.5f, true},
                          {"cap", {-3.5f, 2}, 0.95f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " at " + std::to_string(c.level));
        SetLevel(c.level);
        // The gauge's body is loaded unsimulated and could not be touched. It is switched on in
        // every pass, so no case rests on what the one before left.
        Find("Tank/Gauge").Get<Engine::Rigidbody2D>()->SetSimulated(true);
        Tap(c.at);
        RunFor(0.5f);
        EXPECT_EQ(tank->Filling(), c.fills);
        // Outlasts a whole fill, which from 0.02 takes less than twelve seconds. A finished fill
        // ends above 1, while each starting level is below it, so the level tells whether the tap
        // worked.
        RunFor(12);
        EXPECT_EQ(tank->Level() > 1, c.fills);
        EXPECT_FALSE(tank->Filling());
    }
}

TEST_F(Water, TheCannonLeverSpraysUntilTheTankRunsDryAndStaysOffOnADryTank) {
    auto cannon = Find("Cannon lever").Get<MWCFireStationWaterCannonLever>();
    fire->fireSize(1);
    fire->EnableCollider();
    Tap({3, 2});
    RunFor(1);
    EXPECT_TRUE(cannon->isOn);
    EXPECT_NEAR(Find("Cannon lever").GetTransform().LocalEulerAngles().z, 70, 0.01f);
    // The cannon's reach is 2 by 2 around (-6, 1.7), so it spans y 0.7 to 2.7 and holds the fire
    // at y 1.
    EXPECT_LT(fire->fireSize(), 1.f) << "the jet reaches the fire";
    EXPECT_LT(tank->Level(), 1.f);
    SetLevel(0.03f);
    RunFor(0.5f);
    EXPECT_FALSE(cannon->isOn) << "a dry tank switches it off";
    EXPECT_FALSE(cannon->Jetting());
    // The lever was switched off by the empty tank and not by a finger, so this tap asks it to
    // come on again and has to be refused.
    Tap({3, 2});
    RunFor(0.2f);
    EXPECT_FALSE(cannon->isOn) << "and it does not come on without water";
}

TEST_F(Water, FillingFromDryTakesElevenStepsOfASecond) {
    // Eleven steps lift the water from 0.02 to 1.12, which is 0.1 a step. At 10.5 seconds the last
    // step is still to come, and by 11.7 the fill is over.
    SetLevel(0.02f);
    tank->isThereWater = false;
    tank->FillTank();
    RunFor(10.5f);
    EXPECT_TRUE(tank->Filling());
    RunFor(1.2f);
    EXPECT_FALSE(tank->Filling());
    EXPECT_NEAR(tank->Level(), 1.12f, 0.01f);
    EXPECT_TRUE(tank->isThereWater);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
