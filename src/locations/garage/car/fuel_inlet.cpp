/*
 * Serves two kinds of fuel socket: one poses a draggable held over it and levels its sprites when
 * it leaves, the other clears a ghost sprite once something is received. Both work through socket
 * events, added in WhenStarted only if a socket was found.
 */
#include "locations/garage/car/fuel_inlet.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float NozzleTilt = 25.5f, NozzleReach = 1.05f;

void TiltSprites(MWDraggableObject& d, float degrees) {
    if (Ref<MWSprites> sprites = d.Sprites())
        sprites->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

} // namespace

void MWCGarageGasFillUp::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnDraggableHoldOverMe.Add<&MWCGarageGasFillUp::HeldOver>(this);
        socket->OnDraggableExitOverMe.Add<&MWCGarageGasFillUp::Left>(this);
    }
}

// Tilts only the sprites, not the draggable itself, and sets it 1.05 to the right of the socket:
// with the socket at x 10 it stands at 11.05. The socket is not tested, since this handler is
// added only when there is one.
void MWCGarageGasFillUp::HeldOver(Ref<MWDraggableObject> draggable, Vec2) {
    TiltSprites(*draggable, NozzleTilt);
    const Vec2 at = socket->WorldPosition();
    draggable->GetTransform().SetPosition({at.x + NozzleReach, at.y, 0});
}

void MWCGarageGasFillUp::Left(Ref<MWDraggableObject> draggable, Vec2) {
    Engine::StopAllRoutines(*this);
    TiltSprites(*draggable, 0);
}

// Searches at each call, so the answer follows a funnel put in or taken out, with no flag to
// maintain.
bool MWCGarageGassFunellSocket::HasFunnel() const {
    return static_cast<bool>(GetInChildren<MWCGarageGasFunell>());
}

void MWCGarageGassFunellSocket::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCGarageGassFunellSocket::Received>(this);
}

void MWCGarageGassFunellSocket::Received() {
    if (col)
        if (Ref<Engine::SpriteRenderer> ghost = col->Get<Engine::SpriteRenderer>())
            ghost->SetSprite({});
}

MW_COMPONENT(MWCGarageGasFillUp, MWBehaviour, socket, gasLvl, car, anim);
MW_COMPONENT(MWCGarageGasFunell, MWBehaviour);
MW_COMPONENT(MWCGarageGassFunellSocket, MWBehaviour, col, fill, socket);

} // namespace Mirrowen::Locations
