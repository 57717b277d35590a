/*
 * Finds the ICarriedObject on an object, in its active subtree or behind a reference.
 */
#include "core/physics/carried_object.hpp"

#include "core/utilities/mw_utilities.hpp"

namespace Mirrowen::Core {

ICarriedObject* CarriedOn(const Engine::SceneObject& o) {
    return MWUtilities::FindInterface<ICarriedObject>(o);
}

ICarriedObject* CarriedIn(const Engine::SceneObject& o) {
    if (!o.ActiveInHierarchy())
        return nullptr;
    // The object is tried before its children, so a match here ends the search and nothing below
    // it is looked at.
    if (ICarriedObject* c = CarriedOn(o))
        return c;
    for (Engine::Transform* child : o.GetTransform().Children())
        if (ICarriedObject* c = CarriedIn(child->Owner()))
            return c;
    return nullptr;
}

ICarriedObject* CarriedBy(const Engine::RefBase& draggable) {
    return dynamic_cast<ICarriedObject*>(draggable.Live());
}

} // namespace Mirrowen::Core
