/*
 * Shows a see-through preview on one of the car's sprite parts while the decoration is held, and
 * clears it on release. Both handlers look the part up anew through Part, so the car standing at
 * the spot at that moment is the one changed.
 */
#include "locations/garage/car/decoration.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGarageCarDecor::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (draggable) {
        draggable->OnPointerHold.Add<&MWCGarageCarDecor::Held>(this);
        draggable->OnPointerUp.Add<&MWCGarageCarDecor::Released>(this);
    }
}

Ref<Engine::SpriteRenderer> MWCGarageCarDecor::Part() const {
    if (!carSpot.IsAssigned())
        return {};
    Engine::Transform& spot = carSpot.Target()->GetTransform();
    if (spot.ChildCount() < 1)
        return {};
    Engine::Transform& car = *spot.Child(0);
    // The index must lie within the children of the car's first child: index 3 needs at least four
    // of them.
    if (car.ChildCount() < 1 || placeOfSocketInSprites < 0 || car.Child(0)->ChildCount() <= placeOfSocketInSprites)
        return {};
    return car.Child(0)->Child(placeOfSocketInSprites)->Owner().Get<Engine::SpriteRenderer>();
}

void MWCGarageCarDecor::Held() {
    if (Ref<Engine::SpriteRenderer> part = Part()) {
        part->SetSprite(decSprite);
        part->SetColor({1, 1, 1, 0.4f});
    }
}

void MWCGarageCarDecor::Released() {
    if (Ref<Engine::SpriteRenderer> part = Part()) {
        part->SetSprite({});
        // Back to opaque white, or the next sprite put on this part would stay faint.
        part->SetColor({1, 1, 1, 1});
    }
}

MW_COMPONENT(MWCGarageCarDecor, MWBehaviour, placeOfSocketInSprites, decSprite, carSpot, draggable);

} // namespace Mirrowen::Locations
