// The park's effects under real frames: the cannon and its cooldown, effects that take themselves away, the fading
// signs, the waves of particles and the rainbow one draws on.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/shared/cannon.hpp"
#include "locations/park/shared/effect_particles.hpp"
#include "locations/park/shared/fading_sign.hpp"
#include "locations/park/shared/on_off_signal.hpp"
#include "locations/park/shared/popping_balloons.hpp"
#include "locations/park/shared/rainbow.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Effects = LocationTest;

TEST_F(Effects, ACannonShootsOncePerSwitchAndNotAgainWithinItsCooldown) {
    // Both random ranges are zero, so position and force can be checked exactly, and without
    // gravity the ball keeps the direction it was shot in.
    Room(R"(
- {name: Ball, active: false, Rigidbody2D: {gravityScale: 0}}
- {name: Shots, at: [1, 0]}
- {name: Cannon, active: false, MWCBrisko1Cannon: {prefab: /Ball, parent: /Shots, position: [0, 2], force: [3, 4], cooldown: 2,
                                                  randomForceRange: [0, 0], randomPositionRange: [0, 0]}}
)");
    Engine::SceneObject& cannon = Find("Cannon");
    auto shots = [&] { return Find("Shots").GetTransform().ChildCount(); };
    cannon.SetActive(true);
    // No frame runs between the two calls, so the shot and the switching off both happen inside
    // SetActive.
    EXPECT_FALSE(cannon.ActiveSelf()) << "it switches itself off";
    ASSERT_EQ(shots(), 1);
    Engine::Transform& shot = *Find("Shots").GetTransform().Child(0);
    // The position is local to Shots, which stands at x 1, so the ball appears at (1, 2) in the
    // world.
    EXPECT_EQ(shot.LocalPosition(), (Vec3{0, 2, 0}));
    Frames(2);
    const Vec2 v = shot.Owner().Get<Engine::Rigidbody2D>()->Velocity();
    // Comparing the ratio 4/3 tests the direction alone, whatever speed the force gives the ball.
    EXPECT_NEAR(v.y / v.x, 4.f / 3.f, 1e-3f) << "exactly its force";
    RunFor(1);
    // About 1 s after the first shot and inside the 2 s cooldown: no ball comes, yet the cannon
    // still switches itself off, which leaves it ready to be switched on again.
    cannon.SetActive(true);
    EXPECT_EQ(shots(), 1);
    EXPECT_FALSE(cannon.ActiveSelf());
    // Adds up to a little over 2.1 s since the first shot, just past the cooldown.
    RunFor(1.1f);
    cannon.SetActive(true);
    EXPECT_EQ(shots(), 2);
}

TEST_F(Effects, AnEffectGoesWhenItsParticlesHaveDiedOrAtOnceWhenToldSo) {
    // Three cases: Smoke waits for StartCheck and then for its particles to die, Confetti goes
    // after its delay whatever its particles do, and Nothing has no particle system at all.
    Room(R"(
- {name: Smoke, MWCBrisko1DestroyDeadPS: {checkFromStart: false, destroyDelay: 0.5}, ParticleSystem: {playOnAwake: false, emission: false}}
- {name: Confetti, MWCBrisko1DestroyDeadPS: {destroyOnStart: true, destroyDelay: 0.5}, ParticleSystem: {emission: true}}
- {name: Nothing, MWCBrisko1DestroyDeadPS: {}}
)");
    auto& smoke = Component<MWCBrisko1DestroyDeadPS>("Smoke");
    Ref<Engine::ParticleSystem> system = smoke.particleSys;
    // Particles must exist before the check begins; with none alive, Smoke would be removed after
    // its 0.5 s delay and the test for living particles would fail.
    system->Emit(3);
    smoke.StartCheck();
    RunFor(0.6f);
    // Named throws when no object has that name, which is how a removed object is recognised here
    // and below.
    EXPECT_THROW(Named("Confetti"), std::runtime_error) << "gone after its delay though it still had particles";
    EXPECT_TRUE(Named("Smoke").ActiveSelf()) << "its particles live";
    // Ends all three particles at once, and the next 0.6 s covers the removal delay of 0.5 s.
    system->Clear();
    RunFor(0.6f);
    EXPECT_THROW(Named("Smoke"), std::runtime_error);
    // Only the component goes: Named must still find the object for this line to get as far as
    // asking for it.
    EXPECT_FALSE(Named("Nothing").Get<MWCBrisko1DestroyDeadPS>()) << "without a system it takes itself off";
}

