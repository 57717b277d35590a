/*
 * Holds the colliders of the patient in the bed's socket, depending on the scanner's power and the
 * room in view. A set-up routine finds the state machine, the socket and the bed's own room, then
 * subscribes to room changes; the lock is worked out anew only on such a change.
 */
#include "locations/hospital/scans/mri_bed.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Routine MWCMRIBedUnlock::SetUp() {
    // The wait ends after 10 frames at most, or as soon as either the camera manager or the power
    // object is there.
    for (int frames = 0; frames < 10 && !Core::MWCameraManager::Instance && !fsm.IsAssigned(); ++frames)
        co_await NextFrame();
    if (Engine::SceneObject* power = fsm)
        _fsm = Engine::StateMachine::Find(*power);
    socket = Get<MWSocket>();
    if (Ref<Core::MWRoom> room = Owner().GetInParent<Core::MWRoom>(true))
        roomname = room->RoomTag.RoomName;
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCMRIBedUnlock::HandleChange>(this);
}

void MWCMRIBedUnlock::HandleChange(const Core::RoomInformations& room) {
    const Ref<MWDraggableObject> patient = socket ? socket->FirstChild() : Ref<MWDraggableObject>();
    if (!patient)
        return;
    // A scanner switched off frees whoever it locked before, whichever room the camera goes to.
    const bool lock = _fsm && _fsm->GetBool("isOn").value_or(false) && room.RoomName == roomname;
    locks.clear();
    if (!lock)
        return;
    // Colliders that are already disabled are not held, so the lock has no part in their state.
    for (const Ref<Engine::Collider2D>& collider : patient->Owner().GetAllInChildren<Engine::Collider2D>(true))
        if (collider && collider->Enabled())
            locks.push_back(Hold(collider));
}

MW_COMPONENT(MWCMRIBedUnlock, MWBehaviour, fsm);

} // namespace Mirrowen::Locations
