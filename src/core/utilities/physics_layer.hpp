// The physics layers that the interaction code queries, looked up by name on every call (-1 for a name the layer
// table lacks).
#pragma once

#include "engine/physics/layers.hpp"

namespace Mirrowen::Core {

class PhysicsLayer {
public:
    static int L_INTERACTIVE() { return Engine::NameToLayer("L_INTERACTIVE"); }
    static int L_FLOOR() { return Engine::NameToLayer("L_FLOOR"); }
    static int L_FLOOR_CHARACTER() { return Engine::NameToLayer("L_FLOOR_CHARACTER"); }
    static int L_NON_FLOOR() { return Engine::NameToLayer("L_NON_FLOOR"); }
    static int L_SOCKET() { return Engine::NameToLayer("L_SOCKET"); }
    static int L_SHELF() { return Engine::NameToLayer("L_SHELF"); }
    static int L_DRIVABLE_ZONE() { return Engine::NameToLayer("L_DRIVABLE_ZONE"); }
};

} // namespace Mirrowen::Core
