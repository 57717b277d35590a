/*
 * Runs particle systems inside a test world and compares counts, positions and colours with
 * figures worked out from rate, lifetime and speed. Tests get their systems from one fixture
 * helper, change settings on the returned reference, then either read the result straight after an
 * emit call or let simulated time pass first. Time assertions allow a small margin because births
 * and deaths fall on frames. Where exact numbers matter, the steady emission is switched off or
 * the system stopped, so that what is counted comes from explicit bursts alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct Particles : Testing::WorldTest {
    // A system that emits 10 a second, each living 1 s and standing still.
    ParticleSystem& System(SceneObject* parent = nullptr, const char* name = "Sparks") {
        // The object is inactive while the component is added and set up, so the system starts on
        // activation with these values already in place. Setting them after activation would let
        // it start with its defaults.
        SceneObject& o = Make(name, parent);
        o.SetActive(false);
        auto& s = o.Add<ParticleSystem>();
        s.rateOverTime = 10;
        s.startLifetime = {1, 1};
        // Both ends of a range being equal leaves nothing to chance: a particle stays where it was
        // born, which lets other tests compare positions directly.
        s.startSpeed = {0, 0};
        o.SetActive(true);
        return s;
    }
};

TEST_F(Particles, CountFollowsRateAndLifetime) {
    ParticleSystem& s = System();
    EXPECT_TRUE(s.IsPlaying()); // plays on awake
    RunFor(0.5f);
    // Ten a second for half a second makes 5; the margin of 1 covers a birth falling just before
    // or after the last frame.
    EXPECT_NEAR(s.ParticleCount(), 5, 1);
    RunFor(2);
    EXPECT_NEAR(s.ParticleCount(), 10, 1); // as many are born as die
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(Particles, AOneShotEndsByItselfAfterItsLastParticle) {
    ParticleSystem& s = System();
    s.loop = false;
    s.duration = 1;
    RunFor(0.5f);
    EXPECT_NEAR(s.Time(), 0.5f, 0.02f);
    // 1.05 s in all, just past the duration of 1 s, while particles born in the last tenths still
    // live.
    RunFor(0.55f);
    EXPECT_FALSE(s.IsEmitting()); // emitting ends with the duration...
    EXPECT_TRUE(s.IsPlaying());   // ...playing with the last particle
    EXPECT_EQ(s.Time(), s.Duration());
    // A particle born at the very end, at 1 s, dies by 2 s; the clock now stands at 2.1 s.
    RunFor(1.05f);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(s.IsAlive());
}

TEST_F(Particles, StoppingLetsLiveParticlesFinishAndClearingDoesNot) {
    ParticleSystem& s = System();
    RunFor(1);
    const int live = s.ParticleCount();
    ASSERT_GT(live, 5);
    s.Stop();
    EXPECT_FALSE(s.IsEmitting());
    // One frame is too short for a death to be due, so an unchanged count shows that Stop by
    // itself removes nothing.
    Frames(1);
    EXPECT_EQ(s.ParticleCount(), live);
    RunFor(1.05f);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsPlaying());

    s.Play();
    RunFor(0.5f);
    s.Stop(true, ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(Particles, PauseFreezesAndEmitRespectsTheMaximum) {
    ParticleSystem& s = System();
    // With the steady emission off, the counts below come from the Emit calls alone.
    s.emission = false;
    s.maxParticles = 25;
    s.Emit(10);
    EXPECT_EQ(s.ParticleCount(), 10);
    s.Pause();
    // Twice the lifetime passes, so all ten would be gone if pausing did not hold their age.
    RunFor(2);
    EXPECT_EQ(s.ParticleCount(), 10);
    EXPECT_TRUE(s.IsPaused());
    // Emitting works while paused, but only 15 of the 100 fit: 10 are live and the maximum is 25.
    s.Emit(100);
    EXPECT_EQ(s.ParticleCount(), 25);
    s.Play();
    // No particle has more than its full second left, so 1.05 s after resuming all 25 are gone.
    RunFor(1.05f);
    EXPECT_EQ(s.ParticleCount(), 0);
}

TEST_F(Particles, ControlsReachChildrenUnlessAskedNot) {
    ParticleSystem& parent = System();
    // The child sits on an object below the parent's, which is how the parent's calls find it; no
    // list of systems is filled in.
    ParticleSystem& child = System(&parent.Owner(), "Child");
    parent.Stop(/*withChildren=*/false, ParticleStop::StopEmittingAndClear);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    RunFor(0.5f);
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(Particles, MotionGravityVelocityAndSpace) {
    ParticleSystem& s = System();
    s.emission = false;
    s.Owner().GetTransform().SetPosition({10, 0, 0});
    s.gravityModifier = 1;
    s.velocityOverLifetime = {1, 0, 0};
    s.Emit(1);
    // Thirty frames are half a second: at a sideways velocity of 1 the particle gets to 0.5. The
    // object's own x of 10 would show as 10.5 if positions were kept in world space.
    Frames(30);
    const Particle p = s.Particles()[0];
    EXPECT_NEAR(p.position.x, 0.5f, 1e-3f); // local space: relative to the object
    EXPECT_LT(p.position.y, -1);
    EXPECT_LT(p.velocity.y, -4);

    ParticleSystem& w = System(nullptr, "World");
    w.emission = false;
    w.space = ParticleSpace::World;
    w.Owner().GetTransform().SetPosition({10, 0, 0});
    w.Emit(1);
    // The object moves before any frame has run, so the particle must have taken its world
    // position during Emit and not in the next step.
    w.Owner().GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_NEAR(w.Particles()[0].position.x, 10, 1e-3f); // born in the world, left behind
}

