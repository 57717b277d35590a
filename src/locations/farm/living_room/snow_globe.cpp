/*
 * Starts a particle effect when the globe is pressed and stops it on release, through the
 * draggable's own pointer events.
 */
#include "locations/farm/living_room/snow_globe.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSnowGlobePS::WhenStarted() {
    // This override replaces the draggable's start-up, so the base version has to be called here.
    MWDraggableObject::WhenStarted();
    OnPointerDown.Add<&MWCSnowGlobePS::onPointerDown>(this);
    OnPointerUp.Add<&MWCSnowGlobePS::onPointerUp>(this);
}

void MWCSnowGlobePS::onPointerDown() {
    if (psInst)
        psInst->Play();
}

void MWCSnowGlobePS::onPointerUp() {
    if (psInst)
        psInst->Stop();
}

MW_COMPONENT(MWCSnowGlobePS, MWDraggableObject, psInst);

} // namespace Mirrowen::Locations
