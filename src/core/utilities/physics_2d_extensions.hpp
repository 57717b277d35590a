// Whether one object's colliders lie wholly inside another's: a sticker inside a page, a region drawn inside the
// toy that covers it. Only active and enabled colliders count; an object without any is inside nothing and
// contains nothing.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {
class Collider2D;
}

namespace Mirrowen::Core {

template <class T>
class ComponentsIterator;

class Physics2DExtensions {
public:
    // Both corners of the encapsulated box inside the encapsulator, borders included.
    static bool BoundsIsEncapsulated(const Engine::Bounds& encapsulator, const Engine::Bounds& encapsulated);
    // A inside B: B's box holds A's, the two overlap, and just beside their nearest points one lies inside the
    // other. A collider is not inside itself.
    static bool IsInsideCollider(const Engine::Collider2D& a, const Engine::Collider2D& b);
    static bool IsColliderAInsideColliders(const Engine::Collider2D& a,
                                           const ComponentsIterator<Engine::Collider2D>& b);
    // Every active and enabled collider of A inside one of B's; true when A has none.
    static bool AreCollidersAInsideCollidersB(const ComponentsIterator<Engine::Collider2D>& a,
                                              const ComponentsIterator<Engine::Collider2D>& b);
    // The colliders of a and its active children inside those of b.
    static bool IsInsideGameObject(const Engine::SceneObject& a, const Engine::SceneObject& b);
    // Whether a lies inside one of the objects, tried in order; objectOf gives each entry's scene object or null.
    template <class Range, class ObjectOf>
    static bool IsInsideAnyOf(const Engine::SceneObject& a, const Range& others, ObjectOf objectOf) {
        for (const auto& entry : others)
            if (const Engine::SceneObject* o = objectOf(entry); o && IsInsideGameObject(a, *o))
                return true;
        return false;
    }
};

} // namespace Mirrowen::Core
