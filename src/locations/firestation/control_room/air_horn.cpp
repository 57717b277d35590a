/*
 * Plays a looping horn while a finger holds it and turns it toward the finger, and switches a
 * telephone's two lamps with its receiver. Pressing starts the sound, a hold turns the horn and
 * compares its angle with the one before, and lifting stops both sound and flash. The lamps share
 * nothing with the horn and change only on the socket's two events.
 */
#include "locations/firestation/control_room/air_horn.hpp"

#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFireStationAirHorn::WhenStarted() {
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(true);
    }
}

bool MWCFireStationAirHorn::Sounding() const {
    return ac && const_cast<MWAudioController&>(*ac).IsPlaying();
}

void MWCFireStationAirHorn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ac)
        ac->Play();
}

// It turns with the finger; the blast shows while it swings far from where it pointed a moment ago.
void MWCFireStationAirHorn::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    const Vec3 at = GetTransform().Position();
    // The added 90 makes a finger straight below the horn give 0 degrees and one to its right 90.
    const float angle = std::atan2(position.y - at.y, position.x - at.x) * 57.29578f + 90;
    GetTransform().SetEulerAngles({0, 0, angle});
    if (flash) {
        // Angles run from -90 to 270, so a small turn can cross the seam: 269 and -89 differ by
        // 358, which the next step folds to 2, enough to flash.
        float swing = std::fmod(std::abs(angle - leastangle), 360.f);
        swing = std::min(swing, 360 - swing);
        flash->SetEnabled(swing > 1.5f);
    }
    leastangle = angle;
}

void MWCFireStationAirHorn::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (ac)
        ac->Stop();
    if (flash)
        flash->SetEnabled(false);
}

MW_COMPONENT(MWCFireStationAirHorn, MWInteractive, sound, flash, leastangle);

void MWCFireStationPhoneIndicators::WhenStarted() {
    socket->OnRemovedObject.Add<&MWCFireStationPhoneIndicators::HandleObjectRemoved>(this);
    socket->OnReceivedObject.Add<&MWCFireStationPhoneIndicators::HandleObjectReceived>(this);
}

void MWCFireStationPhoneIndicators::Show(bool off) {
    if (indicatorOn)
        indicatorOn->SetActive(!off);
    if (indicatorOff)
        indicatorOff->SetActive(off);
}

void MWCFireStationPhoneIndicators::HandleObjectReceived() {
    Show(true);
}

void MWCFireStationPhoneIndicators::HandleObjectRemoved() {
    Show(false);
}

MW_COMPONENT(MWCFireStationPhoneIndicators, MWBehaviour, indicatorOn, indicatorOff);

} // namespace Mirrowen::Locations
