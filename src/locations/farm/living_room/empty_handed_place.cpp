/*
 * Empties both hand sockets of a doll that is put here and then holds their box colliders, which
 * keeps the hands shut. The holds live in the hands vector, so clearing it is what frees them,
 * either when a doll is taken away or when she becomes invisible.
 */
#include "locations/farm/living_room/empty_handed_place.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCDiscardItemFromCharacter::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const Ref<Extensions::MWECharacterController> doll = draggable->Get<Extensions::MWECharacterController>();
    if (!doll)
        return;
    character = doll;
    // Holds left from an earlier doll go first, so that the vector covers only the one just
    // received.
    hands.clear();
    for (const Ref<MWSocket>& hand : {doll->socketData.leftHand, doll->socketData.rightHand}) {
        if (!hand)
            continue;
        hand->DiscardAll();
        if (const Ref<Engine::BoxCollider2D> box = hand->Get<Engine::BoxCollider2D>())
            hands.push_back(Hold(*box));
    }
    doll->OnBecameInvisible.Add<&MWCDiscardItemFromCharacter::Character_OnBecameInVisible>(this);
}

void MWCDiscardItemFromCharacter::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable->Get<Extensions::MWECharacterController>())
        hands.clear();
}

void MWCDiscardItemFromCharacter::Character_OnBecameInVisible() {
    hands.clear();
}

MW_COMPONENT(MWCDiscardItemFromCharacter, MWResponse);

} // namespace Mirrowen::Locations
