/*
 * Keeps two frame-animated doors from standing open together: a press on this door, or its
 * animation's start event, can send the other back to its first frame.
 */
#include "locations/hotel/hallway/double_door.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCCloseOtherDoor::WhenStarted() {
    door = Get<MWClickableObject>();
    anim1 = Get<Extensions::MWEClickObjectAnimation>();
    if (otherDoor)
        anim2 = otherDoor->Get<Extensions::MWEClickObjectAnimation>();
    if (door)
        door->OnPointerDown.Add<&MWCCloseOtherDoor::HandleClick>(this);
    if (anim1)
        anim1->onStartAnimReached.Add<&MWCCloseOtherDoor::HandleStart>(this);
}

void MWCCloseOtherDoor::HandleClick() {
    if (!anim1 || !anim2 || !anim1->inverse || anim2->index == 0)
        return;
    // Only a door on its last frame is animated: with 6 frames that is index 5, while one at 1 to
    // 4 jumps straight to frame 0.
    if (anim2->index == static_cast<int>(anim2->objects.size()) - 1)
        anim2->PlayAnimation(true);
    else
        CloseOther();
}

void MWCCloseOtherDoor::HandleStart() {
    if (anim1 && anim1->index != 0)
        CloseOther();
}

void MWCCloseOtherDoor::CloseOther() {
    if (!anim2)
        return;
    // Stopped first, so that a running animation cannot move the frame on after the reset.
    anim2->StopAnimation(true);
    anim2->inverse = false;
    anim2->index = 0;
    anim2->ActivateAt(0);
}

MW_COMPONENT(MWCCloseOtherDoor, MWBehaviour, otherDoor);

} // namespace Mirrowen::Locations
