/*
 * Tracks how fast a held dart moves and uses that to decide whether sockets may take it.
 * OnPointerHold records the move, and ShouldIgnoreSocket, hooked to the draggable at creation,
 * reads it. OnAir looks for a board under the dart and freezes it there.
 */
#include "extensions/toys/darts.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

namespace {} // namespace

void MWEDarts::WhenCreated() {
    if (const Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
        d->socketIgnoreInterogations.Add<&MWEDarts::ShouldIgnoreSocket>(this);
}

void MWEDarts::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    vel = WorldPosition() - last;
    last = WorldPosition();
}

bool MWEDarts::ShouldIgnoreSocket(Ref<MWSocket>) {
    // A move of 0.3 by 0.2 is about 0.36 long and passes over the socket; 0.2 by 0.2 is about 0.28
    // and does not.
    return vel.Magnitude() > PassOverSpeed;
}

void MWEDarts::OnAir(Ref<MWBehaviour>) {
    hasBeenRemoved = true;
    std::array<Ref<Engine::Collider2D>, 16> hits;
    const int n = CollidersAt(WorldPosition(), Engine::NameToLayer("Water"), hits);
    for (int i = 0; i < n; ++i) {
        const Ref<Engine::Collider2D>& board = hits[static_cast<std::size_t>(i)];
        // The name may hold "Darts" anywhere, with that capital. Colliders with other names are
        // passed over, and the first board found ends the search.
        if (!board || board->Owner().Name().find("Darts") == std::string::npos)
            continue;
        if (const Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
            if (const Ref<Core::MWPhysics> physics = d->Physics()) {
                physics->SetKinematic(true);
                physics->SetVelocity({0, 0});
                d->StopFalling();
            }
        return;
    }
}

MW_COMPONENT(MWEDarts, Core::MWInteractive, last, vel, hasBeenRemoved, removeSocket, socketTagProperties);

} // namespace Mirrowen::Extensions
