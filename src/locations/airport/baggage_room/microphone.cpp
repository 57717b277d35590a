/*
 * Stops the crackle and the particle effect on pointer down and plays both on pointer up, through
 * handlers hooked once at start.
 */
#include "locations/airport/baggage_room/microphone.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCAirportMicrophoneParticlePlayer::WhenStarted() {
    crackle.Attach(this, staticSound, {.spatialBlend = 1});
    inst = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    // A draggable is looked up only when there is no clickable, so an object with both gets one
    // pair of handlers and one press is handled once. With neither, no handler is hooked.
    if (const Ref<MWClickableObject> c = Get<MWClickableObject>()) {
        c->OnPointerDown.Add<&MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerDown>(this);
        c->OnPointerUp.Add<&MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerUp>(this);
    } else if (const Ref<MWDraggableObject> d = Get<MWDraggableObject>()) {
        d->OnPointerDown.Add<&MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerDown>(this);
        d->OnPointerUp.Add<&MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerUp>(this);
    }
}

void MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerDown() {
    // The effect is optional: without one, only the sound answers.
    if (inst)
        inst->Stop();
    crackle.Stop();
}

void MWCAirportMicrophoneParticlePlayer::Clickable_OnPointerUp() {
    if (inst)
        inst->Play();
    crackle.Play();
}

MW_COMPONENT(MWCAirportMicrophoneParticlePlayer, MWBehaviour, staticSound);

} // namespace Mirrowen::Locations
