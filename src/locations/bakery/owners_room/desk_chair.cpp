/*
 * Holds a doll's left-hand collider while she sits on the chair and is in view. Seating takes the
 * hold and adds the two visibility handlers, which drop it and take it again; getting up drops it
 * and removes them. Objects that are not dolls are passed over.
 */
#include "locations/bakery/owners_room/desk_chair.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCBakeryDisableHand::HoldHand(Extensions::MWECharacterController& doll) {
    const Ref<MWSocket>& left = doll.socketData.leftHand;
    Ref<Engine::BoxCollider2D> box = left ? left->Get<Engine::BoxCollider2D>() : nullptr;
    // Without a left hand or a collider on it, hand becomes empty; an earlier hold is replaced
    // either way.
    hand = box ? Hold(*box) : Engine::Held{};
}

void MWCBakeryDisableHand::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>();
    if (!doll)
        return;
    HoldHand(*doll);
    doll->OnBecameInvisible.Add<&MWCBakeryDisableHand::OffScreen>(this);
    doll->OnBecameVisible.Add<&MWCBakeryDisableHand::BackOnScreen>(this);
}

void MWCBakeryDisableHand::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>();
    if (!doll)
        return;
    hand = {};
    doll->OnBecameInvisible.Remove<&MWCBakeryDisableHand::OffScreen>(this);
    // Left in place, this handler would hold her hand again when she came into view elsewhere.
    doll->OnBecameVisible.Remove<&MWCBakeryDisableHand::BackOnScreen>(this);
}

void MWCBakeryDisableHand::OffScreen(Ref<MWBehaviour> sender) {
    if (sender && sender->Get<Extensions::MWECharacterController>())
        hand = {};
}

void MWCBakeryDisableHand::BackOnScreen(Ref<MWBehaviour> sender) {
    // A null sender, or one that is no doll, leaves hand as it was.
    if (Ref<Extensions::MWECharacterController> doll =
            sender ? sender->Get<Extensions::MWECharacterController>() : nullptr)
        HoldHand(*doll);
}

MW_COMPONENT(MWCBakeryDisableHand, MWResponse);

} // namespace Mirrowen::Locations
