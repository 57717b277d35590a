/*
 * Refits the drag collider of each object its socket receives, once the object has grown. Each
 * arrival starts its own routine, which waits, watches the scale of the object's first child and
 * then updates the physics.
 */
#include "locations/beautycontest/salon/wig_stand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestFixSocketEnterDragCollider::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCBeautyContestFixSocketEnterDragCollider::HandleDraggableReceived>(this);
}

void MWCBeautyContestFixSocketEnterDragCollider::HandleDraggableReceived(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, YFixCollider(draggable));
}

Routine MWCBeautyContestFixSocketEnterDragCollider::YFixCollider(Ref<MWDraggableObject> draggable) {
    co_await Seconds(5);
    co_await Until([draggable] {
        // An object that is gone or has no child ends the wait, which could otherwise go on
        // forever.
        if (!draggable)
            return true;
        const Engine::Transform& t = draggable->GetTransform();
        // The limit lies just under 1, so a child that settles at 0.99 still counts as grown.
        return t.ChildCount() == 0 || t.Child(0)->LocalScale().x > 0.98f;
    });
    // The wait also ends for a lost object or child, so those cases are sorted out here.
    if (!draggable || draggable->GetTransform().ChildCount() == 0)
        co_return;
    if (const Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->UpdateDragCollider(true, true);
}

MW_REGISTER(MWCBeautyContestFixSocketEnterDragCollider, MWBehaviour) {}

} // namespace Mirrowen::Locations