TEST_F(Particles, ShapesKeepParticlesInsideThem) {
    struct Case {
        EmitShape shape;
        float minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {EmitShape::Circle, -2, 2, -2, 2},
        {EmitShape::Edge, -1.5f, 1.5f, 0, 0},
        {EmitShape::Mesh, 0, 1, 0, 1}, // a unit square of two triangles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        ParticleSystem& s = System();
        // Clears the system and ends the emission begun on activation, so the 200 measured below
        // all come from the shape set next.
        s.Stop(false, ParticleStop::StopEmittingAndClear);
        s.shape = c.shape;
        s.shapeRadius = 2;
        s.shapeLength = 3;
        s.meshVertices = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        s.meshTriangles = {0, 1, 2, 0, 2, 3};
        s.Emit(200);
        // The extremes start inside out. With no particles they would pass the four bounds checks,
        // but the spread check would fail, as maxX - minX would be hugely negative.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Particle& p : s.Particles()) {
            minX = std::min(minX, p.position.x);
            maxX = std::max(maxX, p.position.x);
            minY = std::min(minY, p.position.y);
            maxY = std::max(maxY, p.position.y);
        }
        EXPECT_GE(minX, c.minX);
        EXPECT_LE(maxX, c.maxX);
        EXPECT_GE(minY, c.minY);
        EXPECT_LE(maxY, c.maxY);
        // For the edge, 3 long, the particles must span more than 2.4. Only x is checked, since
        // the edge has no height.
        EXPECT_GT(maxX - minX, (c.maxX - c.minX) * 0.8f); // spread over the shape, not bunched
    }
}

TEST_F(Particles, StartValuesDrawWithinTheirRangesAndTwoColoursBlend) {
    ParticleSystem& s = System();
    s.emission = false;
    s.startSize = {0.5f, 2};
    s.startRotation = {10, 20};
    s.startSpeed = {3, 3};
    s.twoColors = true;
    s.startColor = {1, 0, 0, 1};
    s.startColor2 = {0, 0, 1, 1};
    s.Emit(100);
    for (const Particle& p : s.Particles()) {
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 2);
        EXPECT_GE(p.rotation, 10);
        EXPECT_LE(p.rotation, 20);
        // The direction is left open; only the speed is fixed, by a range whose ends are both 3.
        EXPECT_NEAR(p.velocity.Magnitude(), 3, 1e-4f);
        // One blend factor must serve all channels: a quarter of the way from red to blue gives r
        // 0.75 and b 0.25, which sum to 1. Channels drawn separately would not.
        EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-4f);
    }
}

