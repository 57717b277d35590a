/*
 * Tilts and mirrors binoculars placed on their stand, sends other things away, and freezes an
 * animator while the camera is outside the listed rooms. The socket handlers apply and undo
 * changes on the object itself; the freezing acts only when the camera manager reports a room
 * change.
 */
#include "locations/airport/control_room/binoculars.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"

namespace Mirrowen::Locations {

namespace {

// Mirrors the binoculars' picture; the carried thing's own scale is the socket's and the finger's to set.
void SetScaleX(MWDraggableObject& o, float x) {
    Engine::Transform& t = o.Sprites() ? o.Sprites()->GetTransform() : o.GetTransform();
    const Vec3 s = t.LocalScale();
    t.SetLocalScale({x, s.y, s.z});
}

} // namespace

void MWCAiportBinocularSocket::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    std::string name = object->Owner().Name();
    // Lower case lets a name such as Binoculars match Word. The parameter is unsigned because
    // std::tolower is undefined for negative characters.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find(Word) == std::string::npos) {
        if (Ref<MWSocket> socket = sender ? sender->Get<MWSocket>() : Get<MWSocket>())
            socket->Discard(*object);
        return;
    }
    object->SetWorldRotation(12);
    SetScaleX(*object, -1);
}

// Only the tilt is undone here; the mirrored picture stays until OnDiscardObject.
void MWCAiportBinocularSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    object->SetWorldRotation(0);
}

void MWCAiportBinocularSocket::OnDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    object->SetWorldRotation(0);
    SetScaleX(*object, 1);
}

void MWCAirportAnimationCulling::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAirportAnimationCulling::RoomChanged>(this);
}

void MWCAirportAnimationCulling::RoomChanged(const Core::RoomInformations& info) {
    if (!animator)
        return;
    const bool allowed = std::any_of(allowedRooms.begin(), allowedRooms.end(),
                                     [&](const Core::RoomInformations& r) { return r.RoomName == info.RoomName; });
    // A negative speed means the animator is running; otherwise it is the speed saved while
    // frozen. Moving between two unlisted rooms therefore does nothing, and a saved 1 is not
    // overwritten by the 0 set below.
    if (allowed && speed >= 0) {
        animator->SetSpeed(speed);
        speed = -1;
    } else if (!allowed && speed < 0) {
        speed = animator->Speed();
        animator->SetSpeed(0);
    }
}

MW_COMPONENT(MWCAiportBinocularSocket, MWResponse);
MW_COMPONENT(MWCAirportAnimationCulling, MWBehaviour, allowedRooms, animator);

} // namespace Mirrowen::Locations
