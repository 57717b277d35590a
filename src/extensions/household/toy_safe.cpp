/*
 * On each release of the clickable object beside it, sets clicknum back to 0 if it is above 3; 0
 * to 3 stay.
 */
#include "extensions/household/toy_safe.hpp"

#include "core/clicking/mw_clickable_object.hpp"

namespace Mirrowen::Extensions {

void MWESafe::WhenStarted() {
    if (const Ref<MWClickableObject> click = Get<MWClickableObject>())
        click->OnPointerUp.Add<&MWESafe::Released>(this);
}

void MWESafe::Released() {
    if (clicknum > 3)
        clicknum = 0;
}

MW_COMPONENT(MWESafe, MWBehaviour, clicknum);

} // namespace Mirrowen::Extensions
