/*
 * Toggles the tilt of the top sprite on each press and keeps the state in isOpen.
 */
#include "extensions/effects/flip_top_board.hpp"
#include "engine/render/sprite_renderer.hpp"

#include "core/sound/sounds.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEActionBoard::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    if (!topSprite)
        return;
    // The angles are set outright rather than added, so repeated presses cannot build up a tilt.
    if (!isOpen) {
        topSprite->GetTransform().SetLocalEulerAngles({0, 0, -10.5f});
        isOpen = true;
        PlayOnce(*this, sound);
    } else {
        topSprite->GetTransform().SetLocalEulerAngles({0, 0, 0});
        isOpen = false;
    }
}

MW_REGISTER(MWEActionBoard, Core::MWInteractive) {
    MW_FIELDS(MWEActionBoard, topSprite, sound, isOpen);
}

} // namespace Mirrowen::Extensions
