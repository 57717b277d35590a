/*
 * Follows a ball carried over the area and turns its speed into a push when it is let go there.
 * Entering starts a routine that rewrites the shared velocity while the carry lasts, and the drop
 * reads the value last left in it. Each new entry puts the speed back to zero first, so one carry
 * does not lend its speed to the next.
 */
#include "locations/park/basket_room/throw_line.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1BasketArea::WhenStarted() {
    socket = Owner().GetInChildren<MWSocket>();
    if (socket)
        socket->maxAcceptedItems = 0;
}

void MWCBrisko1BasketArea::OnDraggableEnterOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable,
                                                  Vec2 position) {
    MWResponse::OnDraggableEnterOverMe(sender, draggable, position);
    if (draggable)
        Engine::StartRoutine(*this, MeasureSpeed(draggable));
}

// A ball that comes to rest without a fall (taken by a socket, set down) is no longer carried: its routine ends
// there, so that it does not write a standstill over the speed of a later throw.
Routine MWCBrisko1BasketArea::MeasureSpeed(Ref<MWDraggableObject> draggable) {
    // The first pass compares this place with itself, so the speed stays zero until the second
    // pass.
    Vec2 noted = draggable->WorldPosition();
    velocity = {0, 0};
    while (draggable && !draggable->IsFalling() && draggable->IsMoving()) {
        const float dt = Engine::DeltaTime();
        const Vec2 now = draggable->WorldPosition();
        // A frame of no length would divide by zero; the last speed stands instead.
        if (dt > 0)
            velocity = (now - noted) / dt;
        noted = now;
        co_await NextFrame();
    }
}

Vec2 MWCBrisko1BasketArea::ForceFor(Vec2 speed) const {
    // With the default numbers a speed of (0.15, 0.05) scales to (15, 5) and becomes (5, -5); a
    // part at speed 1 comes to 90 and is cut to 10.
    const Vec2 force = minForce + speed * forceMultiplier;
    return {std::min(force.x, maxForce.x), std::min(force.y, maxForce.y)};
}

void MWCBrisko1BasketArea::OnDraggableDropOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable,
                                                 Vec2 position) {
    MWResponse::OnDraggableDropOverMe(sender, draggable, position);
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr;
    if (!body)
        return;
    // Forces move only a dynamic body, so the type changes before the push.
    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    body->AddForce(ForceFor(velocity), Engine::ForceMode2D::Force);
}

MW_COMPONENT(MWCBrisko1BasketArea, MWResponse, forceMultiplier, minForce, maxForce, velocity);

} // namespace Mirrowen::Locations
