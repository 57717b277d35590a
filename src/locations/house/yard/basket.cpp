/*
 * Lets a socket catch a thing and at once gives it back to physics. The event before the catch
 * notes the thing's gravity; the event after it moves the basket's collider aside, empties the
 * socket, restores the gravity and sets a timer that brings the collider back.
 */
#include "locations/house/yard/basket.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- Basket.

void MWCHomeBasket::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnBeforeReceivedObject.Add<&MWCHomeBasket::Socket_OnBeforeReceivedObject>(this);
    socket->OnReceivedObject.Add<&MWCHomeBasket::Socket_OnReceivedObject>(this);
}

void MWCHomeBasket::Socket_OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    // Has to be read before the socket takes the thing. A body with scale 2 gets 2 back in
    // Socket_OnReceivedObject; a thing without a body leaves the old value, which is then not
    // applied.
    if (Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr)
        gravityScale = body->GravityScale();
}

void MWCHomeBasket::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Done before the socket lets go, so that the collider is out of the way when the thing starts
    // to fall.
    aside = Engine::Hold(colliderr);
    socket->DiscardAll();
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    if (Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr)
        body->SetGravityScale(gravityScale);
    Engine::After(*this, colliderEnableDelay, &MWCHomeBasket::EnableCollider);
}

void MWCHomeBasket::EnableCollider() {
    // The hold is given up first, then the collider is switched on outright.
    aside.Release();
    if (colliderr)
        colliderr->SetEnabled(true);
}

MW_REGISTER(MWCHomeBasket, Core::MWInteractive) {
    MW_FIELDS(MWCHomeBasket, colliderEnableDelay, colliderr)
}

} // namespace Mirrowen::Locations
