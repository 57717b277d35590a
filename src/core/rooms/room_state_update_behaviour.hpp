// Remembers the last room the player was in, other than the start room, and the camera's relative position there
// (0 left edge, 1 right edge), so that a navigator can lead back to it.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/values/scriptable_value.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Core {

class MWCameraManager;

class RoomStateUpdateBehaviour : public Engine::Behaviour {
public:
    Ref<ScriptableStringValue> _lastRoom;
    Ref<ScriptableFloatValue> _lastRoomPercent;

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const MWGeneralGameManager::RoomInformations& room);
    void CameraMoved(float x);
    Ref<MWCameraManager> _cameraManager;
};

} // namespace Mirrowen::Core
