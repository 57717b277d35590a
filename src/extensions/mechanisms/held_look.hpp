// Held and resting looks of a carried thing: the picture its main sprite shows, and the colliders fitted to it
// again, so that what stands on the floor is the shape the child sees. A water pistol lies flat and is held up; an
// umbrella is closed in the hand's way and open above a doll.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Extensions::HeldLook {

// Shows the picture on the thing's main sprite; nothing without one of them.
void Show(Core::MWDraggableObject& thing, const Engine::Ref<Engine::Sprite>& picture);
// Fits the drag collider (when asked) and the support collider to the pictures as they now are.
void FitColliders(Core::MWDraggableObject& thing, bool dragCollider);
// Whether the thing now sits in a hand of a doll.
bool InHand(const Core::MWDraggableObject& thing);

} // namespace Mirrowen::Extensions::HeldLook
