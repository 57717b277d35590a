/*
 * Runs a surface that carried objects rest on. Each surface enters itself in the shared placements
 * list when created and leaves it when destroyed; MWPhysics walks that list and writes its ray
 * results into the surface. A collision first offers the carried object to the linked socket, then
 * is announced to listeners. UpdateOrdering sorts the things lying on the surface, and
 * DisableCollider makes them fall.
 */
#include "core/physics/mw_placement_collider.hpp"

#include <algorithm>

#include "core/objects/carried_object.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sensitive/i_sensitive.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Core {

Ref<Engine::Collider2D> MWPlacementCollider::Collider() {
    if (!eventCollider)
        Fill(eventCollider);
    return eventCollider;
}

Ref<Engine::SortingGroup> MWPlacementCollider::SortingGroup() {
    if (!sortingGroup)
        Fill(sortingGroup);
    return sortingGroup;
}

int MWPlacementCollider::Order() {
    const Ref<Engine::Collider2D> c = Collider();
    // Triggers and dynamically ordered surfaces have no order of their own: they report 0, and
    // SetOrder ignores them under the same condition.
    if ((c && c->IsTrigger()) || dynamicOrder)
        return 0;
    const Ref<Engine::SortingGroup> g = SortingGroup();
    return g ? g->SortingOrder() : 0;
}

void MWPlacementCollider::SetOrder(int order) {
    const Ref<Engine::Collider2D> c = Collider();
    if ((c && c->IsTrigger()) || dynamicOrder)
        return;
    if (const Ref<Engine::SortingGroup> g = SortingGroup())
        g->SetSortingOrder(order);
}

bool MWPlacementCollider::IsRayOriginPointOverlapedCollHit() const {
    const Engine::Collider2D* c = rayColliderHit_.Get();
    // An edge collider encloses no area, so a point cannot lie inside it.
    if (!c || dynamic_cast<const Engine::EdgeCollider2D*>(c) || rayOriginPoint_.y < 0)
        return false;
    return c->OverlapPoint(rayOriginPoint_);
}

ISocketReceiver* MWPlacementCollider::OnCollisionSocket() const {
    return dynamic_cast<ISocketReceiver*>(onCollisionGo.Get());
}

void MWPlacementCollider::WhenCreated() {
    // Polygon surfaces become triggers here, which also puts them on the trigger path in Order,
    // SetOrder and UpdateOrdering.
    if (auto* polygon = dynamic_cast<Engine::PolygonCollider2D*>(Collider().Get()))
        polygon->SetIsTrigger(true);
    if (dynamicOrder)
        if (const Ref<Engine::SortingGroup> g = SortingGroup())
            g->SetEnabled(false);
    placements.emplace_back(this);
}

void MWPlacementCollider::WhenDestroyed() {
    // Entries whose surface is already gone are cleared out along with this one.
    std::erase_if(placements, [this](const Ref<MWPlacementCollider>& p) { return !p || p.Get() == this; });
}

void MWPlacementCollider::WhenCollisionEnter(const Engine::Collision2D& collision) {
    ISocketReceiver* socket = OnCollisionSocket();
    const Engine::Collider2D* other = collision.collider.Get();
    // Only a carried object can go into the socket; anything else still counts as a collision.
    if (IDraggable* d = socket && other ? CarriedOn(other->Owner()) : nullptr) {
        std::optional<MWSocketTag> tag = d->ContainsSocketTag(socket->SocketTag());
        // A surface that forces its socket makes up a zeroed tag for an object that has none; the
        // object must still fit.
        if (!tag && forceAddToSocket)
            tag = MWSocketTag(socket->SocketTag(), {0, 0}, 0, false);
        const Ref<MWPhysics> physics = d->Physics();
        // Receive comes last because it acts on the object; the checks before it only ask. The
        // socket event is raised only on success, and before the general one below.
        if (tag && physics && socket->IsFitting(*physics) && socket->Receive(*d, *tag))
            OnCollisionAddToSocket.Raise(Ref<MWBehaviour>(this), d->AsDraggable());
    }
    OnCollision.Raise(Ref<MWBehaviour>(this), collision);
}

