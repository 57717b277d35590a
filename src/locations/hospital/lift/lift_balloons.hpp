// Balloons do not ride the lift. A balloon put into one of the cabin's places, or lying in the cabin when a floor's
// button is pressed, is handed to the floor of the room in view, where it floats on; the cabin's machine can also
// send every balloon in the cabin to one room's floor.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
}

namespace Mirrowen::Locations {

class MWCElevatorBalloon : public MWBehaviour {
public:
    int id = 0;                    // the kind of balloon it takes out
    Core::RComponent someCollider; // the floor where the balloons are left

    void RemoveBalloon();

private:
    MW_REFLECTED(MWCElevatorBalloon);
    Ref<Core::MWPlacementCollider> _col;
};

class MWCRemoveElevatorBallon : public MWBehaviour {
public:
    static constexpr float ButtonsAfter = 3, ButtonsStep = 0.5f;

    int ballonID = 0;
    std::vector<std::string> roomnames;          // one entry per floor; an entry may name several rooms
    std::vector<Core::RComponent> roomcolliders; // the floor of each entry
    bool hasButtons = false;
    std::vector<Core::RComponent> elevatorButtons;
    // Found at start.
    std::vector<Ref<MWSocket>> sockets;
    std::vector<Ref<Core::MWPlacementCollider>> colliders;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCRemoveElevatorBallon);
    void HandleRecieve(Ref<MWDraggableObject> object);
    void HandleClick();
    void CheckElevator();
    void CheckCollider(Core::MWPlacementCollider& surface);
    Routine YSetup();
};

} // namespace Mirrowen::Locations
