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

// The box takes the cube as any socket does, and hands it on to the place once the finger has let go of it.
void MWCPreschoolPlaceCube::HandleOnRecieved(Ref<MWDraggableObject> draggable) {
    if (!FirstEmpty())
        return;
    pending.push_back(draggable);
    if (!handOn.IsRunning())
        handOn.Restart(this, HandOn());
}

Routine MWCPreschoolPlaceCube::HandOn() {
    co_await NextFrame();
    for (const Ref<MWDraggableObject>& cube : pending) {
        const Ref<MWSocket> place = FirstEmpty();
        if (!place)
            break;
        if (cube && socket->Contains(*cube)) {
            socket->Remove(*cube);
            place->Receive(*cube, true);
        }
    }
    pending.clear();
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
MW_COMPONENT(MWCPreschoolCube, MWBehaviour, place);

} // namespace Mirrowen::Locations
