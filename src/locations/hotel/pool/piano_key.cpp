/*
 * A press turns on the particles' emission, the sound and the highlight; a release turns off
 * emission and highlight only, so notes already in the air live out their time.
 */
#include "locations/hotel/pool/piano_key.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Ref<Engine::Transform>& t, bool on) {
    if (t)
        t->Owner().SetActive(on);
}

} // namespace

void MWCPianoKey::WhenStarted() {
    if (ps)
        particle = ps->ParticleSystem();
}

void MWCPianoKey::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (particle) {
        particle->emission = true;
        if (!particle->IsPlaying())
            particle->Play();
    }
    if (sound)
        PlayOnce(*this, sound, {.at = this});
    Show(highlight, true);
}

void MWCPianoKey::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (particle)
        particle->emission = false;
    Show(highlight, false);
}

void MWCPianoKey::WhenDestroyed() {
    // The highlight is an object of its own, so a key destroyed while pressed must put it out
    // here.
    Show(highlight, false);
}

MW_COMPONENT(MWCPianoKey, Core::MWInteractive, ps, highlight, sound);

} // namespace Mirrowen::Locations
