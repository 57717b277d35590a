/*
 * Pours from the can while it is held near a socket that has a funnel. Held looks for that socket
 * and starts the shared Pouring routine, which works through the callbacks given in Pour;
 * EachFrame keeps the can on the socket meanwhile. StopActions ends it all, on letting go or when
 * the can is disabled.
 */
#include "locations/garage/workshop/jerrycan.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/fuel_inlet.hpp"
#include "locations/garage/workshop/pouring.hpp"

namespace Mirrowen::Locations {

void MWCGarageGasContainer::WhenStarted() {
    _draggable = Get<MWDraggableObject>();
    _audioController = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (_audioController)
        _audioController->SetLoop(true);
    if (_draggable) {
        _draggable->draggableScale = 0;
        _draggable->OnPointerHold.Add<&MWCGarageGasContainer::Held>(this);
        _draggable->OnPointerUp.Add<&MWCGarageGasContainer::StopActions>(this);
    }
}

void MWCGarageGasContainer::WhenDisabled() {
    // The sound loops, so a can disabled in mid-pour has to stop it here, as well as drop its
    // socket and tilt.
    StopActions();
}

Ref<MWCGarageGassFunellSocket> MWCGarageGasContainer::GetSocket() const {
    // A socket without its funnel does not count, however near it is.
    return Pouring::NearestSocket<MWCGarageGassFunellSocket>(
        WorldPosition(), [](const MWCGarageGassFunellSocket& s) { return s.HasFunnel(); });
}

void MWCGarageGasContainer::Held() {
    // Looked up again on each hold, so _socket empties once no funnel is found. The running check
    // keeps repeated holds from starting a second pour.
    _socket = GetSocket();
    if (_socket && !pourRoutine.IsRunning())
        pourRoutine = Engine::StartRoutine(*this, Pour());
}

void MWCGarageGasContainer::EachFrame() {
    if (_socket)
        SetWorldPosition(_socket->WorldPosition());
}

Engine::Routine MWCGarageGasContainer::Pour() {
    // The callbacks read _socket afresh at each call, so the pour follows what Held last found
    // instead of the socket it began with.
    return Pouring::Pour({
        .over = [this] { return static_cast<bool>(_socket); },
        .angle = [this] { return LocalRotation(); },
        .turn = [this](float a) { SetLocalRotation(a); },
        .sound = [this](bool on) { on ? PlaySound() : StopSound(); },
        .beginPour = [] {},
        .pourFrame =
            [this] {
                // Needs _socket and its fill to be set, so it may run only while over gives true.
                // The reference writes straight into the car's tank.
                float& level = _socket->fill->gasLvl;
                // The step follows the frame's time, so the speed does not hang on the frame rate.
                // The last step is cut: 0.01 short of Full, a step of 0.05 lands on Full.
                if (level < MWCGarageGasFillUp::Full)
                    level = std::min(MWCGarageGasFillUp::Full, level + Engine::DeltaTime() * PourSpeed);
            },
    });
}

void MWCGarageGasContainer::StopActions() {
    // With the socket dropped, EachFrame no longer holds the can in place. Calling this when
    // nothing pours does no harm to the state: it is already empty, level and silent.
    _socket = {};
    SetLocalRotation(0);
    pourRoutine.Stop();
    StopSound();
}

void MWCGarageGasContainer::PlaySound() {
    if (_audioController)
        _audioController->Play();
}

void MWCGarageGasContainer::StopSound() {
    if (_audioController)
        _audioController->Stop();
}

MW_REGISTER(MWCGarageGasContainer, MWBehaviour) {
    // Only the sound is a registered field; the socket and the routine are found anew with each
    // hold.
    MW_FIELDS(MWCGarageGasContainer, Sound);
    type.Operation<&MWCGarageGasContainer::StopActions>("StopActions");
    type.Operation<&MWCGarageGasContainer::PlaySound>("PlaySound");
    type.Operation<&MWCGarageGasContainer::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
