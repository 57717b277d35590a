/*
 * Starts the cap's animation only while it stands at index 0, so a call on a cap that has left
 * that frame does nothing.
 */
#include "locations/garage/car/fuel_cap.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car/fuel_inlet.hpp"

namespace Mirrowen::Locations {

void MWCGarageTestOpenGasHole::Open() {
    if (anim && anim->index == 0)
        anim->PlayAnimation(true);
}

MW_REGISTER(MWCGarageTestOpenGasHole, MWBehaviour) {
    MW_FIELDS(MWCGarageTestOpenGasHole, anim, lvl);
    type.Operation<&MWCGarageTestOpenGasHole::Open>("Open");
}

} // namespace Mirrowen::Locations
