// A tap lock for a button: after each tap the button takes no taps for a while.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCClickCooldown : public MWBehaviour {
public:
    float time = 0.5f;
    Ref<MWClickableObject> click; // set in the scene: the lock then works on the clickable of its own object

    bool OnCooldown() const { return onCooldown; }
    void Cooldown();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCClickCooldown);
    void HandleClick();
    void SetCollider();

    bool onCooldown = false;
    TimedCall cooldown;
};

// Something that moves with a tapped frame animation: to its end place as the animation leaves its first frame,
// back to its start place when the animation comes back to it.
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
