/*
 * Listens for the first press on each listed object and then opens that object for stacking. Each
 * object leaves the list as it is opened, so the list holds just those still closed.
 */
#include "locations/house/living_room/stack_after_pick_up.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

// --- Stacking opens on the first pick-up.

void MWCHomeClickActiveStack::WhenStarted() {
    for (const Ref<MWDraggableObject>& d : stackables)
        if (d)
            d->OnPointerDown.Add<&MWCHomeClickActiveStack::Item_OnPointerDown>(this);
}

void MWCHomeClickActiveStack::Item_OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    // One press is enough, so the handler takes itself off while the event is being raised.
    d->OnPointerDown.Remove<&MWCHomeClickActiveStack::Item_OnPointerDown>(this);
    // The local reference keeps the object at hand after every entry for it is erased.
    std::erase(stackables, d);
    // An object without a stackable part is simply dropped from the list.
    if (Ref<Extensions::MWEStackable> s = d->Get<Extensions::MWEStackable>())
        s->canStackOnTopOfThis = true;
}

MW_COMPONENT(MWCHomeClickActiveStack, MWBehaviour, stackables);

} // namespace Mirrowen::Locations
