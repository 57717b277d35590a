/*
 * Plays the wiggle on a press and holds the box collider until the animation's end event, or a
 * save, releases it.
 */
#include "locations/beach/underwater/coral.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBeachCoralAnimation::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCBeachCoralAnimation::Clickable_OnPointerDown>(this);
    anim->onEndAnimReached.Add<&MWCBeachCoralAnimation::Anim_onEndAnimReached>(this);
}

void MWCBeachCoralAnimation::Clickable_OnPointerDown() {
    // Without a box collider nothing is held, and a press during the wiggle calls for the
    // animation again.
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(box));
    anim->PlayTheAnimation();
}

MW_COMPONENT(MWCBeachCoralAnimation, MWBehaviour);

} // namespace Mirrowen::Locations
