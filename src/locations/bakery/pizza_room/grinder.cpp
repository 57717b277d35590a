/*
 * Sprinkles an ingredient while the grinder is held and hands it to the pizza in the socket below.
 * The socket's events keep pizzaHandler pointing at the standing pizza, and a hold runs the Turn
 * routine, which starts the effects, adds the ingredient and flips the handle until the pointer is
 * released. PlayPsAndSound is a second way in: a single timed sprinkle that ResetCooldown
 * finishes.
 */
#include "locations/bakery/pizza_room/grinder.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"

namespace Mirrowen::Locations {

void MWCPizzaIngredientsHandler::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable && !psInstantiator)
        psInstantiator = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (pizzaDoughSocket) {
        pizzaDoughSocket->OnReceivedObject.Add<&MWCPizzaIngredientsHandler::HandlePizzaIn>(this);
        pizzaDoughSocket->OnRemovedObject.Add<&MWCPizzaIngredientsHandler::HandlePizzaOut>(this);
        // A pizza already in the socket raised its event before this subscription, so it is taken
        // in by hand.
        if (Ref<MWDraggableObject> standing = pizzaDoughSocket->FirstChild())
            HandlePizzaIn(standing);
    }
    if (sound)
        audioController = BorrowSound(*this, sound, {.keep = true, .at = this});
    // Copied once, after the search above has had its chance to find the particles; a later change
    // of psDuration does not reach them from here.
    if (psInstantiator)
        psInstantiator->duration = psDuration;
}

// The draggable must not be null. One without an MWCCreatePizzaHandler below it leaves
// pizzaHandler empty, and the grinder then sprinkles without adding anything.
void MWCPizzaIngredientsHandler::HandlePizzaIn(Ref<MWDraggableObject> pizza) {
    pizzaHandler = pizza->Owner().GetInChildren<MWCCreatePizzaHandler>(true);
}

void MWCPizzaIngredientsHandler::HandlePizzaOut() {
    pizzaHandler = {};
    onCooldown = false;
}

void MWCPizzaIngredientsHandler::StartEffects() {
    if (audioController)
        audioController->Play();
    if (psInstantiator)
        psInstantiator->Play();
}

void MWCPizzaIngredientsHandler::StopEffects() {
    if (psInstantiator)
        psInstantiator->Stop();
    if (audioController)
        audioController->Stop();
}

void MWCPizzaIngredientsHandler::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // Hold events may keep coming while the pointer is down; the check lets the running turn go on
    // instead of starting over and adding the ingredient again.
    if (!handleAnimation.IsRunning())
        handleAnimation.Restart(this, Turn());
}

void MWCPizzaIngredientsHandler::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!handleAnimation.IsRunning())
        return;
    handleAnimation.Stop();
    StopEffects();
}

Routine MWCPizzaIngredientsHandler::Turn() {
    // A release before the next frame stops the routine here, with no effects started and no
    // ingredient added.
    co_await NextFrame();
    float endTime = Engine::Time() + psDuration;
    StartEffects();
    // Stands before the loop, so one hold adds one ingredient however long it lasts. A cooked
    // pizza takes none.
    if (pizzaHandler && !pizzaHandler->cooked)
        pizzaHandler->AddIngredient(ingredient);
    // Has no exit of its own: it runs until the routine is stopped from outside.
    for (;;) {
        // Looked at about every half second, so a sprinkle restarts at the first look past its
        // end. With psDuration 1 that is 1 to 1.5 seconds in, and the next end is then set 1.1
        // seconds ahead.
        if (Engine::Time() > endTime) {
            endTime = Engine::Time() + psDuration + 0.1f;
            StartEffects();
        }
        if (grinderHandle) {
            const Vec3 s = grinderHandle->LocalScale();
            // Turning the y scale over mirrors the handle, 1 to -1 and back, which passes for a
            // turn; x and z are set to 1 each time.
            grinderHandle->SetLocalScale({1, -s.y, 1});
        }
        co_await Seconds(0.5f);
    }
}

void MWCPizzaIngredientsHandler::PlayPsAndSound() {
    onCooldown = true;
    StartEffects();
    After(*this, psDuration, &MWCPizzaIngredientsHandler::ResetCooldown);
}

void MWCPizzaIngredientsHandler::ResetCooldown() {
    if (psInstantiator)
        psInstantiator->Stop(true);
    // Read when the time is up, so the ingredient goes to the pizza standing there now, not the
    // one from the start.
    if (pizzaHandler)
        pizzaHandler->AddIngredient(ingredient);
    if (audioController)
        audioController->Stop();
    onCooldown = false;
}

MW_COMPONENT(MWCPizzaIngredientsHandler, MWInteractive, pizzaDoughSocket, psDuration, psInstantiator, ingredient, sound,
             grinderHandle);

} // namespace Mirrowen::Locations
