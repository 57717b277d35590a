/*
 * Runs the timed charge of a battery: a clip received by the socket clears both ghost sprites,
 * starts the hum and begins a routine. When ChargeTime has passed, that routine marks the battery
 * charged, puts the car's lights out and ends sparks and hum.
 */
#include "locations/garage/car/battery.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/repairs.hpp"

namespace Mirrowen::Locations {

void MWCGarageChargerRed::WhenStarted() {
    socket = Get<MWSocket>();
    SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (SoundCtrl)
        SoundCtrl->SetLoop(true);
    if (socket)
        socket->OnReceivedObject.Add<&MWCGarageChargerRed::Received>(this);
}

void MWCGarageChargerRed::Received() {
    for (const Ref<Engine::SpriteRenderer>& ghost : {sprite1, sprite2})
        if (ghost)
            ghost->SetSprite({});
    if (SoundCtrl)
        SoundCtrl->Play();
    // Drops a charge still counting down, so that a second clip starts the full time again instead
    // of leaving two routines to finish one after the other.
    Engine::StopAllRoutines(*this);
    Activate();
}

void MWCGarageChargerRed::Activate() {
    Engine::StartRoutine(*this, Charge());
}

Engine::Routine MWCGarageChargerRed::Charge() {
    if (ps)
        ps->Play();
    co_await Seconds(ChargeTime);
    if (ps)
        ps->Stop();
    if (charged)
        charged->charged = true;
    // RepairBatery stops the routines of the car's component, not of this charger, so the lines
    // after it still run and silence the hum.
    if (car) {
        car->StopBlinkers();
        // A charged battery puts the car's low-battery light out too: its blink would otherwise go on for ever.
        if (Ref<MWCGarageCarTire> tire = car->Get<MWCGarageCarTire>())
            tire->RepairBatery();
    }
    if (SoundCtrl)
        SoundCtrl->Stop();
}

MW_COMPONENT(MWCGarageCharged, MWBehaviour, charged);
MW_REGISTER(MWCGarageChargerRed, MWBehaviour) {
    MW_FIELDS(MWCGarageChargerRed, car, sprite1, sprite2, charged, ps, socket, blackSocket, Sound);
    type.Operation<&MWCGarageChargerRed::Activate>("Activate");
}

} // namespace Mirrowen::Locations
