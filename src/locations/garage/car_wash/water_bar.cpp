/*
 * Answers the station base class with a plain pointer to the nozzle animation held in anim, and
 * registers the component's two references.
 */
#include "locations/garage/car_wash/water_bar.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car_wash/control_panel.hpp"

namespace Mirrowen::Locations {

Extensions::MWEObjectAnimation* MWCGarageCarWasherWater::Animation() const {
    return anim.Get();
}

MW_COMPONENT(MWCGarageCarWasherWater, MWCGarageWashStation, washManager, anim);

} // namespace Mirrowen::Locations
