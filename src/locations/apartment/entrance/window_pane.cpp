/*
 * Start-up ties a press on the pane to the handler in the class, which plays tapSound at the pane.
 */
#include "locations/apartment/entrance/window_pane.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCApartmentTapOnGlass::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCApartmentTapOnGlass::Clickable_OnPointerDown>(this);
}

MW_COMPONENT(MWCApartmentTapOnGlass, MWBehaviour, tapSound);

} // namespace Mirrowen::Locations
