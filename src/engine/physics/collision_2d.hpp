// What physics reports: contacts, cast hits and distances. World units; normals have length 1.
#pragma once

#include <array>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;             // from the other collider towards this one
    float separation = 0;    // negative while overlapping
    float normalImpulse = 0; // what the solver pushed with in the last step
};

// One side's view of a contact, delivered after the step: the velocities already hold the rebound.
struct Collision2D {
    Ref<Collider2D> collider;      // the other one
    Ref<Collider2D> otherCollider; // this one
    Ref<Rigidbody2D> rigidbody;    // the other collider's body, if any
    Ref<Rigidbody2D> otherRigidbody;
    Vec2 relativeVelocity; // the other's velocity minus this one's; at the first contact, as they met
    std::array<ContactPoint2D, 8> points{};
    int contactCount = 0;
    const ContactPoint2D& Contact(int i) const { return points.at(static_cast<std::size_t>(i)); }
};

// A cast or ray hit. A miss has no collider, point (0, 0) and distance 0.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    Vec2 centroid; // where the cast shape's centre was at the hit
    float distance = 0;
    float fraction = 0; // of the cast's length; 0 for a cast that starts inside
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// The nearest points of two colliders. Moving A by distance * normal makes them just touch: the distance is
// negative while they overlap, and the normal runs from A towards B.
struct ColliderDistance2D {
    Vec2 pointA, pointB, normal;
    float distance = 0;
    bool isOverlapped = false;
    bool isValid = false;
};

} // namespace Mirrowen::Engine
