/*
 * Moves a held magnet to the pointer, inside the rectangle between two corner transforms. One
 * handler serves the whole list and learns from sender which magnet to move.
 */
#include "locations/farm/living_room/magnets.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseMagnets::WhenStarted() {
    for (const Ref<MWClickableObject>& m : magnets)
        if (m)
            m->OnPointerHold.Add<&MWCFarmHouseMagnets::Clickable_OnPointerHold>(this);
}

void MWCFarmHouseMagnets::Clickable_OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) {
    Vec3 p{position.x, position.y, 0};
    // Without both corners the magnet follows the pointer freely. With corners at x -2 and 3, a
    // pointer at 5 gives 3 and one at -4 gives -2.
    if (lowerLeftLimit && upperRightLimit) {
        const Vec3 low = lowerLeftLimit->Position(), high = upperRightLimit->Position();
        p.x = std::max(p.x, low.x);
        p.x = std::min(p.x, high.x);
        p.y = std::max(p.y, low.y);
        p.y = std::min(p.y, high.y);
    }
    sender->GetTransform().SetPosition(p);
}

MW_COMPONENT(MWCFarmHouseMagnets, MWBehaviour, magnets, lowerLeftLimit, upperRightLimit);

} // namespace Mirrowen::Locations
