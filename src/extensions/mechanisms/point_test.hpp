// What lies under a tool's tip: the colliders that contain one world point on a layer, in the order the physics
// reports them. A nozzle asks it for a fire, a broom for broken things, a leaf blower for a pile.
#pragma once

#include <array>
#include <span>

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Extensions {

// The colliders at the point on the layer, into out; returns how many.
inline int CollidersAt(Engine::Vec2 point, int layer, std::span<Engine::Ref<Engine::Collider2D>> out) {
    if (layer < 0)
        return 0;
    return Engine::Physics2D::OverlapPoint(point, out, Engine::LayerMask{1u << layer});
}

// The first T on an object whose collider contains the point (enabled colliders only), or none.
template <class T>
Engine::Ref<T> FirstAt(Engine::Vec2 point, int layer) {
    std::array<Engine::Ref<Engine::Collider2D>, 16> hits;
    const int n = CollidersAt(point, layer, hits);
    for (int i = 0; i < n; ++i)
        if (hits[i])
            if (Engine::Ref<T> t = hits[i]->Owner().template Get<T>())
                return t;
    return {};
}

} // namespace Mirrowen::Extensions
