// A small 3D physics beside the 2D one: boxes that rays hit, layer by layer, and bodies that carry their object by a
// velocity slowed by drag. A body whose object has boxes of its own is stopped by the other solid boxes (not
// triggers), axis by axis, as boxes aligned with the world: it slides along a wall and loses its speed into it; in a
// box it already overlaps (the ground it stands in) it moves freely except deeper in. Kinematic bodies stand still
// unless moved by hand; nothing pushes anything.
#pragma once

#include <optional>

#include "engine/math/ray.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/live_list.hpp"

namespace Mirrowen::Engine {

// A box in its object's space, turned and scaled with it.
class BoxCollider : public Behaviour, public LiveListed<BoxCollider> {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    // The world box around it; empty at its position while it is switched off.
    Bounds GetBounds() const;
    // Where a ray first meets it within maxDistance, and the distance there.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

    ~BoxCollider() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

struct RaycastHit {
    Ref<BoxCollider> collider; // none: no hit
    Vec3 point;
    float distance = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics3D {
public:
    // The nearest box of the mask's layers that the ray meets within maxDistance (ties: the older box). Boxes of
    // inactive objects and switched-off boxes are not hit. An empty hit when none is.
    static RaycastHit Raycast(const Ray& ray, float maxDistance, LayerMask mask);
};

class Rigidbody : public Behaviour {
public:
    Vec3 velocity;
    // The share of the velocity lost per second, as velocity × 1 / (1 + drag × step).
    float drag = 0;
    bool isKinematic = false;

    // Moves the body's object by delta as far as the solid boxes let it, axis by axis, and takes the speed off every
    // axis that was stopped.
    void MoveBy(Vec3 delta);

protected:
    void EachPhysicsStep() override;
};

} // namespace Mirrowen::Engine
