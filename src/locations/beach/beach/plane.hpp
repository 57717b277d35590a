// The little plane across the beach's sky. Now and then it crosses from one end to the other with its propeller
// turning and its drone, alternately left to right and right to left, facing the way it flies.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCBeachPlane : public Engine::Behaviour {
public:
    bool left = true;                     // the next crossing starts at the left end
    float speed = 2;                      // units a second
    float startTime = 0, endTime = 0;     // the pause before a crossing: from startTime to endTime + 1 seconds
    Vec2 leftPosition{}, rightPosition{}; // the ends, local
    Ref<Engine::AudioClip> planeSound;
    float volume = 1;
    float endPosition = 0; // the x the crossing goes to

    void SetLeftPosition();
    void SetRightPosition();
    bool Crossing() const { return crossing; }

protected:
    void WhenStarted() override;

private:
    Routine Fly();
    void SetPositions();
    void StartFlight();

    Ref<Extensions::MWEObjectAnimation> anim;
    RoutineSlot flight;
    bool crossing = false;
};

} // namespace Mirrowen::Locations
