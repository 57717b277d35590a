#include "core/utilities/poly_navigation.hpp"

#include <algorithm>
#include <array>

#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Core {

namespace {

constexpr int MaxCrossings = 21;
constexpr float Nudge = 0.01f;              // how far past a border the next cast starts
constexpr float ShortMove = 0.15f;          // moves shorter than this are never limited
constexpr float ZeroPoint = 9.9999994e-11f; // a hit point this near the origin counts as none

Vec2 Normalized(Vec2 v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v / m : Vec2{};
}

// Casts that start inside a collider leave it out while this lives.
struct StartOutsideColliders {
    bool saved = Engine::Physics2D::QueriesStartInColliders();
    StartOutsideColliders() { Engine::Physics2D::SetQueriesStartInColliders(false); }
    ~StartOutsideColliders() { Engine::Physics2D::SetQueriesStartInColliders(saved); }
};

} // namespace

Engine::RaycastHit2D PolyNavigation::GetLimitedDestinationInPolygon(Vec2 vDestiny, Vec2 vStart,
                                                                    Engine::LayerMask layer) {
    const Vec2 step = Normalized(vStart - vDestiny) * Nudge;
    const float d0 = Distance(vDestiny, vStart);
    Vec2 p = vDestiny;
    Engine::RaycastHit2D result;
    std::array<Vec2, MaxCrossings> crossings;
    int count = 0;
    {
        const StartOutsideColliders scope;
        // From the destination back towards the start, the borders are crossed from outside, nearest last.
        for (int i = 0; i < MaxCrossings && Distance(p, vStart) > Nudge; ++i) {
            const Engine::RaycastHit2D h = Engine::Physics2D::Linecast(p, vStart, layer);
            if (d0 < ShortMove) {
                p = vDestiny;
                break;
            }
            if (!h)
                break;
            crossings[static_cast<std::size_t>(count++)] = h.point;
            result = h;
            p = h.point + step;
        }
        // The way leaves the area at the crossing nearest the start with no ground beyond it.
        bool leaves = false;
        for (int i = count - 1; i >= 0 && !leaves; --i) {
            const Vec2 c = crossings[static_cast<std::size_t>(i)];
            if (!Engine::Physics2D::OverlapPoint(c - step, layer)) {
                result.point = c;
                leaves = true;
            }
        }
        if (count > 0 && !leaves)
            result.point = vDestiny;
    }
    if (result.point.SqrMagnitude() < ZeroPoint)
        result.point = p;
    return result;
}

Vec2 PolyNavigation::GetSlidedDestinationInPolygon(Vec2 vStart, const Engine::RaycastHit2D& hit, float normalSpeed,
                                                   float slideSpeed, float margin, Engine::LayerMask layer) {
    const Vec2 to = hit.point - vStart;
    const Vec2 dir = Normalized(to);
    const float t = std::clamp(normalSpeed, 0.f, 1.f);
    Vec2 move;
    if (to.Magnitude() >= margin || hit.point.SqrMagnitude() < ZeroPoint) {
        move = to * t;
    } else {
        const Vec2 n = hit.normal;
        const Vec2 tangent{-n.y, n.x};
        const float s = n.x * dir.y - n.y * dir.x;
        move = tangent * (t * s * slideSpeed);
    }
    const Vec2 candidate = vStart + move;
    return Engine::Physics2D::OverlapPoint(candidate, layer) ? candidate : vStart;
}

} // namespace Mirrowen::Core
