/*
 * Compares each socket the shaker is held over with its own tag and starts particles and sound on
 * the first hold that finds something on the socket. Leaving the socket stops both and rearms the
 * shaker.
 */
#include "extensions/food/salt_and_pepper.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"

namespace Mirrowen::Extensions {

void MWESaltAndPepper::WhenStarted() {
    if (saltingorpepperingSound)
        soundAc = Core::BorrowSound(*this, saltingorpepperingSound);
}

void MWESaltAndPepper::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    // An empty plate leaves isOver as it was, so sprinkling can begin later in the same hold, once
    // something lies there.
    if (socket->GetTransform().ChildCount() > 0)
        isOver = true;
    if (!isOver || alreadyCalled)
        return;
    // Hold calls can repeat; this latch keeps them from starting the effects again.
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

MW_COMPONENT(MWESaltAndPepper, Core::MWInteractive, sock, saltPepperPs, saltingorpepperingSound, isOver, alreadyCalled);

} // namespace Mirrowen::Extensions
