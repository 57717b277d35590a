// The workshop's fuel and oil service, the tester, the battery charger and the wax, on a car standing in the view:
// real fingers carry the tools over the car's funnels, inlet, test areas and battery.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_sprites.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/fuel_inlet.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/car/scratch.hpp"
#include "locations/garage/workshop/charger.hpp"
#include "locations/garage/workshop/fuel_pump.hpp"
#include "locations/garage/workshop/jerrycan.hpp"
#include "locations/garage/workshop/oil_can.hpp"
#include "locations/garage/workshop/tester.hpp"
#include "locations/garage/workshop/wax.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A broken car facing right at the bottom of the view, its fuel funnel socket, oil funnel and battery on it.
constexpr const char* BrokenCar = R"(
- name: Car
  use: garage/repair_car
  at: [0, -3.4]
  with: {id: 900, front_socket: 901, back_socket: 902, front_wheel: 903, back_wheel: 904, inlet: 905, fuel_funnel: 906, oil_funnel: 907, red_clip: 908, black_clip: 909, fuel: 0, oil: false, charged: false}
)";

// Fixture for tools used on the broken car. Most tests build their room through Workshop, which
// also sets car; Fuel and direct uses of car need that call first. A test that calls Room by
// itself leaves car null.
class WorkshopTest : public LocationTest {
protected:
    // Puts the car's description before the tools' and loads both as one room, then looks the car
    // up. The tools' text must therefore be list items at the same level as the car.
    void Workshop(const std::string& tools) {
        Room(std::string(BrokenCar) + tools);
        car = &Component<MWCGarageCarTire>("Car");
    }
    // Drops z, because the finger helpers work with points in the plane. It gives the object's
    // origin, which need not lie inside its collider; the scratch tests add an offset for that.
    Vec2 At(const char* path) {
        const Vec3 p = Named(path).GetTransform().Position();
        return {p.x, p.y};
    }
    float Fuel() { return car->gas->gasLvl; }
    // Points into the room that Workshop loaded and owns nothing.
    MWCGarageCarTire* car = nullptr;
};

// The funnel carries the tag Garage\FuelFunnel so that the car's fuel funnel socket can take it.
// It starts away from the car, so a test chooses whether a funnel hangs there.
constexpr const char* Jerrycan = R"(
- name: Jerrycan
  use: toys/draggable
  at: [-4, -1]
  with: {id: 910, picture: "emoji:⛽", size: [1, 1]}
  MWCGarageGasContainer: {}
- name: Funnel
  use: toys/draggable
  at: [4, -1]
  with: {id: 911, picture: "emoji:🔻", size: [0.6, 0.6], tags: [{socketTag: {name: Garage\FuelFunnel}}]}
  MWCGarageGasFunell: {}
)";