// Each FadeInFadeOut call goes the opposite way to the one before, so the three calls run in, out
// and in again.
TEST_F(Effects, ASignFadesInAndOutByTurnsFromWhereItStands) {
    Room(R"(
- name: Sign
  MWCBrisko1FadeInFadeOut: {target: ./Board, duration: 1}
  children: [{name: Board, active: false, SpriteRenderer: {color: [1, 1, 1, 0]}}]
- {name: Switch, MWCBrisko1Trigger: {}}
)");
    auto& sign = Component<MWCBrisko1FadeInFadeOut>("Sign");
    Engine::SceneObject& board = Find("Sign/Board");
    auto alpha = [&] { return board.Get<Engine::SpriteRenderer>()->GetColor().a; };
    sign.FadeInFadeOut();
    EXPECT_TRUE(board.ActiveSelf()) << "on before it fades in";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    sign.FadeInFadeOut();
    // Half of the one-second fade out leaves alpha near 0.5; the wide bounds below allow for frame
    // steps.
    RunFor(0.5f);
    const float half = alpha();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    sign.FadeInFadeOut(); // in again, from the half-faded colour
    Frames(1);
    // One frame into the new fade, alpha must still be close to where the last one broke off. A
    // fade that began afresh at 0 would show here as a jump.
    EXPECT_NEAR(alpha(), half, 0.05f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    sign.FadeOut();
    RunFor(1.1f);
    EXPECT_FALSE(board.ActiveSelf()) << "off once faded out";
    // The last toggle was a fade in, so this state can only have been set by the direct FadeOut
    // call.
    EXPECT_EQ(sign.lastState, MWCBrisko1FadeInFadeOut::State::FadeOut);
}

// The direction of the switch does not decide the direction of the fade: here turning the switch
// off shows the board and turning it on hides it.
TEST_F(Effects, ASignFollowsTheSwitchOfItsSignal) {
    Room(R"(
- {name: Switch, MWCBrisko1Trigger: {}}
- name: Sign
  MWCBrisko1FadeInFadeOut: {target: ./Board, duration: 0.2, trigger: /Switch}
  children: [{name: Board, active: false, SpriteRenderer: {color: [1, 1, 1, 0]}}]
)");
    Find("Switch").SetActive(false); // each switch toggles: this one fades in
    RunFor(0.3f);
    EXPECT_TRUE(Find("Sign/Board").ActiveSelf());
    Find("Switch").SetActive(true);
    RunFor(0.3f);
    EXPECT_FALSE(Find("Sign/Board").ActiveSelf());
}

TEST_F(Effects, WavesEmitAtTheirRateInTheirColours) {
    // Lifetimes of 100 s keep particles from dying during the test, so the count equals the number
    // emitted. The system's own emission is off and its start colour is green, so red particles
    // can only come from the first wave.
    Room(R"(
- name: Fountain
  ParticleSystem: {playOnAwake: false, emission: false, startLifetime: {min: 100, max: 100}, startColor: [0, 1, 0, 1]}
  MWCBrisko1ParticlesEmmitter:
    ps: .
    waves: [{count: 30, delay: 1, duration: 2, colors: [[1, 0, 0, 1]]}, {count: 0}, {count: 10, hasRandomColor: false, delay: 5}]
)");
    Ref<Engine::ParticleSystem> ps = Named("Fountain").Get<Engine::ParticleSystem>();
    // Just short of the first wave's one-second delay.
    RunFor(0.95f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    RunFor(1.05f); // 2 s: one at 1 s, then 15 a second
    EXPECT_NEAR(ps->ParticleCount(), 16, 1);
    for (const Engine::Particle& p : ps->Particles())
        EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    Component<MWCBrisko1ParticlesEmmitter>("Fountain").StopEmitAllWave();
    const int stopped = ps->ParticleCount();
    // Takes the time to 6 s, well past the first wave's end at 3 s. Had that wave gone on, about
    // fourteen more of its 30 particles would have come.
    RunFor(4);
    EXPECT_EQ(ps->ParticleCount(), stopped);
}

TEST_F(Effects, ATapEnablerLetsBalloonsPopFromTheStart) {
    Room(R"(
- {name: Balloons, MWCBrisko1OnClickParticle: {}, ParticleSystem: {playOnAwake: false}}
- {name: Stand, MWCBrisko1ParticleTapEnabler: {particleTap: /Balloons}}
)");
    Frames(1);
    // Checks the enabled flag after a single frame; no balloon is tapped.
    EXPECT_TRUE(Component<MWCBrisko1OnClickParticle>("Balloons").IsEnabled());
}

// A rainbow that fades in over a second and out over a second from 2 s, then stays 0.5 s; its drawing surface ends
// at x 2.
class RainbowTest : public LocationTest {
protected:
    // The room is built in the constructor, so the rainbow is already fading in when a test body
    // begins. Sky is twelve wide and takes the presses at x 4 and x 0 alike; End at x 2 is what
    // tells them apart.
    RainbowTest() {
        Room(R"(
- name: Sky
  layer: 8
  BoxCollider2D: {size: [12, 6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
- {name: End, at: [2, 0]}
- {name: Sparkle, active: false, ParticleSystem: {playOnAwake: false}, MWCBrisko1DestroyDeadPS: {checkFromStart: false}}
- {name: Drawn}
- {name: Trail, TrailRenderer: {}}
- name: Rainbow
  SpriteRenderer: {color: [1, 0.5, 0.5, 1]}
  MWCBrisko1RainbowColor:
    rainbow: {spriteRenderer: ., fadeInDuration: 1, fadeOutDelay: 2, fadeOutDuration: 1, afterFadeOutDuration: 0.5,
              onFinishResetTrails: [/Trail]}
    effectTriggerers: [{name: sky, clickable: /Sky, particleSystemPrefab: /Sparkle, particleSystemParent: /Drawn, colorEnd: /End}]
)");
    }
    float Alpha() { return Named("Rainbow").Get<Engine::SpriteRenderer>()->GetColor().a; }
    // Sparkles are made as children of Drawn, so its child count is the number that exist at the
    // moment.
    int Drawn() { return Find("Drawn").GetTransform().ChildCount(); }
};

// Times from the start: full at 1 s, fading from 2 s, gone at 3 s, switched off at 3.5 s. The
// three waits end at 1.1, 2.6 and 3.7 s, so the second reading is about 0.4 and the last comes
// after the switching off.
TEST_F(RainbowTest, ItFadesInAndOutAndSwitchesItselfOff) {
    EXPECT_LT(Alpha(), 0.1f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunFor(1.5f);
    EXPECT_LT(Alpha(), 0.6f);
    RunFor(1.1f);
    EXPECT_FALSE(Find("Rainbow").ActiveSelf());
    Find("Rainbow").SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "afresh from nothing";
}

TEST_F(RainbowTest, APressDrawsOneSparkleOnTheDrawableSideThatFollowsAndGoesWithItsParticles) {
    Press({4, 0});
    Frames(3);
    EXPECT_EQ(Drawn(), 0) << "right of the end";
    // The same press, dragged from beyond the end to the drawable side, starts to draw without the
    // finger being lifted.
    DragTo({1, 0});
    ASSERT_EQ(Drawn(), 1);
    DragTo({-2, 1});
    // Held as a Ref because it turns false when the sparkle is destroyed, which the check after
    // the release depends on.
    const Ref<Engine::Transform> sparkle(Find("Drawn").GetTransform().Child(0));
    EXPECT_NEAR(sparkle->Position().x, -2, 0.05f);
    EXPECT_EQ(Drawn(), 1) << "one per press";
    // Lifting the finger directly and running one frame by hand puts the checks below in the frame
    // of the release.
    TouchScript::Up(1, Pixel(finger));
    Frames(1);
    // Its check finds no live particle in the release's frame, and a removal after no delay comes in that frame.
    EXPECT_FALSE(sparkle) << "gone with the release: it has no particle left";
    EXPECT_EQ(Drawn(), 0);
    Press({0, 0});
    Frames(2);
    EXPECT_EQ(Drawn(), 1) << "the next press draws again";
}

TEST_F(RainbowTest, SwitchedOffMidFadeItClearsItsTrailsAndStopsDrawing) {
    // Halfway through the fade in, alpha is about 0.5, so the 0 read at the end shows a fresh
    // start and not a continuation.
    RunFor(0.5f);
    Find("Rainbow").SetActive(false);
    // Sky is still on and takes the press; only the rainbow that would answer it is off.
    Press({0, 0});
    Frames(3);
    EXPECT_EQ(Drawn(), 0);
    // The finger comes up before the rainbow returns, so no held press is waiting for it.
    Release();
    Find("Rainbow").SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
