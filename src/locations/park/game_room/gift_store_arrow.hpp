// The arrow to the gift store: a room navigator that a scene, a clip or a machine can also send off by name.
#pragma once

#include "core/rooms/mw_room_navigator.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1RoomChanger : public Core::MWRoomNavigator {
public:
    void ChangeRoomToGotoRoom();
};

} // namespace Mirrowen::Locations
