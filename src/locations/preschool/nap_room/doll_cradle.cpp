/*
 * Ties one looping sound to the touch: pressing starts it, each held frame pauses or resumes it,
 * and letting go ends it.
 */
#include "locations/preschool/nap_room/doll_cradle.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

bool MWCPreschoolDollCradle::Creaking() const {
    if (!ac)
        return false;
    const Ref<Engine::AudioSource> source = ac->Source();
    return source && ac->IsPlaying() && !source->IsPaused();
}

void MWCPreschoolDollCradle::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    // So that the first held frame counts as a move.
    prevPos = -position;
    // A loop still held from before is stopped first, as ac is about to be overwritten and is the
    // only handle on it here.
    if (ac)
        ac->Stop();
    ac = PlayOnce(*this, sound, {.loop = true});
}

void MWCPreschoolDollCradle::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    if (ac)
        if (const Ref<Engine::AudioSource> source = ac->Source()) {
            // From (10, 5) to (10, 6) the distance is 1 and the loop runs on; a second frame at
            // (10, 6) gives 0 and pauses it.
            if (Distance(position, prevPos) > 0)
                source->UnPause();
            else
                source->Pause();
        }
    prevPos = position;
}

void MWCPreschoolDollCradle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (ac)
        ac->Stop();
    ac = nullptr;
}

MW_COMPONENT(MWCPreschoolDollCradle, MWInteractive, sound);

} // namespace Mirrowen::Locations
