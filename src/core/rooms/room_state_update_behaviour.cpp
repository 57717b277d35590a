/*
 * Writes the room name and the camera's fraction into two value objects as the camera manager
 * reports room changes and moves. Both handlers go through AwayFromStart, so while the start room
 * is current the values keep what the previous room left there.
 */
#include "core/rooms/room_state_update_behaviour.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(RoomStateUpdateBehaviour, Engine::Behaviour, _lastRoom, _lastRoomPercent);

namespace {
// The current room when it is not the start room.
RoomInformations* AwayFromStart(MWCameraManager& camera) {
    RoomInformations* room = camera.CurrentRoom();
    MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
    // Without a general manager the start room cannot be told apart, and any current room counts.
    if (!room || (general && general->IsStartRoom(room)))
        return nullptr;
    return room;
}
} // namespace

void RoomStateUpdateBehaviour::WhenStarted() {
    _cameraManager = MWCameraManager::Instance;
    if (MWCameraManager* camera = _cameraManager.Get()) {
        camera->onRoomChanged.Add<&RoomStateUpdateBehaviour::RoomChanged>(this);
        camera->onCameraMoved.Add<&RoomStateUpdateBehaviour::CameraMoved>(this);
    }
}

void RoomStateUpdateBehaviour::RoomChanged(const RoomInformations&) {
    if (RoomInformations* room = AwayFromStart(*_cameraManager); room && _lastRoom)
        _lastRoom->SetValue(room->RoomName);
}

void RoomStateUpdateBehaviour::CameraMoved(float x) {
    RoomInformations* room = AwayFromStart(*_cameraManager);
    if (!room || !_lastRoomPercent)
        return;
    const float span = room->rightLimit - room->leftLimit;
    // A room without width stores 0; limits of 10 and 50 with x 20 store 0.25.
    _lastRoomPercent->SetValue(span == 0 ? 0.f : std::clamp((x - room->leftLimit) / span, 0.f, 1.f));
}

} // namespace Mirrowen::Core
