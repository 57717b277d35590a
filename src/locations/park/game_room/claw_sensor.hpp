// A touch sensor on the claw's hooks: it tells of every collision its collider enters, after a short delay, and
// answers whether it touches anything its filter counts.
#pragma once

#include <vector>

#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Collider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// Which touching colliders a sensor counts: with useLayerMask only those on the mask's layers, and triggers only with
// useTriggers.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    Engine::LayerMask layerMask = Engine::LayerMask::Everything();
    bool Passes(const Engine::Collider2D& other) const;
};

class MWCBrisko1Detector : public MWBehaviour {
public:
    using OnCollisionEnter2DEvent = Engine::Event<Ref<MWBehaviour>, const Engine::Collision2D&>;

    OnCollisionEnter2DEvent onCollisionEnter2D;
    float eventsDelay = 0; // seconds; with 0 the report still comes in a later frame
    std::vector<Ref<Engine::Collider2D>> ignoreColliders2D;
    ContactFilter2D touchContactFilter;
    ContactFilter2D overlapContactFilter;
    Ref<Engine::Collider2D> collider2Dd;

    Ref<Engine::Collider2D> Collider2D() const { return collider2Dd; }
    bool IsTouching() const;
    int OverlapCollidersCount() const;
    void IgnoreCollisions2D();
    void IgnoreCollision2D(const Engine::Collider2D& other);

protected:
    void WhenCreated() override;

private:
    void HandleCollision(const Engine::Collision2D& collision);
    Routine Report(Engine::Collision2D collision);
};

} // namespace Mirrowen::Locations
