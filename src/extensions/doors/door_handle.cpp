/*
 * Passes a press on its clickable to the door object, either as a state machine event or as a step
 * of its frame animation.
 */
#include "extensions/doors/door_handle.hpp"

#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEClickableOpensDoor::WhenStarted() {
    // Subscribed before the door is checked, so Pressed can run with no target found and has to
    // test for one.
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWEClickableOpensDoor::Pressed>(this);
    if (!doorToOpen)
        return;
    if (isFSM)
        fsm = doorToOpen->Get<Engine::StateMachine>();
    else
        clickAnimation = doorToOpen->Get<MWEClickObjectAnimation>();
}

void MWEClickableOpensDoor::Pressed(Ref<MWBehaviour>, Vec2) {
    if (isFSM) {
        if (fsm)
            fsm->SendEvent(fsmEventToSend);
        return;
    }
    // With justOpen and animationMaxIndex 4, presses act while the index is 0 to 3 and are ignored
    // at 4. Without justOpen the index doesn't matter.
    if (!clickAnimation || (justOpen && clickAnimation->index == animationMaxIndex))
        return;
    clickAnimation->PlayAnimation(true);
}

MW_REGISTER(MWEClickableOpensDoor, Core::MWBehaviour) {
    using C = MWEClickableOpensDoor;
    MW_FIELDS(C, doorToOpen, justOpen, animationMaxIndex, isFSM, fsmEventToSend);
}

} // namespace Mirrowen::Extensions
