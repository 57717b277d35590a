// The playground's watering valve and its sprinkler, and the bubble wand: what a tap turns on, grows, ignores and
// leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/playground/tap_particles.hpp"
#include "locations/preschool/playground/watering_valve.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWESeedBag;
using Extensions::MWESeedHole;

// The valve carries two click components on one collider, so a single tap drives both the watering
// and the sprinkler. Paths are relative to the object that holds them: ../Sprinkler head is the
// valve's sibling, ./Wheel its child. The wand's particle component leaves out
// loopOnFirstClickTurnOffOnSecond, which is what makes it puff per tap instead of toggling a loop.
constexpr const char* Bed = R"(
- name: Playground
  children:
    - {name: Sprinkler head, at: [2, 1]}
    - name: Valve
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCPreschoolWaterSeeds: {seedAreaR: {_target: ../Seed bed}, sound: sounds/tap_on, rotationValve: ./Wheel}
      MWCPreschoolOnClickParticleSystem: {ps: templates/preschool/sprinkle, spawnCoordinates: ../Sprinkler head, loopOnFirstClickTurnOffOnSecond: true}
      children:
        - {name: Wheel, SpriteRenderer: {sprite: art/preschool/playground_2/valve_wheel}}
    - name: Seed bed
      MWIdentifier: {ID: 40}
      children:
        - {name: Hole, use: garden/seed_hole, at: [2, -3.3], with: {id: 41, flowers: ../../Flowers, vegetables: ../../Flowers}}
    - {name: Flowers, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
    - {name: Seeds, use: garden/flower_seed_bag, at: [-6, -2.7], with: {id: 1}}
    - name: Wand
      use: toys/draggable
      at: [-3, -2]
      with: {id: 2, picture: art/preschool/playground_2/bubble_wand, size: [0.7, 1.5]}
      MWCPreschoolOnClickParticleSystem: {ps: templates/pets/bubbles, spawnCoordinates: ./Ring}
      children:
        - {name: Ring, at: [0, 0.45]}
)";

class WateringValveTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Bed);
    }
    // At 60 frames a second the last step of a turn comes 77 frames after the tap: 1/60 s short of its end.
    static constexpr float LastStepAt60 = 77.f / 60 - 0.3f;
    // With an opening of 340 degrees this is 340 * 0.9833, about 334.3: the angle the wheel rests
    // at after a full turn at 60 frames a second, not the nominal one.
    static constexpr float OpenAt60 = MWCPreschoolWaterSeeds::openAngle * LastStepAt60;
    MWCPreschoolWaterSeeds& valve() { return Component<MWCPreschoolWaterSeeds>("Playground/Valve"); }
    MWCPreschoolOnClickParticleSystem& sprinkler() {
        return Component<MWCPreschoolOnClickParticleSystem>("Playground/Valve");
    }
    MWESeedHole& hole() { return Component<MWESeedHole>("Playground/Seed bed/Hole"); }
    float WheelAngle() { return Named("Playground/Valve/Wheel").GetTransform().LocalEulerAngles().z; }
    // Read afresh at each call, because the wand is a draggable and need not stay where the layout
    // put it.
    Vec2 WandAt() {
        const Vec3 p = Named("Playground/Wand").GetTransform().Position();
        return {p.x, p.y};
    }
    // Needs a sown hole: plant is dereferenced unchecked, so call this after PlantSeed has
    // succeeded.
    float PlantScale() { return hole().plant->GetTransform().LocalScale().x; }
    // Counts direct children. The sprinkler head and the wand's ring have none in the layout, so
    // each child found there is a spawned effect.
    int Effects(const char* under) { return Named(under).GetTransform().ChildCount(); }
};

TEST_F(WateringValveTest, ATapTurnsTheWheelOpenAndTheSownHoleGrowsUntilTheNextTapTurnsItShut) {
    ASSERT_TRUE(hole().PlantSeed(*Thing("Playground/Seeds").Get<MWESeedBag>()));
    Tap({0, 0});
    EXPECT_TRUE(valve().Watering());
    EXPECT_TRUE(valve().Turning());
    Frames(10);
    EXPECT_NEAR(WheelAngle(), 0, 0.01f) << "the wheel holds still a moment first";
    const float grownAfterTap = PlantScale();
    EXPECT_GT(grownAfterTap, 0) << "the water runs at once";
    // A tap while the wheel turns is not taken: its colliders are off.
    Tap({0, 0});
    EXPECT_TRUE(valve().Watering());
    EXPECT_EQ(Effects("Playground/Sprinkler head"), 1) << "nor does the sprinkler hear it";
    // With the 10 frames before, this makes 90, past the 78 that the 0.3 s hold and the 1 s turn
    // take, so the next tap finds the colliders on again.
    Frames(80);
    EXPECT_FALSE(valve().Turning());
    EXPECT_NEAR(WheelAngle(), OpenAt60, 0.01f);
    EXPECT_GT(PlantScale(), grownAfterTap + 0.5f) << "a growth step every frame";

    Tap({0, 0});
    EXPECT_FALSE(valve().Watering());
    const float grownWhenShut = PlantScale();
    Frames(90);
    EXPECT_EQ(PlantScale(), grownWhenShut) << "shut, the growing stops at once";
    // The way back also misses its last step, and starts from the angle reached rather than from
    // zero: 334.3 * (1 - 0.9833) leaves about 5.6 degrees.
    EXPECT_NEAR(WheelAngle(), OpenAt60 * (1 - LastStepAt60), 0.01f) << "the wheel turns back, all but its last step";
    // Two taps were taken, on and off. Had the one in mid-turn counted as well, a third toggle
    // would have left the loop running.
    EXPECT_FALSE(sprinkler().Looping());
}