void MWPlacementCollider::UpdateOrdering() {
    const Ref<Engine::Collider2D> surface = Collider();
    const bool trigger = surface && surface->IsTrigger();
    const int count = NumOfChilds();
    // Things can leave the surface during the pass, so the child count is read again each round to
    // keep the index valid.
    for (int i = 0; i < count && i < NumOfChilds(); ++i) {
        IDraggable* d = CarriedIn(GetTransform().Child(i)->Owner());
        auto* sorted = d ? dynamic_cast<IRequireOrderAndLayerUpdate*>(&d->AsBehaviour()) : nullptr;
        if (!sorted)
            continue;
        const Ref<MWPhysics> physics = d->Physics();
        const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
        const float bottom = support ? support->GetBounds().Min().y : sorted->WorldPositionY();
        if (trigger) {
            // An object falling past others is sorted by the height it will land at, not by where
            // it is now.
            if (physics)
                sorted->SetSortingOrder(
                    MWUtilities::GetOrderByY(d->IgnoreDropOverDragables() ? d->ExpectedHeight() : bottom));
            sorted->SetSortingLayerID(IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[0]);
            // Spreads the children in depth: the first gets 0, the third -0.02.
            sorted->SetLocalPositionZ(static_cast<float>(i) * -0.01f);
        } else if (const Ref<Engine::SortingGroup> g = SortingGroup()) {
            // Orders start at 1 and follow the child index, so a child that carries nothing leaves
            // a gap: children 0 and 2 get 1 and 3.
            sorted->SetSortingOrder(dynamicOrder ? MWUtilities::GetOrderByY(bottom) : i + 1);
            sorted->SetSortingLayerID(g->SortingLayerId());
        } else {
            // A surface drawn in no group of its own (a floor's back edge) rests its things among the other resting
            // things, by height, instead of leaving them on the layer of the finger that brought them.
            sorted->SetSortingOrder(MWUtilities::GetOrderByY(bottom));
            sorted->SetSortingLayerID(IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[0]);
        }
    }
    OnLayerUpdate.Raise();
}

void MWPlacementCollider::DisableCollider() {
    // The collider goes off before anything is dropped, so the falling things do not land on it
    // again.
    if (const Ref<Engine::Collider2D> c = Collider())
        c->SetEnabled(false);
    // The things are gathered first, because a drop may take a child off this surface and disturb
    // the list being walked. Only direct children count here, unlike in UpdateOrdering, which also
    // looks below them.
    std::vector<Ref<MWBehaviour>> falling;
    for (Engine::Transform* child : GetTransform().Children())
        if (IDraggable* d = CarriedOn(child->Owner()))
            falling.emplace_back(&d->AsBehaviour());
    for (const Ref<MWBehaviour>& f : falling)
        if (auto* d = dynamic_cast<ICarriedObject*>(f.Get()))
            d->BeginDrop();
}

void MWPlacementCollider::EnableCollider() {
    if (const Ref<Engine::Collider2D> c = Collider())
        c->SetEnabled(true);
}

MW_REGISTER(MWPlacementCollider, MWBehaviour) {
    type.Fields<&MWPlacementCollider::onCollisionGo, &MWPlacementCollider::eventCollider,
                &MWPlacementCollider::sortingGroup, &MWPlacementCollider::forceAddToSocket,
                &MWPlacementCollider::dynamicOrder>("onCollisionGo", "eventCollider", "sortingGroup",
                                                    "forceAddToSocket", "dynamicOrder");
    type.Event<&MWPlacementCollider::OnLayerUpdate>("OnLayerUpdate");
}

} // namespace Mirrowen::Core
