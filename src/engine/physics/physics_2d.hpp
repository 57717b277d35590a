// The 2D physics of the running world: global settings, queries and ignored pairs.
//
// Queries see every transform, shape, layer and enabled change at once. They take a layer mask, report up to 128
// hits (MaxHits) in a stable order (casts by distance), and skip colliders of unsimulated bodies. A cast of zero
// length or direction is an overlap test at its start; an endless cast passes +infinity as the distance. A cast
// that starts inside a collider reports it at distance 0 while QueriesStartInColliders is on; triggers are hit
// while QueriesHitTriggers is on. Both start on. The physics step is the clock's fixed step (0.03 s).
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"

namespace Mirrowen::Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int MaxHits = 128;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity); // (0, -9.81) to begin with
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);
    static int PositionIterations();
    static void SetPositionIterations(int iterations);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool report);
    // Off: no physics steps run until it is switched back on.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);

    // Pairs that never collide nor trigger, until restored. A collider paired with itself is allowed (and inert).
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // Overlaps: the first hit, or all hits into `out` (returns how many).
    static Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask mask = DefaultQueryLayers);
    static int OverlapPoint(Vec2 point, std::span<Ref<Collider2D>> out, LayerMask mask = DefaultQueryLayers);
    static Ref<Collider2D> OverlapCircle(Vec2 center, float radius, LayerMask mask = DefaultQueryLayers);
    static int OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider2D>> out,
                             LayerMask mask = DefaultQueryLayers);
    // angle in degrees
    static Ref<Collider2D> OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = DefaultQueryLayers);
    static int OverlapBox(Vec2 center, Vec2 size, float angle, std::span<Ref<Collider2D>> out,
                          LayerMask mask = DefaultQueryLayers);
    // What overlaps a collider's current shape, the collider itself left out; it need not be simulated.
    static int OverlapCollider(const Collider2D& collider, std::span<Ref<Collider2D>> out,
                               LayerMask mask = LayerMask::Everything());

    // Casts: the nearest hit, or all hits by distance into `out`.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                LayerMask mask = DefaultQueryLayers);
    static int Raycast(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> out, float distance = Infinity,
                       LayerMask mask = DefaultQueryLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask = DefaultQueryLayers);
    static int Linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> out, LayerMask mask = DefaultQueryLayers);
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = Infinity,
                                   LayerMask mask = DefaultQueryLayers);
    static int CircleCast(Vec2 origin, float radius, Vec2 direction, std::span<RaycastHit2D> out,
                          float distance = Infinity, LayerMask mask = DefaultQueryLayers);
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = Infinity,
                                LayerMask mask = DefaultQueryLayers);
    static int BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, std::span<RaycastHit2D> out,
                       float distance = Infinity, LayerMask mask = DefaultQueryLayers);

    static Vec2 ClosestPoint(Vec2 point, const Collider2D& collider);
    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    static bool IsTouchingLayers(const Collider2D& collider, LayerMask mask = LayerMask::Everything());
};

} // namespace Mirrowen::Engine
