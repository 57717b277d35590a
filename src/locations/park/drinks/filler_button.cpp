/*
 * Mirrors the filler's stream on a picture, by switching it on and off or by turning it, as the
 * chosen behaviour says. Both stream events end in Show, which does nothing without a picture.
 */
#include "locations/park/drinks/filler_button.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1WaterFillerButton::WhenStarted() {
    waterFiller = Get<Extensions::MWEWaterFiller>();
    // The resting look is set before the filler is looked for, so it holds even without one.
    Show(false);
    if (!waterFiller)
        return;
    waterFiller->OnStartParticle.Add<&MWCBrisko1WaterFillerButton::Running>(this);
    waterFiller->OnStopParticle.Add<&MWCBrisko1WaterFillerButton::Stopped>(this);
}

void MWCBrisko1WaterFillerButton::Show(bool running) {
    if (!spriteRenderer)
        return;
    if (behaviour == Behaviour::SetEnable) {
        spriteRenderer->SetEnabled(running);
        return;
    }
    // The old turn is stopped first, or a quick change would leave two turns pulling at the same
    // angle.
    Engine::Tween::Stop(spriteRenderer->Owner());
    Engine::Tween::Turn(spriteRenderer->Owner(), {0, 0, running ? rotations.x : rotations.y}).Speed(rotationSpeed);
}

MW_REGISTER(MWCBrisko1WaterFillerButton, MWBehaviour) {
    MW_FIELDS(MWCBrisko1WaterFillerButton, spriteRenderer, behaviour, rotations, rotationSpeed);
}
MW_ENUM(MWCBrisko1WaterFillerButton::Behaviour, SetEnable, Rotate);

} // namespace Mirrowen::Locations
