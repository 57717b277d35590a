// The rope at the end of the escape tunnel: a doll put on it climbs up and is set down in the cells above, and the
// camera follows her. She stays on the rope until a child picks her up.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceRope : public MWBehaviour {
public:
    Core::RGameObject ropeSocket;
    Ref<Engine::Transform> charUp, charRoomPos;
    Core::RoomInformations room;

protected:
    void WhenStarted() override;

private:
    void OnReceive(Ref<MWDraggableObject> character);
    Routine GoToGroundFloor(Ref<MWDraggableObject> character);
};

} // namespace Mirrowen::Locations
