/*
 * Puts out a potion on each pull of a lever, and one at start without a pull. Setup waits a frame,
 * then hooks the lever and finds the spawner on the same object.
 */
#include "locations/cinema/studio_hallway/potion_dispenser.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaPotionFix::WhenStarted() {
    begin.Restart(this, Begin());
}

Routine MWCCinemaPotionFix::Begin() {
    co_await NextFrame();
    if (leverClickable)
        leverClickable->OnPointerDown.Add<&MWCCinemaPotionFix::HandleLever>(this);
    spawner = Get<Core::MWClickSpawner>();
    HandleLever();
}

void MWCCinemaPotionFix::HandleLever() {
    // HandleLever can also be called by name, even before Begin has found the spawner; such a call
    // does nothing.
    if (!spawner)
        return;
    spawner->GenerateNewItem();
    if (Ref<MWDraggableObject> potion = spawner->Owner().GetInChildren<MWDraggableObject>(true))
        potion->SetEnabled(true);
}

MW_REGISTER(MWCCinemaPotionFix, MWBehaviour) {
    MW_FIELDS(MWCCinemaPotionFix, leverClickable);
    type.Operation<&MWCCinemaPotionFix::HandleLever>("HandleLever");
}

} // namespace Mirrowen::Locations
