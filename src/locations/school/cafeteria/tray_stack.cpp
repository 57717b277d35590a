/*
 * Borrows one sound controller at the start and replays it each time the click spawner reports a
 * new draggable.
 */
#include "locations/school/cafeteria/tray_stack.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCSchoolPlaySoundOnTrayFoodSpawn::WhenStarted() {
    spawner->OnDraggableSpawned.Add<&MWCSchoolPlaySoundOnTrayFoodSpawn::Spwner_OnDraggableSpawned>(this);
    // Without a clip the handler stays bound but controller stays null, so dishes come silently.
    if (!spwnSound)
        return;
    controller = BorrowSound(*this, spwnSound, {.keep = true, .at = this});
    if (controller) {
        controller->SetLockZToCamera(true);
        controller->SetLoop(false);
        // Fetching the source has to come after the settings above and before any spawn.
        controller->Source(); // fetched now, so that it never plays by itself when switched on
    }
}

void MWCSchoolPlaySoundOnTrayFoodSpawn::Spwner_OnDraggableSpawned() {
    if (controller)
        controller->Play();
}

MW_COMPONENT(MWCSchoolPlaySoundOnTrayFoodSpawn, MWBehaviour, spwnSound);

} // namespace Mirrowen::Locations
