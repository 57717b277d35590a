/*
 * Turns the pointer's hold calls into sweeping. OnPointerHold compares positions to find turns and
 * stops, and calls Puff for each, which throws dust, plays the sound and keeps the swing going.
 * The swing is a chain of MyMove routines, each starting the next, steered by canPlay (keep going)
 * and isPlaying (a chain exists). Whatever breaks the chain from outside must also call Upright,
 * or isPlaying would stay set and PlayAnimation would never start a new one.
 */
#include "extensions/cleaning/broom.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEBroom::WhenStarted() {
    draggable = GetObject<MWDraggableObject>();
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac)
            ac->SetVolume(0.5f);
    }
    if (psInstance)
        _smokeParticle = psInstance->ParticleSystem();
}

void MWEBroom::HandleBeforeSave() {
    Engine::StopAllRoutines(*this);
    Upright();
}

void MWEBroom::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    moved = false;
    prevPos = WorldPosition();
}

void MWEBroom::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    std::array<Ref<Engine::Collider2D>, 8> floor;
    // Off the floor prevPos is left alone, so the next step on the floor is measured from the last
    // place the brush touched it.
    if (CollidersAt(BrushPoint(), Core::PhysicsLayer::L_FLOOR(), floor) == 0)
        return;
    const float dx = WorldPositionX() - prevPos.x;
    if (dx < 0) {
        if (!leftdir)
            Puff();
        leftdir = true;
        moved = true;
    } else if (dx > 0) {
        if (leftdir)
            Puff();
        leftdir = false;
        moved = true;
    } else if (moved) {
        // The first still call after a movement puffs once more and sets canPlay again; the next
        // still call clears it.
        moved = false;
        Puff();
    } else if (isPlaying) {
        canPlay = false; // held still: the swing runs out
    }
    prevPos = WorldPosition();
}

void MWEBroom::Puff() {
    ++puffs;
    PlayAnimation();
    if (!_smokeParticle && psInstance)
        _smokeParticle = psInstance->ParticleSystem();
    if (_smokeParticle) {
        Engine::Transform& t = _smokeParticle->GetTransform();
        const Vec2 at = BrushPoint();
        t.SetPosition({at.x, at.y, t.Position().z});
        t.SetLocalEulerAngles({leftdir ? 180.f : 0.f, 90, 90});
        if (auto r = _smokeParticle->Get<Engine::ParticleSystemRenderer>(); r && draggable)
            r->SetSortingOrder(draggable->SortingOrder());
        _smokeParticle->Play();
    }
    // The sound must have ended and the cooldown must have passed, so quick turns don't restart
    // it.
    if (ac && !ac->IsPlaying() && !soundOnCooldown) {
        ac->Play();
        soundOnCooldown = true;
        After(*this, soundCooldown, &MWEBroom::ResetCooldown);
    }
}

void MWEBroom::ResetCooldown() {
    soundOnCooldown = false;
}

void MWEBroom::PlayAnimation() {
    canPlay = true;
    if (isPlaying)
        return;
    Engine::StopAllRoutines(*this);
    isPlaying = true;
    Engine::StartRoutine(*this, MyMove(myAngle, myDuration, -1, -1), "MyMove");
}

// A negative n means no countdown is running. Once canPlay is off, the swing that ends sets n to
// movesAfterStop - 1. With movesAfterStop at 1, n becomes 0, one more swing runs, n becomes -1 and
// the next call stands the broom up. A new Puff in between puts n back to -1 with canPlay on, and
// the swing goes on.
Routine MWEBroom::MyMove(float angle, float duration, float direction, int n) {
    if (!canPlay && n < 0) {
        Upright();
        co_return;
    }
    const float start = LocalRotation();
    const float end = start + angle * direction;
    if (duration > 0)
        co_await OverAngle(duration, start, end, [this](float degrees) { SetLocalRotation(degrees); });
    SetLocalRotation(end);
    // With a duration of 0 this is the only wait, and it keeps the chain from running on within
    // one frame.
    co_await NextFrame();
    const int next = canPlay ? -1 : (n < 0 ? movesAfterStop : n) - 1;
    // The doubling is of the fields, not of the arguments, so it happens once: 0 to -10 degrees in
    // 0.2 s, then -10 to 10 in 0.4 s, then back to -10.
    Engine::StartRoutine(*this, MyMove(myAngle * 2, myDuration * 2, -direction, next), "MyMove");
}

void MWEBroom::Upright() {
    SetWorldRotation(0);
    isPlaying = false;
}

void MWEBroom::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Engine::StopAllRoutines(*this);
    Upright();
}

MW_COMPONENT(MWEBroom, MWInteractive, psInstance, offsetY, myAngle, myDuration, movesAfterStop, sound, soundCooldown);

} // namespace Mirrowen::Extensions
