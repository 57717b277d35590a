/*
 * Counts taps on the glass and moves it between whole and broken through ShowPane. Clicked and
 * WaitTap keep the count; BreakGlass and Reset change the state. Both waits live in routine slots,
 * so restarting one replaces the wait still running in it.
 */
#include "locations/street/entrance/restaurant_window.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCStreetRestaurantGlass::WhenStarted() {
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCStreetRestaurantGlass::Clicked>(this);
    if (window)
        windowColl = window->Get<Engine::BoxCollider2D>();
    // One second after the start the pane is set whole, however the scene left it.
    reset.Restart(this, Reset(1));
}

bool MWCStreetRestaurantGlass::Broken() const {
    return window && !window->Enabled();
}

void MWCStreetRestaurantGlass::Clicked() {
    waitTap.Restart(this, WaitTap(0.5f));
}

// Each tap restarts this routine, which cancels the earlier wait before it can clear the count.
// Taps 0.4 s apart add up to six; after a longer gap than 0.5 s the next tap counts as the first.
Routine MWCStreetRestaurantGlass::WaitTap(float timeBetweenTaps) {
    if (++tapCount >= 6) {
        BreakGlass();
        co_return;
    }
    co_await Seconds(timeBetweenTaps);
    tapCount = 0;
}

void MWCStreetRestaurantGlass::ShowPane(bool whole) {
    if (window)
        window->SetEnabled(whole);
    if (windowColl)
        windowColl->SetEnabled(whole);
    for (const Ref<Engine::BoxCollider2D>& place : {socket1, socket2})
        if (place)
            place->SetEnabled(!whole);
}

void MWCStreetRestaurantGlass::BreakGlass() {
    PlayOnce(*this, breakSound, {.at = this});
    tapCount = 0;
    if (breakInst)
        breakInst->Play();
    ShowPane(false);
    reset.Restart(this, Reset(60));
    waitTap.Stop();
}

Routine MWCStreetRestaurantGlass::Reset(float waitFor) {
    co_await Seconds(waitFor);
    if (poofInst)
        poofInst->Play();
    ShowPane(true);
}

MW_COMPONENT(MWCStreetRestaurantGlass, MWBehaviour, window, socket1, socket2, breakInst, poofInst, breakSound);

} // namespace Mirrowen::Locations
