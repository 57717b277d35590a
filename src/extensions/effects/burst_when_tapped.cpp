/*
 * Spawns a particle effect with a sound at the point of a tap or press. Both input callbacks lead
 * to PlayParticleSystem, which announces the burst, copies the template, places and sorts the
 * copy, plays it and schedules its removal.
 */
#include "extensions/effects/burst_when_tapped.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEOnClickParticleSystem::WhenStarted() {
    // Each lookup enables one trigger: a draggable bursts on a tap, a clickable on a press. An
    // object where both succeed reacts to both.
    draggable = Get<Core::MWDraggableObject>();
    clickable = Get<Core::MWClickableObject>();
}

void MWEOnClickParticleSystem::OnTapped(Ref<Core::MWBehaviour>, Vec2 position) {
    if (draggable)
        PlayParticleSystem(true, position.x, position.y);
}

void MWEOnClickParticleSystem::OnPointerDown(Ref<Core::MWBehaviour>, Vec2 position) {
    if (clickable)
        PlayParticleSystem(true, position.x, position.y);
}

void MWEOnClickParticleSystem::PlayParticleSystem(bool callEvent, float posX, float posY) {
    // Raised before the template is checked, so listeners hear of the burst even when there is
    // only a sound.
    if (callEvent)
        OnPlayParticleSystem(Ref<Core::MWBehaviour>(this));
    PlayOnce(*this, sound);
    if (!ps)
        return;
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*ps, &GetTransform());
    // Set as a world position after parenting, so this object's own place doesn't shift the burst.
    effect->GetTransform().SetPosition({posX, posY, 0});
    if (setRotationZero)
        effect->GetTransform().SetEulerAngles({0, 0, 0});
    // Draws the burst one step above this object in the same layer: order 5 here gives 6 there. A
    // sorting group on the effect is preferred to its renderer, and without a group on this object
    // the effect keeps its own sorting.
    if (Ref<Engine::SortingGroup> mine = Get<Engine::SortingGroup>()) {
        if (Ref<Engine::SortingGroup> group = effect->Get<Engine::SortingGroup>()) {
            group->SetSortingLayerId(mine->SortingLayerId());
            group->SetSortingOrder(mine->SortingOrder() + 1);
        } else if (Ref<Engine::ParticleSystemRenderer> r = effect->Get<Engine::ParticleSystemRenderer>()) {
            r->SetSortingLayerId(mine->SortingLayerId());
            r->SetSortingOrder(mine->SortingOrder() + 1);
        }
    }
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    effect->SetActive(true);
    Ref<Engine::ParticleSystem> system = effect->Get<Engine::ParticleSystem>();
    if (system)
        system->Play();
    // The delay is the duration of the system on the effect's root, or 0 if the root has none.
    DestroyCreatedPs(Ref<Engine::SceneObject>(effect), system ? system->duration : 0);
    // Raised for each effect made, whatever callEvent says.
    OnCreateParticleSystem(Ref<Engine::SceneObject>(effect), Vec2{posX, posY});
}

void MWEOnClickParticleSystem::DestroyCreatedPs(Ref<Engine::SceneObject> effect, float delay) {
    if (effect)
        Engine::Destroy(*effect, delay);
}

MW_REGISTER(MWEOnClickParticleSystem, Core::MWInteractive) {
    using T = MWEOnClickParticleSystem;
    MW_FIELDS(T, sound, ps, setRotationZero);
    type.Event<&T::OnCreateParticleSystem>("OnCreateParticleSystem");
    type.Event<&T::OnPlayParticleSystem>("OnPlayParticleSystem");
}

} // namespace Mirrowen::Extensions
