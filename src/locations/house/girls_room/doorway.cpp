/*
 * Turns the door's box colliders off when something larger than the limit enters the socket, and
 * on again once nothing that large is left there. Things in the socket also have their stackable
 * switched off until they leave. Both handlers measure with IsLarger, so arrival and departure
 * judge by the same limit.
 */
#include "locations/house/girls_room/doorway.hpp"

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

namespace {
// Hooks or unhooks the two handlers as a pair, so that they cannot get out of step.
template <auto Received, auto Removed, class C>
void Listen(MWSocket& s, C* c, bool on) {
    if (on) {
        s.OnReceivedObject.Add<Received>(c);
        s.OnRemovedObject.Add<Removed>(c);
    } else {
        s.OnReceivedObject.Remove<Received>(c);
        s.OnRemovedObject.Remove<Removed>(c);
    }
}
} // namespace

// --- Door check.

void MWCHomeDoorCheck::WhenStarted() {
    if (socket)
        Listen<&MWCHomeDoorCheck::ReceivedObject, &MWCHomeDoorCheck::RemovedObject>(*socket, this, true);
}

bool MWCHomeDoorCheck::IsLarger(MWDraggableObject& draggable) const {
    const Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(draggable, nullptr);
    // One side over the limit is enough: with a limit of 1 by 1, a thing 1.2 wide and 0.5 high is
    // larger, while one of exactly 1 by 1 is not.
    return r.height > limit.y || r.width > limit.x;
}

void MWCHomeDoorCheck::ReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    if (IsLarger(*draggable))
        SetDoor(false);
    SetStackable(*draggable, false);
}

void MWCHomeDoorCheck::RemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        SetStackable(*draggable, true);
    if (socket)
        for (const Ref<MWDraggableObject>& other : socket->DraggablesList())
            if (other && other != draggable && IsLarger(*other))
                return;
    SetDoor(true);
}

// Reaches the box on this object and those on its direct children; deeper descendants are not
// touched.
void MWCHomeDoorCheck::SetDoor(bool value) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(value);
    Engine::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (Ref<Engine::BoxCollider2D> box = t.Child(i)->Owner().Get<Engine::BoxCollider2D>())
            box->SetEnabled(value);
}

void MWCHomeDoorCheck::SetStackable(MWDraggableObject& draggable, bool value) {
    if (Ref<Extensions::MWEStackable> s = draggable.Get<Extensions::MWEStackable>())
        s->SetEnabled(value);
}

MW_COMPONENT(MWCHomeDoorCheck, MWBehaviour, socket, limit);

} // namespace Mirrowen::Locations
