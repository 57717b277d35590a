/*
 * Times the toasting and passes the result to the slices. StartAnimation switches off the slices'
 * colliders and sets one delayed call, kept in popUp; that call runs PlayAnimation. ChangeStates
 * then swaps the pictures and switches the colliders on again, reached through the animation or
 * directly if it cannot play.
 */
#include "extensions/cooking/toaster.hpp"
#include "extensions/cooking/toast.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEToaster::WhenStarted() {
    am = Get<Engine::Animator>();
}

bool MWEToaster::IsWaiting() const {
    return popUp.Pending();
}

// Lying under the toaster is not enough: the slice's draggable must have a socket parent, and that
// socket must belong to this very toaster.
bool MWEToaster::HoldsToast() const {
    for (const Ref<MWEToast>& toast : Owner().GetAllInChildren<MWEToast>(true))
        if (Ref<Core::MWDraggableObject> d = toast->Get<Core::MWDraggableObject>(); d && d->CurrentSocketParent())
            if (d->CurrentSocketParent()->GetInParent<MWEToaster>(true).Get() == this)
                return true;
    return false;
}

void MWEToaster::SetToastColliders(bool on) {
    for (const Ref<MWEToast>& toast : Owner().GetAllInChildren<MWEToast>(true))
        toast->SetColliders(on);
}

void MWEToaster::StartAnimation() {
    // Dropping the old call first makes the wait start afresh: a second slice three seconds after
    // the first moves the pop-up from second 5 to second 8.
    popUp.Cancel();
    SetToastColliders(false);
    popUp = Engine::After(*this, ToastTime, &MWEToaster::PlayAnimation);
}

void MWEToaster::CancelAnimation() {
    popUp.Cancel();
}

void MWEToaster::PlayAnimation() {
    // A toaster whose pop-up cannot play (its animator came back from a save without its clips) still toasts.
    if (!am || animName.empty() || !am->Play(animName))
        ChangeStates();
    Core::PlayOnce(*this, toasterOn);
}

void MWEToaster::ChangeStates() {
    for (const Ref<MWEToast>& toast : Owner().GetAllInChildren<MWEToast>(true))
        toast->ChangeSprites();
    SetToastColliders(true);
}

MW_REGISTER(MWEToaster, Core::MWBehaviour) {
    using T = MWEToaster;
    MW_FIELDS(T, toasterOn, animName)
    type.Operation<&T::StartAnimation>("StartAnimation");
    type.Operation<&T::CancelAnimation>("CancelAnimation");
    type.Operation<&T::ChangeStates>("ChangeStates");
    type.Operation<&T::PlayOffSound>("PlayOffSound");
}

} // namespace Mirrowen::Extensions
