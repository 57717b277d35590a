/*
 * Fixes the place and size of tap bursts and limits how often they come. OnPointerDown applies the
 * rest and hands the press to BasePointerDown, which may clear older bursts before the base class
 * handles it; the creation event then places and scales the new burst. Bursts end in
 * StopThenDestroy, which lets them fade before they are removed.
 */
#include "locations/mall/shared/burst_in_place.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMallOnClickStaticParticleSystem::WhenStarted() {
    Extensions::MWEOnClickParticleSystem::WhenStarted();
    OnCreateParticleSystem
        .Add<&MWCMallOnClickStaticParticleSystem::MWCMallOnClickStaticParticleSystem_OnCreateParticleSystem>(this);
}

void MWCMallOnClickStaticParticleSystem::MWCMallOnClickStaticParticleSystem_OnCreateParticleSystem(
    Ref<Engine::SceneObject> created) {
    created->GetTransform().SetLocalPosition(psLocalPosition);
    if (Ref<Engine::ParticleSystem> system = created->Get<Engine::ParticleSystem>()) {
        // Both ends are scaled, so the spread keeps its proportion: sizes 0.2 to 0.4 at scale 0.5
        // become 0.1 to 0.2.
        system->startSize.min *= scale;
        system->startSize.max *= scale;
    }
}

void MWCMallOnClickStaticParticleSystem::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    // Without a cooldown every press goes straight through and no rest is started.
    if (cooldown <= 0) {
        BasePointerDown(sender, position);
        return;
    }
    if (onCooldown)
        return;
    onCooldown = true;
    BasePointerDown(sender, position);
    ResetCooldown();
}

void MWCMallOnClickStaticParticleSystem::BasePointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    // Older bursts are cleared before the base handles the press, so the new one is not among
    // them. Children without a particle system are left alone.
    if (destroyOtherParticles) {
        Engine::Transform& me = GetTransform();
        for (int i = 0; i < me.ChildCount(); ++i)
            if (Engine::SceneObject& child = me.Child(i)->Owner(); child.Get<Engine::ParticleSystem>())
                DestroyCreatedPs(Ref<Engine::SceneObject>(&child), 0);
    }
    Extensions::MWEOnClickParticleSystem::OnPointerDown(sender, position);
}

void MWCMallOnClickStaticParticleSystem::ResetCooldown() {
    Engine::StartRoutine(*this, Reset());
}

Routine MWCMallOnClickStaticParticleSystem::Reset() {
    if (setCollider)
        for (const Ref<Engine::Collider2D>& c : Owner().GetAll<Engine::Collider2D>())
            untouchable.push_back(Engine::Hold(c));
    co_await Seconds(cooldown);
    onCooldown = false;
    untouchable.clear();
}

void MWCMallOnClickStaticParticleSystem::DestroyCreatedPs(Ref<Engine::SceneObject> createdPs, float delay) {
    Engine::StartRoutine(*this, StopThenDestroy(createdPs, delay));
}

Routine MWCMallOnClickStaticParticleSystem::StopThenDestroy(Ref<Engine::SceneObject> createdPs, float delay) {
    co_await Seconds(delay);
    // The burst may be destroyed by something else during either wait, so it is checked after
    // both.
    if (!createdPs)
        co_return;
    if (Ref<Engine::ParticleSystem> system = createdPs->Get<Engine::ParticleSystem>())
        system->Stop(true, Engine::ParticleStop::StopEmitting);
    // With a delay of 2 and a stopDuration of 1 the burst is gone after 3 seconds. Sparkles living
    // longer than stopDuration vanish with it.
    co_await Seconds(stopDuration);
    if (createdPs)
        Engine::Destroy(*createdPs);
}

MW_COMPONENT(MWCMallOnClickStaticParticleSystem, Extensions::MWEOnClickParticleSystem, psLocalPosition, scale, cooldown,
             stopDuration, setCollider, destroyOtherParticles);

} // namespace Mirrowen::Locations
