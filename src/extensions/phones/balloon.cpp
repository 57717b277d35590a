/*
 * Empties the balloon's own socket when touched and, on release outside a socket, hands the
 * balloon to whichSocket.
 */
#include "extensions/phones/balloon.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEBalloon::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (const Ref<MWSocket> own = Get<MWSocket>())
        own->DiscardAll();
}

void MWEBalloon::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Once GetInParent finds a socket the balloon stays there; without whichSocket it has nowhere
    // to return to.
    if (GetInParent<MWSocket>(true) || !whichSocket)
        return;
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
        // A matching tag of the draggable's own, if there is one, is passed along.
        const std::optional<Core::MWSocketTag> tag = d->ContainsSocketTag(whichSocket->socketTag);
        if (tag)
            whichSocket->Receive(*d, *tag);
        else
            whichSocket->Receive(*d);
    }
}

MW_REGISTER(MWEBalloon, Core::MWInteractive) {
    MW_FIELDS(MWEBalloon, whichSocket);
}

} // namespace Mirrowen::Extensions
