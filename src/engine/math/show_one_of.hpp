// Shows one object of a set and hides the rest: the look of a switch with N states.
#pragma once

#include <span>

#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

// Activates the object at `index` and deactivates the others; an index outside the set hides them all. Empty
// references are skipped.
void ShowOneOf(std::span<const Ref<SceneObject>> objects, int index);

} // namespace Mirrowen::Engine
