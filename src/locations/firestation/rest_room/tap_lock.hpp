// A tap lock for a button: after each tap the button takes no taps for a while.
#pragma once

#include "locations/behaviour.hpp"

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

} // namespace Mirrowen::Locations
