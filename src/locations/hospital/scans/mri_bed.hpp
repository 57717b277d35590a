// The MRI bed's lock: a patient on the bed of a switched-on scanner cannot be touched while the camera shows the MRI
// room, so that the scan is not broken off; leaving the room, or a scanner switched off, frees the patient again.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Locations {

class MWCMRIBedUnlock : public MWBehaviour {
public:
    Core::RGameObject fsm; // the power button, with the machine that holds "isOn"

    bool Locked() const { return !locks.empty(); }
    const std::string& RoomName() const { return roomname; }

protected:
    void WhenStarted() override { setup.Restart(this, SetUp()); }

private:
    Routine SetUp();
    void HandleChange(const Core::RoomInformations& room);

    Ref<Engine::StateMachine> _fsm;
    std::string roomname;
    Ref<MWSocket> socket;
    std::vector<Held> locks; // the patient's colliders, while locked
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