TEST_F(Particles, LiveParticlesCanBeReadAndWrittenBack) {
    ParticleSystem& s = System();
    s.emission = false;
    s.Emit(5);
    std::vector<Particle> copy(8);
    // The buffer is larger than needed on purpose: GetParticles returns how many it wrote, and
    // cutting the copy to that number keeps the three unused entries from being handed back as
    // particles.
    copy.resize(static_cast<std::size_t>(s.GetParticles(copy)));
    ASSERT_EQ(copy.size(), 5u);
    // A particle with no lifetime left is dropped by the next frame, which takes the count from 5
    // to 4.
    copy[0].remainingLifetime = 0; // popped
    copy[1].position = {7, 7, 0};
    s.SetParticles(copy);
    Frames(1);
    EXPECT_EQ(s.ParticleCount(), 4);
    bool moved = false;
    for (const Particle& p : s.Particles())
        moved = moved || p.position == Vec3{7, 7, 0};
    EXPECT_TRUE(moved);
}

TEST_F(Particles, SubEmittersBurstWhereParticlesDie) {
    ParticleSystem& s = System();
    s.emission = false;
    s.Owner().GetTransform().SetPosition({3, 0, 0});
    ParticleSystem& burst = System(nullptr, "Burst");
    burst.Stop(false, ParticleStop::StopEmittingAndClear);
    // The burst must outlive the wait: its particles are born about 1 s in and counted at 1.05 s.
    burst.startLifetime = {5, 5};
    s.subEmitters.push_back({&burst, SubEmitterTrigger::Death, 4});
    s.Emit(2);
    RunFor(1.05f);
    // Two particles die and each sets off a burst of 4.
    ASSERT_EQ(burst.ParticleCount(), 8);
    EXPECT_NEAR(burst.Particles()[0].position.x, 3, 1e-3f);
}

