/*
 * Lets the arrow's room change be started by name, always passing true and false to ChangeRoom.
 */
#include "locations/park/game_room/gift_store_arrow.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1RoomChanger::ChangeRoomToGotoRoom() {
    ChangeRoom(true, false);
}

MW_REGISTER(MWCBrisko1RoomChanger, Core::MWRoomNavigator) {
    type.Operation<&MWCBrisko1RoomChanger::ChangeRoomToGotoRoom>("ChangeRoomToGotoRoom");
}

} // namespace Mirrowen::Locations
