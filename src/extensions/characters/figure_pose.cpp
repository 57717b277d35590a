/*
 * Fits, replaces and queries the colliders of a figure. The touch collider is reached through the
 * draggable's physics, so a replacement has to be registered there as well as added to the figure.
 * Seat sorting and the ground check accept a missing figure or collider.
 */
#include "extensions/characters/figure_pose.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Extensions {

using Engine::Vec2;

void FitOutlineToPose(Engine::PolygonCollider2D& outline, CharState pose, const std::vector<Vec2>& sitting,
                      const std::vector<Vec2>& standing) {
    switch (pose) {
    case CharState::Standing:
    case CharState::Sleeping:
        outline.SetPoints(standing);
        break;
    case CharState::Sitting:
        outline.SetPoints(sitting);
        break;
    case CharState::None:
        break;
    }
}

Engine::PolygonCollider2D& ReplaceTouchCollider(Core::MWPhysics& physics, Engine::SceneObject& figure) {
    std::vector<Vec2> corners;
    // The corners are read before the box is destroyed and run round it in order. Size (2, 4) at
    // offset (0, 1) gives (-1, -1), (1, -1), (1, 3), (-1, 3).
    if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(physics.DraggableCollider().Get())) {
        const Vec2 half = box->Size() * 0.5f, at = box->Offset();
        corners = {at - half, {at.x + half.x, at.y - half.y}, at + half, {at.x - half.x, at.y + half.y}};
    }
    if (Engine::Ref<Engine::Collider2D> old = physics.DraggableCollider())
        Engine::DestroyImmediate(*old);
    auto& polygon = figure.Add<Engine::PolygonCollider2D>();
    polygon.SetIsTrigger(true);
    if (!corners.empty())
        polygon.SetPoints(corners);
    physics.SetDraggableCollider(Engine::Ref<Engine::Collider2D>(&polygon));
    return polygon;
}

void SortOnSeat(Core::MWSocket& seat, Core::MWDraggableObject* figure) {
    Engine::Ref<Core::MWPhysics> physics = figure ? figure->Physics() : nullptr;
    Engine::Ref<Engine::Collider2D> trigger = physics ? physics->DraggableCollider() : nullptr;
    // The former setting is remembered, so a trigger that was off is off again after the sorting.
    const bool was = trigger && trigger->Enabled();
    if (trigger)
        trigger->SetEnabled(true);
    seat.SortCharacters();
    if (trigger)
        trigger->SetEnabled(was);
}

bool FeetBelowGround(const Core::MWDraggableObject* figure) {
    Engine::Ref<Core::MWPhysics> physics = figure ? figure->Physics() : nullptr;
    Engine::Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    // A bottom edge exactly at 0 is not below ground, and neither is a figure without a support
    // collider.
    return support && support->GetBounds().Min().y < 0;
}

} // namespace Mirrowen::Extensions
