// The play corner's cube box. A cube dropped into the box goes on to the first free place of the row beside it; when
// the row is full the box keeps it, and as soon as a place of the row is emptied the box hands its first cube on.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPlaceCube : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> sockets; // the row, in order

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolPlaceCube);
    void HandleOnRecieved(Ref<MWDraggableObject> draggable);
    void HandleOnRemove();
    Ref<MWSocket> FirstEmpty() const;
    Routine HandOn();

    Required<MWSocket> socket{this};
    RoutineSlot handOn;
    std::vector<Ref<MWDraggableObject>> pending; // cubes the box took this frame, to go on to the row
};

// A cube's number on the mat, for the scene to name it by.
class MWCPreschoolCube : public MWBehaviour {
public:
    int place = -1;

private:
    MW_REFLECTED(MWCPreschoolCube);
};

} // namespace Mirrowen::Locations
