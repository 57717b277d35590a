/*
 * Turns the bin between open and shut at each tap, with isOpen as the one state its socket
 * follows. Lid animation and sound are played alike in both directions.
 */
#include "locations/firestation/mision/bin.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCFireStationMissionTrash::WhenStarted() {
    // A bin saved open opens again; one saved shut takes nothing.
    if (trashSocket)
        trashSocket->SetEnabled(isOpen);
    lidSound = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (lidSound) {
        lidSound->SetLockZToCamera(true);
        lidSound->SetLoop(false);
    }
}

void MWCFireStationMissionTrash::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (trashAnimation)
        trashAnimation->PlayAnimation(true);
    // Flipped before the socket reads it: a shut bin becomes true here, and the same tap enables
    // its socket.
    isOpen = !isOpen;
    if (trashSocket)
        trashSocket->SetEnabled(isOpen);
    if (lidSound)
        lidSound->Play();
}

MW_COMPONENT(MWCFireStationMissionTrash, MWInteractive, trashSocket, trashAnimation, sound, isOpen);

} // namespace Mirrowen::Locations
