/*
 * Reduces containment between objects to tests on pairs of colliders. An object test gathers both
 * collider lists, and each counting collider of the first must then find a single holder in the
 * second. A pair passes a bounding box test first, then a distance query and two point probes at
 * the nearest points.
 */
#include "core/utilities/physics_2d_extensions.hpp"

namespace Mirrowen::Core {

using Engine::Collider2D;

namespace {
constexpr float Probe = 0.005f; // how far past the nearest points the two sides are probed

bool Counts(const Collider2D* c) {
    return c && c->IsActiveAndEnabled();
}
} // namespace

bool Physics2DExtensions::BoundsIsEncapsulated(const Engine::Bounds& encapsulator, const Engine::Bounds& encapsulated) {
    return encapsulator.Contains(encapsulated.Min()) && encapsulator.Contains(encapsulated.Max());
}

bool Physics2DExtensions::IsInsideCollider(const Collider2D& a, const Collider2D& b) {
    if (&a == &b)
        return false;
    // Settles which of the two can be the inner one, since the final comparison is true whichever
    // side holds the other.
    if (!BoundsIsEncapsulated(b.GetBounds(), a.GetBounds()))
        return false;
    const Engine::ColliderDistance2D d = a.Distance(b);
    // Touching colliders, at distance 0, count as apart.
    if (!d.isValid || d.distance >= 0)
        return false;
    // The normal runs from A towards B; A is inside when exactly one side of the nearest points holds the other.
    const bool aHoldsB = a.OverlapPoint(d.pointB - d.normal * Probe);
    const bool bHoldsA = b.OverlapPoint(d.pointA + d.normal * Probe);
    return aHoldsB != bHoldsA;
}

bool Physics2DExtensions::IsColliderAInsideColliders(const Collider2D& a,
                                                     const ComponentsIterator<Collider2D>& colliders) {
    for (int i = 0; i < colliders.GetCount(); ++i)
        if (const Collider2D* b = colliders[i]; Counts(b) && IsInsideCollider(a, *b))
            return true;
    return false;
}

bool Physics2DExtensions::AreCollidersAInsideCollidersB(const ComponentsIterator<Collider2D>& a,
                                                        const ComponentsIterator<Collider2D>& b) {
    // Holders may differ: two colliders of A can lie in two different ones of B, but one
    // straddling both fails.
    for (int i = 0; i < a.GetCount(); ++i)
        if (const Collider2D* c = a[i]; Counts(c) && !IsColliderAInsideColliders(*c, b))
            return false;
    return true;
}

bool Physics2DExtensions::IsInsideGameObject(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    ComponentsIterator<Collider2D> mine(a, true, false, false);
    // Without this an empty list would pass, as the loop over A finds nothing to refuse.
    if (mine.GetCount() == 0)
        return false;
    ComponentsIterator<Collider2D> theirs(b, true, false, false);
    if (theirs.GetCount() == 0)
        return false;
    return AreCollidersAInsideCollidersB(mine, theirs);
}

bool Physics2DExtensions::IsInsideAnyOf(const Engine::SceneObject& a,
                                        std::span<const Engine::Ref<Engine::SceneObject>> others) {
    // One object must hold all of a; coverage shared between several does not count. Empty
    // references are skipped.
    for (const Engine::Ref<Engine::SceneObject>& other : others)
        if (other && IsInsideGameObject(a, *other))
            return true;
    return false;
}

} // namespace Mirrowen::Core
