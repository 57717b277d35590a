/*
 * Turns the hover and release events of the spray's draggable into one on/off switch for the
 * particles and the hiss. wasStarted is that switch: the first hold over the mouth sets it, and
 * Stop, shared by leaving and letting go, clears it.
 */
#include "extensions/cleaning/mouth_spray.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWESpray::WhenStarted() {
    if (spraySound) {
        // The looping hiss is started and stopped at once, which leaves a controller that later
        // holds can play without asking for a new one.
        ac = PlayOnce(*this, spraySound, {.loop = true});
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

void MWESpray::HandleHoverHold(Ref<MWHovering> hover) {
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

void MWESpray::HandleHoverExit() {
    Stop();
}

void MWESpray::HandleUp() {
    Stop();
}

MW_COMPONENT(MWESpray, MWBehaviour, particle, spraySound);

} // namespace Mirrowen::Extensions
