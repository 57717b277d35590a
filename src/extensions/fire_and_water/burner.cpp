#include "extensions/fire_and_water/burner.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/fire_and_water/lab_stand.hpp"

namespace Mirrowen::Extensions {

void MWEBurner::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if ((fireAc = BorrowSound(*this, fireLoopSound, {.at = this})))
        fireAc->SetLoop(true);
    if (burnerSwitch)
        burnerSwitch->OnPointerDown.Add<&MWEBurner::HandleTurningOnOff>(this);
    if (draggable)
        draggable->OnDestroyEvent.Add<&MWEBurner::HandleOnDestroyEvent>(this);
    // A burner that was burning when the room was left burns on, pictures and hiss as they were.
    ShowSwitch(isOn);
    if (isOn && fireAc)
        fireAc->Play();
}

// The switch's first picture shows it off; the others (the switch on, the flame) show it burning. Set from isOn
// rather than flipped, so that a burner restored burning looks it.
void MWEBurner::ShowSwitch(bool on) {
    if (!burnerSwitch)
        return;
    const auto pictures = burnerSwitch->Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->SetEnabled((i > 0) == on);
}

void MWEBurner::HandleTurningOnOff() {
    isOn = !isOn;
    PlayOnce(*this, onSound, {.at = this});
    if (fireAc) {
        if (isOn)
            fireAc->Play();
        else
            fireAc->Stop();
    }
    ShowSwitch(isOn);
    const Ref<MWSocket> in = GetInParent<MWSocket>();
    if (!in || in->socketTag.name != underSocket.socketTag.name)
        return;
    const Ref<MWEStand> stand = in->GetInParent<MWEStand>();
    if (!stand || !stand->overSocket || stand->overSocket->NumOfChilds() <= 0)
        return;
    if (isOn)
        Engine::Invoke(*stand, "Explode", burstDelay);
    else
        Engine::CancelInvoke(*stand);
}

void MWEBurner::HandleOnDestroyEvent() {
    if (isOn && burnerSwitch)
        burnerSwitch->SimulatePointerDown(WorldPosition());
}

MW_COMPONENT(MWEBurner, MWBehaviour, underSocket, burnerSwitch, onSound, fireLoopSound, isOn);

} // namespace Mirrowen::Extensions
