/*
 * Links two arrow buttons to a bed's state machine and a looping sound. Set-up attaches the
 * handlers at once, then waits in a routine for the bed and the power button. Until these are
 * found the machines and the sound are null, and the handlers and Step pass over them.
 */
#include "locations/hospital/scans/mri_scanner.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHospitalMRI::WhenStarted() {
    for (const Ref<MWClickableObject>& arrow : {leftBut, rightBut})
        if (arrow) {
            arrow->OnPointerDown.Add<&MWCHospitalMRI::HandleDown>(this);
            arrow->OnPointerUp.Add<&MWCHospitalMRI::HandleUp>(this);
        }
    if (leftBut)
        leftBut->OnPointerHold.Add<&MWCHospitalMRI::HandleLeft>(this);
    if (rightBut)
        rightBut->OnPointerHold.Add<&MWCHospitalMRI::HandleRight>(this);
    setup.Restart(this, YSetup());
}

Routine MWCHospitalMRI::YSetup() {
    // The bed and the power button are polled separately, once a second and without a limit, so
    // setUp stays unset until both have turned up.
    while (!rbed.IsAssigned())
        co_await Seconds(1);
    Engine::SceneObject& bed = *rbed.Target();
    fsm = Engine::StateMachine::Find(bed);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = &bed.GetTransform()});
        if (aud) {
            aud->SetLoop(true);
            aud->SetLockZToCamera(true);
        }
    }
    while (!rbutton.IsAssigned())
        co_await Seconds(1);
    fsm2 = Engine::StateMachine::Find(*rbutton.Target());
    // The arrows answer only a scanner that stands switched on; the power button's machine switches them after.
    const bool powered = fsm2 && fsm2->GetBool("isOn").value_or(false);
    for (const Ref<MWClickableObject>& arrow : {leftBut, rightBut})
        if (arrow)
            arrow->SetCollider(powered);
    setUp = true;
}

void MWCHospitalMRI::HandleDown() {
    // Pressing the second arrow while the first still sounds does not restart the loop.
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCHospitalMRI::HandleUp() {
    if (aud)
        aud->Stop();
}

void MWCHospitalMRI::Step(const char* event) {
    // The power state is read afresh at each step, so switching off takes effect at the next one.
    // Without a power machine the stored isOn decides.
    if (fsm2)
        isOn = fsm2->GetBool("isOn").value_or(false);
    if (fsm && isOn)
        fsm->SendEvent(event);
}

MW_COMPONENT(MWCHospitalMRI, MWBehaviour, leftBut, rightBut, rbed, rbutton, sound, isOn);

} // namespace Mirrowen::Locations
