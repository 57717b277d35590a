// A state-machine action that lists the direct children of an object, in sibling order, into the machine's
// variables: the children go into a row of scene-object variables, one each, and their count into an integer.
#pragma once

#include <string>
#include <vector>

#include "engine/machine/machine_action.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class GetAllChildren : public Engine::MachineAction {
public:
    Engine::Ref<Engine::SceneObject> gameObject; // empty: the machine's own object
    // Scene-object variables taking the children in order; those left over are emptied, and children beyond the
    // row are counted but not stored. An empty name skips its child.
    std::vector<std::string> storeChildren;
    std::string storeLenght; // an integer variable; may be empty

private:
    void Enter() override;
};

} // namespace Mirrowen::Core
