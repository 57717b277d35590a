/*
 * Spawns a particle effect when its object is touched: a draggable object answers a tap, a
 * clickable one the press itself. Each touch then either makes a one-shot effect with its removal
 * already scheduled, or switches a looping one on and off. CreateEffect builds both kinds, so they
 * are placed, sorted and played alike. For the looping kind, createdPs and secondClick carry the
 * state from one touch to the next.
 */
#include "locations/preschool/playground/tap_particles.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolOnClickParticleSystem::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    clickable = Get<Core::MWClickableObject>();
}

void MWCPreschoolOnClickParticleSystem::OnTapped(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnTapped(sender, position);
    if (draggable)
        Tapped();
}

void MWCPreschoolOnClickParticleSystem::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (clickable)
        Tapped();
}

void MWCPreschoolOnClickParticleSystem::Tapped() {
    if (loopOnFirstClickTurnOffOnSecond)
        CreateLoopingParticle();
    else
        CreateParticleSystem();
}

// The effect at the spawn place, sorted with this object, kept out of saves and hung under the spawn place.
Ref<Engine::SceneObject> MWCPreschoolOnClickParticleSystem::CreateEffect() {
    // Both callers accept null: nothing is scheduled for removal, and the looping switch stays
    // off, so the next touch tries again.
    if (!ps || !spawnCoordinates)
        return nullptr;
    Engine::Transform& at = spawnCoordinates->GetTransform();
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*ps, &GetTransform());
    Engine::Transform& t = effect->GetTransform();
    t.SetPosition(at.Position());
    if (setRotationZero)
        t.SetEulerAngles({0, 0, 0});
    Ref<Engine::SortingGroup> group = effect->Get<Engine::SortingGroup>();
    // Unless both objects have a sorting group, the effect keeps its own layer and order.
    if (Ref<Engine::SortingGroup> mine = Get<Engine::SortingGroup>(); group && mine) {
        group->SetSortingLayerId(mine->SortingLayerId());
        group->SetSortingOrder(mine->SortingOrder());
    }
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    t.SetParent(&at, true);
    // This comes after the reset to zero above, so with both options set the spawn place's
    // rotation wins.
    if (setSpawnCoordinateRotation)
        t.SetRotation(at.Rotation());
    if (setSpawnCoordinateScale)
        t.SetLocalScale(at.LocalScale());
    effect->SetActive(true);
    for (const Ref<Engine::ParticleSystem>& system : effect->GetAllInChildren<Engine::ParticleSystem>())
        if (system)
            system->Play();
    return Ref<Engine::SceneObject>(effect);
}

void MWCPreschoolOnClickParticleSystem::CreateParticleSystem() {
    // The effect is not stored, so quick touches each get their own copy with its own removal
    // time.
    DestroyCreatedPs(CreateEffect());
}

void MWCPreschoolOnClickParticleSystem::CreateLoopingParticle() {
    if (!secondClick) {
        if (createdPs)
            Engine::Destroy(*createdPs);
        createdPs = CreateEffect();
        if (!createdPs)
            return;
        secondClick = true;
        SetLooping(*createdPs, true);
        return;
    }
    if (createdPs) {
        // Looping is turned off instead of removing the effect at once, so the particles can run
        // out during the delay. The reference is dropped below, which lets a new touch build a
        // fresh effect meanwhile.
        SetLooping(*createdPs, false);
        DestroyCreatedPs(createdPs);
    }
    createdPs = nullptr;
    secondClick = false;
}

void MWCPreschoolOnClickParticleSystem::SetLooping(Engine::SceneObject& effect, bool loop) {
    for (const Ref<Engine::ParticleSystem>& system : effect.GetAllInChildren<Engine::ParticleSystem>())
        if (system)
            system->loop = loop;
}

// Removed after `duration`, or once the effect's own cycle has played out.
void MWCPreschoolOnClickParticleSystem::DestroyCreatedPs(const Ref<Engine::SceneObject>& effect) {
    if (!effect)
        return;
    float delay = duration;
    // A negative duration asks for the delay to be worked out: a system that emits for 2 seconds
    // with lifetimes up to 1.5 gives 3.5, enough for a particle born at the very end. Only the one
    // system returned by the search counts, and without any the delay is 0.
    if (delay < 0) {
        const Ref<Engine::ParticleSystem> system = effect->GetInChildren<Engine::ParticleSystem>();
        delay = system ? system->duration + system->startLifetime.max : 0;
    }
    Engine::Destroy(*effect, delay);
}

MW_COMPONENT(MWCPreschoolOnClickParticleSystem, MWInteractive, ps, spawnCoordinates, duration,
             loopOnFirstClickTurnOffOnSecond, setSpawnCoordinateRotation, setSpawnCoordinateScale, setRotationZero);

} // namespace Mirrowen::Locations
