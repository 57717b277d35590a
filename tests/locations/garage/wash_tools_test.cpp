// The car wash's own things besides the machines: the water tank, the hand tools against a car, the pressure washer
// on the car's mud, and the car body and window that the sponge washes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car_wash/hand_tools.hpp"
#include "locations/garage/car_wash/pressure_washer.hpp"
#include "locations/garage/car_wash/washable_car.hpp"
#include "locations/garage/car_wash/water_tank.hpp"
#include "locations/garage/car_wash/window.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Shared by these tests: one car layout, and helpers that feed hold events straight to a tool
// without a finger on the screen. The point handed to a helper and the tool's own position are
// independent, so a test that needs the tool elsewhere moves its transform itself.
class WashToolsTest : public LocationTest {
protected:
    // A muddy car whose body, on the car bodies' layer, reaches from x -2 to 2 and y -1 to 1.
    static constexpr const char* MuddyCar = R"(
- name: Car
  layer: 29
  BoxCollider2D: {size: [4, 2]}
  MWCGarageCarTire: {carMud: "./Mud#MWCGarageCarMud"}
  MWEPolygonCar:
    polyDefault: [[-2, -1], [-2, 1], [2, 1], [2, -1]]
    washParticle: "./Foam#MWEInstantiateParticleSystem"
    cleanParticle: "./Sparkle#MWEInstantiateParticleSystem"
  children:
    - {name: Mud, SpriteRenderer: {sprite: "emoji:🟤"}, MWCGarageCarMud: {mudSprites: [".#SpriteRenderer"], mudy: 1}}
    - {name: Foam, MWEInstantiateParticleSystem: {sprite: "emoji:🫧", lifetime: {min: 5, max: 5}, maxParticles: 2000}}
    - {name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
)";
    // Sends one hold event and runs no frame, so a check right after it sees what the event itself
    // did. Effects that take time need Frames or HoldFor.
    void Hold(MWDraggableObject& tool, Vec2 at) { MWDraggableObject::SimulateOnPointerHold(tool, nullptr, at); }
    // Holds the tool at a point for a while, one held frame a frame.
    void HoldFor(MWDraggableObject& tool, Vec2 at, float seconds, const std::function<void()>& eachFrame = {}) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.45 s gives 27 frames, and a
        // product that lands a hair under a whole number does not lose one.
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5f); ++f) {
            Hold(tool, at);
            Frames(1);
            // Called after the frame has run, so it samples the tool where that frame left it. The
            // default is an empty function, which must not be called.
            if (eachFrame)
                eachFrame();
        }
    }
    // Reads the alpha of the mud's picture, which lags behind mudy: the level is 0 at the first
    // wash while the picture still fades.
    float MudShown() { return Component<Engine::SpriteRenderer>("Car/Mud").GetColor().a; }
};

TEST_F(WashToolsTest, TheTankFillsUpAgainAtATapOnceItIsNotFull) {
    Room(R"(
- name: Tank
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageWaterTankCtrl: {wLvls: [./Low, ./Half, ./Full], valve: ./Valve, clickable: ".#MWClickableObject"}
  children: [{name: Low, active: false}, {name: Half, active: false}, {name: Full}, {name: Valve}]
)");
    auto& tank = Component<MWCGarageWaterTankCtrl>("Tank");
    // Joins a letter for each active picture, so a single comparison also catches two levels shown
    // together, which would read "LH" for example.
    auto shown = [this] {
        return std::string(Named("Tank/Low").ActiveSelf() ? "L" : "") + (Named("Tank/Half").ActiveSelf() ? "H" : "") +
               (Named("Tank/Full").ActiveSelf() ? "F" : "");
    };
    auto valve = [this] { return Named("Tank/Valve").GetTransform().LocalEulerAngles().z; };

    Tap({0, 0}); // full: nothing
    RunFor(1);
    EXPECT_NEAR(valve(), 0, 1e-3f);
    // The tank starts at level 2, the index of Full in wLvls, and two steps down reach 0, Low.
    // WaterLvl is still false there; it is true further down at -1, when no picture is left.
    tank.LowerWaterLvl();
    tank.LowerWaterLvl();
    EXPECT_EQ(shown(), "L");
    EXPECT_FALSE(tank.WaterLvl());
    Tap({0, 0});
    RunFor(1); // the valve turns once round in 2 s
    // Halfway through the turn the valve stands at 180 degrees whichever way it goes round. At an
    // even pace the slack of 15 degrees is five frames.
    EXPECT_NEAR(std::abs(valve()), 180, 15);
    RunFor(1.2f);
    EXPECT_EQ(shown(), "F");
    EXPECT_EQ(tank.lvl, 2);

    // Three steps go 2, 1, 0, -1, where -1 means empty. One more step must leave it at -1, or a
    // later refill would start from an index that means nothing.
    for (int i = 0; i < 3; ++i)
        tank.LowerWaterLvl();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(tank.lvl, -1);
    EXPECT_TRUE(tank.WaterLvl());
    tank.LowerWaterLvl();
    EXPECT_EQ(tank.lvl, -1);
    EXPECT_EQ(shown(), "");
}

