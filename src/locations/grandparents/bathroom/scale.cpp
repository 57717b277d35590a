/*
 * Turns a needle as things enter and leave the scale's socket. StartUp runs as a routine that
 * waits for the needle's reference before it adds the socket's handlers, so arrivals before that
 * point do not move the needle.
 */
#include "locations/grandparents/bathroom/scale.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void MWCBathroomScale::WhenStarted() {
    starting.Restart(this, StartUp());
}

Routine MWCBathroomScale::StartUp() {
    co_await Until([this] { return rRotateThis.IsAssigned(); });
    rotateThis = rRotateThis.GetTarget<Engine::Transform>();
    sock->OnReceivedObject.Add<&MWCBathroomScale::Weigh>(this);
    sock->OnRemovedObject.Add<&MWCBathroomScale::Empty>(this);
}

// Each arrival draws a fresh angle between -30 and 50 degrees about z; nothing is read from the
// thing itself.
void MWCBathroomScale::Weigh() {
    if (rotateThis)
        rotateThis->SetLocalEulerAngles({0, 0, Engine::GameRandom().Range(Lightest, Heaviest)});
}

void MWCBathroomScale::Empty() {
    if (rotateThis)
        rotateThis->SetLocalEulerAngles({0, 0, 0});
}

MW_COMPONENT(MWCBathroomScale, MWBehaviour, rRotateThis);

} // namespace Mirrowen::Locations
