// Letting go of carried things at room changes. MWEDraggableDropper sits on one thing: it keeps a held thing from
// carrying the child into chosen rooms (or any room), and with ignoreAll the finger lets go of it at every room
// change. MWEAllObjectsDropper sits anywhere: entering its room (optionally only from one other room) makes every
// finger let go.
#pragma once

#include "engine/reflect/register.hpp"
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Core {
class MWCameraManager;
}

namespace Mirrowen::Extensions {

class MWEDraggableDropper : public Engine::Behaviour {
public:
    std::vector<Core::RoomInformations> roomInfos; // matched by RoomName
    bool ignoreAll = false;
    Engine::Ref<Core::MWDraggableObject> draggable;

    // The veto on the automatic room change: true keeps the child in this room.
    bool IgnoreRoom(const Core::RoomInformations& room);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDraggableDropper);
    void RoomChanged(const Core::RoomInformations& room);
    Engine::Ref<Core::MWCameraManager> camera;
};

class MWEAllObjectsDropper : public Engine::Behaviour {
public:
    Core::RoomInformations roomInfo; // entering it lets go of everything
    Core::RoomInformations onlyFrom;
    bool useOnlyFrom = false;
    Core::RoomInformations previousRoom;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEAllObjectsDropper);
    void RoomChanged(const Core::RoomInformations& room);
    Engine::Ref<Core::MWCameraManager> _cameraManagerInstance;
    bool hasPrevious = false;
};

} // namespace Mirrowen::Extensions
