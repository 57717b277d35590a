// Friction and bounciness shared by colliders. A collider without one takes its body's, else friction 0.4 and no
// bounce. Changes reach colliders built afterwards; set the collider's material again to apply one at once.
#pragma once

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class PhysicsMaterial2D : public Object {
public:
    PhysicsMaterial2D() = default;
    float bounciness = 0; // 0 keeps no speed, 1 keeps all of it
    float friction = 0.4f;
};

} // namespace Mirrowen::Engine
