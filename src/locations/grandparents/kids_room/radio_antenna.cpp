/*
 * Turns the antenna towards the dragged finger, setting the angle afresh on each drag call so that
 * nothing adds up.
 */
#include "locations/grandparents/kids_room/radio_antenna.hpp"

#include <cmath>

#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

// Counter-clockwise from straight up, in degrees: a finger to the right gives -90, to the left +90.
float MWCGrandparentsCassetteAntena::AngleTowards(Vec2 finger) const {
    const Vec3 c = rotateThis ? rotateThis->Position() : GetTransform().Position();
    // atan2 takes x before y here, which puts zero straight up: a finger 1 right and 1 up gives
    // -45 with multiplier 1. The limits apply after the multiplier, so a minimumAngle of -30 would
    // make that -30.
    float angle = multiplier * -57.29578f * std::atan2(finger.x - c.x, finger.y - c.y);
    if (angle < minimumAngle)
        angle = minimumAngle;
    else if (angle > maximumAngle)
        angle = maximumAngle;
    return angle;
}

void MWCGrandparentsCassetteAntena::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    if (rotateThis)
        rotateThis->SetLocalEulerAngles({0, 0, AngleTowards(position)});
}

MW_COMPONENT(MWCGrandparentsCassetteAntena, Core::MWInteractive, rotateThis, minimumAngle, maximumAngle, multiplier);

} // namespace Mirrowen::Locations
