// A wall clock of the hall: its hands (its first two children) spin to a random time when tapped, and once at start.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportClocks : public MWBehaviour {
public:
    float hourRotation = 0, minuteRotation = 0; // the last random turns, in whole turns

protected:
    void WhenStarted() override;

private:
    void TappedOnClock();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Transform> hourHand, minuteHand;
};

} // namespace Mirrowen::Locations
