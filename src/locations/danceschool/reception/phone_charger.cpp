/*
 * Passes the socket's two events on to the phone concerned, as named events for its own state
 * machine; the charger itself keeps no state.
 */
#include "locations/danceschool/reception/phone_charger.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDanceSchoolIphoneCharger, MWBehaviour);

namespace {
// A draggable without a state machine is passed over silently. The event text must match a name
// that the phone's machine listens for.
void Tell(MWDraggableObject& phone, const char* event) {
    if (Ref<Engine::StateMachine> machine = phone.Get<Engine::StateMachine>())
        machine->SendEvent(event);
}
} // namespace

void MWCDanceSchoolIphoneCharger::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDanceSchoolIphoneCharger::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCDanceSchoolIphoneCharger::Socket_OnRemovedObject>(this);
}

void MWCDanceSchoolIphoneCharger::Socket_OnReceivedObject(Ref<MWDraggableObject> phone) {
    Tell(*phone, "Open");
}

void MWCDanceSchoolIphoneCharger::Socket_OnRemovedObject(Ref<MWDraggableObject> phone) {
    Tell(*phone, "True");
}

} // namespace Mirrowen::Locations
