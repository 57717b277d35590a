#include "locations/street/bedroom/coffee_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCStreetCoffeeLight::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (!clickable && !filler->buttons.empty())
        clickable = filler->buttons.front().button;
    if (clickable)
        clickable->OnPointerDown.Add<&MWCStreetCoffeeLight::HandleClick>(this);
    if (filler->Pouring())
        pouring.Restart(this, DoStuff());
}

// A room read back from a save made while the machine poured has the light as the save wrote it: lit. The machine
// pours on after the load, and the light follows it again until the cup is full.
void MWCStreetCoffeeLight::WhenLoaded() {
    if (HasStarted())
        pouring.Restart(this, DoStuff());
}

void MWCStreetCoffeeLight::HandleClick() {
    if (socket && socket->Count() > 0)
        pouring.Restart(this, DoStuff());
}

void MWCStreetCoffeeLight::Lit(bool on) {
    if (rOnState)
        rOnState->SetActive(on);
    if (rOffState)
        rOffState->SetActive(!on);
}

// The light follows the stream, not the switch: a machine that has filled its cup stops pouring by itself but
// stays switched on until its button is pressed again.
Routine MWCStreetCoffeeLight::DoStuff() {
    co_await NextFrame();
    while (filler->Pouring()) {
        Lit(true);
        co_await NextFrame();
    }
    Lit(false);
}

MW_COMPONENT(MWCStreetCoffeeLight, MWBehaviour, rOnState, rOffState, socket);

} // namespace Mirrowen::Locations
