/*
 * Switches up to five particle effects on and off together at each tap, with a sound for either
 * change, once the clickable on the same object has been looked up at the end of a frame.
 */
#include "locations/farm/living_room/candles.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCCandles::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCCandles::StartUp() {
    co_await Engine::EndOfFrame();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCCandles::Clickable_OnPointerDown>(this);
}

void MWCCandles::Clickable_OnPointerDown() {
    // The sound is chosen before the flip, so isOn still holds the old state: false plays onSound,
    // and only then do the flames start.
    PlayOnce(*this, isOn ? offSound : onSound, {.at = this});
    isOn = !isOn;
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : {part1, part2, part3, part4, part5})
        if (p) {
            if (isOn)
                p->Play();
            else
                p->Stop();
        }
}

MW_COMPONENT(MWCCandles, MWBehaviour, onSound, offSound, part1, part2, part3, part4, part5, isOn);

} // namespace Mirrowen::Locations
