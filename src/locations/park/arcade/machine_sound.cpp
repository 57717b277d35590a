/*
 * Starts a sound when its object is enabled and keeps the controller so that disabling can stop
 * it.
 */
#include "locations/park/arcade/machine_sound.hpp"

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1OnEnableSound::WhenEnabled() {
    PlayClip(sound);
}

void MWCBrisko1OnEnableSound::PlayClip(Ref<Engine::AudioClip> clip) {
    // The parent counts only for a 3D sound; otherwise no place is passed.
    controller = PlayOnce(*this, clip, {.loop = loop, .at = is3D && parent ? parent.Get() : nullptr});
}

void MWCBrisko1OnEnableSound::WhenDisabled() {
    if (controller)
        controller->Stop();
    controller = {};
}

void MWCBrisko1OnEnableSounds::WhenEnabled() {
    // The base version is not called, so the single sound is not played; an empty list stays
    // silent.
    if (!sounds.empty())
        PlayClip(sounds[Engine::GameRandom().Range(0, static_cast<int>(sounds.size()))]);
}

MW_COMPONENT(MWCBrisko1OnEnableSound, MWBehaviour, sound, loop, is3D, parent);
MW_COMPONENT(MWCBrisko1OnEnableSounds, MWCBrisko1OnEnableSound, sounds);

} // namespace Mirrowen::Locations
