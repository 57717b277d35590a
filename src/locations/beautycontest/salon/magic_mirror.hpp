// A picture that shows itself while a finger holds it: from clear it fills in over fadeInTime seconds, stops where it
// is when the finger lifts, and goes on from there at the next press; once fully shown a press starts it from clear.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestFadeInOnHold : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> spriteToFade;
    float fadeInTime = 1; // seconds, 0.1 to 5

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBeautyContestFadeInOnHold);
    Routine YIncrementAlpha();
};

} // namespace Mirrowen::Locations
