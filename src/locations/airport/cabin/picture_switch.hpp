// A cabin prop whose picture swaps between on and off at a tap (a reading light, a seat-belt sign); with a return
// time it swaps back by itself, and hears no tap meanwhile.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportChangeSpriteOnClick : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Sprite> onSprite, offSprite;
    float timeToChangeBack = 0; // 0: no return
    bool isOn = false;

    void HasBeenClicked();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine Wait(bool change);

    Ref<Engine::BoxCollider2D> coll;
    bool hasToChange = false;
    int index = 0; // taps since the last return
};

} // namespace Mirrowen::Locations
