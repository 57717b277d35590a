/*
 * Socket and tap events drive the small first-aid components here. The monitor is the one with
 * state: a doll laid in the socket arms it, a press then starts sound and screen, and touching or
 * removing the doll disarms it. All of its silencing goes through Silence, which clears isOn along
 * with the sound.
 */
#include "locations/firestation/exterior/oxygen_tank.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCFireStationOxygenTank, MWCHospitalMask);

void MWCFireStationCharMask::WhenStarted() {
    maskSocket->OnReceivedObject.Add<&MWCFireStationCharMask::Received>(this);
}

// Objects that are no character, and characters without a mask in their socket data, pass through
// unchanged.
void MWCFireStationCharMask::Received(Ref<MWDraggableObject> object) {
    if (Ref<Extensions::MWECharacterController> character = object->Get<Extensions::MWECharacterController>())
        if (character->socketData.mask)
            character->socketData.mask->SetCollider(true);
}

MW_COMPONENT(MWCFireStationCharMask, MWBehaviour);

void MWCFireStationHeartRateMonitor::WhenStarted() {
    if (button) {
        button->OnPointerDown.Add<&MWCFireStationHeartRateMonitor::Pressed>(this);
        screen = button->Get<Extensions::MWEObjectAnimation>();
    }
    if (ambulanceSleep) {
        ambulanceSleep->OnReceivedObject.Add<&MWCFireStationHeartRateMonitor::LaidDown>(this);
        ambulanceSleep->OnRemovedObject.Add<&MWCFireStationHeartRateMonitor::Removed>(this);
    }
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
}

void MWCFireStationHeartRateMonitor::LaidDown(Ref<MWDraggableObject> object) {
    isOn = true;
    // The former doll's listener goes first, or a touch on her would still silence the monitor for
    // the new one.
    if (currentChar)
        currentChar->OnPointerDown.Remove<&MWCFireStationHeartRateMonitor::PatientTouched>(this);
    currentChar = object;
    currentChar->OnPointerDown.Add<&MWCFireStationHeartRateMonitor::PatientTouched>(this);
}

void MWCFireStationHeartRateMonitor::Pressed() {
    // A press doesn't arm the monitor. Once a touch has cleared isOn, further presses take the
    // stopping path below until a doll is laid down again.
    if (isOn && ambulanceSleep) {
        if (ac)
            ac->Play();
        if (screen)
            screen->PlayTheAnimation();
        return;
    }
    Silence();
    if (screen)
        screen->StopAnimation(true);
}

// currentChar is kept here, as the doll still lies there; just her listener goes, so one touch
// silences once.
void MWCFireStationHeartRateMonitor::PatientTouched() {
    Silence();
    if (currentChar)
        currentChar->OnPointerDown.Remove<&MWCFireStationHeartRateMonitor::PatientTouched>(this);
}

void MWCFireStationHeartRateMonitor::Removed() {
    Silence();
    // The listener has to go before currentChar is cleared, since that reference is the way to
    // reach the doll.
    if (currentChar)
        currentChar->OnPointerDown.Remove<&MWCFireStationHeartRateMonitor::PatientTouched>(this);
    currentChar = {};
    if (screen)
        screen->StopAnimation(true);
}

void MWCFireStationHeartRateMonitor::Silence() {
    isOn = false;
    if (ac)
        ac->Stop();
}

bool MWCFireStationHeartRateMonitor::Beeping() const {
    return ac && ac->IsPlaying();
}

MW_COMPONENT(MWCFireStationHeartRateMonitor, MWBehaviour, ambulanceSleep, sound, isOn, button, currentChar);

} // namespace Mirrowen::Locations