TEST_F(WorkshopTest, TheJerrycanPoursOnlyIntoAFunnelTiltingFirstAndFillsTheTankToFull) {
    Workshop(Jerrycan);
    MWCGarageGasContainer& can = Component<MWCGarageGasContainer>("Jerrycan");
    const Vec2 funnel = Component<MWSocket>("Fuel funnel").WorldPosition();
    Press({-4, -1});
    BringTo(Thing("Jerrycan"), funnel);
    // Long enough for the wait and the tilt together, which take less than 0.9 s further down, so
    // an upright can here means that it refuses and not that it is late.
    RunFor(1.5f);
    EXPECT_EQ(can.LocalRotation(), 0) << "no funnel hangs there";
    EXPECT_EQ(Fuel(), 0);
    Release();

    Component<MWSocket>("Fuel funnel").Receive(Thing("Funnel"), false, true);
    Frames(2);
    // Pressed at its present place, since the first drag has moved the can from where it was laid
    // out.
    Press(Thing("Jerrycan").WorldPosition());
    BringTo(Thing("Jerrycan"), funnel);
    RunFor(0.15f);
    EXPECT_EQ(can.LocalRotation(), 0) << "it waits before it tilts";
    // Makes 0.9 s over the funnel in all: the wait, then half a second of tilting to 45 degrees.
    RunFor(0.75f);
    EXPECT_NEAR(can.LocalRotation(), 45, 1e-3f);
    // The controller may be null, and then the sound is not checked; where there is one it must be
    // playing.
    EXPECT_TRUE(can._audioController == nullptr || can._audioController->IsPlaying());
    const float before = Fuel();
    RunFor(2);
    // Pouring is already under way when the first reading is taken, so 10 in 2 s is the plain rate
    // of 5 a second. The slack of 0.2 is about two frames of pouring.
    EXPECT_NEAR(Fuel() - before, 10, 0.2f);
    // At 5 a second the last 0.5 takes a tenth of a second, and the rest of the half second would
    // bring the tank to 102 without the cut.
    car->gas->gasLvl = 99.5f;
    RunFor(0.5f);
    EXPECT_EQ(Fuel(), 100) << "a full tank is cut at full";
    Release();
    EXPECT_EQ(can.LocalRotation(), 0) << "let go, it stands up at once";
    EXPECT_FALSE(can.Pouring());
}

// Frame by frame at 60 frames a second, from the can's first tilting frame: it stands at its full tilt on the frame
// its half second is up, counting that first, and pours from that frame on.
TEST_F(WorkshopTest, TheJerrycanIsTiltedOnTheFrameItsHalfSecondIsUpAndPoursAtOnce) {
    Workshop(Jerrycan);
    MWCGarageGasContainer& can = Component<MWCGarageGasContainer>("Jerrycan");
    Component<MWSocket>("Fuel funnel").Receive(Thing("Funnel"), false, true);
    Frames(2);
    Press(Thing("Jerrycan").WorldPosition());
    BringTo(Thing("Jerrycan"), Component<MWSocket>("Fuel funnel").WorldPosition());
    // If the can had begun to tilt during BringTo, the loop would miss its first tilting frame and
    // the two counts would come out too low.
    ASSERT_EQ(can.LocalRotation(), 0) << "still in its wait";
    int frame = 0, tilted = 0, pours = 0;
    // Ends at the first fuel, or after 120 frames so that a can that never pours fails the checks
    // and does not hang the test.
    for (int i = 0; i < 120 && !pours; ++i) {
        Frames(1);
        // Frames of the wait are passed over uncounted; the first one with a turned can becomes
        // frame 1.
        if (!frame && can.LocalRotation() == 0)
            continue;
        ++frame;
        if (!tilted && std::abs(can.LocalRotation() - 45) < 1e-4f)
            tilted = frame;
        // The car is laid out with fuel 0, so a level above zero marks the first frame of pouring.
        if (Fuel() > 0)
            pours = frame;
    }
    Release();
    // Half a second at 60 frames a second is 30 frames. A pour that began a frame after the full
    // tilt would give 31 in the next check.
    EXPECT_EQ(tilted, 30);
    EXPECT_EQ(pours, 30);
}

