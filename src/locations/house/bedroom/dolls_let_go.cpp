/*
 * Extends the socket response: after the base handling, an arriving doll has both hands checked,
 * and arrivals that are not dolls end there.
 */
#include "locations/house/bedroom/dolls_let_go.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCDiscardCharacterFromCharacter::OnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object) {
    MWResponse::OnReceivedObject(sender, object);
    character = object ? object->Get<MWECharacterController>() : Ref<MWECharacterController>();
    if (!character)
        return;
    // The first child decides for the whole hand, because DiscardAll empties it completely. A hand
    // whose first thing is not a doll keeps everything, even a doll further back.
    for (const Ref<Core::MWSocket>& hand : {character->socketData.leftHand, character->socketData.rightHand})
        if (hand && hand->Count() > 0 && hand->FirstChild() && hand->FirstChild()->Get<MWECharacterController>())
            hand->DiscardAll();
}

MW_COMPONENT(MWCDiscardCharacterFromCharacter, Core::MWResponse);

} // namespace Mirrowen::Locations
