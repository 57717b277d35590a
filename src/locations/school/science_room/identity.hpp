// Things of the science room told apart by the number of their identifier.
#pragma once

#include "core/objects/mw_identifier.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

// The number of the identifier on the object, 0 without one.
inline int IdentifierOf(const Engine::SceneObject& object) {
    const Engine::Ref<Core::MWIdentifier> id = object.Get<Core::MWIdentifier>();
    return id ? id->ID : 0;
}

} // namespace Mirrowen::Locations
