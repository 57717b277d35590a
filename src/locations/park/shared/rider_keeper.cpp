/*
 * Swaps one doll between two sockets, with `chr` remembering who sat in the seat. StartUp waits
 * for the target, subscribes to its seat socket and sets `ready`; until then saves and loads move
 * nothing. From then on SeatReceived notes the rider, WhenSaving hands that doll to this object's
 * own socket, and MoveCharacters takes the socket's first child back to the seat.
 */
#include "locations/park/shared/rider_keeper.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

Ref<MWSocket> MWCBrisko1SocketCharacterResetter::Seat() const {
    Engine::SceneObject* seat = saveTarget;
    return seat ? seat->Get<MWSocket>() : Ref<MWSocket>();
}

Routine MWCBrisko1SocketCharacterResetter::StartUp() {
    socket = Get<MWSocket>();
    while (!saveTarget.IsAssigned())
        co_await Engine::EndOfFrame();
    if (Ref<MWSocket> seat = Seat())
        seat->OnReceivedObject.Add<&MWCBrisko1SocketCharacterResetter::SeatReceived>(this);
    ready = true;
    // A load that came before `ready` was skipped by WhenLoaded; this one later call does its
    // move.
    firstMove = After(*this, 1.5f, &MWCBrisko1SocketCharacterResetter::MoveCharacters);
}

void MWCBrisko1SocketCharacterResetter::SeatReceived(Ref<MWDraggableObject> object) {
    Engine::SceneObject* seat = saveTarget;
    if (!seat)
        return;
    object->GetTransform().SetParent(&seat->GetTransform(), true);
    Ref<MWSocket> seatSocket = Seat();
    // The seat's first child is noted, which need not be the object just received.
    Ref<MWDraggableObject> first = seatSocket ? seatSocket->FirstChild() : Ref<MWDraggableObject>();
    chr = first ? first->Get<Extensions::MWECharacterController>() : Ref<Extensions::MWECharacterController>();
}

void MWCBrisko1SocketCharacterResetter::WhenSaving() {
    Ref<MWSocket> seat = Seat();
    if (!ready || !seat)
        return;
    // An empty seat means the rider has left; without forgetting her here, the save would pull her
    // out of wherever she is now.
    if (seat->Count() == 0)
        chr = {};
    seat->RemoveAll();
    if (!chr || !socket)
        return;
    chr->GetTransform().SetParent(&GetTransform(), true);
    if (Ref<MWDraggableObject> rider = chr->Get<MWDraggableObject>())
        socket->Receive(*rider);
}

void MWCBrisko1SocketCharacterResetter::WhenLoaded() {
    if (ready)
        MoveCharacters();
}

void MWCBrisko1SocketCharacterResetter::MoveCharacters() {
    Ref<MWSocket> seat = Seat();
    if (!socket || !seat || socket->Count() == 0)
        return;
    Ref<MWDraggableObject> rider = socket->FirstChild();
    // The rider is fetched before the socket is emptied, since afterwards it has no first child to
    // give.
    socket->RemoveAll();
    if (rider)
        seat->Receive(*rider);
}

MW_REGISTER(MWCBrisko1SocketCharacterResetter, MWResponse) {
    type.Fields<&MWCBrisko1SocketCharacterResetter::saveTarget, &MWCBrisko1SocketCharacterResetter::socket,
                &MWCBrisko1SocketCharacterResetter::chr>("saveTarget", "socket", "chr");
}

} // namespace Mirrowen::Locations
