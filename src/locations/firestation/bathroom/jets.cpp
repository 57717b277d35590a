/*
 * Switches a set of water jets, their looping sound and the tap's two pictures together on each
 * press. No separate flag is kept: whether tapOff is active is the state, which the start sets to
 * off.
 */
#include "locations/firestation/bathroom/jets.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCFireStationBathRoomJets::WhenStarted() {
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac)
            ac->SetLoop(true);
    }
    button->OnPointerDown.Add<&MWCFireStationBathRoomJets::HandleMouseDown>(this);
    if (tapOff)
        tapOff->SetActive(true);
    if (tapOn)
        tapOn->SetActive(false);
}

void MWCFireStationBathRoomJets::HandleMouseDown() {
    // This must be read before the pictures are swapped below, as the swap changes the answer.
    // Without a tapOff object it is false on every press, so the press takes the stopping branch.
    const bool turnOn = tapOff && tapOff->ActiveSelf();
    if (ac) {
        if (turnOn)
            ac->Play();
        else
            ac->Stop();
    }
    if (tapOff)
        tapOff->SetActive(!turnOn);
    if (tapOn)
        tapOn->SetActive(turnOn);
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& jet : particleInstantiate)
        if (jet) {
            if (turnOn)
                jet->Play();
            else
                jet->Stop();
        }
}

MW_REGISTER(MWCFireStationBathRoomJets, MWBehaviour) {
    MW_FIELDS(MWCFireStationBathRoomJets, particleInstantiate, tapOff, tapOn, sound)
}

} // namespace Mirrowen::Locations
