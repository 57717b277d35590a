/*
 * Flips the glow's renderer at each tap; the renderer's own enabled flag is the only state, so a
 * lamp that starts lit goes out first.
 */
#include "locations/cinema/entrance/lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCCinemaLightTap::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCCinemaLightTap::HandleTap>(this);
}

void MWCCinemaLightTap::HandleTap() {
    glow->SetEnabled(!glow->Enabled());
}

MW_COMPONENT(MWCCinemaLightTap, MWBehaviour);

} // namespace Mirrowen::Locations
