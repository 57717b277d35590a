// The sound a school machine keeps for itself: a pooled controller of its own, placed at the machine and kept at the
// camera's depth, that plays only when asked. None without the clip or the sound manager.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

inline Ref<MWAudioController> SchoolSound(const Engine::Component& host, Ref<Engine::AudioClip> clip, bool loop) {
    if (!clip)
        return {};
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (ac) {
        ac->SetIs3D(true);
        ac->SetLockZToCamera(true);
        ac->SetLoop(loop);
    }
    return ac;
}

} // namespace Mirrowen::Locations
