// The mission street's bench: a doll sitting on it keeps her hands closed to the street's things while she is in
// view, and opens them again when she is parked on the shelf, taken off, or the room is saved.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationCharPosMission : public MWBehaviour {
public:
protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleVisible();
    void HandleInvisible();
    void HandleRemoved(Ref<MWDraggableObject> draggable);
    void Hands(bool open);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