TEST_F(Particles, ASubEmitterThatInheritsTheColourBurstsInTheColourOfItsParticle) {
    ParticleSystem& s = System();
    s.emission = false;
    s.startColor = Color{1, 0, 0, 1};
    ParticleSystem& same = System(nullptr, "Same");
    ParticleSystem& own = System(nullptr, "Own");
    for (ParticleSystem* burst : {&same, &own}) {
        burst->Stop(false, ParticleStop::StopEmittingAndClear);
        burst->startLifetime = {5, 5};
        burst->startColor = Color{0, 0, 1, 1};
    }
    s.subEmitters.push_back({&same, SubEmitterTrigger::Death, 1, SubEmitterInherit::Color});
    // Without the fourth value nothing is inherited, so this burst keeps its own blue.
    s.subEmitters.push_back({&own, SubEmitterTrigger::Death, 1});
    s.Emit(1);
    RunFor(1.05f);
    ASSERT_EQ(same.ParticleCount(), 1);
    ASSERT_EQ(own.ParticleCount(), 1);
    EXPECT_EQ(same.Particles()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(own.Particles()[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(same.startColor, (Color{0, 0, 1, 1})) << "its own colour is kept for what it emits itself";
}

// A system that neither plays nor holds a particle rests; every way it comes to play or hold one moves it again. Its
// particles live a quarter of a second: half a second later a burst has gone only if the system moved.
TEST_F(Particles, ASystemAtRestMovesAgainWhenItPlaysOrIsGivenParticles) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&, ParticleSystem& parent)> wake;
        float count; // half a second later
    };
    // Playing for half a second at 10 a second with a life of 0.25 s leaves about 2.5 alive, hence
    // the margin of 1. The cases that only hand over particles expect none left.
    const std::vector<Case> cases = {
        {"played", [](ParticleSystem& s, auto&) { s.Play(false); }, 2.5f},
        {"played with its parent", [](ParticleSystem&, ParticleSystem& parent) { parent.Play(true); }, 2.5f},
        {"given a burst", [](ParticleSystem& s, auto&) { s.Emit(3); }, 0},
        {"given a burst somewhere",
         [](ParticleSystem& s, auto&) {
             s.EmitAt({1, 0, 0}, 2);
         },
         0},
        {"given particles back",
         [](ParticleSystem& s, auto&) {
             std::vector<Particle> given(4);
             for (Particle& p : given)
                 p.remainingLifetime = 0.25f;
             // These particles are built from scratch, so their lifetime is set by hand; the
             // system's startLifetime plays no part for them.
             s.SetParticles(given);
         },
         0},
        {"burst into by another",
         [](ParticleSystem& s, ParticleSystem& parent) {
             // The particle the parent emits sets off the burst at its birth, so the resting
             // system is woken from outside, without a call on it here.
             parent.subEmitters.push_back({&s, SubEmitterTrigger::Birth, 2});
             parent.Emit(1);
         },
         0},
        {"switched off and on", [](ParticleSystem& s, auto&) { s.SetEnabled(false), s.SetEnabled(true), s.Emit(1); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem& parent = System(nullptr, "Parent");
        parent.Stop(false, ParticleStop::StopEmittingAndClear);
        // The parent can then play without emitting, so in the second case what is counted is the
        // child's own emission.
        parent.emission = false;
        ParticleSystem& s = System(&parent.Owner());
        s.startLifetime = {0.25f, 0.25f};
        s.Stop(false, ParticleStop::StopEmittingAndClear);
        // Rest is not expected straight after Stop; frames must run before the system is seen to
        // have nothing to do.
        Frames(2);
        EXPECT_TRUE(world.IsResting(s, World::HookList::Late)) << "stopped and empty";
        c.wake(s, parent);
        RunFor(0.5f);
        EXPECT_NEAR(s.ParticleCount(), c.count, 1);
        s.Stop(false, ParticleStop::StopEmittingAndClear);
        Frames(1);
        EXPECT_TRUE(world.IsResting(s, World::HookList::Late)) << "stopped and empty again";
        // The next case builds a fresh pair, so nothing set by this one, such as an added
        // sub-emitter, carries over.
        world.DestroyImmediate(parent.Owner());
    }
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = System();
    ParticleSystem& b = System(nullptr, "Twin");
    for (ParticleSystem* s : {&a, &b}) {
        s->startSpeed = {1, 4};
        // The seed is set before the first frame, so no particle has been drawn without it. The
        // wide speed range matters too: with a fixed speed the draws would have less to disagree
        // on.
        s->randomSeed = 42;
    }
    RunFor(1);
    // Stops the test here on a mismatch, since the loop uses one count to index both systems.
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (int i = 0; i < a.ParticleCount(); ++i)
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
}

// A renderer draws the particles of the system its object has now: one put in the place of a destroyed one too.
TEST_F(Particles, TheRendererDrawsTheSystemItsObjectHasNow) {
    ParticleSystem& first = System();
    first.rateOverTime = 0;
    auto& renderer = first.Owner().Add<ParticleSystemRenderer>();
    // Builds into a new Geometry at every call, so quads do not add up between calls; four
    // vertices make one particle's quad.
    const auto quads = [&] {
        Geometry g;
        renderer.BuildGeometry(g);
        return g.vertices.size() / 4;
    };
    first.Emit(1);
    EXPECT_EQ(quads(), 1u);
    // The owner is fetched while the system still exists, because the reference to it must not be
    // used after the destruction.
    SceneObject& o = first.Owner();
    DestroyImmediate(first);
    // The renderer outlives its system and must draw nothing in between, not the particle it drew
    // before.
    EXPECT_EQ(quads(), 0u);
    auto& second = o.Add<ParticleSystem>();
    second.rateOverTime = 0;
    second.startSpeed = {0, 0};
    second.Emit(3);
    EXPECT_EQ(quads(), 3u);
    EXPECT_GT(renderer.WorldBounds().Size().x, 0.f);
}

} // namespace
} // namespace Mirrowen::Engine
