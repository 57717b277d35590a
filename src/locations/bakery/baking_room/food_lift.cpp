/*
 * Moves food between two paired sockets by timed steps. A tap starts LightLights, which hands the
 * food over and calls StartToggle on the receiving station; that station blinks until its own
 * removal handler runs. The handler also clears the partner's top lights, so the sender's lights
 * stay lit until the food is taken out at the far end.
 */
#include "locations/bakery/baking_room/food_lift.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBakeryBlueFoodEscalator::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCBakeryBlueFoodEscalator::StartUp() {
    // The links may not be assigned yet when the room starts. The tap handler is added after both
    // waits, so no tap is handled before the partner and the door are looked up.
    co_await Until([this] { return otherDoorR.IsAssigned(); });
    otherEscalator = otherDoorR.GetTarget<MWCBakeryBlueFoodEscalator>();
    co_await Until([this] { return rDoor.IsAssigned(); });
    door = rDoor.GetTarget<MWClickableObject>();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBakeryBlueFoodEscalator::Clickable_OnPointerDown>(this);
    if (ownSocket)
        ownSocket->OnRemovedObject.Add<&MWCBakeryBlueFoodEscalator::OwnSocket_OnRemovedObject>(this);
    if (botLights)
        botLights->SetActive(false);
    TopLights(false);
}

void MWCBakeryBlueFoodEscalator::TopLights(bool on) {
    for (const Ref<Engine::SpriteRenderer>& light : topLights)
        if (light)
            light->SetEnabled(on);
}

void MWCBakeryBlueFoodEscalator::Clickable_OnPointerDown() {
    if (!ownSocket || ownSocket->Count() == 0 || !otherEscalator || !otherEscalator->ownSocket ||
        otherEscalator->ownSocket->Count() > 0)
        return;
    // An open door swings shut first, as a tap on it would.
    if (door)
        if (Ref<Extensions::MWEClickObjectAnimation> frames = door->Get<Extensions::MWEClickObjectAnimation>();
            frames && frames->index != 0 && door->GetTransform().ChildCount() > 2) {
            // The simulated tap lands on the door's third child, hence the check for more than two
            // children; a door without it is left as it is.
            const Vec3 at = door->GetTransform().Child(2)->Position();
            door->SimulatePointerDown({at.x, at.y});
        }
    // A second tap lights up beside the first; the first to end sends the food, and letting it go stops the other.
    Engine::StartRoutine(*this, LightLights());
}

Routine MWCBakeryBlueFoodEscalator::LightLights() {
    for (const Ref<Engine::SpriteRenderer>& light : topLights) {
        if (light)
            light->SetEnabled(true);
        // The wait follows each light, the last included: with three lights the food leaves three
        // seconds after the first comes on.
        co_await Seconds(LIGHT_TIME);
    }
    const Ref<MWCBakeryBlueFoodEscalator> other = otherEscalator;
    const Ref<MWDraggableObject> food = ownSocket ? ownSocket->FirstChild() : nullptr;
    if (!food || !other || !other->ownSocket)
        co_return;
    // Letting the food go runs OwnSocket_OnRemovedObject, which stops this station's routines.
    // What follows must therefore need no further co_await, and it works from the local copies
    // taken above.
    ownSocket->Discard(*food);
    // A station that refuses the food does not blink as if it had come: the food falls where it was, and the lights
    // of both stations go out.
    if (other->ownSocket->Receive(*food)) {
        other->StartToggle();
    } else {
        TopLights(false);
        other->blink.Cancel();
        if (other->botLights)
            other->botLights->SetActive(false);
    }
}

void MWCBakeryBlueFoodEscalator::StartToggle() {
    // The two toggles schedule each other through blink, so it holds the one pending call.
    // Cancelling it first keeps a second chain from starting beside the old one.
    blink.Cancel();
    blink = After(*this, BLINK_HALF, &MWCBakeryBlueFoodEscalator::ToggleLights);
}

void MWCBakeryBlueFoodEscalator::ToggleLights() {
    if (botLights)
        botLights->SetActive(true);
    blink = After(*this, BLINK_HALF, &MWCBakeryBlueFoodEscalator::ToggleLights2);
}

void MWCBakeryBlueFoodEscalator::ToggleLights2() {
    if (botLights)
        botLights->SetActive(false);
    blink = After(*this, BLINK_HALF, &MWCBakeryBlueFoodEscalator::ToggleLights);
}

void MWCBakeryBlueFoodEscalator::OwnSocket_OnRemovedObject() {
    blink.Cancel();
    CancelInvoke(*this);
    StopAllRoutines();
    if (botLights)
        botLights->SetActive(false);
    if (otherEscalator)
        otherEscalator->TopLights(false);
}

MW_COMPONENT(MWCBakeryBlueFoodEscalator, MWBehaviour, otherDoorR, ownSocket, botLights, topLights, rDoor);

} // namespace Mirrowen::Locations
