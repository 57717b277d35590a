/*
 * Three components switch scene objects or a collider on and off in answer to socket events and
 * taps. Each hooks up its handlers in WhenStarted and acts in them. They share no state: one sets
 * a state by the event, one copies the state of a door's last object, one flips a flag of its own.
 */
#include "locations/airport/cockpit/cockpit_switches.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCAirportActivateGOInSocket::WhenStarted() {
    if (sound)
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    socket = Get<MWSocket>();
    // Without a socket or a list the method returns before it subscribes, so the component stays
    // idle.
    if (!socket) {
        Engine::LogError("{} switches things with a socket, and has none", Path());
        return;
    }
    if (gosToActivate.empty()) {
        Engine::LogError("{} has no things to switch", Path());
        return;
    }
    socket->OnReceivedObject.Add<&MWCAirportActivateGOInSocket::SocketReceive>(this);
    socket->OnRemovedObject.Add<&MWCAirportActivateGOInSocket::SocketRemoved>(this);
}

void MWCAirportActivateGOInSocket::Switch(bool active) {
    if (active && ac)
        ac->Play();
    // With activate false and onReceived true, taking a thing in hides the objects and giving it
    // up shows them. An entry that finds no target is passed over.
    for (const Core::RGameObject& o : gosToActivate)
        if (o.Target())
            o.Target()->SetActive(active ? activate : !activate);
}

MW_COMPONENT(MWCAirportActivateGOInSocket, MWBehaviour, activate, onReceived, gosToActivate, sound);

void MWCAirportActivateWhileOpenADoor::WhenStarted() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCAirportActivateWhileOpenADoor::Clicked>(this);
}

void MWCAirportActivateWhileOpenADoor::Clicked() {
    Engine::StartRoutine(*this, ClickedChair());
}

Routine MWCAirportActivateWhileOpenADoor::ClickedChair() {
    // The wait gives the tap's animation time to move on; read at once, the last object could
    // still show its state from before the tap.
    co_await Seconds(anim ? anim->frameSpeed : 0.f);
    co_await Engine::EndOfFrame();
    if (!anim || anim->objects.empty() || !whatToDeactivate)
        co_return;
    const Ref<Engine::SceneObject>& last = anim->objects.back();
    whatToDeactivate->SetActive(last && last->ActiveSelf());
}

MW_COMPONENT(MWCAirportActivateWhileOpenADoor, MWBehaviour, whatToDeactivate);

void MWCAirportDisableAComponentWithObjectAnimation::WhenStarted() {
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCAirportDisableAComponentWithObjectAnimation::Clicked>(this);
}

void MWCAirportDisableAComponentWithObjectAnimation::Clicked() {
    // The collider takes the flag as it stood before this tap: from false, the first tap turns it
    // off and the second on again.
    if (Ref<Engine::BoxCollider2D> target = colliderToDeactivate.GetTarget<Engine::BoxCollider2D>())
        target->SetEnabled(isOpen);
    isOpen = !isOpen;
}

MW_COMPONENT(MWCAirportDisableAComponentWithObjectAnimation, MWBehaviour, colliderToDeactivate, isOpen);

} // namespace Mirrowen::Locations
