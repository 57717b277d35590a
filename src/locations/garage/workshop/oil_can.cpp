/*
 * Makes a can pour while it is held near a funnel socket. Each hold event looks for a socket again
 * and, if no pour is under way, starts the shared Pouring::Pour routine, which reads `_socket`
 * through the calls handed to it. A hold that finds nothing empties `_socket`, and that alone
 * makes the routine tilt the can back and end. Letting go or being disabled cuts the routine short
 * instead.
 */
#include "locations/garage/workshop/oil_can.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/workshop/pouring.hpp"

namespace Mirrowen::Locations {

void MWCGarageOilContainer::WhenStarted() {
    _draggable = Get<MWDraggableObject>();
    _audioController = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (_audioController)
        _audioController->SetLoop(true);
    if (_draggable) {
        _draggable->OnPointerHold.Add<&MWCGarageOilContainer::Held>(this);
        _draggable->OnPointerUp.Add<&MWCGarageOilContainer::StopActions>(this);
    }
}

void MWCGarageOilContainer::WhenDisabled() {
    StopActions();
}

// Takes sockets within Pouring::Reach whose x is not greater than the can's: with the can at x
// 2.0, a socket at 1.9 will do, and one at 2.1 is passed over even if it is nearer.
Ref<MWCGarageOilFunellSocket> MWCGarageOilContainer::GetSocket() const {
    if (!Get<Core::MWPhysics>())
        return {};
    const float x = WorldPositionX();
    return Pouring::NearestSocket<MWCGarageOilFunellSocket>(
        WorldPosition(), [x](const MWCGarageOilFunellSocket& s) { return x >= s.WorldPositionX(); });
}

void MWCGarageOilContainer::Held() {
    _socket = GetSocket();
    if (_socket && !pourRoutine.IsRunning())
        pourRoutine = Engine::StartRoutine(*this, Pour());
}

float MWCGarageOilContainer::SpritesAngle() const {
    Ref<MWSprites> sprites = _draggable ? _draggable->Sprites() : Ref<MWSprites>();
    return sprites ? sprites->LocalRotation() : 0.f;
}

void MWCGarageOilContainer::TurnSprites(float degrees) {
    if (Ref<MWSprites> sprites = _draggable ? _draggable->Sprites() : Ref<MWSprites>())
        sprites->SetLocalRotation(degrees);
}

Engine::Routine MWCGarageOilContainer::Pour() {
    return Pouring::Pour({
        .over = [this] { return static_cast<bool>(_socket); },
        .angle = [this] { return SpritesAngle(); },
        .turn = [this](float a) { TurnSprites(a); },
        .sound = [this](bool on) { on ? PlaySound() : StopSound(); },
        .beginPour = [this] { poured = 0; },
        .pourFrame =
            [this] {
                // The sum is checked before the frame is added. With frames of 0.5 s it stands at
                // 3.0 after six, which is not more than 3, reaches 3.5 on the seventh, and the
                // eighth does the work.
                if (poured > PourDelay) {
                    // Pour calls this straight after `over` held, so `_socket` is set here; its
                    // car may be missing.
                    if (_socket->car)
                        _socket->car->StopSmokeParticle();
                    // The oil that went in puts the engine in order, so that the tester no longer asks for it.
                    _socket->oil = true;
                    poured = 0;
                } else {
                    poured += Engine::DeltaTime();
                }
            },
    });
}

// Stopping the routine skips its own tilt back and its sound(false), so both are done here by
// hand.
void MWCGarageOilContainer::StopActions() {
    TurnSprites(0);
    pourRoutine.Stop();
    StopSound();
}

void MWCGarageOilContainer::PlaySound() {
    if (_audioController)
        _audioController->Play();
}

void MWCGarageOilContainer::StopSound() {
    if (_audioController)
        _audioController->Stop();
}

MW_REGISTER(MWCGarageOilContainer, MWBehaviour) {
    MW_FIELDS(MWCGarageOilContainer, Sound);
    type.Operation<&MWCGarageOilContainer::StopActions>("StopActions");
    type.Operation<&MWCGarageOilContainer::PlaySound>("PlaySound");
    type.Operation<&MWCGarageOilContainer::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
