/*
 * Tints each mud picture white with `mudy` as its alpha, at once or through a routine that lowers
 * the alphas in steps.
 */
#include "locations/garage/car/mud.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGarageCarMud::UpdateMud() {
    for (const Ref<Engine::SpriteRenderer>& r : mudSprites)
        if (r)
            r->SetColor({1, 1, 1, mudy});
}

void MWCGarageCarMud::SlowUpdateMud() {
    Engine::StartRoutine(*this, Fade());
}

Engine::Routine MWCGarageCarMud::Fade() {
    constexpr float Step = 0.05f;
    // The first picture alone decides when to stop; the others take the same steps whatever their
    // own alpha. From 1 down to 0 takes about twenty steps, or two seconds.
    while (!mudSprites.empty() && mudSprites.front() && mudSprites.front()->GetColor().a > mudy) {
        for (const Ref<Engine::SpriteRenderer>& r : mudSprites)
            if (r)
                r->SetAlpha(r->GetColor().a - Step);
        co_await Seconds(0.1f);
    }
}

MW_REGISTER(MWCGarageCarMud, MWBehaviour) {
    MW_FIELDS(MWCGarageCarMud, mudSprites, mudy);
    type.Operation<&MWCGarageCarMud::UpdateMud>("UpdateMud");
    type.Operation<&MWCGarageCarMud::SlowUpdateMud>("SlowUpdateMud");
}

} // namespace Mirrowen::Locations
