/*
 * Hooks the socket's before-received event and discards an arriving item unless its object's name
 * marks it as soap.
 */
#include "locations/apartment/bathroom/soap_holder.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

bool MWCApartmentSoapHolder::IsSoap(const MWDraggableObject& item) {
    // The match is case-sensitive and may fall anywhere in the name: "BlueSoap2" passes, "soap"
    // does not. Renaming a soap object can therefore shut it out.
    return item.Owner().Name().find("Soap") != std::string::npos;
}

void MWCApartmentSoapHolder::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCApartmentSoapHolder::Socket_OnBeforeReceivedObject>(this);
}

void MWCApartmentSoapHolder::Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable) {
    if (!IsSoap(*draggable))
        socket->Discard(*draggable);
}

MW_COMPONENT(MWCApartmentSoapHolder, MWBehaviour);

} // namespace Mirrowen::Locations
