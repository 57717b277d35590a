// A guard that keeps a carrier with one seat from being picked up while somebody sits on it, by switching off the box
// collider by which it is lifted (the two-seat guard stands with the seesaw, locations/daycare/entrance/seesaw.hpp).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareNotDraggableIfSocket : public MWBehaviour {
public:
    Ref<Engine::BoxCollider2D> bc2d;

protected:
    void WhenStarted() override;

private:
    void Received();
    void Removed();

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
