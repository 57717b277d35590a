#include "locations/firestation/rest_room/cupboard.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCAnimationMoveObj::WhenStarted() {
    if (!anim)
        return;
    if (obj)
        obj->SetLocalPosition(Vec3(anim->index != 0 ? endPos : startPos, 0));
    if (const Ref<MWClickableObject> clickable = anim->Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCAnimationMoveObj::HandleClick>(this);
    anim->onStartAnimReached.Add<&MWCAnimationMoveObj::HandleStart>(this);
}

// Only a tap that sends the animation forward moves the thing out: on the way back, the jump out would come in the
// same frame as the return to the first frame, and win. The direction is the animation's as the tap finds it.
Routine MWCAnimationMoveObj::YDelay(bool forward) {
    const float speed = anim ? anim->frameSpeed : 0;
    co_await Seconds(speed < 0.01f ? speed : speed - 0.01f);
    if (obj && forward)
        obj->SetLocalPosition(Vec3(endPos, 0));
}

void MWCAnimationMoveObj::HandleClick() {
    delay.Restart(this, YDelay(anim && !anim->inverse));
}

void MWCAnimationMoveObj::HandleStart() {
    if (obj)
        obj->SetLocalPosition(Vec3(startPos, 0));
}

MW_COMPONENT(MWCAnimationMoveObj, MWBehaviour, obj, startPos, endPos, anim);

} // namespace Mirrowen::Locations
