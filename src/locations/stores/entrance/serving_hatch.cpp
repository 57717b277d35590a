/*
 * Switches the counter, the spawners and the hum to match the shutter, whose animation it follows
 * but does not start. isOpen is read from the animation's frame index or set when one of its ends
 * is reached, not at the tap. A delayed HandleColliders call settles everything after a load, or
 * after a start with the hatch shut.
 */
#include "locations/stores/entrance/serving_hatch.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCStoresHatchColliders::WhenStarted() {
    objAnim = Get<Extensions::MWEClickObjectAnimation>();
    isOpen = objAnim && objAnim->index >= 1;
    loopContr.Attach(this, loop, {.loop = true, .spatialBlend = 1});
    if (!isOpen)
        WhenLoaded();
    clickable->OnPointerDown.Add<&MWCStoresHatchColliders::Tapped>(this);
    if (objAnim) {
        objAnim->onEndAnimReached.Add<&MWCStoresHatchColliders::Opened>(this);
        objAnim->onStartAnimReached.Add<&MWCStoresHatchColliders::Closed>(this);
    }
}

void MWCStoresHatchColliders::WhenLoaded() {
    After(*this, AfterLoad, &MWCStoresHatchColliders::HandleColliders);
}

void MWCStoresHatchColliders::HandleColliders() {
    isOpen = objAnim && objAnim->index >= 1;
    Show(colliders, isOpen);
    Show(spawners, isOpen);
    loopContr.SetPlaying(isOpen);
}

// isOpen still tells the state before this tap. Opening switches the counter on at once and leaves
// the spawners to Opened; closing takes the spawners away at once and leaves the counter to
// Closed.
void MWCStoresHatchColliders::Tapped() {
    if (isOpen)
        Show(spawners, false);
    else
        Show(colliders, true);
}

void MWCStoresHatchColliders::Opened() {
    isOpen = true;
    loopContr.Play();
    Show(spawners, true);
}

void MWCStoresHatchColliders::Closed() {
    isOpen = false;
    Show(colliders, false);
    loopContr.Stop();
}

MW_REGISTER(MWCStoresHatchColliders, MWBehaviour) {
    MW_FIELDS(MWCStoresHatchColliders, colliders, spawners, loop)
    type.Operation<&MWCStoresHatchColliders::HandleColliders>("HandleColliders");
}

} // namespace Mirrowen::Locations
