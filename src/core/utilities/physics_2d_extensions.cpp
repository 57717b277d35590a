#include "core/utilities/physics_2d_extensions.hpp"

#include "core/pools/components_iterator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"

namespace Mirrowen::Core {

namespace {

bool Counts(const Engine::Collider2D* c) {
    return c && c->IsActiveAndEnabled();
}

} // namespace

bool Physics2DExtensions::BoundsIsEncapsulated(const Engine::Bounds& outer, const Engine::Bounds& inner) {
    const Vec3 lo = outer.Min(), hi = outer.Max();
    auto inside = [&](Vec3 p) {
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    };
    return inside(inner.Min()) && inside(inner.Max());
}

bool Physics2DExtensions::IsInsideCollider(const Engine::Collider2D& a, const Engine::Collider2D& b) {
    if (&a == &b || !BoundsIsEncapsulated(b.GetBounds(), a.GetBounds()))
        return false;
    const Engine::ColliderDistance2D d = a.Distance(b);
    if (!d.isValid || d.distance >= 0)
        return false;
    const Vec2 n = -d.normal; // from B's nearest point towards A's
    const bool aHoldsB = a.OverlapPoint(d.pointB - n * 0.005f);
    const bool bHoldsA = b.OverlapPoint(d.pointA + n * 0.005f);
    return aHoldsB != bHoldsA;
}

bool Physics2DExtensions::IsColliderAInsideColliders(const Engine::Collider2D& a,
                                                     const ComponentsIterator<Engine::Collider2D>& b) {
    for (int i = 0; i < b.GetCount(); ++i)
        if (Counts(b[i]) && IsInsideCollider(a, *b[i]))
            return true;
    return false;
}

bool Physics2DExtensions::AreCollidersAInsideCollidersB(const ComponentsIterator<Engine::Collider2D>& a,
                                                        const ComponentsIterator<Engine::Collider2D>& b) {
    for (int i = 0; i < a.GetCount(); ++i)
        if (Counts(a[i]) && !IsColliderAInsideColliders(*a[i], b))
            return false;
    return true;
}

bool Physics2DExtensions::IsInsideGameObject(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    const ComponentsIterator<Engine::Collider2D> mine(a, true, false, false);
    if (mine.GetCount() == 0)
        return false;
    const ComponentsIterator<Engine::Collider2D> theirs(b, true, false, false);
    if (theirs.GetCount() == 0)
        return false;
    return AreCollidersAInsideCollidersB(mine, theirs);
}

} // namespace Mirrowen::Core
