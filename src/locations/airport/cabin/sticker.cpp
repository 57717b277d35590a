#include "locations/airport/cabin/sticker.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCAirportStickerApplying::WhenStarted() {
    spriteR = Get<Engine::SpriteRenderer>();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCAirportStickerApplying::Clicked>(this);
}

void MWCAirportStickerApplying::Clicked() {
    apply = true;
    Engine::StartRoutine(*this, Apply());
}

// Grows in squares of 0.6 a frame and snaps to the full picture; a later tap shows one square larger for a frame.
Routine MWCAirportStickerApplying::Apply() {
    while (apply && spriteR) {
        numberToBe += 0.6f;
        spriteR->SetSize({numberToBe, numberToBe});
        co_await Engine::EndOfFrame();
        if (spriteR->Size().x >= fullWidth || spriteR->Size().y >= fullHeight) {
            apply = false;
            spriteR->SetSize({fullWidth, fullHeight});
        }
    }
}

MW_COMPONENT(MWCAirportStickerApplying, MWBehaviour, apply, numberToBe);

} // namespace Mirrowen::Locations
