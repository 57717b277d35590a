/*
 * Decides whether a target takes a carried object: the region's kind must be one the target
 * serves, the object must match by identifier or tag, and it must be near enough by the test its
 * physics' sweep type selects. A tagged target also listens to its parent socket from creation on,
 * and discards the objects it holds when a new one is about to be received. That step relies on
 * the record the region keeps for the incoming object.
 */
#include "core/sensitive/sensitive_targets.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

bool MWSensitiveTargetBase::ShouldValidate(const ISensitive& region) const {
    const SensitiveTarget kind = region.Kind();
    // A region of kind None is turned away whatever the target's flags are.
    return kind != SensitiveTarget::None && IsComppatibleWith(kind);
}

std::vector<Ref<MWDraggableObject>> MWSensitiveTargetBase::DraggablesList() const {
    std::vector<Ref<MWDraggableObject>> list;
    for (IDraggable* d : MWUtilities::FindInterfaces<IDraggable>(Owner()))
        list.push_back(d->AsDraggable());
    // Takes itself as a parameter, since a lambda has no name of its own to recurse by.
    auto visit = [&](auto& self, const Engine::SceneObject& o) -> void {
        for (Engine::Transform* child : o.GetTransform().Children()) {
            // An inactive child takes its whole subtree out of the list.
            if (!child->Owner().ActiveInHierarchy())
                continue;
            for (IDraggable* d : MWUtilities::FindInterfaces<IDraggable>(child->Owner()))
                list.push_back(d->AsDraggable());
            self(self, child->Owner());
        }
    };
    // Under an inactive owner the list is empty, the owner's own draggables included.
    if (Owner().ActiveInHierarchy())
        visit(visit, Owner());
    else
        list.clear();
    return list;
}

bool MWSensitiveTargetBase::IsDraggableInRadius(Ref<MWDraggableObject> draggable, Vec2 pointer) {
    if (!Enabled() || !Owner().ActiveInHierarchy())
        return false;
    // Radius 0 means no distance limit: the object passes wherever it is, and its physics is not
    // looked at.
    if (radius == 0)
        return true;
    IDraggable* d = CarriedBy(draggable);
    const Ref<MWPhysics> physics = d ? d->Physics() : nullptr;
    if (!physics)
        return false;
    const Vec2 c = WorldPosition() + Vec2{0, yOffset};
    const Vec2 at = d->AsBehaviour().WorldPosition();
    switch (physics->sweepType) {
    case SweepType::PhysicsCast: {
        const Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D();
        const bool simulated = body && body->Simulated();
        // A body that is not simulated would be missed by the cast, so it is switched on for the
        // cast alone and then put back as it was.
        if (body)
            body->SetSimulated(true);
        std::array<Engine::RaycastHit2D, Engine::Physics2D::MaxHits> hits;
        // With direction {0, 0} the circle goes nowhere, so this asks what it covers at c, on the
        // interactive layer only.
        const int n = Engine::Physics2D::CircleCast(c, radius, {0, 0}, hits, std::numeric_limits<float>::max(),
                                                    Engine::LayerMask{1u << PhysicsLayer::L_INTERACTIVE()});
        if (body)
            body->SetSimulated(simulated);
        const Ref<Engine::Collider2D> drag = physics->DraggableCollider();
        // Other objects on the layer can be hit as well; only the carried object's own collider
        // counts.
        for (int i = 0; i < n; ++i)
            if (drag && hits[static_cast<std::size_t>(i)].collider == drag)
                return true;
        return false;
    }
    case SweepType::RaycastFromPivot:
        // A distance of exactly radius is outside here and in the pointer case, while Intersects
        // counts touching as inside.
        return (c - at).Magnitude() < radius;
    case SweepType::RaycastFromMouse:
        return (c - pointer).Magnitude() < radius;
    case SweepType::UseCustom:
        return Intersects(c, physics->boxSize, at + physics->boxOffset);
    }
    throw std::logic_error("This should not happen!!!");
}

