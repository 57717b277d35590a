// Whether one object's 2D colliders lie inside another's: a carried object uses it to tell whether a region is
// covered by another object. Only active and enabled colliders count; an object without any is inside nothing and
// contains nothing. Main thread.
#pragma once

#include <span>

#include "core/pools/components_iterator.hpp"
#include "engine/math/vec.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Core {

class Physics2DExtensions {
public:
    // Both corners of the inner box inside the outer one, borders included.
    static bool BoundsIsEncapsulated(const Engine::Bounds& encapsulator, const Engine::Bounds& encapsulated);
    // A lies inside B: within B's bounding box, overlapping B, and on one side only of B's nearest boundary. Never
    // for a collider and itself.
    static bool IsInsideCollider(const Engine::Collider2D& a, const Engine::Collider2D& b);
    // A inside at least one active and enabled collider of the list.
    static bool IsColliderAInsideColliders(const Engine::Collider2D& a,
                                           const ComponentsIterator<Engine::Collider2D>& colliders);
    // Every active and enabled collider of A inside one of B; true when A has none.
    static bool AreCollidersAInsideCollidersB(const ComponentsIterator<Engine::Collider2D>& a,
                                              const ComponentsIterator<Engine::Collider2D>& b);
    // The active colliders of a and its children inside those of b and its children.
    static bool IsInsideGameObject(const Engine::SceneObject& a, const Engine::SceneObject& b);
    // Inside at least one of them, tried in order.
    static bool IsInsideAnyOf(const Engine::SceneObject& a, std::span<const Engine::Ref<Engine::SceneObject>> others);
};

} // namespace Mirrowen::Core
