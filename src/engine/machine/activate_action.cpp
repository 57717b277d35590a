/*
 * Switches an object, its own when `target` is empty, on or off on entry and finishes at once.
 */
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(ActivateAction, MachineAction, target, active, undoOnExit);

void ActivateAction::Enter() {
    SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (o)
        o->SetActive(active);
    Finish();
}

// Undoing sets the opposite of `active`; the object's state before Enter is not remembered.
void ActivateAction::Exit() {
    SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (undoOnExit && o)
        o->SetActive(!active);
}

} // namespace Mirrowen::Engine
