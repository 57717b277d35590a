// The water slide: a doll or a pet sat at its top slides down to its foot and is let go there, standing, to drop
// into the water. Anything else just sits at the top. Lifted off on the way down, the rider is the child's again:
// the ride ends there. A ride a save caught half-way starts again from the top.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSlide : public MWBehaviour {
public:
    Vec2 endPoint;           // the foot, from the slide's own place
    float slideSpeed = 1.2f; // of the ride, per second
    Ref<Engine::AudioClip> slideSound;
    Vec2 petOffset{0, -0.4f}; // a pet sits this much lower

    static constexpr int ReleasedOrder = 26635;

    Vec2 EndPoint() const { return WorldPosition() + endPoint; }
    Ref<MWSocket> Socket() const { return socket; }
    bool Riding() const { return ride.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSlide);
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    Routine YSlide(Ref<MWDraggableObject> rider);

    Ref<MWAudioController> aud;
    Ref<MWSocket> socket;
    Vec2 offset;
    Ref<MWDraggableObject> rider_;
    RoutineSlot ride;
};

} // namespace Mirrowen::Locations
