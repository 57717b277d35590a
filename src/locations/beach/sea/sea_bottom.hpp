// The sandy bottom under the sea: what falls through the water lands on it and rises gently until it lies just off
// the sand, where it may land on the sea again once it is lifted. A press stops the rising thing where it is.
// Under the water, things land quietly: the deep water takes the drop sound and the hop away from what passes
// through it, and the bottom has a soft sound of its own.
#pragma once

#include <vector>

#include "core/physics/mw_placement_collider.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWater;

class MWCBeachBottomCollider : public MWBehaviour {
public:
    static constexpr float RiseSpeed = 5; // units a second
    static constexpr float AboveSand = 0.4f;

    Ref<Core::MWPlacementCollider> placementCollider;
    std::vector<Ref<MWCWater>> waterColliders;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachBottomCollider);
    void HandleCollision(Ref<MWBehaviour> sender, const Engine::Collision2D& collision);
    void Move(Ref<MWDraggableObject> draggable, float amount);
    void HandleTween(Ref<MWDraggableObject> draggable);
    void StopRising(Ref<MWBehaviour> sender, Vec2 position);
};

// A collider with its own impact sound.
class MWCCustomColliderSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> collisionSound;
    float volume = 1;
    float dropPitch = 1;

protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWCCustomColliderSound);
};

// A region whose carried things land from then on without a hop or a drop sound.
class MWCDraggableMuteTrigger : public MWBehaviour {
protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCDraggableMuteTrigger);
};

} // namespace Mirrowen::Locations
