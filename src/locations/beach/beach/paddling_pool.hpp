// The paddling pool on the shore: a plain water surface. What lands on it splashes, dips in and springs back up to
// float with a ring of foam; while it dips and rises it passes through everything under the pool, and a press lifts
// it out again, stopping only its own bob.
#pragma once

#include <vector>

#include "core/physics/mw_placement_collider.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachWater : public MWBehaviour {
public:
    std::vector<Ref<Engine::Collider2D>> waterColliders;
    std::vector<Ref<Engine::SceneObject>> waves;
    Ref<Engine::Transform> waterEffectsContainer;
    Ref<Engine::SceneObject> wave;
    Ref<Engine::AudioClip> splashSound;
    Ref<Core::MWPlacementCollider> placementCollider;

    float WaterLine() const { return WorldPositionY(); }
    static float ToTenth(float v);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachWater);
    void HandleCollision(const Engine::Collision2D& collision);
    Routine YAnimate(Ref<MWDraggableObject> draggable);
    void AnimateObject(Ref<MWDraggableObject> draggable);
    void DoAnimation(Ref<MWDraggableObject> draggable);
    void AddWaterEffect(MWDraggableObject& draggable);
    void RemoveWaterEffect(Ref<MWBehaviour> sender);
    void StopTween(Ref<MWBehaviour> sender);
    void IgnoreCollision(MWDraggableObject& draggable, bool ignore);
};

} // namespace Mirrowen::Locations
