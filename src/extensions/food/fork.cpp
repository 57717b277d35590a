/*
 * Carries egg from a plate to a mouth by showing and hiding the fork's own egg. Holding over a
 * plate starts a delayed bite, and reaching a mouth hides the portion. The alreadyCalled flags let
 * repeated hover events act once a visit; leaving clears them.
 */
#include "extensions/food/fork.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/egg.hpp"

namespace Mirrowen::Extensions {

bool MWEFork::IsMouth(const MWHovering& hover) const {
    return hover.hoverTag.name == charMouthHover.hoverTag.name || hover.hoverTag.name == petMouthHover.hoverTag.name;
}

void MWEFork::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != plateSocket.socketTag.name)
        return;
    // Tested on each call until a cooked egg is found, so an egg that arrives or gets cooked while
    // the fork waits still counts.
    if (Ref<MWEEgg> onPlate = socket->GetInChildren<MWEEgg>(); onPlate && onPlate->isCooked)
        isOverPlate = true;
    if (!isOverPlate || alreadyCalledPlate)
        return;
    alreadyCalledPlate = true;
    // Stored before the timer starts, because EatingEgg has no arguments and reads the plate from
    // here.
    lastSock = socket;
    eating = Engine::After(*this, BiteDelay, &MWEFork::EatingEgg);
}

void MWEFork::EatingEgg() {
    if (egg)
        egg->Owner().SetActive(true);
    // The egg is looked up again, as it may have left the plate during the delay.
    if (lastSock)
        if (Ref<MWEEgg> onPlate = lastSock->GetInChildren<MWEEgg>())
            onPlate->ChangeState();
}

void MWEFork::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != plateSocket.socketTag.name)
        return;
    isOverPlate = false;
    alreadyCalledPlate = false;
    lastSock = {};
    // Leaving before BiteDelay has passed takes nothing.
    eating.Cancel();
}

void MWEFork::OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !IsMouth(*hover))
        return;
    isOverMouth = true;
    if (alreadyCalledMouth)
        return;
    alreadyCalledMouth = true;
    if (egg)
        egg->Owner().SetActive(false);
}

void MWEFork::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !IsMouth(*hover))
        return;
    isOverMouth = false;
    alreadyCalledMouth = false;
}

MW_COMPONENT(MWEFork, Core::MWInteractive, egg, plateSocket, charMouthHover, petMouthHover, isOverMouth,
             alreadyCalledMouth, isOverPlate, alreadyCalledPlate);

} // namespace Mirrowen::Extensions
