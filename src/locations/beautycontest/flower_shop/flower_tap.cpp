/*
 * Mirrors a sprite according to a water filler's start and stop events; without a filler nothing
 * is hooked up.
 */
#include "locations/beautycontest/flower_shop/flower_tap.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestFlipSpriteX::WhenStarted() {
    const Ref<Extensions::MWEWaterFiller> filler = rWaterFillerComponent.GetTarget<Extensions::MWEWaterFiller>();
    if (!filler)
        return;
    filler->OnStartParticle.Add<&MWCBeautyContestFlipSpriteX::HandleStart>(this);
    filler->OnStopParticle.Add<&MWCBeautyContestFlipSpriteX::HandleStop>(this);
}

// Mirrors when the two flags differ: with disabledFlipState false, running water sets the flip,
// and with it true, running water clears it.
void MWCBeautyContestFlipSpriteX::Flip(bool running) {
    if (const Ref<Engine::SpriteRenderer> sprite = rSpriteToFlip.GetTarget<Engine::SpriteRenderer>())
        sprite->SetFlipX(running != disabledFlipState);
}

MW_COMPONENT(MWCBeautyContestFlipSpriteX, MWBehaviour, disabledFlipState, rWaterFillerComponent, rSpriteToFlip);

} // namespace Mirrowen::Locations
