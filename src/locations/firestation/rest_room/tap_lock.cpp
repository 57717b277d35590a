#include "locations/firestation/rest_room/tap_lock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCClickCooldown::WhenStarted() {
    onCooldown = false;
    if (time <= 0)
        time = 0.5f;
    if (!click)
        return;
    click = Get<MWClickableObject>();
    if (!click)
        return;
    SetCollider();
    click->OnPointerDown.Add<&MWCClickCooldown::HandleClick>(this);
}

void MWCClickCooldown::SetCollider() {
    if (click)
        click->SetCollider(!onCooldown);
}

void MWCClickCooldown::HandleClick() {
    if (onCooldown)
        return;
    onCooldown = true;
    SetCollider();
    cooldown = After(*this, time, &MWCClickCooldown::Cooldown);
}

void MWCClickCooldown::Cooldown() {
    onCooldown = false;
    SetCollider();
}

MW_COMPONENT(MWCClickCooldown, MWBehaviour, time, click);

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
