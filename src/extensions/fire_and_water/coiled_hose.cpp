/*
 * Swaps the coil for the laid-out hose when it is put on the tap. Both socket handlers run the
 * base handling first and then act only if IsTap accepts the socket.
 */
#include "extensions/fire_and_water/coiled_hose.hpp"

#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Extensions {

bool MWECircleHose::IsTap(const MWSocket* socket) const {
    // Compared by tag name, so every socket whose tag has that name counts as the tap.
    return socket && socket->socketTag.name == hoseTapSocket.socketTag.name;
}

void MWECircleHose::OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketHold(sender, socket);
    if (IsTap(socket.Get()))
        SetWorldPosition(socket->WorldPosition());
}

void MWECircleHose::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (!IsTap(socket.Get()))
        return;
    Owner().SetActive(false);
    // Each part is optional: one that is not bound is skipped.
    if (Engine::Component* laidOut = hose)
        laidOut->Owner().SetActive(true);
    if (Engine::Component* handle = click)
        handle->Owner().SetActive(true);
    if (Engine::SceneObject* nozzle = hoseEnd)
        nozzle->SetActive(true);
}

MW_COMPONENT(MWECircleHose, MWInteractive, hoseTapSocket, hose, click, hoseEnd);

} // namespace Mirrowen::Extensions
