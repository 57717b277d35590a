/*
 * Flips one shared state on a tap and copies it to a list of sprite renderers, skipping empty
 * entries.
 */
#include "locations/house/pictures_switched_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// --- Pictures on and off by tap.

void MWCHomeOnClickSpriteOn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    SetSprites();
}

void MWCHomeOnClickSpriteOn::SetSprites() {
    for (const Ref<Engine::SpriteRenderer>& r : spriteRenderers)
        if (r)
            r->SetEnabled(isOn);
    SetBack();
}

void MWCHomeOnClickSpriteOn::SetBack() {
    if (setBackDelay <= 0)
        return;
    // The old wait is stopped before the new one starts, so only one is pending. With a delay of
    // 2, a tap at 0 applies the state again at 2 and 4, and a tap at 5 moves the next to 7.
    StopAllRoutines();
    Engine::StartRoutine(*this, StartSetBack());
}

Engine::Routine MWCHomeOnClickSpriteOn::StartSetBack() {
    co_await Engine::Seconds(setBackDelay);
    // This also arms the next wait, so the state is applied at that interval, not just once.
    SetSprites();
}

MW_COMPONENT(MWCHomeOnClickSpriteOn, Core::MWInteractive, isOn, spriteRenderers, setBackDelay);

} // namespace Mirrowen::Locations