// The wheel turns on the clock, a frame at a time, for 1 s after holding still 0.3 s, and is never put on its target:
// the last frame before the time is up leaves it where it is.
TEST_F(WateringValveTest, TheWheelTurnsOnTheClockAndStopsWhereItsLastFramePutIt) {
    // The touch is pressed and released by hand so that the test chooses the length of every step.
    // Time counts from the step with the press, not from the release.
    TouchScript::Down(1, Pixel({0, 0}));
    world.Step(0.25f); // the tap's frame
    std::vector<float> angles{WheelAngle()};
    TouchScript::Up(1, Pixel({0, 0}));
    for (int i = 0; i < 7; ++i) {
        world.Step(0.25f);
        angles.push_back(WheelAngle());
    }
    // Each angle is 340 * (t - 0.3): 0.2 * 340 = 68 at 0.5 s, up to 0.95 * 340 = 323 at 1.25 s.
    // The step at 1.5 s is past the end at 1.3 s and adds nothing, so 323 stays.
    const std::vector<float> expected{0, 0, 68, 153, 238, 323, 323, 323};
    // Stops the test on a mismatch, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(angles.size(), expected.size());
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.01f) << "at " << 0.25 * static_cast<double>(i) << " s";
    EXPECT_FALSE(valve().Turning());
}

TEST_F(WateringValveTest, TheSprinklerLoopsFromTheFirstTapAndPlaysOutAfterTheSecond) {
    Tap({0, 0});
    ASSERT_TRUE(sprinkler().Looping());
    // Held across the second tap so that the same effect can be followed to its end; the reference
    // turns false once the object is destroyed.
    Ref<Engine::SceneObject> water = sprinkler().LoopingEffect();
    ASSERT_TRUE(water);
    EXPECT_EQ(&water->GetTransform().Parent()->Owner(), &Named("Playground/Sprinkler head"));
    EXPECT_NEAR(water->GetTransform().Position().x, 2, 0.001f);
    EXPECT_TRUE(water->GetInChildren<Engine::ParticleSystem>()->loop);
    // Long enough for the wheel to finish turning; a second tap before that would be ignored and
    // the loop would not stop.
    Frames(90);
    EXPECT_TRUE(water) << "a looping effect stays";
    Tap({0, 0});
    EXPECT_FALSE(sprinkler().Looping());
    EXPECT_FALSE(water->GetInChildren<Engine::ParticleSystem>()->loop) << "it plays out its cycle";
    Frames(120);
    EXPECT_FALSE(water) << "and is gone once it has";
    Frames(80); // the wheel has turned back
    Tap({0, 0});
    EXPECT_TRUE(sprinkler().Looping()) << "a third tap starts a new loop";
}

TEST_F(WateringValveTest, TheBubbleWandBlowsOnePuffAtItsRingPerTapAndItIsGoneOnceBlown) {
    Tap(WandAt());
    // The tap lands on the wand's own position, yet the puff is counted under Ring, the object
    // named by spawnCoordinates.
    ASSERT_EQ(Effects("Playground/Wand/Ring"), 1);
    Tap(WandAt());
    EXPECT_EQ(Effects("Playground/Wand/Ring"), 2) << "each tap a puff of its own";
    // Five seconds, enough for both puffs to play out and remove themselves without another tap.
    Frames(60 * 5);
    EXPECT_EQ(Effects("Playground/Wand/Ring"), 0);
    EXPECT_FALSE(Component<MWCPreschoolOnClickParticleSystem>("Playground/Wand").Looping());
}

TEST_F(WateringValveTest, AValveWithoutItsBedTurnsAndGrowsNothing) {
    // Neither seedAreaR nor rotationValve is set here, so the valve must cope with both being
    // empty. It stands at x = 5, clear of the bed's valve, whose box ends at x = 0.5.
    Room(R"(
- name: Lone valve
  at: [5, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolWaterSeeds: {sound: sounds/tap_on}
)");
    Tap({5, 0});
    Frames(90);
    auto& lone = Component<MWCPreschoolWaterSeeds>("Lone valve");
    // The watering state follows the tap even with no bed to water.
    EXPECT_TRUE(lone.Watering());
    EXPECT_NEAR(Named("Lone valve").GetTransform().LocalEulerAngles().z, OpenAt60, 0.01f)
        << "without a wheel the valve turns itself";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
