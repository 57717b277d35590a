/*
 * Follows the broom's sideways movement over the floor and answers a turn or a halt with a puff,
 * while a chain of routines swings the broom to and fro. OnPointerHold judges the movement, Puff
 * places the smoke and starts the sound, and PlayAnimation starts the swing or lets a running one
 * go on. Two flags steer the chain: isPlaying says that it is running, and canPlay that it may go
 * on without counting down. Release and saving both stop the routines and then call Upright, which
 * clears isPlaying so that the next puff can start a new chain.
 */
#include "extensions/cleaning/mwe_broom.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWEBroom::WhenStarted() {
    draggable = GetObject<Core::MWDraggableObject>();
    if (sound && Core::MWSoundManager::Instance) {
        ac = Core::MWSoundManager::Instance->AllocForCustomUse(sound, true, true, &GetTransform());
        if (ac)
            ac->SetVolume(0.5f);
    }
    if (psInstance)
        _smokeParticle = psInstance->ParticleSystem();
    Core::MWSharingHooks::onBeforeSave.Add<&MWEBroom::HandleBeforeSave>(this);
}

void MWEBroom::WhenDestroyed() {
    Core::MWSharingHooks::onBeforeSave.Remove<&MWEBroom::HandleBeforeSave>(this);
    MWInteractive::WhenDestroyed();
}

void MWEBroom::HandleBeforeSave() {
    Engine::StopAllRoutines(*this);
    Upright();
}

void MWEBroom::OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) {
    moved = false;
    prevPos = WorldPosition();
}

void MWEBroom::OnPointerHold(Ref<MWBehaviour>, Engine::Vec2) {
    std::array<Ref<Engine::Collider2D>, 8> floor;
    // Off the floor prevPos stays as it was, so the first hold back on the floor is measured from
    // the last floor hold or the press.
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
        // The first still hold after a movement gives one last puff, which sets canPlay; the next
        // still hold clears it.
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
        const Engine::Vec2 at = BrushPoint();
        t.SetPosition({at.x, at.y, t.Position().z});
        t.SetLocalEulerAngles({leftdir ? 180.f : 0.f, 90, 90});
        if (auto r = _smokeParticle->Get<Engine::ParticleSystemRenderer>(); r && draggable)
            r->SetSortingOrder(draggable->SortingOrder());
        _smokeParticle->Play();
    }
    if (ac && !ac->IsPlaying() && !soundOnCooldown) {
        ac->Play();
        soundOnCooldown = true;
        Engine::Invoke(*this, "ResetCooldown", soundCooldown);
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

Engine::Routine MWEBroom::MyMove(float angle, float duration, float direction, int n) {
    if (!canPlay && n < 0) {
        Upright();
        co_return;
    }
    const float start = LocalRotation();
    const float end = start + angle * direction;
    const float begin = Engine::Time();
    while (Engine::Time() < begin + duration) {
        const float t = duration > 0 ? (Engine::Time() - begin) / duration : 1.f;
        SetLocalRotation(Engine::ShortestAngleAt(start, end, t));
        co_await Engine::NextFrame();
    }
    SetLocalRotation(end);
    co_await Engine::NextFrame();
    // While canPlay is set the count stays at -1. With movesAfterStop 3, the swing that finds it
    // cleared hands on 2, then come 1 and 0, so three more swings run before -1 ends the chain.
    const int next = canPlay ? -1 : (n < 0 ? movesAfterStop : n) - 1;
    // The first swing leaves upright by myAngle, so later ones need twice the angle in twice the
    // time: with 10 degrees the broom goes from 0 to -10, then 10, then -10.
    Engine::StartRoutine(*this, MyMove(myAngle * 2, myDuration * 2, -direction, next), "MyMove");
}

void MWEBroom::Upright() {
    SetWorldRotation(0);
    isPlaying = false;
}

void MWEBroom::OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) {
    Engine::StopAllRoutines(*this);
    Upright();
}

MW_REGISTER(MWEBroom, Core::MWInteractive) {
    using F = MWEBroom;
    type.Fields<&F::psInstance, &F::offsetY, &F::myAngle, &F::myDuration, &F::movesAfterStop, &F::sound,
                &F::soundCooldown>("psInstance", "offsetY", "myAngle", "myDuration", "movesAfterStop", "sound",
                                   "soundCooldown");
    type.Operation<&F::ResetCooldown>("ResetCooldown");
}

} // namespace Mirrowen::Extensions
