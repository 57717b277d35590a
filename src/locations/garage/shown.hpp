// Shows or hides a scene object that a scene may have left unset.
#pragma once

#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::Garage {

inline void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace Mirrowen::Locations::Garage
