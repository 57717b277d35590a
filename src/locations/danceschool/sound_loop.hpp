// The looped sound a dance-school toy keeps for itself: taken from the pool once when it starts, placed at the toy and
// held at the camera's depth; none without a clip.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::DanceSchool {

inline Ref<MWAudioController> KeptSound(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop = true) {
    if (!clip)
        return {};
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c) {
        c->SetIs3D(true);
        c->SetLockZToCamera(true);
        c->SetLoop(loop);
    }
    return c;
}

} // namespace Mirrowen::Locations::DanceSchool