TEST_F(WorkshopTest, TakenOffTheFunnelTheJerrycanTiltsBackAndBackOnItTiltsAgainWithoutWaiting) {
    Workshop(Jerrycan);
    MWCGarageGasContainer& can = Component<MWCGarageGasContainer>("Jerrycan");
    Component<MWSocket>("Fuel funnel").Receive(Thing("Funnel"), false, true);
    Frames(2);
    const Vec2 funnel = Component<MWSocket>("Fuel funnel").WorldPosition();
    Press(Thing("Jerrycan").WorldPosition());
    BringTo(Thing("Jerrycan"), funnel);
    RunFor(1.2f);
    ASSERT_NEAR(can.LocalRotation(), 45, 1e-3f);
    // The finger stays down: leaving the funnel tilts the can back slowly, whereas letting go sets
    // it upright at once.
    DragTo({-4, 0});
    RunFor(0.25f);
    const float half = can.LocalRotation();
    // A quarter second is half of the way back, about 22 degrees at an even pace. The bounds are
    // wide because the drag takes time too.
    EXPECT_GT(half, 5);
    EXPECT_LT(half, 40) << "it tilts back over half a second";
    BringTo(Thing("Jerrycan"), funnel);
    // A fresh approach is still upright after 0.15 s, so an angle that grows within 0.1 s shows
    // that the wait was skipped.
    RunFor(0.1f);
    EXPECT_GT(can.LocalRotation(), half) << "back over the funnel it tilts again at once";
    RunFor(0.5f);
    EXPECT_NEAR(can.LocalRotation(), 45, 1e-3f);
    DragTo({-4, 0});
    RunFor(0.7f);
    EXPECT_EQ(can.LocalRotation(), 0);
    EXPECT_FALSE(can.Pouring()) << "upright and away, it is done";
    Release();
}

TEST_F(WorkshopTest, TheOilCanPoursFromTheRightOfTheFunnelStopsTheSmokeAndPutsTheOilInOrder) {
    Workshop(R"(
- name: Oil can
  use: toys/draggable
  at: [-4, -1]
  with: {id: 912, picture: "emoji:🛢️", size: [1, 1]}
  MWCGarageOilContainer: {}
)");
    car->SetCarForRepair();
    MWCGarageOilContainer& can = Component<MWCGarageOilContainer>("Oil can");
    const Vec2 funnel = Component<MWSocket>("Oil funnel").WorldPosition();
    Press({-4, -1});
    BringTo(Thing("Oil can"), funnel - Vec2{0.2f, 0});
    // More than the can's wait of 0.35 s and tilt of 0.5 s, so it is the side it is held on that
    // keeps it from pouring.
    RunFor(2);
    EXPECT_FALSE(can.Pouring()) << "held to the left of the funnel it does not pour";
    BringTo(Thing("Oil can"), funnel + Vec2{0.2f, 0});
    // Wait, tilt and 2.5 s of pouring, half a second short of what the repair needs. The smoke
    // must still be there and the oil still out of order.
    RunFor(0.35f + 0.5f + 2.5f);
    EXPECT_TRUE(car->smokeParticle->isPlaying);
    EXPECT_FALSE(car->oil->oil);
    // Brings the pouring to about 3.2 s, just past the three that count.
    RunFor(0.7f);
    EXPECT_FALSE(car->smokeParticle->isPlaying) << "three seconds of oil stop the smoke";
    EXPECT_TRUE(car->oil->oil) << "and the oil is in order, so that the tester no longer asks for it";
    Release();
    RunFor(0.5f);
    // The tilt is on the can's picture and not on its root object, so the angle is read from
    // Sprites.
    EXPECT_EQ(Thing("Oil can").Sprites()->LocalRotation(), 0);
}

