// The looping sounds of things that cook (a sizzling egg, a frying food, a working oven): a pooled controller lent
// for the object's own use, hanging under it, placed in the world and kept at the listener's depth.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

inline Ref<MWAudioController> CookingLoop(const Engine::Component& host, const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return {};
    Ref<MWAudioController> loop = BorrowSound(host, clip, {.at = &host});
    if (!loop)
        return {};
    loop->SetLoop(true);
    loop->SetParent(&host.GetTransform());
    loop->SetLockZToCamera(true);
    return loop;
}

} // namespace Mirrowen::Extensions
