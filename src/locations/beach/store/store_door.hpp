// The store's door swings shut behind whoever comes in: when the camera arrives in the store and the door stands
// open, it plays back to its shut frame.
#pragma once

#include <string_view>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAutoCloseDoor : public MWBehaviour {
public:
    static constexpr std::string_view STORE_ROOM_NAME = "BeachStore";

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAutoCloseDoor);
    void HandleOnRoomChanged(const Core::RoomInformations& room);

    Required<Extensions::MWEClickObjectAnimation> anim{this}; // frame 0 is shut
};

} // namespace Mirrowen::Locations
