/*
 * Free notes a locked hammer's sprite position and angle before it resets them, and Hold puts them
 * back and locks the hammer again.
 */
#include "locations/hotel/kids_area/swinging_hammer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void SwingingHammer::Free(const Ref<MWDraggableObject>& held, float upright) {
    // A hammer that is not locked is forgotten, and the next Hold does nothing. A second Free
    // without a Hold between would therefore lose the first one's swing.
    hammer = held && held->lockPosition ? held : nullptr;
    if (!hammer)
        return;
    if (Ref<MWSprites> s = hammer->Sprites()) {
        at = s->GetTransform().LocalPosition();
        angle = s->LocalRotation();
        s->GetTransform().SetLocalPosition({0, 0, 0});
        s->SetLocalRotation(upright);
    }
    hammer->lockPosition = false;
}

void SwingingHammer::Hold() {
    if (!hammer)
        return;
    hammer->lockPosition = true;
    if (Ref<MWSprites> s = hammer->Sprites()) {
        s->GetTransform().SetLocalPosition(at);
        s->SetLocalRotation(angle);
    }
    hammer = nullptr;
}

} // namespace Mirrowen::Locations
