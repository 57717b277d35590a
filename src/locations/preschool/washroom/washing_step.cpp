/*
 * Reacts to a draggable entering or leaving the socket by looking for a character inside it and
 * switching her two hand sockets. On arrival the hands are emptied and then disabled; on leaving
 * they are only enabled again, and nothing discarded is given back.
 */
#include "locations/preschool/washroom/washing_step.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

void SwitchHands(Extensions::MWECharacterController& child, bool on) {
    // A character may lack either hand socket; the missing one is passed over.
    for (const Ref<MWSocket>& hand : {child.socketData.leftHand, child.socketData.rightHand})
        if (hand)
            hand->SetEnabled(on);
}

} // namespace

void MWCPreschoolEmptyHandsInSocket::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    MWResponse::OnReceivedObject(sender, draggable);
    const Ref<Extensions::MWECharacterController> child =
        draggable->GetInChildren<Extensions::MWECharacterController>();
    // Draggables without a character in them get only the base response.
    if (!child)
        return;
    for (const Ref<MWSocket>& hand : {child->socketData.leftHand, child->socketData.rightHand})
        if (hand)
            hand->DiscardAll();
    // Comes after the discarding, so the hands are emptied while their sockets are still enabled.
    SwitchHands(*child, false);
}

void MWCPreschoolEmptyHandsInSocket::OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    MWResponse::OnRemovedObject(sender, draggable);
    if (const Ref<Extensions::MWECharacterController> child =
            draggable->GetInChildren<Extensions::MWECharacterController>())
        SwitchHands(*child, true);
}

MW_COMPONENT(MWCPreschoolEmptyHandsInSocket, MWResponse);

} // namespace Mirrowen::Locations
