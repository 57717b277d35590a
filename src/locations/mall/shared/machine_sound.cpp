/*
 * Turns a machine's sound settings into one PlayOnce call and hands back the controller, which is
 * null when there was no clip or nothing was played.
 */
#include "locations/mall/shared/machine_sound.hpp"

#include "core/sound/mw_audio_controller.hpp"

namespace Mirrowen::Locations {

Ref<MWAudioController> PlayMachineSound(const MWBehaviour& host, const MachineSound& how, Ref<Engine::AudioClip> clip,
                                        bool loop) {
    if (!clip)
        return {};
    // A null position means the sound is not positional, so parent has no effect unless is3D is
    // set.
    const Engine::Component* at = nullptr;
    if (how.is3D)
        at = how.parent ? static_cast<const Engine::Component*>(how.parent.Get()) : &host;
    Ref<MWAudioController> controller = PlayOnce(host, clip, {.volume = how.volume, .loop = loop, .at = at});
    if (controller)
        controller->SetMaxDistance(how.maxDistance);
    return controller;
}

} // namespace Mirrowen::Locations
