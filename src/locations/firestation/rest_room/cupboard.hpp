// The wall cupboard: as its door opens, what stands inside comes forward, and it goes back as the door shuts.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

// Moves with a tapped frame animation: to its end place as the animation leaves its first frame, back to its
// start place when the animation comes back to it.
class MWCAnimationMoveObj : public MWBehaviour {
public:
    Ref<Engine::Transform> obj;
    Vec2 startPos, endPos;
    Ref<Extensions::MWEClickObjectAnimation> anim;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAnimationMoveObj);
    void HandleClick();
    void HandleStart();
    Routine YDelay(bool forward);

    RoutineSlot delay;
};

} // namespace Mirrowen::Locations
