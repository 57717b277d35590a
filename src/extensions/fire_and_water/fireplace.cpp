/*
 * Ties the socket found by Fill to fire: an arrival fires it up, and so does a start with a filled
 * socket and a fire that counts as burning.
 */
#include "extensions/fire_and_water/fireplace.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Extensions {

void MWEFirePlaceSocket::WhenStarted() {
    if (Fill(sock))
        sock->OnReceivedObject.Add<&MWEFirePlaceSocket::HandleReceived>(this);
    if (!fire)
        return;
    fire->OnFireEnd.Add<&MWEFirePlaceSocket::HandleFireEnd>(this);
    if (sock && sock->Count() > 0 && fire->IsBurning())
        fire->FireUp();
}

void MWEFirePlaceSocket::HandleFireEnd() {
    // No null check: the handler is added only once fire is known.
    fire->fireHealth = 0;
}

void MWEFirePlaceSocket::HandleReceived() {
    if (fire)
        fire->FireUp();
}

MW_COMPONENT(MWEFirePlaceSocket, MWBehaviour, fire);

} // namespace Mirrowen::Extensions
