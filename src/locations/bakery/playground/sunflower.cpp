/*
 * Finds the particle effect among its children at the start and switches it on or off with each
 * tap.
 */
#include "locations/bakery/playground/sunflower.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryPlayPSOnMouseDown::WhenStarted() {
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable->OnPointerDown.Add<&MWCBakeryPlayPSOnMouseDown::Tapped>(this);
}

void MWCBakeryPlayPSOnMouseDown::Tapped() {
    if (ps) {
        if (isOn)
            ps->Stop();
        else
            ps->Play();
    }
    // The state flips even when no effect was found, so On() still follows the taps.
    isOn = !isOn;
}

MW_COMPONENT(MWCBakeryPlayPSOnMouseDown, MWBehaviour);

} // namespace Mirrowen::Locations
