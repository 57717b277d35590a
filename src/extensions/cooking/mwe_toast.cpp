/*
 * Toasts slices that are dropped into a toaster's slot. The slice's socket handlers start or
 * cancel the toaster's wait, and when it runs out PlayAnimation plays the pop-up, whose event
 * calls ChangeStates to brown the slices and free them. Slices are found as children of the
 * toaster each time, so no list has to be kept in step. The waits are handled by the name
 * "PlayAnimation", which must stay the registered one.
 */
#include "extensions/cooking/mwe_toast.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/mwe_food_item.hpp"

namespace Mirrowen::Extensions {

bool MWEToast::CheckIfStage() {
    Ref<MWEFoodItem> food = Get<MWEFoodItem>();
    // Whole means that currentState is the last index of foodSprites: with four pictures, state 3
    // passes and state 2 does not. A slice without a food component fails as well.
    return food && static_cast<int>(food->foodSprites.size()) == food->currentState + 1;
}

void MWEToast::ChangeSprites() {
    if (toastedStates.empty())
        return;
    Ref<MWEFoodItem> food = Get<MWEFoodItem>();
    if (Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true))
        picture->SetSprite(toastedStates.front());
    if (!food)
        return;
    food->foodSprite = toastedStates.front();
    // Replaces entries only as far as both lists reach: with three toasted pictures for four food
    // pictures, the fourth stays as it was.
    for (std::size_t i = 0; i < food->foodSprites.size() && i < toastedStates.size(); ++i)
        food->foodSprites[i] = toastedStates[i];
}

void MWEToast::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    // Checked before the socket's tag, so a bitten slice is discarded from other sockets too.
    canBetoasted = CheckIfStage();
    if (!canBetoasted) {
        if (Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
            socket->Discard(*d);
        return;
    }
    if (socket->socketTag.name != toastSocket.socketTag.name)
        return;
    if (Ref<MWEToaster> toaster = socket->GetInParent<MWEToaster>(true))
        toaster->StartAnimation();
}

// A slice carried over a slot on its way elsewhere leaves the toasting alone while slices are inside.
void MWEToast::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != toastSocket.socketTag.name)
        return;
    if (Ref<MWEToaster> toaster = socket->GetInParent<MWEToaster>(true); toaster && !toaster->HoldsToast())
        toaster->CancelAnimation();
}

void MWEToaster::WhenStarted() {
    am = Get<Engine::Animator>();
}

bool MWEToaster::IsWaiting() const {
    return Engine::IsInvoking(*this, "PlayAnimation");
}

bool MWEToaster::HoldsToast() const {
    // Being a child is not enough: a slice counts only if its draggable's current socket belongs
    // to this very toaster.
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
    // Dropping the old wait makes the last slice set the time: slices at 0 and 3 seconds pop up
    // together at 8.
    Engine::CancelInvoke(*this, "PlayAnimation");
    SetToastColliders(false);
    Engine::Invoke(*this, "PlayAnimation", ToastTime);
}

void MWEToaster::CancelAnimation() {
    Engine::CancelInvoke(*this, "PlayAnimation");
}

void MWEToaster::PlayAnimation() {
    // A toaster whose pop-up cannot play (its animator came back from a save without its clips) still toasts.
    if (!am || animName.empty() || !am->Play(animName))
        ChangeStates();
    if (Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance; sound && toasterOn)
        sound->Play(toasterOn, 1);
}

void MWEToaster::ChangeStates() {
    for (const Ref<MWEToast>& toast : Owner().GetAllInChildren<MWEToast>(true))
        toast->ChangeSprites();
    SetToastColliders(true);
}

MW_REGISTER(MWEToast, Core::MWInteractive) {
    using T = MWEToast;
    type.Fields<&T::toastedStates, &T::animationName, &T::toastSocket, &T::canBetoasted>(
        "toastedStates", "animationName", "toastSocket", "canBetoasted");
    type.Operation<&T::ChangeSprites>("ChangeSprites");
}

MW_REGISTER(MWEToaster, Core::MWBehaviour) {
    using T = MWEToaster;
    type.Fields<&T::toasterOn, &T::animName>("toasterOn", "animName");
    type.Operation<&T::StartAnimation>("StartAnimation");
    type.Operation<&T::CancelAnimation>("CancelAnimation");
    type.Operation<&T::PlayAnimation>("PlayAnimation");
    type.Operation<&T::ChangeStates>("ChangeStates");
    type.Operation<&T::PlayOffSound>("PlayOffSound");
}

} // namespace Mirrowen::Extensions
