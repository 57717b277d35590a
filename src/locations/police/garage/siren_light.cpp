/*
 * Sends the wake event once, at start, to the state machine of the first object in the socket
 * beside it.
 */
#include "locations/police/garage/siren_light.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPoliceCarSiren::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    // An empty socket or a light without a state machine is passed over. Only the first child is
    // woken.
    if (const Ref<MWDraggableObject> light = socket->FirstChild())
        if (const Ref<Engine::StateMachine> machine = light->Get<Engine::StateMachine>())
            machine->SendEvent(WAKE);
}

MW_REGISTER(MWCPoliceCarSiren, Engine::Behaviour) {
    using M = MWCPoliceCarSiren;
    type.Operation<&M::Socket_OnReceivedObject>("Socket_OnReceivedObject");
    type.Operation<&M::StartSiren>("StartSiren");
}

} // namespace Mirrowen::Locations
