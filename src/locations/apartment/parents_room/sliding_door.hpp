// A door that slides sideways after the finger, between its two limits (world x), and stops at either.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentHomelessDoor : public MWBehaviour {
public:
    float maxX = 0, minX = 0;

protected:
    void WhenStarted() override;

private:
    void Dragged(Vec2 position);

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