// The nozzle has two tags, so it fits both its own holster and a car's inlet. The reach marks are
// children of the pump at x -4, which puts the hose's limits at x -6 to 2 and y -3.4 to 2 in the
// world.
constexpr const char* Pump = R"(
- name: Pump
  at: [-4, 0]
  children:
    - {name: Body, SpriteRenderer: {}}
    - {name: Reach low, at: [-2, -3.4]}
    - {name: Reach high, at: [6, 2]}
    - {name: Digit 1, WorldText: {text: "0"}}
    - {name: Digit 2, WorldText: {text: "0"}}
    - {name: Digit 3, WorldText: {text: "0"}}
    - {name: Digit 4, WorldText: {text: "0"}}
    - {name: Digit 5, WorldText: {text: "0"}}
    - {name: Switch, use: toys/tappable, at: [0, 1.5], with: {picture: "emoji:💧"}}
    - name: Holster
      use: toys/socket
      with: {id: 913, tag: Garage\Holster, size: [1, 1]}
      children:
        - name: Nozzle
          use: toys/draggable
          with: {id: 914, picture: "emoji:🔫", size: [0.8, 0.6], tags: [{socketTag: {name: Garage\Holster}}, {socketTag: {name: Garage\Nozzle}}]}
          MWCGarageGasGun: {minPoints: "../../Reach low", maxPoints: "../../Reach high", hoseSocket: ..#MWSocket, hoseSwitch: ../../Switch#MWClickableObject, targetPoint: ./Spout, targetRadius: 1, gasMask: ../../Body#SpriteRenderer}
          MWCGarageGiveGas: {costText: ["../../Digit 1#WorldText", "../../Digit 2#WorldText", "../../Digit 3#WorldText", "../../Digit 4#WorldText", "../../Digit 5#WorldText"], sound: sounds/fuel_pump}
          children:
            - {name: Spout, at: [-0.4, 0], children: [{name: Spray, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]}
)";

TEST_F(WorkshopTest, TheNozzleInACarsInletFillsTheTankHoldsTheCarAndCountsToFiveHundred) {
    Workshop(Pump);
    MWCGarageGiveGas& display = Component<MWCGarageGiveGas>("Nozzle");
    Engine::PolygonCollider2D& body = Component<Engine::PolygonCollider2D>("Car");
    MWSocket& inlet = Component<MWSocket>("Fuel inlet");
    Press(Thing("Nozzle").WorldPosition());
    DragTo({-3, -1});
    // The nozzle has to be out of its holster first, or the later check of its socket would say
    // nothing about the inlet.
    ASSERT_FALSE(Thing("Nozzle").CurrentSocketParent());
    BringTo(Thing("Nozzle"), inlet.WorldPosition());
    EXPECT_NEAR(Thing("Nozzle").Sprites()->LocalRotation(), 25.5f, 1e-3f) << "held over the inlet it leans in";
    EXPECT_NEAR(Thing("Nozzle").WorldPositionX(), inlet.WorldPositionX() + 1.05f, 1e-3f);
    // Lifts the finger directly and runs a single frame, so the socket is checked right after the
    // touch ends.
    TouchScript::Up(1, Pixel(finger));
    Frames(1);
    ASSERT_EQ(Thing("Nozzle").CurrentSocketParent().Get(), &inlet) << "let go over the inlet, it is not hung back";
    MWCGarageGasGun& gun = Component<MWCGarageGasGun>("Nozzle");
    // Stops on the very frame the nozzle is in, because the display is counted frame by frame from
    // there. The limit of 60 frames keeps a nozzle that never arrives from hanging the test.
    for (int i = 0; i < 60 && !gun.inCarSocket; ++i)
        Frames(1);
    ASSERT_TRUE(gun.inCarSocket);
    EXPECT_EQ(Fuel(), 100) << "the tank is full at once";
    EXPECT_FALSE(body.Enabled()) << "the car stays put while the nozzle is in";
    EXPECT_FALSE(Component<Extensions::MWEClickObjectAnimation>("Fuel cap").Enabled());
    EXPECT_EQ(display.Shown(), "00005") << "the count starts again from nothing";
    // The display gains 5 a frame: 5 on the first, 5 + 49 * 5 = 250 here, and 250 + 50 * 5 = 500
    // after the next 50.
    Frames(49);
    EXPECT_EQ(display.Shown(), "00250");
    Frames(50);
    EXPECT_EQ(display.Shown(), "00500");
    EXPECT_EQ(Component<Engine::WorldText>("Pump/Digit 3").text, "5");
    // The sound belongs to the frame after the one that reaches 500, so it is still silent here.
    EXPECT_FALSE(display.sountCtrl->IsPlaying());
    Frames(1);
    EXPECT_TRUE(display.sountCtrl->IsPlaying()) << "the count's end rings";
    // The count must stay at its end and neither run on nor start over.
    Frames(5);
    EXPECT_EQ(display.Shown(), "00500");

    // Taken out of the inlet and let go anywhere, it hangs itself back up.
    Press(Thing("Nozzle").WorldPosition());
    DragTo({-2.5f, 0.5f});
    // Taking the nozzle out undoes the hold on the car: its body and the fuel cap's animation are
    // enabled again before the finger is even lifted.
    EXPECT_TRUE(body.Enabled());
    EXPECT_TRUE(Component<Extensions::MWEClickObjectAnimation>("Fuel cap").Enabled());
    Release();
    Frames(30);
    EXPECT_EQ(Thing("Nozzle").CurrentSocketParent().Get(), &Component<MWSocket>("Pump/Holster"));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Pump/Body").SortingLayerName(), "S_INTERACTIVE");
}

TEST_F(WorkshopTest, TheNozzleStaysWithinTheHoseAndItsSprayWatersTheSeedHolesInItsCircle) {
    Workshop(std::string(Pump) + R"(
- {name: Near hole, at: [-3.6, -1], MWESeedHole: {}}
- {name: Far hole, at: [3, -1], MWESeedHole: {}}
)");
    MWCGarageGasGun& nozzle = Component<MWCGarageGasGun>("Nozzle");
    Tap(Component<MWClickableObject>("Pump/Switch").WorldPosition());
    EXPECT_TRUE(nozzle.hasWater);
    EXPECT_TRUE(nozzle.ps->isPlaying);
    Press(Thing("Nozzle").WorldPosition());
    DragTo({-3.2f, -1});
    // The spout sits 0.4 to the left of the nozzle, at x -3.6, right on the near hole. The far
    // hole is more than 6 away and the circle's radius is 1.
    ASSERT_EQ(nozzle.tempSeedHoles.size(), 1u);
    EXPECT_EQ(nozzle.tempSeedHoles[0].Get(), &Component<Extensions::MWESeedHole>("Near hole"));
    DragTo({-8, 5});
    // The finger at (-8, 5) is past both limits, -4 - 2 = -6 in x and 0 + 2 = 2 in y, so the
    // nozzle stops at that corner. The near hole is then out of the circle and leaves the list.
    EXPECT_GE(nozzle.WorldPositionX(), -6 - 1e-3f) << "the hose reaches no further";
    EXPECT_LE(nozzle.WorldPositionY(), 2 + 1e-3f);
    EXPECT_TRUE(nozzle.tempSeedHoles.empty());
    Release();
    Tap(Component<MWClickableObject>("Pump/Switch").WorldPosition());
    EXPECT_FALSE(nozzle.hasWater);
    EXPECT_FALSE(nozzle.ps->isPlaying);
}

// Each fault has its own screen picture and each tool its own ghost, so comparing sprites tells
// which area answered.
constexpr const char* Tester = R"(
- name: Tester
  use: toys/draggable
  at: [-4, -1]
  with: {id: 915, picture: "emoji:📟", size: [0.8, 1]}
  MWCGarageTester:
    screen: ./Sprites/Screen#SpriteRenderer
    screenGas: "emoji:⛽"
    screenOil: "emoji:🛢️"
    screenCharge: "emoji:🔋"
    screenScrach: "emoji:✨"
    gasSprite: "emoji:🔻"
    oilSprite: "emoji:🔺"
    RedChargerSprite: "emoji:🟥"
    BlackChargerSprite: "emoji:⬛"
    Sound: sounds/beep
  children:
    - name: Sprites
      children: [{name: Screen, SpriteRenderer: {}}]
)";

