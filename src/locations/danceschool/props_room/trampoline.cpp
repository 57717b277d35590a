/*
 * Keeps the bed's edge collider held from the press or the first drag event until the pointer goes
 * up, and on the press also empties the bed of its jumpers.
 */
#include "locations/danceschool/props_room/trampoline.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/shared/trampoline.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDanceSchoolTrampoline, MWBehaviour, col);

void MWCDanceSchoolTrampoline::WhenStarted() {
    draggable->OnPointerDown.Add<&MWCDanceSchoolTrampoline::Draggable_OnPointerDown>(this);
    draggable->OnPointerDrag.Add<&MWCDanceSchoolTrampoline::Draggable_OnPointerDrag>(this);
    draggable->OnPointerUp.Add<&MWCDanceSchoolTrampoline::Draggable_OnPointerUp>(this);
}

void MWCDanceSchoolTrampoline::Draggable_OnPointerDown() {
    if (!col)
        return;
    bed = Hold(Ref<Engine::Collider2D>(col->Get<Engine::EdgeCollider2D>()));
    if (Ref<MWCHomeJump> jump = col->Get<MWCHomeJump>())
        jump->ClearItems();
    for (const Ref<Extensions::MWECharacterController>& jumper :
         col->GetAllInChildren<Extensions::MWECharacterController>(false)) {
        // Detached before the drop begins, so that the jumper no longer moves with the trampoline
        // being carried.
        jumper->GetTransform().SetParent(nullptr, true);
        if (Ref<MWDraggableObject> body = jumper->Get<MWDraggableObject>())
            body->BeginDrop();
    }
}

// A drag that began elsewhere still finds the bed switched off.
void MWCDanceSchoolTrampoline::Draggable_OnPointerDrag() {
    // Drag events repeat, so a new hold is taken only when there is none; after a normal press the
    // one from Draggable_OnPointerDown stays.
    if (col && !bed.Holding())
        bed = Hold(Ref<Engine::Collider2D>(col->Get<Engine::EdgeCollider2D>()));
}

} // namespace Mirrowen::Locations
