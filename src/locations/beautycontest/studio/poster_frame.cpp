/*
 * Gives a draggable the z of zToSet when the socket on this object takes it, and leaves x and y as
 * they are. Without a socket it does nothing.
 */
#include "locations/beautycontest/studio/poster_frame.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestSetZOnReceive::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    // What already hangs in the socket at start gets its depth here, because the handler is
    // subscribed only afterwards.
    if (const Ref<MWDraggableObject> first = socket->FirstChild()) {
        const Vec3 p = first->GetTransform().Position();
        first->GetTransform().SetPosition({p.x, p.y, zToSet});
    }
    socket->OnReceivedObject.Add<&MWCBeautyContestSetZOnReceive::HandleDraggableReceived>(this);
}

void MWCBeautyContestSetZOnReceive::HandleDraggableReceived(Ref<MWDraggableObject> draggable) {
    const Vec3 p = draggable->GetTransform().LocalPosition();
    draggable->GetTransform().SetLocalPosition({p.x, p.y, zToSet});
}

MW_REGISTER(MWCBeautyContestSetZOnReceive, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestSetZOnReceive, zToSet);
}

} // namespace Mirrowen::Locations
