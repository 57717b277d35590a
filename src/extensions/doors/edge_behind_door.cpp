/*
 * Turns a draggable that touches this edge kinematic after a short wait, with one wait pending at
 * a time.
 */
#include "extensions/doors/edge_behind_door.hpp"

#include <typeinfo>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEFixEdgeColliderBehindDoor::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    Ref<Core::MWDraggableObject> d = collision.collider->Get<Core::MWDraggableObject>();
    // Other things return before the wait is touched, so they can't cancel one that is running for
    // a draggable.
    if (!d)
        return;
    // If one thing touches at 0 s and another at 0.1 s, only the second is stopped, at 0.3 s.
    StopAllRoutines();
    Engine::StartRoutine(*this, Stop(d));
}

Engine::Routine MWEFixEdgeColliderBehindDoor::Stop(Ref<Core::MWDraggableObject> draggable) {
    co_await Engine::Seconds(0.2f);
    // The thing may be gone by the end of the wait, so it is tested again.
    if (draggable)
        if (Ref<Core::MWPhysics> p = draggable->Physics())
            p->SetKinematic(true);
}

MW_REGISTER(MWEFixEdgeColliderBehindDoor, Core::MWBehaviour) {}

} // namespace Mirrowen::Extensions
