// Shows an object only while the camera stands in the car room, the location's second room: the car buttons keep to
// the street, clear of the things of the other rooms.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

class CarRoomOnly : public MWBehaviour {
public:
    Ref<Engine::SceneObject> target;

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    MW_REFLECTED(CarRoomOnly);
};

} // namespace Mirrowen::Features