TEST_F(WorkshopTest, TheTesterShowsEachFaultAndTheGhostOfTheToolThatMendsIt) {
    Workshop(Tester);
    MWCGarageTester& tester = Component<MWCGarageTester>("Tester");
    Engine::SpriteRenderer& gasGhost = Component<Engine::SpriteRenderer>("Car/GasTestCol");
    // Just under the full 100, to show that a tank counts as faulty until it is completely full.
    car->gas->gasLvl = 99.9f;
    Press({-4, -1});
    DragTo(At("Car/GasTestCol"));
    EXPECT_EQ(gasGhost.GetSprite(), tester.gasSprite);
    EXPECT_FLOAT_EQ(gasGhost.GetColor().a, 0.4f);
    EXPECT_EQ(tester.screen->GetSprite(), tester.screenGas);
    EXPECT_TRUE(tester.SoundCtrl->IsPlaying());
    RunFor(0.3f);
    EXPECT_TRUE(Find("Car/Fuel cap/Open").ActiveSelf()) << "the cap opens for the funnel";

    DragTo(At("Car/Oil funnel/OilTestCol"));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Car/Oil funnel/OilTestCol").GetSprite(), tester.oilSprite);
    EXPECT_EQ(tester.screen->GetSprite(), tester.screenOil);
    DragTo(At("Car/Battery/ChargerTestCol"));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Car/Battery/ChargerTestCol/Red ghost").GetSprite(),
              tester.RedChargerSprite);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Car/Battery/ChargerTestCol/Black ghost").GetSprite(),
              tester.BlackChargerSprite);
    EXPECT_EQ(tester.screen->GetSprite(), tester.screenCharge);
    // Set directly because this test needs only the flag that the tester reads, not a visible
    // scratch.
    Component<MWCGarageScrech>("Car/ScrechPolygon").scrached = true;
    DragTo(At("Car/ScrechPolygon") + Vec2{-0.4f, 0.7f});
    EXPECT_EQ(tester.screen->GetSprite(), tester.screenScrach);

    // Mended, the areas say nothing more: the ghosts go, and the screen keeps its last picture.
    car->gas->gasLvl = 100;
    car->oil->oil = true;
    // The areas are visited again after the mending, since a ghost is taken away when the tester
    // passes over its area.
    DragTo(At("Car/GasTestCol"));
    DragTo(At("Car/Oil funnel/OilTestCol"));
    EXPECT_FALSE(gasGhost.GetSprite());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Car/Oil funnel/OilTestCol").GetSprite());
    EXPECT_EQ(tester.screen->GetSprite(), tester.screenScrach);
    Release();
    Press(Thing("Tester").WorldPosition());
    EXPECT_FALSE(tester.screen->GetSprite()) << "picked up again, its screen is clear";
    Release();
}

