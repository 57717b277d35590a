/*
 * Hooks handlers onto surfaces and sockets at start; when one of them takes a thing, the thing's
 * local y is set to what SeatingHeight returns. That is the distance from its lowest point up to
 * its origin, so the bottom edge lands at local y 0.
 */
#include "locations/hotel/lobby/seating.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

float SeatingHeight(const MWDraggableObject& d, bool turned) {
    const Ref<Core::MWPhysics> physics = d.Physics();
    const float y = d.WorldPositionY();
    if (!physics)
        return y;
    const Ref<Engine::Collider2D> support = physics->SupportCollider();
    float bottom = support ? support->GetBounds().Min().y : y;
    // With the origin at 2 and the support's bottom at 1.4 the height is 0.6; a rotated thing
    // whose drag collider reaches down to 1.2 gets 0.8.
    if (turned && d.LocalRotation() != 0)
        if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
            bottom = support ? std::min(bottom, drag->GetBounds().Min().y) : drag->GetBounds().Min().y;
    return y - bottom;
}

void MWCSetColliderYPosition::WhenStarted() {
    // useList with an empty list still falls back to all placements. They are taken once, so a
    // surface that joins later is not hooked.
    if (!useList || colliders.empty())
        colliders = Core::MWPlacementCollider::placements;
    for (const Ref<Core::MWPlacementCollider>& c : colliders)
        if (c)
            c->OnCollisionAddToSocket.Add<&MWCSetColliderYPosition::HandleAddSocket>(this);
}

void MWCSetColliderYPosition::HandleAddSocket(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWPlacementCollider> surface = sender.As<Core::MWPlacementCollider>();
    if (surface && surface->onCollisionGo)
        draggable->SetLocalPositionY(SeatingHeight(*draggable, true));
}

void MWCSetSocketYPositions::WhenStarted() {
    sockets.clear();
    for (MWSocket* s : MWSocket::sockets)
        if (s)
            sockets.emplace_back(s);
    // Sockets that do not qualify stay in the list, so Count includes them.
    for (const Ref<MWSocket>& s : sockets)
        if (!s->MoveToAnimation && s->GoToAnchorY && s->CalcFromBase)
            s->OnReceivedObject.Add<&MWCSetSocketYPositions::HandleRecieve>(this);
}

void MWCSetSocketYPositions::HandleRecieve(Ref<MWDraggableObject> draggable) {
    draggable->SetLocalPositionY(SeatingHeight(*draggable, true));
}

MW_COMPONENT(MWCSetColliderYPosition, MWBehaviour, useList, colliders);
MW_COMPONENT(MWCSetSocketYPositions, MWBehaviour);

} // namespace Mirrowen::Locations
