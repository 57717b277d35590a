// The part of a cup that takes a colour: the first active transform of that name on the object or below it.
#pragma once

#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

inline Engine::Transform* FirstActiveNamed(Engine::Transform& t, const std::string& name) {
    if (!t.Owner().ActiveInHierarchy())
        return nullptr;
    if (t.Owner().Name() == name)
        return &t;
    for (Engine::Transform* child : t.Children())
        if (Engine::Transform* found = FirstActiveNamed(*child, name))
            return found;
    return nullptr;
}

} // namespace Mirrowen::Locations
