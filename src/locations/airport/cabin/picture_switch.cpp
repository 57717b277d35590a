#include "locations/airport/cabin/picture_switch.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCAirportChangeSpriteOnClick::WhenStarted() {
    coll = Get<Engine::BoxCollider2D>();
}

void MWCAirportChangeSpriteOnClick::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    ++index;
    HasBeenClicked();
}

void MWCAirportChangeSpriteOnClick::HasBeenClicked() {
    hasToChange = index == 1;
    if (spriteRenderer)
        spriteRenderer->SetSprite(isOn ? offSprite : onSprite);
    isOn = !isOn;
    if (timeToChangeBack != 0) {
        if (coll)
            coll->SetEnabled(false);
        Engine::StartRoutine(*this, Wait(hasToChange));
    }
}

// One tap swaps the picture, the prop is deaf for the return time, swaps back, and is deaf for that long again.
Routine MWCAirportChangeSpriteOnClick::Wait(bool change) {
    co_await Seconds(timeToChangeBack);
    if (coll)
        coll->SetEnabled(true);
    if (change) {
        index = 0;
        HasBeenClicked();
    }
}

MW_COMPONENT(MWCAirportChangeSpriteOnClick, MWInteractive, spriteRenderer, onSprite, offSprite, timeToChangeBack, isOn);

} // namespace Mirrowen::Locations
