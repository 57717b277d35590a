// The car before the museum: a tap on its door opens the seat for a passenger, the next shuts it again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumCar : public MWBehaviour {
public:
    Ref<MWClickableObject> taxiDoor;
    Ref<MWSocket> socket; // the seat
    bool isOpened = false;

protected:
    void WhenStarted() override;

private:
    void DoorTapped();
};

} // namespace Mirrowen::Locations
