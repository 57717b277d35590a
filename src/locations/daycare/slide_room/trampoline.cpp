/*
 * Switches the trampoline's edge collider off at each drag event and on again at release, while
 * the drag events also hand the things lying on it over to the floor.
 */
#include "locations/daycare/slide_room/trampoline.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDaycareDropFromTrampoline::WhenStarted() {
    draggable->OnPointerDrag.Add<&MWCDaycareDropFromTrampoline::HandleDrag>(this);
    draggable->OnPointerUp.Add<&MWCDaycareDropFromTrampoline::HandleUp>(this);
}

void MWCDaycareDropFromTrampoline::Surface(bool on) {
    if (col)
        Core::MWUtilities::ComponentSetActive<Engine::EdgeCollider2D>(col.Get(), on);
}

void MWCDaycareDropFromTrampoline::HandleDrag() {
    Surface(false);
    // Each event takes the first child, after which the next one stands at index 0, so three
    // things need three drag events.
    if (col && floor && col->GetTransform().ChildCount() > 0)
        col->GetTransform().Child(0)->SetParent(&floor->GetTransform(), true);
}

void MWCDaycareDropFromTrampoline::HandleUp() {
    Surface(true);
}

MW_COMPONENT(MWCDaycareDropFromTrampoline, MWBehaviour, col, floor);

} // namespace Mirrowen::Locations
