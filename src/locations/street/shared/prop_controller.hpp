// The controller a prop keeps for its own sound: borrowed once when it starts (only when it has a clip), placed at
// the prop with its depth locked to the camera, and only played and stopped after that.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

inline Ref<MWAudioController> KeepController(const Engine::Component& host, Ref<Engine::AudioClip> clip, bool loop,
                                             bool placed = true) {
    if (!clip)
        return {};
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = placed ? &host : nullptr});
    if (!ac)
        return {};
    ac->SetIs3D(placed);
    ac->SetLockZToCamera(placed);
    ac->SetLoop(loop);
    return ac;
}

inline void PlayController(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Play();
}
inline void StopController(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Stop();
}

} // namespace Mirrowen::Locations
