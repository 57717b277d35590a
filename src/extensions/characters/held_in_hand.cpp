/*
 * Turns a thing when a right-hand socket receives it and, in a doll's hand, again at each state
 * change of that doll. The subscription lasts until the thing is removed from a socket or received
 * by another doll's right hand. Each turn starts from the socket's own angle, not the present
 * rotation, so repeated calls do not add up.
 */
#include "extensions/characters/held_in_hand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/mannequin.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* HeldRightHandTag = "Default\\CharRightHand";
}

void MWERotateDraggableWithHand::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    if (!socket || socket->socketTag.name != HeldRightHandTag)
        return;
    if (const Ref<MWECharacterController> holder = socket->GetInParent<MWECharacterController>(true)) {
        // Unsubscribes from the former holder before the new one is stored, while the reference to
        // it is still there.
        Forget();
        character = holder;
        character->OnStateChanged.Add<&MWERotateDraggableWithHand::StateChanged>(this);
        Apply(character->charState());
    } else if (const Ref<MWECharacterMannequin> figure = socket->GetInParent<MWECharacterMannequin>(true)) {
        mannequin = figure;
        // In the hand of a mannequin that does not sit, the rotation is left untouched.
        if (figure->outfitState == MWEClothing::ClothStateType::Sitting)
            Apply(CharState::Sitting);
    }
}

void MWERotateDraggableWithHand::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<Core::MWSocket>) {
    Forget();
}

void MWERotateDraggableWithHand::Forget() {
    if (character)
        character->OnStateChanged.Remove<&MWERotateDraggableWithHand::StateChanged>(this);
    character = {};
    mannequin = {};
}

void MWERotateDraggableWithHand::StateChanged(CharState state) {
    Apply(state);
}

void MWERotateDraggableWithHand::Apply(CharState state) {
    const Ref<Core::MWDraggableObject> draggable = GetObject<Core::MWDraggableObject>();
    const float r = draggable && draggable->CurrentSocketTag() ? draggable->CurrentSocketTag()->rotate : 0.f;
    // With a socket angle of 30, sitting gives 30 - 67.8 = -37.8 and any other state gives 30.
    // Without a socket tag the angle counts as 0.
    SetLocalRotation(state == CharState::Sitting ? r - SittingDrop : r);
}

MW_REGISTER(MWERotateDraggableWithHand, Core::MWInteractive) {}

} // namespace Mirrowen::Extensions
