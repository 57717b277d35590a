/*
 * Plays particles and a looping hiss while the spray is held at a CharMouth hover area. The
 * draggable's events drive it: a hold starts both, and an exit or a release stops both through
 * Stop. wasStarted links the two sides, as it blocks a second start until Stop has cleared it.
 */
#include "extensions/cleaning/mwe_spray.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWESpray::WhenStarted() {
    if (spraySound && Core::MWSoundManager::Instance) {
        ac = Core::MWSoundManager::Instance->Play(spraySound, 1, 0, true, false);
        // Stopped as soon as it is made, so the spray is silent until HandleHoverHold plays it.
        if (ac)
            ac->Stop();
    }
    if (Fill(draggable)) {
        draggable->OnOverHoverHold.Add<&MWESpray::HandleHoverHold>(this);
        draggable->OnOverHoverExit.Add<&MWESpray::HandleHoverExit>(this);
        draggable->OnPointerUp.Add<&MWESpray::HandleUp>(this);
    }
    wasStarted = false;
}

void MWESpray::WhenDestroyed() {
    if (!draggable)
        return;
    // The three events were given this object as their target, so they are undone here, in step
    // with those added in WhenStarted.
    draggable->OnOverHoverHold.Remove<&MWESpray::HandleHoverHold>(this);
    draggable->OnOverHoverExit.Remove<&MWESpray::HandleHoverExit>(this);
    draggable->OnPointerUp.Remove<&MWESpray::HandleUp>(this);
}

void MWESpray::HandleHoverHold(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (wasStarted || !hover || !hover->hoverTag.IsEqual(Core::DefaultHoverTags::CharMouth))
        return;
    wasStarted = true;
    if (particle)
        if (Ref<Engine::ParticleSystem> p = particle->ParticleSystem())
            p->Play();
    if (ac)
        ac->Play();
}

void MWESpray::Stop() {
    if (particle)
        if (Ref<Engine::ParticleSystem> p = particle->ParticleSystem())
            p->Stop();
    if (ac)
        ac->Stop();
    wasStarted = false;
}

void MWESpray::HandleHoverExit(Ref<MWBehaviour>, Ref<Core::MWHovering>) {
    Stop();
}

void MWESpray::HandleUp(Ref<MWBehaviour>, Engine::Vec2) {
    Stop();
}

MW_COMPONENT(MWESpray, Core::MWBehaviour, particle, spraySound);

} // namespace Mirrowen::Extensions
