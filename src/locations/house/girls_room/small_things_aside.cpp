/*
 * Shifts a thing just received by the socket sideways, to one of four spots chosen by moveTo. The
 * handler is subscribed only if a socket was found at the start, and it works from the widths of
 * the thing's collider and the socket's collider.
 */
#include "locations/house/girls_room/small_things_aside.hpp"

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

// --- A small thing to one side.

void MWCHomeReceivedSmallobject::WhenStarted() {
    if (Fill(mySocket))
        mySocket->OnReceivedObject.Add<&MWCHomeReceivedSmallobject::MySocket_OnReceivedObject>(this);
}

void MWCHomeReceivedSmallobject::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    Ref<Engine::Collider2D> own = physics ? physics->DraggableCollider() : nullptr;
    Ref<Engine::Collider2D> place = mySocket ? mySocket->Collider() : nullptr;
    if (!own || !place)
        return;
    // A width equal to sizeLimit still passes: at the default 0.5, a thing 0.5 wide is moved.
    const float w = own->GetBounds().Size().x;
    if (sizeLimit > 0 && w > sizeLimit)
        return;
    // With w = 0.4 and s = 1, the four cases give -0.6, -0.1, 0.1 and 0.6.
    const float s = place->GetBounds().extents.x;
    float x;
    switch (moveTo) {
    case Side::Left:
        x = w - s;
        break;
    case Side::LeftCenter:
        x = w - 0.5f * s;
        break;
    case Side::RightCenter:
        x = 0.5f * s - w;
        break;
    case Side::Right:
        x = s - w;
        break;
    // Any other value leaves the thing where it was.
    default:
        return;
    }
    draggable->SetLocalPositionX(x);
}

MW_ENUM(MWCHomeReceivedSmallobject::Side, Left, LeftCenter, RightCenter, Right);

MW_COMPONENT(MWCHomeReceivedSmallobject, MWBehaviour, moveTo, sizeLimit);

} // namespace Mirrowen::Locations
