/*
 * Shows one of two objects, full or empty, as a socket gains and loses its thing. Setup first
 * matches the look to what the socket already holds, then adds the handlers that keep it so.
 */
#include "locations/hospital/ward/flower_vase.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCHospitalFlower::WhenStarted() {
    setup.Restart(this, SetUp());
}

Routine MWCHospitalFlower::SetUp() {
    // Look uses both targets unchecked, so nothing may call it before both are bound.
    while (!full.IsAssigned() || !empty.IsAssigned())
        co_await Engine::EndOfFrame();
    socket = Get<MWSocket>();
    if (!socket)
        co_return;
    Look(socket->Count() > 0);
    socket->OnReceivedObject.Add<&MWCHospitalFlower::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCHospitalFlower::HandleRemove>(this);
    socket->draggableIgnoreInterogations.Add<&MWCHospitalFlower::IgnoreDraggable>(this);
}

bool MWCHospitalFlower::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>();
    // True refuses: a thing without a data holder is turned away like one of another kind.
    return !data || data->ints != id;
}

void MWCHospitalFlower::Look(bool isFull) {
    full.Target()->SetActive(isFull);
    empty.Target()->SetActive(!isFull);
}

void MWCHospitalFlower::HandleRecieve() {
    Look(true);
}

void MWCHospitalFlower::HandleRemove() {
    Look(false);
}

MW_COMPONENT(MWCHospitalFlower, MWBehaviour, full, empty, id);

} // namespace Mirrowen::Locations
