/*
 * Works in two passes over one set, hiding before showing.
 */
#include "engine/math/show_one_of.hpp"

namespace Mirrowen::Engine {

void ShowOneOf(std::span<const Ref<SceneObject>> objects, int index) {
    for (int i = 0; i < static_cast<int>(objects.size()); ++i)
        if (SceneObject* o = objects[static_cast<std::size_t>(i)].Get(); o && i != index)
            o->SetActive(false);
    // Comes last, so an object listed twice still ends active when either place is chosen.
    if (index >= 0 && index < static_cast<int>(objects.size()))
        if (SceneObject* o = objects[static_cast<std::size_t>(index)].Get())
            o->SetActive(true);
}

} // namespace Mirrowen::Engine
