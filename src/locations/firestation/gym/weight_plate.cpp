/*
 * Switches a plate between its lying and standing pose, changing the picture's transform and the
 * collider together.
 */
#include "locations/firestation/gym/weight_plate.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFireStationRotateBarbellWeight::WhenStarted() {
    drag = Get<MWDraggableObject>();
    box = Get<Engine::BoxCollider2D>();
    if (box) {
        // The standing shape is saved before a landing can overwrite it; picking the plate up
        // restores it from here.
        bxcdSize = box->Size();
        bxcdOffset = box->Offset();
    }
    if (!drag)
        return;
    drag->OnPointerDown.Add<&MWCFireStationRotateBarbellWeight::HandleOnPointerDown>(this);
    drag->OnGroundDroped.Add<&MWCFireStationRotateBarbellWeight::Landed>(this);
    drag->OnGroundPlaced.Add<&MWCFireStationRotateBarbellWeight::Landed>(this);
}

void MWCFireStationRotateBarbellWeight::Landed() {
    if (toAdjust) {
        // The angle is set in world space, so a turned parent does not tilt the lying plate. Fixed
        // values are written, so landing twice changes nothing more.
        const Vec3 e = toAdjust->EulerAngles();
        toAdjust->SetEulerAngles({e.x, e.y, angleOnGround});
        toAdjust->SetLocalPosition({0, adjustHeight, 0});
    }
    if (box && onFloor) {
        // onFloor only lends its size and offset; the plate keeps using its own box.
        box->SetSize(onFloor->Size());
        box->SetOffset(onFloor->Offset());
    }
}

void MWCFireStationRotateBarbellWeight::HandleOnPointerDown() {
    if (toAdjust) {
        toAdjust->SetLocalEulerAngles({0, 0, 0});
        toAdjust->SetLocalPosition({0, 0, 0});
    }
    if (box) {
        box->SetSize(bxcdSize);
        box->SetOffset(bxcdOffset);
    }
}

MW_COMPONENT(MWCFireStationRotateBarbellWeight, MWBehaviour, angleOnGround, adjustHeight, toAdjust, onFloor);

} // namespace Mirrowen::Locations
