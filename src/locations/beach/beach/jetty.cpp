/*
 * Corrects the place of a thing at the moment the placement collider reports its landing. The
 * first two points of the edge collider serve as the left and right ends, and the sideways and
 * upward shifts are applied together or not at all.
 */
#include "locations/beach/beach/jetty.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPlacementColliderHelper::WhenStarted() {
    placementCollider = Get<Core::MWPlacementCollider>();
    eCollider = Get<Engine::EdgeCollider2D>();
    if (placementCollider)
        placementCollider->OnCollision.Add<&MWCPlacementColliderHelper::AdjustPosition>(this);
}

void MWCPlacementColliderHelper::AdjustPosition(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    // The rigidbody's object is preferred, as the collider that touched may sit on a child of the
    // thing.
    Engine::SceneObject* lander = collision.rigidbody  ? &collision.rigidbody->Owner()
                                  : collision.collider ? &collision.collider->Owner()
                                                       : nullptr;
    const Ref<MWDraggableObject> d = lander ? lander->Get<MWDraggableObject>() : nullptr;
    if (!d || !eCollider || eCollider->Points().size() < 2)
        return;
    const Vec2 left = eCollider->Points()[0], right = eCollider->Points()[1];
    const float w = Core::MWUtilities::CalculateBoundsFromRenderers(d->Owner(), nullptr, {}).width;
    // The negated test also turns away a width that is not a number.
    if (!(w < 2 * std::abs(left.x)))
        return; // wider than the planks: nothing to hold it by
    const float h = w / 2;
    const Ref<Core::MWPhysics> physics = d->Physics();
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    const float bottom = support ? support->GetBounds().Min().y : d->WorldPositionY();
    // The lift from the thing's lowest point to the upper rim of the edge, which lies one edge
    // radius above its line.
    const float dy = WorldPositionY() + eCollider->EdgeRadius() - bottom;
    Engine::Transform& t = d->GetTransform();
    const Vec3 local = t.LocalPosition();
    bool guardLeft = leftSide;
    if (bothSide)
        guardLeft = std::abs(local.x - left.x) < std::abs(local.x - right.x);
    // With the left end at -2, a width of 1 and an offset of 0.1, a thing at -1.8 reaches to -2.4
    // and is moved to -1.4.
    if (guardLeft && local.x - h - offset < left.x)
        t.SetLocalPosition({left.x + h + offset, local.y + dy, 0});
    else if (!guardLeft && local.x + h + offset > right.x)
        t.SetLocalPosition({right.x - h - offset, local.y + dy, 0});
}

MW_COMPONENT(MWCPlacementColliderHelper, MWBehaviour, offset, leftSide, bothSide);

} // namespace Mirrowen::Locations
