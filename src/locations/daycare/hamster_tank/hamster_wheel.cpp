/*
 * Ties a looping sound and a turning routine to the socket: receiving something starts both,
 * removing it stops both.
 */
#include "locations/daycare/hamster_tank/hamster_wheel.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/daycare/daycare_sound.hpp"

namespace Mirrowen::Locations {

void MWCDaycareHamsterwheelAnim::WhenStarted() {
    // Must come before the check below, which may call HandleReceived at once and play this
    // controller.
    soundCtrl = DaycareSound(*this, sound, true);
    socket->OnReceivedObject.Add<&MWCDaycareHamsterwheelAnim::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCDaycareHamsterwheelAnim::HandleRemoved>(this);
    // A hamster the save put back into the wheel came before these handlers were listening.
    if (socket->Count() > 0)
        HandleReceived();
}

void MWCDaycareHamsterwheelAnim::HandleReceived() {
    PlayDaycareSound(soundCtrl);
    anim.Restart(this, Anim());
}

void MWCDaycareHamsterwheelAnim::HandleRemoved() {
    StopDaycareSound(soundCtrl);
    // Ends only the routine; the last turn handed to the tween is left to finish.
    anim.Stop();
}

Routine MWCDaycareHamsterwheelAnim::Anim() {
    for (;;) {
        // The wait comes first, so the wheel starts turning a frame after the routine does.
        co_await NextFrame();
        if (sprite)
            Engine::Tween::TurnBy(*sprite, {0, 0, Step}, Step).Ease(Engine::Ease::Linear);
    }
}

MW_COMPONENT(MWCDaycareHamsterwheelAnim, MWBehaviour, sound, sprite);

} // namespace Mirrowen::Locations
