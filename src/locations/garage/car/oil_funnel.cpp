/*
 * Hears the funnel socket receive something and takes the ghost picture off its own first child.
 */
#include "locations/garage/car/oil_funnel.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/garage/car/repairs.hpp"

namespace Mirrowen::Locations {

void MWCGarageOilFunellSocket::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCGarageOilFunellSocket::Received>(this);
}

void MWCGarageOilFunellSocket::Received() {
    // Only the sprite is emptied, the child itself stays; a first child without a sprite renderer,
    // or no child at all, is passed over.
    if (GetTransform().ChildCount() > 0)
        if (Ref<Engine::SpriteRenderer> ghost = GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>())
            ghost->SetSprite({});
}

MW_COMPONENT(MWCGarageOilFunellSocket, MWBehaviour, oil, socket, car);

} // namespace Mirrowen::Locations
