/*
 * Turns a list of objects, a looping sound and a sound controller on and off with each press.
 * WhenStarted brings the objects in line with the saved isActive, and PointerDown flips it and
 * applies it again. Objects with a particle effect go through SetPs, the others through SetItem,
 * which switches either the object or its colliders.
 */
#include "locations/shared/light_switch.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

// --- The switch.

void MWCHomeOnClickObject::WhenStarted() {
    if (soundController)
        soundController->HandleSound(soundController->isPlaying);
    // The audio source serves here only to name the clip; the sound is played through the borrowed
    // controller.
    Ref<Engine::AudioSource> source = Get<Engine::AudioSource>();
    if (source && source->Clip()) {
        aud = Core::BorrowSound(*this, source->Clip(), {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    for (const Ref<Engine::SceneObject>& o : gameobjects) {
        if (!o)
            continue;
        if (const Ref<Extensions::MWEInstantiateParticleSystem> ps =
                o->Get<Extensions::MWEInstantiateParticleSystem>()) {
            // At the start only an effect marked as playing is adjusted, so an inactive switch
            // turns it off. One that isn't playing stays as it is, even if the switch is active.
            if (ps->isPlaying)
                SetPs(ps.Get());
        } else {
            SetItem(*o, isActive);
        }
    }
}

void MWCHomeOnClickObject::PointerDown() {
    isActive = !isActive;
    if (aud) {
        if (isActive)
            aud->Play();
        else
            aud->Stop();
    }
    // The controller is flipped from its own state, not set to isActive, so the two may run in
    // opposite phase.
    if (soundController)
        soundController->HandleSound(!soundController->isPlaying);
    for (const Ref<Engine::SceneObject>& o : gameobjects)
        if (o && !SetPs(o->Get<Extensions::MWEInstantiateParticleSystem>().Get()))
            SetItem(*o, isActive);
}

// The result tells whether the object has a particle effect, not whether anything was switched: an
// effect without a particle system still returns true, which keeps PointerDown from treating it as
// a plain item.
bool MWCHomeOnClickObject::SetPs(Extensions::MWEInstantiateParticleSystem* iPs) {
    if (!iPs)
        return false;
    iPs->isPlaying = isActive;
    const Ref<Engine::ParticleSystem> root = iPs->ParticleSystem();
    if (!root)
        return true;
    for (const Ref<Engine::ParticleSystem>& ps : root->Owner().GetAllInChildren<Engine::ParticleSystem>()) {
        ps->emission = isActive;
        if (const Ref<MWCHomeOnClickParticle> popping = ps->Get<MWCHomeOnClickParticle>()) {
            if (isActive)
                popping->EnableListener(0);
            else
                popping->DisableListener(ps->duration);
        }
    }
    return true;
}

void MWCHomeOnClickObject::SetItem(Engine::SceneObject& item, bool value) {
    if (mode == Mode::SetActive)
        item.SetActive(value);
    else
        SetItemColliders(item, value);
}

void MWCHomeOnClickObject::SetItemColliders(Engine::SceneObject& item, bool value) {
    for (const Ref<Engine::Collider2D>& c : item.GetAllInChildren<Engine::Collider2D>(true))
        if (&c->GetTransform() != &GetTransform())
            c->SetEnabled(value);
}

MW_ENUM(MWCHomeOnClickObject::Mode, SetActive, SetCollider);

MW_REGISTER(MWCHomeOnClickObject, Core::MWInteractive) {
    MW_FIELDS(MWCHomeOnClickObject, gameobjects, soundController, isActive, mode)
    type.Operation<&MWCHomeOnClickObject::PointerDown>("PointerDown");
}

} // namespace Mirrowen::Locations
