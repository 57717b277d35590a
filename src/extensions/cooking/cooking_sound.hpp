// The looping sounds of things that cook (a sizzling egg, a frying food, a working oven): a pooled controller lent
// for the object's own use, hanging under it, placed in the world and kept at the listener's depth.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"

namespace Mirrowen::Extensions {

inline Engine::Ref<Core::MWAudioController> CookingLoop(const Engine::Ref<Engine::AudioClip>& clip,
                                                        Engine::Transform& under) {
    Engine::Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance;
    if (!clip || !sound)
        return {};
    Engine::Ref<Core::MWAudioController> loop = sound->AllocForCustomUse(clip, false, true, &under);
    if (!loop)
        return {};
    loop->SetLoop(true);
    loop->SetParent(&under);
    loop->SetLockZToCamera(true);
    return loop;
}

} // namespace Mirrowen::Extensions
