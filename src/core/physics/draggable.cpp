/*
 * Makes the same three lookups for IDraggable, by object, by subtree and by reference.
 */
#include "core/physics/draggable.hpp"

#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core {

IDraggable* CarriedOn(const Engine::SceneObject& o) {
    return MWUtilities::FindInterface<IDraggable>(o);
}

IDraggable* CarriedIn(const Engine::SceneObject& o) {
    // An inactive object ends its branch, so nothing under it is found; its siblings are still
    // searched.
    if (!o.ActiveInHierarchy())
        return nullptr;
    if (IDraggable* c = CarriedOn(o))
        return c;
    for (Engine::Transform* child : o.GetTransform().Children())
        if (IDraggable* c = CarriedIn(child->Owner()))
            return c;
    return nullptr;
}

IDraggable* CarriedBy(const Engine::RefBase& draggable) {
    return dynamic_cast<IDraggable*>(draggable.Live());
}

} // namespace Mirrowen::Core
