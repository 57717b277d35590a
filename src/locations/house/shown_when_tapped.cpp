/*
 * Flips the active state of a list of objects after a wait, once per tap, with the box collider
 * off from the tap to the switch.
 */
#include "locations/house/shown_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// --- Places shown and hidden by tap.

void MWCHomeOnClickSockets::WhenStarted() {
    boxCollider = GetInChildren<Engine::BoxCollider2D>();
    // On from the start: a save made while a switch waited would otherwise leave it off for good.
    if (boxCollider)
        boxCollider->SetEnabled(true);
    // This is the same flip as a tap's, so an object that is inactive at the start gets shown.
    if (disableOnStart)
        Engine::StartRoutine(*this, SetSockets(0));
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickSockets::HandlePointerDown>(this);
}

void MWCHomeOnClickSockets::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    if (onClickSetDelays.empty())
        return;
    // The count starts at -1, so the first tap takes the first delay. With delays of 0.5 and 1 the
    // taps wait 0.5, 1, 0.5 and so on.
    clicksCount = clicksCount + 1 >= static_cast<int>(onClickSetDelays.size()) ? 0 : clicksCount + 1;
    if (boxCollider)
        boxCollider->SetEnabled(false);
    Engine::StartRoutine(*this, SetSockets(onClickSetDelays[static_cast<std::size_t>(clicksCount)]));
}

Engine::Routine MWCHomeOnClickSockets::SetSockets(float delay) {
    co_await Engine::Seconds(delay);
    // Each object flips from its own state, so a set with one shown and one hidden swaps the two.
    for (const Ref<Engine::SceneObject>& o : sockets)
        if (o)
            o->SetActive(!o->ActiveSelf());
    if (boxCollider)
        boxCollider->SetEnabled(true);
}

MW_COMPONENT(MWCHomeOnClickSockets, MWBehaviour, sockets, onClickSetDelays, disableOnStart);

} // namespace Mirrowen::Locations
