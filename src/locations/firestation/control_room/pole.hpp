// The fire pole. A doll dropped on it slides to the control room's floor, the camera goes down to the hallway, and
// she slides on down to the hallway's floor, where the pole lets her go.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCFireStationPole : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    // The control room's floor at the pole, where a doll enters the hallway, and the hallway's floor.
    Ref<Engine::Transform> minYControlRoom, maxYHallway, minYHallway;
    Ref<Engine::SceneObject> rDownButton; // carries the way down to the hallway
    // The hallway's two points by their paths, for a hallway in another room than the pole's, which no reference
    // outlives a restart to; the references go first.
    std::string hallwayTop, hallwayFloor;

    bool IsSliding() const;

protected:
    void WhenStarted() override;
    // A save never keeps a doll half way down: she is at the foot of the pole, let go.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationPole);
    struct Slide {
        Ref<MWDraggableObject> doll;
        Engine::RoutineHandle routine;
    };

    void Received(Ref<MWDraggableObject> draggable);
    Routine GoToYControlRoom(Ref<MWDraggableObject> character);
    Routine GoToYHallway(Ref<MWDraggableObject> character);
    bool Holds(const Ref<MWDraggableObject>& character) const;
    void Land(MWDraggableObject& character);
    void Track(const Ref<MWDraggableObject>& doll, Engine::RoutineHandle routine);

    Ref<Core::MWRoomNavigator> downButton;
    std::vector<Slide> slides;
};

} // namespace Mirrowen::Locations
