/*
 * Starts a particle effect and a sound while the shaker is held over a socket with the chosen tag,
 * and stops both when it leaves. The two flags carry the state between the hold and exit handlers.
 */
#include "extensions/food/mwe_salt_and_pepper.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"

namespace Mirrowen::Extensions {

void MWESaltAndPepper::WhenStarted() {
    // Without a sound manager or a sound soundAc is not assigned here, and the handlers test it,
    // so the particles work without it.
    if (Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance; sound && saltingorpepperingSound)
        soundAc = sound->AllocForCustomUse(saltingorpepperingSound, false, false);
}

void MWESaltAndPepper::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    // The socket must have something on it for shaking to begin. Once set, isOver lasts until the
    // exit, even if the socket empties.
    if (socket->GetTransform().ChildCount() > 0)
        isOver = true;
    if (!isOver || alreadyCalled)
        return;
    // Later holds of the same visit stop at the test above, so the effects are not restarted each
    // time.
    alreadyCalled = true;
    if (saltPepperPs)
        saltPepperPs->Play();
    if (soundAc)
        soundAc->Play();
}

void MWESaltAndPepper::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    isOver = false;
    alreadyCalled = false;
    if (saltPepperPs)
        saltPepperPs->Stop();
    if (soundAc)
        soundAc->Stop();
}

MW_REGISTER(MWESaltAndPepper, Core::MWInteractive) {
    using S = MWESaltAndPepper;
    type.Fields<&S::sock, &S::saltPepperPs, &S::saltingorpepperingSound, &S::isOver, &S::alreadyCalled>(
        "sock", "saltPepperPs", "saltingorpepperingSound", "isOver", "alreadyCalled");
}

} // namespace Mirrowen::Extensions
