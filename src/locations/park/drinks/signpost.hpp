// The signpost's arrow: whenever it is switched on, the camera goes to the room it points to.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1OnEnableRoomChange : public MWBehaviour {
public:
    Core::RoomInformations onEnableRoom;
    float startLocation = -0.1f; // -0.1 keeps the camera's last place in that room
    float delay = 0;

protected:
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWCBrisko1OnEnableRoomChange);
};

} // namespace Mirrowen::Locations
