/*
 * Runs the phone's screen animation from the state of the cradle's socket: an arrival stops it, a
 * removal plays it. WhenStarted subscribes to both events and then sets the starting look, since a
 * handset already lying there need not raise an event.
 */
#include "locations/house/kitchen/wall_phone.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

// --- The phone.

void MWCHomeWallPhoneScreen::WhenStarted() {
    if (!Fill(phoneSocket))
        return;
    phoneSocket->OnReceivedObject.Add<&MWCHomeWallPhoneScreen::HandleOnReceivedObject>(this);
    phoneSocket->OnRemovedObject.Add<&MWCHomeWallPhoneScreen::HandleOnRemovedObject>(this);
    // A handset that is a child of the socket's object counts as present even while the socket's
    // own count is still zero.
    if (phoneSocket->Count() > 0 || phoneSocket->Owner().GetInChildren<Core::MWDraggableObject>(true))
        StopAnimation();
    else
        PlayAnimation();
}

void MWCHomeWallPhoneScreen::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    StopAnimation();
}

void MWCHomeWallPhoneScreen::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    PlayAnimation();
}

void MWCHomeWallPhoneScreen::StopAnimation() {
    if (!rPhoneScreenAnimation)
        return;
    // Stopping also resets the animation, so that PlayAnimation does not pick up halfway.
    rPhoneScreenAnimation->SetActive(false);
    rPhoneScreenAnimation->ResetAnimation(true);
    rPhoneScreenAnimation->StopAnimation(true);
}

void MWCHomeWallPhoneScreen::PlayAnimation() {
    if (!rPhoneScreenAnimation)
        return;
    rPhoneScreenAnimation->SetActive(true);
    rPhoneScreenAnimation->PlayTheAnimation();
}

MW_COMPONENT(MWCHomeWallPhoneScreen, MWBehaviour, rPhoneScreenAnimation);

} // namespace Mirrowen::Locations
