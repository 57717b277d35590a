// The station's big garage door, seen from the forecourt (its wall button) and from inside the garage (its lever).
// The two always move together: a press on either side raises or lowers both, and the way through is shown only
// while the door is up.
#pragma once

#include <string>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationInteriorDoor;

class MWCFireStationGarageDoorExterior : public MWBehaviour {
public:
    static constexpr float UpY = 7.72f, DownY = 3.62f; // the door's local heights

    Ref<Engine::SceneObject> garageDoor;
    Ref<MWClickableObject> buttonUp;
    Ref<Engine::SceneObject> navigator; // into the garage, while the door is up or going up
    Core::RComponent InteriorDoor;
    // The inside door by its path, for a garage in another room, which no reference outlives a restart to.
    std::string interiorPath;
    bool isUp = false; // set at a press, and again when a move ends
    Delegate OnDown;   // the door is down

    Ref<MWCFireStationInteriorDoor> interiorDoor();
    void MoveUp() { move.Restart(this, YMoveUp()); }
    void MoveDown() { move.Restart(this, YMoveDown()); }
    bool IsMoving() const { return move.IsRunning(); }
    // A move under way ends at once where it was going.
    void FinishMove();

protected:
    void WhenStarted() override;
    void WhenSaving() override { FinishMove(); }

private:
    MW_REFLECTED(MWCFireStationGarageDoorExterior);
    void Pressed();
    Routine YMoveUp();
    Routine YMoveDown();
    void Arrived(bool up);

    Ref<MWCFireStationInteriorDoor> interior;
    Held buttonOff;
    bool goingUp = false;
    RoutineSlot move;
};

class MWCFireStationInteriorDoor : public MWBehaviour {
public:
    static constexpr float Rise = 5.5f; // how far the door goes up, in its parent's space

    Ref<Engine::SceneObject> garageDoor;
    Ref<Engine::SceneObject> rNavigator; // out of the garage, once the door is fully up
    Ref<MWClickableObject> lever;
    Core::RComponent DoorExterior;
    std::string exteriorPath; // the forecourt's door by its path, when the reference is not set
    bool isUp = false;        // the doors' state; set at the end of each move

    Ref<MWCFireStationGarageDoorExterior> doorExterior();
    // Raises both doors when they are down, else lowers them: the lever's tap, and the mission runner's call.
    void PointerDown();
    // The lever's frame to match the door: the last one up, the first one down.
    void SetLever(bool up);
    void MoveUp() { move.Restart(this, YMoveUp()); }
    void MoveDown() { move.Restart(this, YMoveDown()); }
    bool IsMoving() const { return move.IsRunning(); }
    void FinishMove();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { StartBoth(); }
    void WhenSaving() override { FinishMove(); }

private:
    MW_REFLECTED(MWCFireStationInteriorDoor);
    void StartBoth();
    Routine YMoveUp();
    Routine YMoveDown();
    Routine Slide(float from, float to);
    void Arrived(bool up);

    Ref<MWCFireStationGarageDoorExterior> exterior;
    Ref<Extensions::MWEClickObjectAnimation> leverAnimation;
    Held leverOff;
    bool goingUp = false;
    RoutineSlot move;
};

} // namespace Mirrowen::Locations
