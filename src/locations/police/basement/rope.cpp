/*
 * Carries a doll dropped into the rope's socket to charUp over one second, sets her down at
 * charRoomPos, then sends the camera to the room named in room. The socket's event starts a
 * routine for each doll received, and that routine moves her a little every frame, so it has to
 * cope with a doll that disappears on the way.
 */
#include "locations/police/basement/rope.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCPoliceRope::WhenStarted() {
    if (Engine::SceneObject* rope = ropeSocket)
        if (const Ref<MWSocket> socket = rope->Get<MWSocket>())
            socket->OnReceivedObject.Add<&MWCPoliceRope::OnReceive>(this);
}

void MWCPoliceRope::OnReceive(Ref<MWDraggableObject> character) {
    Engine::StartRoutine(*this, GoToGroundFloor(character));
}

Routine MWCPoliceRope::GoToGroundFloor(Ref<MWDraggableObject> character) {
    const Vec3 p0 = character->GetTransform().Position();
    const float end = Engine::Time() + 1;
    // The doll is tested again each frame, before she is moved.
    while (end > Engine::Time() && character) {
        if (charUp) {
            // Runs from 0 up towards 1: with 0.25 s left t is 0.75, three quarters of the way from
            // p0 to charUp.
            const float t = 1 - (end - Engine::Time());
            character->GetTransform().SetPosition(p0 + (charUp->Position() - p0) * t);
        }
        co_await NextFrame();
    }
    // A doll lost during the climb ends the routine here, and the camera stays where it is.
    if (!character)
        co_return;
    if (charRoomPos)
        character->GetTransform().SetPosition(charRoomPos->Position());
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(room.RoomName, 1, 0);
}

MW_COMPONENT(MWCPoliceRope, MWBehaviour, ropeSocket, charUp, charRoomPos, room);

} // namespace Mirrowen::Locations
