/*
 * Switches between an open and a closed picture according to the tag of the socket that takes the
 * umbrella. Look changes the pictures, and Fit must follow it so that the colliders match what is
 * now shown.
 */
#include "extensions/fire_and_water/umbrella.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/mechanisms/held_look.hpp"

namespace Mirrowen::Extensions {

void MWEUmbrella::Look(bool open, float mirror) {
    if (flipThis) {
        // IsOpen reads this active state, so the picture itself is the record of being open.
        flipThis->Owner().SetActive(open);
        flipThis->SetLocalScale({mirror, 1, 1});
    }
    if (notInHand)
        notInHand->SetActive(!open);
}

void MWEUmbrella::Fit() {
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        HeldLook::FitColliders(*d, true);
}

void MWEUmbrella::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Asked before Look hides the open picture; afterwards IsOpen would be false and the closing
    // sound would never play.
    if (IsOpen())
        PlayOnce(*this, closingUmbrella);
    Look(false, 1);
    Fit();
}

void MWEUmbrella::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (!socket)
        return;
    // A socket with none of the three tags leaves the look as it was.
    const std::string& tag = socket->socketTag.name;
    if (tag == leftHand.socketTag.name) {
        Look(true, -1);
        PlayOnce(*this, openingUmbrella);
    } else if (tag == rightHand.socketTag.name) {
        PlayOnce(*this, openingUmbrella);
        Look(true, 1);
    } else if (tag == umbrellaHolder.socketTag.name) {
        Look(false, 1);
    }
    Fit();
}

MW_COMPONENT(MWEUmbrella, MWInteractive, openingUmbrella, closingUmbrella, leftHand, rightHand, umbrellaHolder, inHand,
             flipThis, notInHand);

} // namespace Mirrowen::Extensions
