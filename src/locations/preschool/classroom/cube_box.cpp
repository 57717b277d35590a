#include "locations/preschool/classroom/cube_box.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolPlaceCube::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCPreschoolPlaceCube::HandleOnRecieved>(this);
    for (const Ref<MWSocket>& s : sockets)
        if (s)
            s->OnRemovedObject.Add<&MWCPreschoolPlaceCube::HandleOnRemove>(this);
}

Ref<MWSocket> MWCPreschoolPlaceCube::FirstEmpty() const {
    for (const Ref<MWSocket>& s : sockets)
        if (s && s->Count() == 0)
            return s;
    return nullptr;
}

// The box gives the cube up before it takes it, so that the place alone holds it.
void MWCPreschoolPlaceCube::HandleOnRecieved(Ref<MWDraggableObject> draggable) {
    const Ref<MWSocket> place = FirstEmpty();
    if (!place)
        return;
    socket->RemoveOnBeforeRecieveObject(*draggable);
    place->Receive(*draggable, true);
}

// A place of the row was emptied: the box's first cube fills it.
void MWCPreschoolPlaceCube::HandleOnRemove() {
    if (socket->Count() == 0)
        return;
    const Ref<MWDraggableObject> first = socket->DraggablesList().front();
    if (!first)
        return;
    if (const Ref<MWSocket> place = FirstEmpty()) {
        socket->Remove(*first);
        place->Receive(*first, true);
    }
}

MW_COMPONENT(MWCPreschoolPlaceCube, MWBehaviour, sockets);

} // namespace Mirrowen::Locations
