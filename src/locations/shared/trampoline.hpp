// A trampoline: whatever lands on its bed is given the trampoline's gravity and drag and pushed up and a little
// sideways, so that it keeps bouncing. Up to `limit` things at a time ride it; one more is drawn in front of
// everything and thrown harder to the side, off the bed. A finger that picks a rider up takes it off the list.
#pragma once

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeJump : public MWBehaviour {
public:
    Ref<Core::MWPlacementCollider> placement; // the bed; its collider's width is the bed's length
    int limit = 0;                            // riders at a time
    float power = 500;                        // the push, in force units
    float gravity = 2;                        // gravity scale given to whatever lands
    float linearDrag = 2;
    float duration = 1; // seconds of the bounce sound
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Sprite> defaultSprite; // the bed at rest
    Ref<Engine::Sprite> newSprite;     // the bed pressed down
    float spriteChangeDuration = 0.1f;

    Delegate OnAddObject; // each time a rider is added

    const std::vector<Ref<MWDraggableObject>>& Items() const { return items; }
    float PlacementLength() const { return placementLength; }
    void RemoveItem(Ref<MWDraggableObject> item);
    // Lets go of every rider at once.
    void ClearItems();
    float DistancePlacementItem(float itemX) const;
    bool IsOnEdge(float itemX) const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCHomeJump);
    void HandleCollision(Ref<MWBehaviour> sender, const Engine::Collision2D& collision);
    void Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void HandleBecameVisible(Ref<MWBehaviour> sender);
    void PlayMySound();
    void ChangeMySprite();
    void ChangeMySpriteToDefault();
    float CentreX() const;
    Engine::Routine YDestroyAfter(Ref<Engine::SceneObject> o, float seconds);

    std::vector<Ref<MWDraggableObject>> items;
    float placementLength = 0;
};

} // namespace Mirrowen::Locations
