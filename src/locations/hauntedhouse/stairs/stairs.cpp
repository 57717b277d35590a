#include "locations/hauntedhouse/stairs/stairs.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHauntedHousePushFromStairs::WhenStarted() {
    colliderr->OnCollision.Add<&MWCHauntedHousePushFromStairs::HandleCollision>(this);
}

void MWCHauntedHousePushFromStairs::HandleCollision(const Engine::Collision2D& collision) {
    Engine::SceneObject* other = collision.rigidbody  ? &collision.rigidbody->Owner()
                                 : collision.collider ? &collision.collider->Owner()
                                                      : nullptr;
    const Ref<MWDraggableObject> landed = other ? other->Get<MWDraggableObject>() : nullptr;
    if (!landed)
        return;
    draggable = landed;
    // One slide at a time: a second landing hands the slide on to the newcomer.
    if (draggable->WorldPositionX() < xLimit)
        push.Restart(this, Push());
}

// A thing carried off and left elsewhere is watched on, and slides again once it rests on the stairs.
Routine MWCHauntedHousePushFromStairs::Push() {
    while (draggable) {
        if (draggable->CurrentPlacementParent() == colliderr.Get())
            draggable->SetWorldPosition({draggable->WorldPositionX() + STEP, draggable->WorldPositionY()});
        co_await Engine::EndOfFrame();
        if (!draggable || draggable->WorldPositionX() >= xLimit)
            co_return;
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCHauntedHousePushFromStairs, MWBehaviour, xLimit);

} // namespace Mirrowen::Locations
