/*
 * Calls FireUp on the linked fire each time the socket on this object receives something, whatever
 * the thing is; without a socket or a linked fire nothing happens.
 */
#include "extensions/fire_and_water/mwe_fire_place_socket.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/mwe_fire.hpp"

namespace Mirrowen::Extensions {

void MWEFirePlaceSocket::WhenStarted() {
    if (Fill(sock))
        sock->OnReceivedObject.Add<&MWEFirePlaceSocket::HandleReceived>(this);
}

void MWEFirePlaceSocket::HandleReceived(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    if (fire)
        fire->FireUp();
}

MW_COMPONENT(MWEFirePlaceSocket, Core::MWBehaviour, fire);

} // namespace Mirrowen::Extensions
