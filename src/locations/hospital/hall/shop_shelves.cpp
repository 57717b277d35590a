/*
 * Two start-up helpers that work through a socket on their own object. One walks the draggables
 * below it and feeds those with a matching tag into the socket; the other waits for the socket to
 * receive a carrier, then frees the goods held by the carrier's shifters into the room's saved
 * hierarchy.
 */
#include "locations/hospital/hall/shop_shelves.hpp"

#include <exception>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/socket_slots.hpp"

namespace Mirrowen::Locations {

void MWCPutChildInSocket::WhenStarted() {
    for (const Ref<MWDraggableObject>& draggable : Owner().GetAllInChildren<MWDraggableObject>()) {
        // The search can return the shelf's own object, which must not be put into itself.
        if (!draggable || &draggable->Owner() == &Owner())
            continue;
        // The catch sits inside the loop, so one good that throws is logged and the rest are still
        // taken in.
        try {
            const std::optional<Core::MWSocketTag> own = draggable->ContainsSocketTag(socket->socketTag);
            if (!own)
                continue;
            // The good's own offset is kept, but its default rotation is added: a tag rotation of
            // 10 and a default of 30 are recorded as 40.
            const Core::MWSocketTag record(socket->socketTag, own->offset, own->rotate + draggable->defaultRotation,
                                           false);
            socket->Receive(*draggable, record);
        } catch (const std::exception& e) {
            Engine::LogError("{} socket exception:{}", Owner().Name(), e.what());
        }
    }
}

void MWCRemoveShifter::WhenStarted() {
    if (const Ref<Core::MWRoom> room = GetInParent<Core::MWRoom>(true))
        if (room->SaveHierarchy)
            saveh = Ref<Engine::Transform>(&room->SaveHierarchy->GetTransform());
    socket->OnReceivedObject.Add<&MWCRemoveShifter::HandleRecieve>(this);
}

void MWCRemoveShifter::HandleRecieve(Ref<MWDraggableObject> carrier) {
    for (const Ref<Extensions::MWEDraggableShifter>& shifter :
         carrier->Owner().GetAllInChildren<Extensions::MWEDraggableShifter>(removeHiden)) {
        if (!shifter)
            continue;
        const Ref<MWDraggableObject> good = shifter->Get<MWDraggableObject>();
        if (!good)
            continue;
        good->Owner().SetActive(true);
        good->GetTransform().SetParent(saveh.Get(), true);
        good->SetLocalRotation(good->defaultRotation);
        if (Ref<Core::MWPhysics> physics = good->Physics())
            physics->SetKinematic(false);
        // The drop begins last, once parent, rotation and physics are set for the fall.
        good->BeginDrop();
    }
}

MW_COMPONENT(MWCPutChildInSocket, MWBehaviour);
MW_COMPONENT(MWCRemoveShifter, MWBehaviour, removeHiden);

} // namespace Mirrowen::Locations
