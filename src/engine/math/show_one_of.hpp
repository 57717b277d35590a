// Shows one object of a set and hides the rest: the look of a switch with N states.
#pragma once

#include <span>

#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

// Activates the object at `index` and deactivates the others; an index outside the set hides them all. Empty
// references are skipped.
inline void ShowOneOf(std::span<const Ref<SceneObject>> objects, int index) {
    for (int i = 0; i < static_cast<int>(objects.size()); ++i)
        if (SceneObject* o = objects[static_cast<std::size_t>(i)].Get(); o && i != index)
            o->SetActive(false);
    if (index >= 0 && index < static_cast<int>(objects.size()))
        if (SceneObject* o = objects[static_cast<std::size_t>(index)].Get())
            o->SetActive(true);
}

} // namespace Mirrowen::Engine
