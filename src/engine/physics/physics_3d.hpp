// A small 3D physics beside the 2D one: boxes that rays hit, layer by layer, and bodies that carry their object by a
// velocity slowed by drag. Nothing collides with anything: the boxes are only found by rays, and a body goes where
// its velocity takes it. Kinematic bodies stand still unless moved by hand.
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

protected:
    void EachPhysicsStep() override;
};

} // namespace Mirrowen::Engine
