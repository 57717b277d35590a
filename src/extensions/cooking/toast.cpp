/*
 * Ties a slice of bread to the toaster whose slot it enters or leaves. On entry the slice is first
 * checked for bites, and a whole one in a socket with the right tag restarts the toaster's wait.
 * On leaving, the wait is cancelled unless another slice is still held. The toaster calls
 * ChangeSprites when the toasting is done.
 */
#include "extensions/cooking/toast.hpp"
#include "extensions/cooking/toaster.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

// Whole means that currentState is the last index of foodSprites: with four pictures state 3
// passes and state 2 does not. Without a food item the answer is false.
bool MWEToast::CheckIfStage() {
    Ref<MWEFoodItem> food = Get<MWEFoodItem>();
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
    // The shorter list sets the limit: with four bite pictures and three toasted ones, the fourth
    // keeps its untoasted picture.
    for (std::size_t i = 0; i < food->foodSprites.size() && i < toastedStates.size(); ++i)
        food->foodSprites[i] = toastedStates[i];
}

void MWEToast::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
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

MW_REGISTER(MWEToast, Core::MWInteractive) {
    using T = MWEToast;
    MW_FIELDS(T, toastedStates, animationName, toastSocket, canBetoasted)
    type.Operation<&T::ChangeSprites>("ChangeSprites");
}

} // namespace Mirrowen::Extensions
