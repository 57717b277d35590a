/*
 * Changes an object while it sits in a socket and undoes that when it leaves. One component
 * switches the object's box collider off, the other gives it the size in `scale`; both work
 * through the socket's received and removed events. The scaling one also sets the size at the
 * start, for an object already in place.
 */
#include "locations/garage/workshop/wheel_sockets.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

void SetBox(MWDraggableObject& object, bool enabled) {
    if (Ref<Engine::BoxCollider2D> box = object.Get<Engine::BoxCollider2D>())
        box->SetEnabled(enabled);
}

} // namespace

void MWCGarageRimSocket::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCGarageRimSocket::Received>(this);
    socket->OnRemovedObject.Add<&MWCGarageRimSocket::Removed>(this);
}

void MWCGarageRimSocket::Received(Ref<MWDraggableObject> object) {
    SetBox(*object, false);
}

void MWCGarageRimSocket::Removed(Ref<MWDraggableObject> object) {
    SetBox(*object, true);
}

void MWCGarageScaleInSocket::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCGarageScaleInSocket::Received>(this);
        socket->OnRemovedObject.Add<&MWCGarageScaleInSocket::Removed>(this);
    }
    OnAfterLoad();
    // The second pass catches an object or a scale that came in after the first. The scale is set,
    // not multiplied, so 0.5 applied twice is still 0.5.
    reapply = After(*this, REAPPLY_AFTER, &MWCGarageScaleInSocket::OnAfterLoad);
}

void MWCGarageScaleInSocket::OnAfterLoad() {
    if (!socket || socket->DraggablesList().empty())
        return;
    // Only the front object is scaled here; others in the list are left as they are.
    if (const Ref<MWDraggableObject>& first = socket->DraggablesList().front())
        first->GetTransform().SetLocalScale(scale);
}

void MWCGarageScaleInSocket::Received(Ref<MWDraggableObject> object) {
    object->GetTransform().SetLocalScale(scale);
}

// The size goes to 1, not to what it was before: an object that came in at 0.8 leaves at 1.
void MWCGarageScaleInSocket::Removed(Ref<MWDraggableObject> object) {
    object->GetTransform().SetLocalScale({1, 1, 1});
}

MW_COMPONENT(MWCGarageRimSocket, MWBehaviour);
MW_REGISTER(MWCGarageScaleInSocket, MWBehaviour) {
    using M = MWCGarageScaleInSocket;
    type.Operation<&M::OnAfterLoad>("OnAfterLoad");
    MW_FIELDS(M, scale);
}

} // namespace Mirrowen::Locations
