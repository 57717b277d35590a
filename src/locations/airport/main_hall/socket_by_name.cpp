/*
 * Both behaviours hook themselves to events of the socket they require and act when it raises
 * them. One clears the socket's RemoveIfDraggableIsBigger while a matching thing is over it and
 * sets it again when that thing leaves. The other acts after the socket has taken a thing, and
 * turns or discards it.
 */
#include "locations/airport/main_hall/socket_by_name.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Locations {

namespace {

bool Named(const MWDraggableObject& item, const std::string& text) {
    return item.Owner().Name().find(text) != std::string::npos;
}

} // namespace

void MWCAirportOnBeforeReceiveByName::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCAirportOnBeforeReceiveByName::SocketEnter>(this);
    socket->OnDraggableExitOverMe.Add<&MWCAirportOnBeforeReceiveByName::SocketExit>(this);
}

void MWCAirportOnBeforeReceiveByName::SocketEnter(Ref<MWBehaviour>, Ref<MWDraggableObject> item) {
    if (Named(*item, nameToReceive))
        socket->RemoveIfDraggableIsBigger = false;
}

void MWCAirportOnBeforeReceiveByName::SocketExit(Ref<MWBehaviour>, Ref<MWDraggableObject> item) {
    if (Named(*item, nameToReceive))
        socket->RemoveIfDraggableIsBigger = true;
}

void MWCAirportRotateInSocketByName::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCAirportRotateInSocketByName::Receieved>(this);
}

void MWCAirportRotateInSocketByName::Receieved(Ref<MWDraggableObject> item) {
    hasToDiscard = true;
    // The loop runs on after a match, so the last matching entry wins: with names "cup" and
    // "teacup" and angles 0 and 90, a "teacup" ends at 90. It stops at the shorter list, so a name
    // without an angle counts as unknown.
    for (std::size_t i = 0; i < namesList.size() && i < rotateList.size(); ++i)
        if (Named(*item, namesList[i])) {
            item->GetTransform().SetEulerAngles({0, 0, rotateList[i]});
            hasToDiscard = false;
        }
    if (hasToDiscard)
        socket->Discard(*item);
}

MW_REGISTER(MWCAirportOnBeforeReceiveByName, MWBehaviour) {
    MW_FIELDS(MWCAirportOnBeforeReceiveByName, nameToReceive);
}

MW_REGISTER(MWCAirportRotateInSocketByName, MWBehaviour) {
    MW_FIELDS(MWCAirportRotateInSocketByName, namesList, rotateList);
}

} // namespace Mirrowen::Locations