TEST_F(WashToolsTest, AHandToolWorksOnlyAgainstACarOneUseAtATimeAndEndsAsItBegan) {
    Room(std::string(MuddyCar) + R"(
- {name: Screwdriver, at: [-5, 2], MWDraggableObject: {}, MWCGarageScrew: {}}
- {name: Wrench, at: [0, 2.5], MWDraggableObject: {}, MWCGarageTool: {}}
- name: Pliers
  at: [5, 2]
  MWDraggableObject: {}
  MWCGaragePliers: {left: ./Left, right: ./Right}
  children: [{name: Left}, {name: Right}]
)");
    // Away from the car nothing moves.
    HoldFor(Thing("Screwdriver"), {-5, 2}, 0.5f);
    EXPECT_FALSE(Component<MWCGarageScrew>("Screwdriver").started);
    EXPECT_NEAR(Named("Screwdriver").GetTransform().Position().x, -5, 1e-4f);

    // The screwdriver jiggles right and back in 0.2 s, and held on runs use after use, never two at once.
    float furthest = -5;
    // Held for 6 frames, half of one jiggle, so the tool is at its furthest, 0.1 to the right. The
    // held point is over the car while the tool stays near x -5: the point decides whether it
    // works.
    HoldFor(Thing("Screwdriver"), {0, 0}, 0.1f,
            [&] { furthest = std::max(furthest, Named("Screwdriver").GetTransform().Position().x); });
    EXPECT_NEAR(furthest, -4.9f, 0.01f);
    // Together with the first hold this is 0.55 s, more than two jiggles. Uses that overlapped
    // would add their offsets and push the furthest point past -4.9.
    HoldFor(Thing("Screwdriver"), {0, 0}, 0.45f,
            [&] { furthest = std::max(furthest, Named("Screwdriver").GetTransform().Position().x); });
    EXPECT_NEAR(furthest, -4.9f, 0.01f);
    // No more hold events come, so the use under way ends within its 0.2 s and no new one starts;
    // the tool must be back exactly where it began.
    RunFor(0.3f);
    EXPECT_NEAR(Named("Screwdriver").GetTransform().Position().x, -5, 1e-3f);
    EXPECT_FALSE(Component<MWCGarageScrew>("Screwdriver").started);

    // The wrench turns 36 degrees and back; the pliers open their jaws 9 degrees each way and shut them.
    HoldFor(Thing("Wrench"), {0, 0}, 0.5f);
    EXPECT_NEAR(Named("Wrench").GetTransform().LocalEulerAngles().z, 36, 0.5f);
    HoldFor(Thing("Pliers"), {0, 0}, 0.5f);
    EXPECT_NEAR(Named("Pliers/Left").GetTransform().LocalEulerAngles().z, 9, 0.3f);
    // Angles are read from 0 to 360, so the right jaw's turn of -9 degrees comes back as 351.
    EXPECT_NEAR(Named("Pliers/Right").GetTransform().LocalEulerAngles().z, 360 - 9, 0.3f);
    RunFor(0.6f);
    for (const char* part : {"Wrench", "Pliers/Left", "Pliers/Right"}) {
        // A part that stops a hair below zero reads as almost 360, so the smaller of z and 360 - z
        // is its real distance from upright.
        const float z = Named(part).GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(std::min(z, 360 - z), 0, 0.1f) << part;
    }
}

