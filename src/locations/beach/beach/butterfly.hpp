// The butterfly of the beach. It rests on one of its resting points for a few seconds, then flits to another (or the
// same) one, flapping; while it flies it is drawn above everything and cannot be tapped. A tap on the resting
// butterfly sends it off at once.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCBeachButterfly : public Engine::Behaviour {
public:
    static constexpr int FLYING_ORDER = 30000;
    static constexpr float FLIGHT_SPEED = 2;

    Ref<Engine::Transform> pathContainer;                       // its children are the resting points
    int timeBetweenFlightsStart = 0, timeBetweenFlightsEnd = 0; // whole seconds, both ends included
    Ref<Engine::AudioClip> butterflySound;
    int so = 0; // the drawing order of the resting point it flies to

    bool Flying() const { return flying; }
    // Take-off (false) and landing (true), at the ends of a flight.
    void EnableCollider(bool state);

protected:
    void WhenStarted() override;

private:
    void GetTargetPositions();
    Ref<Engine::Transform> GetRandomPosition();
    int RandomRest();
    Routine FlyTo(Ref<Engine::Transform> point, float delay);
    void HandleOnPointerUp();
    void SetOrder(int order);

    Ref<MWClickableObject> clickable; // the butterfly itself, the moving object
    Ref<Extensions::MWEObjectAnimation> anim;
    std::vector<Ref<Engine::Transform>> targets;
    RoutineSlot flight;
    bool flying = false;
};

} // namespace Mirrowen::Locations
