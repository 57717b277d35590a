/*
 * Ties a shade's alpha to the dragging of a curtain, on top of the usual sliding.
 */
#include "locations/house/living_room/curtain.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

// --- The curtain's darkness.

void MWCHomeCurtainDarkness::OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) {
    // The sliding runs first, so the scale read below is the one it leaves behind, and a curtain
    // without a shade still slides.
    MWECurtainSliding::OnPointerDrag(sender, position);
    if (!darkness)
        return;
    Ref<Engine::SpriteRenderer> main = darkness->MainSprite();
    // With a scale of 0.3, an alpha of 1 becomes -2. Without a main sprite the alpha counts as 1.
    const float a = main ? main->GetColor().a : 1;
    // Not clamped here: the drawing clamps what is shown.
    darkness->TintColors({1, 1, 1, a - 10 * GetTransform().LocalScale().x});
}

MW_COMPONENT(MWCHomeCurtainDarkness, Extensions::MWECurtainSliding, darkness);

} // namespace Mirrowen::Locations
