/*
 * Borrows a sound controller once at the start, sets it up from the registered fields and plays
 * it; without a clip or a controller nothing is heard.
 */
#include "locations/house/yard/background_sound.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeBackgroundSound::WhenStarted() {
    if (!sound)
        return;
    // The target is passed on only when is3D is set; otherwise the sound gets no place.
    soundController = Core::BorrowSound(*this, sound, {.keep = true, .at = is3D ? target.Get() : nullptr});
    if (!soundController)
        return;
    soundController->SetVolume(volume);
    soundController->SetLoop(loop);
    soundController->SetDistance(minDistance);
    soundController->SetMaxDistance(maxDistance);
    // Comes last, so that playback begins with volume, loop and distances already set.
    soundController->Play(delay);
}

MW_COMPONENT(MWCHomeBackgroundSound, MWBehaviour, sound, target, volume, delay, minDistance, maxDistance, loop, is3D);

} // namespace Mirrowen::Locations
