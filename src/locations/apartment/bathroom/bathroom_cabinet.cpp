#include "locations/apartment/bathroom/bathroom_cabinet.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCApartmentSortingGroupChanger::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCApartmentSortingGroupChanger::Clickable_OnPointerDown>(this);
}

// The door's animation has taken this tap's first step already: 0 is a door swinging shut, any other frame one
// swinging open.
void MWCApartmentSortingGroupChanger::Clickable_OnPointerDown() {
    sortingGroup->SetSortingOrder(anim->index == 0 ? sortingClosed : sortingOpen);
}

MW_COMPONENT(MWCApartmentSortingGroupChanger, MWBehaviour, sortingClosed, sortingOpen);

} // namespace Mirrowen::Locations
