// The throw line before the baskets: a ball carried across it and let go over it flies on with a push that grows
// with the speed of the last moments of the carry. The area senses balls through its own socket, which takes none.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1BasketArea : public MWResponse {
public:
    float forceMultiplier = 100;
    Vec2 minForce{-10, -10}; // added to the scaled speed
    Vec2 maxForce{10, 10};   // the most of each part of the push
    Vec2 velocity{0, 0};     // of the carried ball, world units a second

    // The push for a carry at the given speed.
    Vec2 ForceFor(Vec2 speed) const;

protected:
    void WhenStarted() override;
    void OnDraggableDropOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void OnDraggableEnterOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;

private:
    // Measures the carry until the ball is let go, falls or is gone.
    Routine MeasureSpeed(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
