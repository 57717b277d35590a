/*
 * Keeps the beam, the isOn flag and the switch sound in step through Show. Receives, removals and
 * taps count only when a hand socket is involved, and a receive that belongs to a load merely
 * shows the present state again. isLoaded separates the two cases, so it must be settled before a
 * receive may light the torch.
 */
#include "extensions/household/torch.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Extensions {

void MWEFlashLight::WhenStarted() {
    // Started in a running game (handed out by a spawner, say), no load is coming to vouch for its receives.
    const Core::MWGameManager* game = Core::MWGameManager::Instance().Get();
    isLoaded = game && game->GameStarted() && !Core::MWSharingHooks::isLoading;
    const Ref<Engine::AudioClip> clip = leftHand.enterClip ? leftHand.enterClip : rightHand.enterClip;
    if (clip)
        aud = BorrowSound(*this, clip, {.keep = true, .at = this});
    // The flag is read from the beam itself, so both agree from the start; without a lightSprite
    // it is false.
    isOn = lightSprite && lightSprite->Enabled();
}

void MWEFlashLight::HandleLoad() {
    isLoaded = true;
}

bool MWEFlashLight::IsHand(const MWSocket& socket) const {
    return socket.socketTag.name == leftHand.socketTag.name || socket.socketTag.name == rightHand.socketTag.name;
}

void MWEFlashLight::Show(bool on, bool sound) {
    isOn = on;
    if (lightSprite)
        lightSprite->SetEnabled(on);
    if (sound && aud)
        aud->Play();
}

void MWEFlashLight::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Both tests are needed: isLoaded covers the time before the first load is over, isLoading a
    // later load in progress.
    if (!isLoaded || Core::MWSharingHooks::isLoading) {
        Show(isOn, false);
        return;
    }
    if (IsHand(*socket))
        Show(true, true);
}

void MWEFlashLight::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // A removal during a load is no act of play, so it must not darken a lit torch.
    if (IsHand(*socket) && !Core::MWSharingHooks::isLoading)
        Show(false, true);
}

void MWEFlashLight::OnTapped(Ref<MWBehaviour>, Vec2) {
    const Ref<MWDraggableObject> draggable = Get<MWDraggableObject>();
    const Ref<MWSocket> socket = draggable ? draggable->GetInParent<MWSocket>(true) : nullptr;
    if (socket && IsHand(*socket))
        Show(!isOn, true);
}

MW_REGISTER(MWEFlashLight, MWInteractive) {
    MW_FIELDS(MWEFlashLight, leftHand, rightHand, lightSprite, isOn);
    type.Operation<&MWEFlashLight::HandleLoad>("HandleLoad");
}

} // namespace Mirrowen::Extensions
