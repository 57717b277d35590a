// Effectors act through the colliders on their object that are marked UsedByEffector, on the bodies that touch
// them (area: that overlap them as triggers). A collider mask, when used, limits them to those layers.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

class Effector2D : public Behaviour {
public:
    bool UseColliderMask() const { return useColliderMask; }
    LayerMask ColliderMask() const { return {static_cast<std::uint32_t>(colliderMask)}; }
    bool Affects(int layer) const { return !useColliderMask || ColliderMask().Has(layer); }

    bool useColliderMask = false;
    std::int32_t colliderMask = -1;

    // How many effectors exist, live or not: while there is none, a step has no collider to look at for them.
    static int Existing() { return existing_; }

protected:
    Effector2D() { ++existing_; }
    ~Effector2D() override { --existing_; }

private:
    static inline int existing_ = 0;
};

enum class EffectorForceTarget2D : std::int32_t { Rigidbody = 0, Collider = 1 };

// Pushes bodies inside its trigger with a force at an angle, and slows them with drag.
class AreaEffector2D final : public Effector2D {
public:
    bool useGlobalAngle = false; // else the angle turns with the object
    float forceAngle = 0;        // degrees
    float forceMagnitude = 0;    // newtons
    float forceVariation = 0;    // a random part in [-variation, variation] each step
    EffectorForceTarget2D forceTarget = EffectorForceTarget2D::Rigidbody; // Collider: at the overlapping shape's centre
    float drag = 0;
    float angularDrag = 0;
};

// A surface that bodies pass through from below and stand on from above.
class PlatformEffector2D final : public Effector2D {
public:
    bool useOneWay = true;
    bool useSideFriction = false; // contacts on the sides outside the surface arc: friction, when set
    bool useSideBounce = false;   // and bounce, when set
    float surfaceArc = 180;       // degrees around the surface's up, which stops bodies
    float rotationalOffset = 0;   // degrees that turn the surface's up
};

// Carries bodies along its surface at a speed, like a belt.
class SurfaceEffector2D final : public Effector2D {
public:
    float speed = 0;          // metres per second along the surface
    float speedVariation = 0; // a random part in [-variation, variation] each step
    bool useFriction = false; // else contacts slide without friction
    bool useBounce = false;   // else contacts do not bounce
};

} // namespace Mirrowen::Engine
