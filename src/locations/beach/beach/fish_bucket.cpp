/*
 * Corrects each item that the spawner on the same object puts out, when calculateFromBase is set:
 * lifts it by half its drawn height, then sorts it by its lower edge.
 */
#include "locations/beach/beach/fish_bucket.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeachConstantSpawnerHelper::WhenStarted() {
    constantSpawner = Owner().Get<Core::MWConstantSpawner>();
    if (calculateFromBase && constantSpawner)
        constantSpawner->OnDraggableSpawned.Add<&MWCBeachConstantSpawnerHelper::AlterPosition>(this);
}

void MWCBeachConstantSpawnerHelper::AlterPosition(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    const Core::Rectangle b = Core::MWUtilities::CalculateBoundsFromRenderers(draggable->Owner(), nullptr, {});
    // A height that is not finite counts as 0, which leaves the item at its spawn height.
    const float height = std::isfinite(b.height) ? b.height : 0;
    const Vec2 at = draggable->WorldPosition();
    // An item 0.8 high spawned at y 2 moves to 2.4.
    draggable->GetTransform().SetPosition({at.x, at.y + height / 2, 0});
    const Ref<Core::MWPhysics> physics = draggable->Physics();
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    // Worked out after the lift, so the order fits the final place; an item without a support
    // collider is sorted by its own y.
    draggable->SetSortingOrder(
        Core::MWUtilities::GetOrderByY(support ? support->GetBounds().Min().y : draggable->WorldPositionY()));
}

MW_COMPONENT(MWCBeachConstantSpawnerHelper, Engine::Behaviour, calculateFromBase);

} // namespace Mirrowen::Locations