// Tests the circle around c against a box of full size s centred on b. Beyond half size plus
// radius on either axis it misses, level with a side it hits, and otherwise the distance to the
// corner decides. With radius 1 and a 2 by 2 box, offsets of 1.8 and 1.8 pass the first test, but
// 0.64 + 0.64 = 1.28 exceeds 1, so it misses.
bool MWSensitiveTargetBase::Intersects(Vec2 c, Vec2 s, Vec2 b) const {
    const float dx = std::fabs(c.x - b.x), dy = std::fabs(c.y - b.y);
    const float hx = s.x / 2, hy = s.y / 2, r = radius;
    if (dx > hx + r || dy > hy + r)
        return false;
    if (dx <= hx || dy <= hy)
        return true;
    return (dx - hx) * (dx - hx) + (dy - hy) * (dy - hy) <= r * r;
}

bool MWSimpleSensitiveTarget::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    IDraggable* d = CarriedBy(draggable);
    if (!d)
        return false;
    Ref<MWIdentifier> id;
    // The distance comes last because it may cost a physics cast.
    return MWUtilities::GetIdentifier(d->AsBehaviour(), id) && id->ID == ID.ID() &&
           IsDraggableInRadius(draggable, pointerPosition);
}

bool MWTaggedSensitiveTarget::ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) {
    IDraggable* d = CarriedBy(draggable);
    if (!d)
        return false;
    // A target serving both kinds tries the hover tag first and falls through to the socket tag
    // when that or the distance fails.
    if (IsComppatibleWith(SensitiveTarget::Hover) && d->ContainsHoverTag(tagName) &&
        IsDraggableInRadius(draggable, pointerPosition))
        return true;
    return IsComppatibleWith(SensitiveTarget::Socket) && d->HasSocketTag(tagName) &&
           IsDraggableInRadius(draggable, pointerPosition);
}

void MWTaggedSensitiveTarget::WhenCreated() {
    // Climbs from the target's own object to the nearest socket that can receive; hover regions on
    // the way are passed over.
    for (Engine::Transform* at = &GetTransform(); at && !parentSocket_; at = at->Parent())
        for (const Ref<ISensitive>& region : at->Owner().GetAll<ISensitive>())
            if (region->Kind() == SensitiveTarget::Socket && dynamic_cast<ISocketReceiver*>(region.Get())) {
                parentSocket_ = region;
                // Leaves the inner loop only; the outer one ends because parentSocket_ is now set.
                break;
            }
    if (auto* socket = dynamic_cast<ISocketReceiver*>(parentSocket_.Get()))
        socket->BeforeReceivedEvent().Add<&MWTaggedSensitiveTarget::DiscardBeforeReceive>(this);
}

void MWTaggedSensitiveTarget::DiscardBeforeReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> incoming) {
    ISensitive* region = parentSocket_.Get();
    auto* socket = dynamic_cast<ISocketReceiver*>(region);
    // Each tagged target under the socket hears the event, and the record tells which one the
    // object is meant for. It must still exist at this point, so the event has to come before
    // LeaveRegion erases it.
    const ISensitive::HoveringData* record = region ? region->GetHoverData(incoming) : nullptr;
    if (!socket || !record || record->activeTarget.Get() != this || !discardLast)
        return;
    // The list is built before the loop, so Discard may take objects out of the hierarchy
    // meanwhile.
    for (const Ref<MWDraggableObject>& held : DraggablesList())
        if (!(static_cast<const Engine::RefBase&>(held) == static_cast<const Engine::RefBase&>(incoming)))
            if (IDraggable* d = CarriedBy(held))
                socket->Discard(*d);
}

MW_REGISTER(MWSensitiveTargetBase, MWBehaviour) {
    type.Fields<&MWSensitiveTargetBase::targets, &MWSensitiveTargetBase::animate, &MWSensitiveTargetBase::yOffset,
                &MWSensitiveTargetBase::radius>("targets", "animate", "yOffset", "radius");
}

MW_REGISTER(MWSimpleSensitiveTarget, MWSensitiveTargetBase) {
    type.Field<&MWSimpleSensitiveTarget::ID>("ID");
}

MW_REGISTER(MWTaggedSensitiveTarget, MWSensitiveTargetBase) {
    type.Fields<&MWTaggedSensitiveTarget::tagName, &MWTaggedSensitiveTarget::discardLast>("tagName", "discardLast");
}

} // namespace Mirrowen::Core
