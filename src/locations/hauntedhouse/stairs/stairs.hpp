// The hall's stairs, where nothing stays put: whatever lands on them slides right a tenth of a unit a frame, for as
// long as it rests on them, until it reaches the stairs' end (xLimit, world x). One lifted off meanwhile is no longer
// moved; put back on, it slides on. The slide follows the thing that landed last.
#pragma once

#include "core/physics/mw_placement_collider.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
struct Collision2D;
}

namespace Mirrowen::Locations {

class MWCHauntedHousePushFromStairs : public MWBehaviour {
public:
    static constexpr float STEP = 0.1f; // world units a frame

    float xLimit = 0;

    Ref<MWDraggableObject> Sliding() const { return draggable; }
    bool Pushing() const { return push.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void HandleCollision(const Engine::Collision2D& collision);
    Routine Push();

    Required<Core::MWPlacementCollider> colliderr{this};
    Ref<MWDraggableObject> draggable; // the thing that landed last
    RoutineSlot push;
};

} // namespace Mirrowen::Locations
