/*
 * Shifts a thing received by the socket until the bounds of its grip fit those of the socket's
 * collider on the chosen axes. The socket's event starts a routine, which hides the pictures,
 * moves the thing and shows them again before its first wait. After the frame ends it has the drag
 * collider updated.
 */
#include "locations/beautycontest/flower_shop/counter.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestMakeSureIsInsideCollider::WhenStarted() {
    // The socket's own keeping corrects only sideways; this one takes its place.
    socket->MakeShureIsInsideCollider = false;
    socket->OnReceivedObject.Add<&MWCBeautyContestMakeSureIsInsideCollider::HandleReceived>(this);
}

void MWCBeautyContestMakeSureIsInsideCollider::HandleReceived(Ref<MWDraggableObject> draggable) {
    Engine::StartRoutine(*this, YGoInsideCollider(draggable));
}

Routine MWCBeautyContestMakeSureIsInsideCollider::YGoInsideCollider(Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWSprites> sprites = draggable->Sprites();
    const Ref<Core::MWPhysics> physics = draggable->Physics();
    if (sprites)
        sprites->Owner().SetActive(false);
    const Ref<Engine::Collider2D> area = socket->Collider();
    const Ref<Engine::Collider2D> grip = physics ? physics->DraggableCollider() : nullptr;
    if (area && grip) {
        Engine::Transform& t = draggable->GetTransform();
        // Each test reads both bounds afresh, as the one before may have moved the thing.
        auto shift = [&](int axis, float by) {
            Vec3 at = t.Position();
            at[axis] += by;
            t.SetPosition(at);
        };
        // The upper edge is corrected first and the lower one last, so the lower edge wins for a
        // thing larger than the area. On an area from 0 to 2, a grip from 1 to 4 moves to -1 to 2,
        // then to 0 to 3.
        auto check = [&](int axis) {
            const float over = grip->GetBounds().Max()[axis] - area->GetBounds().Max()[axis];
            if (over > 0)
                shift(axis, -over);
            const float under = area->GetBounds().Min()[axis] - grip->GetBounds().Min()[axis];
            if (under > 0)
                shift(axis, under);
        };
        if (vertical)
            check(1);
        if (horizontal)
            check(0);
    }
    if (sprites)
        sprites->Owner().SetActive(true);
    co_await Engine::EndOfFrame();
    // Other code can run during the wait, so the thing is tested again; physics may have been
    // missing from the start.
    if (draggable && physics)
        physics->UpdateDragCollider(true, true);
}

MW_COMPONENT(MWCBeautyContestMakeSureIsInsideCollider, MWBehaviour, horizontal, vertical);

} // namespace Mirrowen::Locations