TEST_F(WorkshopTest, AProbeThatMeetsNothingOrLandsOnTheOriginFindsNothing) {
    // The area reaches from -1 to 1 both ways, so the origin lies inside it and still counts as no
    // hit. A probe target must not be placed exactly at (0, 0).
    Room(R"(- {name: Area, layer: 27, BoxCollider2D: {size: [2, 2], isTrigger: true}})");
    EXPECT_TRUE(Hit(ProbeCar({0.5f, 0.5f})));
    EXPECT_FALSE(Hit(ProbeCar({0, 0})));
    EXPECT_FALSE(Hit(ProbeCar({4, 0})));
}

TEST_F(WorkshopTest, TheRedClipChargesTheBatteryInFiveSecondsAndTheWarningLightsGoOut) {
    Workshop(R"(
- name: Clip
  use: toys/draggable
  at: [-4, -1]
  with: {id: 916, picture: "emoji:🟥", size: [0.6, 0.5], tags: [{socketTag: {name: Garage\RedClip}}]}
  MWCGarageChargeCliper: {sprite: ./Sprites/Picture}
)");
    MWCGarageCarRepairTool& repairs = Component<MWCGarageCarRepairTool>("Car");
    repairs.StartBlinkers();
    car->SetCarForRepair();
    Frames(2);
    ASSERT_TRUE(car->Blinking());
    // Gives the ghost a picture first, the clip's own, so that its absence after the clip arrives
    // shows that it was cleared.
    repairs.redCharger->SetSprite(
        Component<MWCGarageChargeCliper>("Clip").sprite->Get<Engine::SpriteRenderer>()->GetSprite());
    MWCGarageChargerRed& charger = Component<MWCGarageChargerRed>("Car/Battery/Red clip socket");
    Press({-4, -1});
    Engine::Transform& jaws = Component<MWCGarageChargeCliper>("Clip").sprite->GetTransform();
    EXPECT_EQ(jaws.EulerAngles().z, 0) << "picked up, its jaws open";
    Release();
    // Letting go closes the jaws to 17 degrees with no extra time allowed.
    EXPECT_NEAR(jaws.EulerAngles().z, 17, 1e-3f);
    charger.socket->Receive(Thing("Clip"), false, true);
    Frames(1);
    EXPECT_FALSE(repairs.redCharger->GetSprite()) << "the ghost goes as the clip arrives";
    EXPECT_TRUE(charger.ps->isPlaying);
    // With the frame before it this is just under 5 s of charging, and the 0.2 s that follow go
    // just over.
    RunFor(4.9f);
    EXPECT_FALSE(car->charge->charged);
    RunFor(0.2f);
    EXPECT_TRUE(car->charge->charged);
    EXPECT_FALSE(charger.ps->isPlaying);
    // The lights do not have to go out on the frame the battery is charged; they are given 1.5 s.
    RunFor(1.5f);
    EXPECT_FALSE(repairs.blinkers->ActiveSelf()) << "the warning lights are out";
    EXPECT_FALSE(car->Blinking()) << "and the low-battery light with them";
    // The pointer is asserted before the next line follows it.
    ASSERT_TRUE(car->blinker);
    EXPECT_FALSE(car->blinker->ActiveSelf());
}

