/*
 * Puts the first few things a socket receives at places listed by name. WhenLoaded hooks the
 * socket, each reception starts a Setup routine, and receivesToDestroy counts down until later
 * things are left where the socket put them.
 */
#include "locations/mall/second_floor/record_shelf.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

// The shelf listens from the first load on, once however many loads come.
void MWCMallFirstReceive::WhenLoaded() {
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWCMallFirstReceive::OnReceivedObject>(this);
    socket->OnReceivedObject.Add<&MWCMallFirstReceive::OnReceivedObject>(this);
}

void MWCMallFirstReceive::OnReceivedObject(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, Setup(draggable));
}

// Each of the first receptions places one thing.
Routine MWCMallFirstReceive::Setup(Ref<MWDraggableObject> draggable) {
    co_await Engine::EndOfFrame();
    // A thing gone by the end of the frame uses up no reception. With a count of 2, the third
    // thing is left alone.
    if (!draggable || receivesToDestroy <= 0)
        co_return;
    --receivesToDestroy;
    // An unlisted name still uses up a reception and goes to (0, 0). Only x and y change; the
    // depth stays.
    const Vec2 at = GetItemLocalPositionByName(draggable->Owner().Name());
    Engine::Transform& t = draggable->GetTransform();
    t.SetLocalPosition({at.x, at.y, t.LocalPosition().z});
}

Vec2 MWCMallFirstReceive::GetItemLocalPositionByName(const std::string& name) const {
    // Names must match exactly, and the first of two equal entries wins.
    for (const FirstReceiveItem& item : items)
        if (item.name == name)
            return item.localPosition;
    return {0, 0};
}

MW_STRUCT(MWCMallFirstReceive::FirstReceiveItem, name, localPosition);
MW_COMPONENT(MWCMallFirstReceive, MWBehaviour, receivesToDestroy, socket, items);

} // namespace Mirrowen::Locations
