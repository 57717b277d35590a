/*
 * Switches the owner of showObj on at a press and off at the release.
 */
#include "locations/hotel/pool/shown_while_pressed.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void MWCShowObjectOnClick::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (showObj)
        showObj->Owner().SetActive(true);
}

void MWCShowObjectOnClick::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (showObj)
        showObj->Owner().SetActive(false);
}

// Without this, an object destroyed in the middle of a press would leave showObj showing, as no
// release would follow.
void MWCShowObjectOnClick::WhenDestroyed() {
    if (showObj)
        showObj->Owner().SetActive(false);
}

MW_COMPONENT(MWCShowObjectOnClick, Core::MWInteractive, showObj);

} // namespace Mirrowen::Locations