TEST_F(WashToolsTest, ThePressureWasherWashesTheMudOffWhileItsNozzleIsOverTheCar) {
    Room(std::string(MuddyCar) + R"(
- name: Washer
  at: [-5, 0]
  MWDraggableObject: {}
  MWCGarageWaterMachine: {point: ./Nozzle, ps: "./Nozzle#MWEInstantiateParticleSystem", Sound: sounds/spray_hiss}
  children: [{name: Nozzle, at: [1, 0], MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]
)");
    auto& washer = Component<MWCGarageWaterMachine>("Washer");
    auto& mud = Component<MWCGarageCarMud>("Car/Mud");
    Hold(Thing("Washer"), {-5, 0}); // the nozzle at x -4: off the car
    Frames(1);
    EXPECT_FALSE(washer.Spraying());
    EXPECT_EQ(mud.mudy, 1);

    Named("Washer").GetTransform().SetPosition({-2.5f, 0, 0}); // the nozzle over the car's left end
    // The nozzle is at -2.5 + 1 = -1.5, inside the car, while the washer and the held point at
    // -2.5 are outside it: the nozzle's place counts. No frame runs before the checks, so spray,
    // sound and mud level change within the event.
    Hold(Thing("Washer"), {-2.5f, 0});
    EXPECT_TRUE(washer.Spraying());
    EXPECT_TRUE(washer.SoundCtrl && washer.SoundCtrl->IsPlaying());
    EXPECT_EQ(mud.mudy, 0);
    HoldFor(Thing("Washer"), {-2.5f, 0}, 0.2f);
    EXPECT_GT(MudShown(), 0.05f); // fading, not gone at once
    EXPECT_LT(MudShown(), 1);

    Named("Washer").GetTransform().SetPosition({-5, 0, 0});
    // The hold goes on but the nozzle is off the car again, so the spray and its sound must stop
    // without the pointer being let go.
    Hold(Thing("Washer"), {-5, 0});
    EXPECT_FALSE(washer.Spraying());
    EXPECT_FALSE(washer.SoundCtrl->IsPlaying());

    Named("Washer").GetTransform().SetPosition({-2.5f, 0, 0});
    Hold(Thing("Washer"), {-2.5f, 0});
    // Without spray at this point the check after the release would pass for nothing.
    ASSERT_TRUE(washer.Spraying());
    MWDraggableObject::SimulateOnPointerUp(Thing("Washer"), nullptr, {-2.5f, 0});
    EXPECT_FALSE(washer.Spraying());
    // The washer has stopped, yet the mud's picture goes on fading by itself until it is gone.
    RunFor(3);
    EXPECT_LE(MudShown(), 0.01f);
}

TEST_F(WashToolsTest, ACarBodyRubbedLongEnoughSparklesCleanAndItsFoamRests) {
    Room(MuddyCar);
    auto& body = Component<Extensions::MWEPolygonCar>("Car");
    auto& foam = *Component<Extensions::MWEInstantiateParticleSystem>("Car/Foam").ParticleSystem();
    auto rub = [&](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5f); ++f) {
            body.MoveWashParticle({0.5f, 0.2f});
            Frames(1);
        }
    };
    EXPECT_FALSE(body.MoveWashParticle({3, 0})); // outside the outline: nothing
    EXPECT_EQ(foam.ParticleCount(), 0);

    rub(1.4f); // not quite long enough, then left for the twelve seconds of a refresh
    // 1.4 s is 84 frames with 3 particles each, 252 in all. They live 5 s and the limit is 2000,
    // so none is missing from the count.
    EXPECT_EQ(foam.ParticleCount(), 3 * 84);
    EXPECT_FALSE(body.IsShowingClean());
    RunFor(12);
    // The refresh puts the time back to its full 3, so the next rubbing gets no credit for the 84
    // frames before it.
    EXPECT_NEAR(body.CleanTimeLeft(), 3, 1e-4f);

    rub(1.45f);
    EXPECT_FALSE(body.IsShowingClean());
    // Brings the rubbing from 87 frames to 93. The 3 run out in between, so a rubbed frame takes
    // off about twice its own length.
    rub(0.1f);
    EXPECT_TRUE(body.IsShowingClean());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Car/Sparkle").isPlaying);
    // The sparkle also sets the mud's level to 0, though no washer touched the car.
    EXPECT_EQ(Component<MWCGarageCarMud>("Car/Mud").mudy, 0);
    EXPECT_FALSE(foam.Owner().ActiveSelf()); // the foam rests for 3.5 s
    RunFor(3.6f);
    EXPECT_TRUE(foam.Owner().ActiveSelf());
    EXPECT_FALSE(body.IsShowingClean());
    EXPECT_NEAR(body.CleanTimeLeft(), 3, 1e-4f);
    rub(1.55f);
    EXPECT_TRUE(body.IsShowingClean()); // and sparkles again after another rubbing
}

TEST_F(WashToolsTest, AWindowFoamsThicklyAndNeverSparklesByItself) {
    Room(R"(
- name: Window
  MWCPolygonWindow:
    polyDefault: [[-1, -1], [-1, 1], [1, 1], [1, -1]]
    washParticle: "./Foam#MWEInstantiateParticleSystem"
    cleanParticle: "./Sparkle#MWEInstantiateParticleSystem"
  children:
    - {name: Foam, MWEInstantiateParticleSystem: {sprite: "emoji:🫧", lifetime: {min: 10, max: 10}, maxParticles: 2000}}
    - {name: Sparkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
)");
    auto& window = Component<MWCPolygonWindow>("Window");
    auto& foam = *Component<Extensions::MWEInstantiateParticleSystem>("Window/Foam").ParticleSystem();
    for (int f = 0; f < 180; ++f) {
        window.MoveWashParticle({0.3f, -0.4f});
        Frames(1);
    }
    // 8 particles a frame for 180 frames make 1440, under the limit of 2000, and a life of 10 s
    // outlasts the 3 s of rubbing.
    EXPECT_EQ(foam.ParticleCount(), 8 * 180);
    // The time runs on below zero where a car body would have sparkled, so a negative value here
    // means rubbed long enough and not yet shown clean.
    EXPECT_LT(window.CleanTimeLeft(), 0);
    EXPECT_FALSE(window.IsShowingClean());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Window/Sparkle").isPlaying);
    // The foam's object is moved to the rubbed point, so that new foam appears under the sponge.
    EXPECT_NEAR(foam.Owner().GetTransform().Position().x, 0.3f, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
