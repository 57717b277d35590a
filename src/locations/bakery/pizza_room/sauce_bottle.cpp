/*
 * Runs a pour in two stages: a routine tips the bottle, then a timed call hands the ingredient to
 * the pizza and resets the bottle. Letting go interrupts neither stage. The pizza is chosen when
 * the bottle enters the socket and used when the pour ends.
 */
#include "locations/bakery/pizza_room/sauce_bottle.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"

namespace Mirrowen::Locations {

void MWCPizzaSauceHandler::WhenStarted() {
    if (sauce)
        sauce->SetActive(true);
}

void MWCPizzaSauceHandler::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (hover->hoverTag.name == hoverTag.hoverTag.name && sauce)
        sauce->SetActive(true);
}

void MWCPizzaSauceHandler::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket->socketTag.name != socketTag.socketTag.name || !Full() || pouring.IsRunning())
        return;
    // The pizza may sit on the socket's own object or above it.
    _pizzaHandler = socket->Get<MWCCreatePizzaHandler>();
    if (!_pizzaHandler)
        _pizzaHandler = socket->GetInParent<MWCCreatePizzaHandler>(true);
    if (_pizzaHandler && !_pizzaHandler->cooked)
        pouring.Restart(this, Pour());
}

// Half a second of tilting from the present angle to 30, then half a second of flow, so the pizza
// gets its sauce about one second after the start.
Routine MWCPizzaSauceHandler::Pour() {
    const float from = LocalRotation();
    auto tip = [this](float angle) { SetLocalRotation(angle); };
    co_await OverAngle(0.5f, from, 30, tip, Engine::Ease::OutQuad);
    if (psInstance)
        psInstance->Play();
    pourEnd = After(*this, 0.5f, &MWCPizzaSauceHandler::AddIngredient);
}

void MWCPizzaSauceHandler::AddIngredient() {
    if (_pizzaHandler)
        _pizzaHandler->AddIngredient(ingredient);
    if (sauce)
        sauce->SetActive(false);
    ResetBottle();
}

void MWCPizzaSauceHandler::ResetBottle() {
    // Stopped before the angle is set, or a tilt still running could turn the bottle again.
    pouring.Stop();
    if (psInstance)
        psInstance->Stop();
    SetLocalRotation(0);
    // Back to its place full: the pot is next to it.
    if (sauce)
        sauce->SetActive(true);
    DestroyMe();
}

void MWCPizzaSauceHandler::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (pouring.IsRunning() || pourEnd.Pending())
        return; // a pour once begun ends by itself, and the bottle goes back then
    ResetBottle();
}

MW_COMPONENT(MWCPizzaSauceHandler, MWInteractive, hoverTag, socketTag, sauce, ingredient, psInstance);

} // namespace Mirrowen::Locations
