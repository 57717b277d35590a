/*
 * Turns the clip's picture between two fixed angles as the pointer goes down and up on its
 * draggable.
 */
#include "locations/garage/workshop/charger.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGarageChargeCliper::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (draggable) {
        draggable->OnPointerDown.Add<&MWCGarageChargeCliper::Open>(this);
        draggable->OnPointerUp.Add<&MWCGarageChargeCliper::Close>(this);
    }
}

void MWCGarageChargeCliper::Open() {
    // This is a world angle, so the open clip stands straight however its parent is turned.
    if (sprite)
        sprite->GetTransform().SetEulerAngles({0, 0, 0});
}

void MWCGarageChargeCliper::Close() {
    // The angle is set, not added, so closing twice still gives 17.
    if (sprite)
        sprite->GetTransform().SetEulerAngles({0, 0, ClosedAngle});
}

MW_COMPONENT(MWCGarageChargeCliper, MWBehaviour, draggable, sprite);

} // namespace Mirrowen::Locations
