/*
 * Ties the button's event collider to the pot socket: a received object switches the collider on,
 * a removed one switches it off. Both handlers are subscribed at the start, and neither looks at
 * which object came or went.
 */
#include "locations/house/kitchen/coffee_maker.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- The coffee machine.

void MWCHomeCoffeeMaker::WhenStarted() {
    if (!coffeePotsocket)
        return;
    // Nothing is switched here, so the collider keeps the state it has until the first event
    // arrives.
    coffeePotsocket->OnReceivedObject.Add<&MWCHomeCoffeeMaker::HandleOnReceivedObject>(this);
    coffeePotsocket->OnRemovedObject.Add<&MWCHomeCoffeeMaker::HandleOnRemovedObject>(this);
}

void MWCHomeCoffeeMaker::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // The collider is asked for at each event, and a missing button or collider means nothing
    // happens.
    if (buttonClickable)
        if (auto c = buttonClickable->EventCollider())
            c->SetEnabled(true);
}

void MWCHomeCoffeeMaker::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (buttonClickable)
        if (auto c = buttonClickable->EventCollider())
            c->SetEnabled(false);
}

MW_COMPONENT(MWCHomeCoffeeMaker, MWBehaviour, buttonClickable, coffeePotsocket);

} // namespace Mirrowen::Locations