TEST_F(WorkshopTest, TwentyStrokesOfWaxPolishTheScratchAwayAndTheNextOneMendsIt) {
    Workshop(R"(
- name: Wax place
  use: toys/socket
  at: [-4, 0]
  with: {id: 917, tag: Garage\Wax, size: [1, 0.8]}
  MWCGarageWaxSocket: {bc2d: .#BoxCollider2D}
  children:
    - {name: Wax, use: toys/draggable, with: {id: 918, picture: "emoji:🧽", size: [0.8, 0.6], tags: [{socketTag: {name: Garage\Wax}}]}, MWCGarageWax: {glassSound: sounds/squeak}}
)");
    MWCGarageScrech& scratch = Component<MWCGarageScrech>("Car/ScrechPolygon");
    Component<MWCGarageCarRepairTool>("Car").MakeScratch();
    scratch.scrached = true;
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Wax place").Enabled()) << "its shelf takes no touch while it rests";
    Press(Thing("Wax").WorldPosition());
    // A point inside the scratch's outline, away from the object's origin; the tester's test aims
    // at the same one.
    const Vec2 on = At("Car/ScrechPolygon") + Vec2{-0.4f, 0.7f};
    DragTo(on + Vec2{0.1f, 0}, 1);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Wax place").Enabled());
    const float before = scratch.scrach1->GetColor().a;
    // Strokes go 0.1 to either side by turns, so the wax moves each time. The limit of 40 is twice
    // the strokes expected and ends the loop if the scratch does not fade.
    for (int i = 0; i < 40 && scratch.scrach1->GetColor().a > 0; ++i)
        DragTo(on + Vec2{i % 2 ? 0.1f : -0.1f, 0}, 1);
    EXPECT_LT(before, 1);
    EXPECT_LE(scratch.scrach1->GetColor().a, 0);
    EXPECT_LE(scratch.scrach2->GetColor().a, 0);
    // The scratch can no longer be seen but still counts as one: the strokes that fade it do not
    // clear the flag, which takes one more on a picture already faded out.
    EXPECT_TRUE(scratch.scrached);
    DragTo(on, 1);
    EXPECT_FALSE(scratch.scrached) << "the stroke after the last one mends it";
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
