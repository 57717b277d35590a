// Things shown only in their own room (a sign over the gate, a ride's music box): each room change, also the one
// every load raises, switches the targets on when the room entered is `room` and off when it is any other.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1DisableByRoom : public MWBehaviour {
public:
    Core::RoomInformations room;
    std::vector<Ref<Engine::SceneObject>> targets;

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::RoomInformations& info);
};

} // namespace Mirrowen::Locations
