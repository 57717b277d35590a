/*
 * Picks the newspaper's look from the tag name of the socket it is over or in. Hovering only
 * changes the look; being received, or released inside a socket, goes through InSocket, which also
 * closes the character's hands when the paper is tucked away. Removal from a hand or the tucked
 * place brings back the lying look and opens the hands.
 */
#include "extensions/phones/newspaper.hpp"
#include "extensions/characters/doll.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/phones/socket_named.hpp"

namespace Mirrowen::Extensions {

bool MWENewspaper::IsHand(const MWSocket& s) const {
    return IsSocketNamed(s, inHandRightSock) || IsSocketNamed(s, inHandLeftSock);
}

void MWENewspaper::Show(const Ref<Engine::SceneObject>& look) {
    // Compares references, so the passed look ends up active and the others hidden; unset looks
    // are skipped.
    for (const Ref<Engine::SceneObject>& o : {lying, inHand, inAccessories})
        if (o)
            o->SetActive(o == look);
    // Another picture is showing now, so the colliders are fitted to it.
    Fit();
}

void MWENewspaper::Fit() {
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = d->Physics()) {
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
}

void MWENewspaper::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (IsHand(*socket)) {
        Show(inHand);
    } else if (IsTucked(*socket)) {
        PlayOnce(*this, inAccessoriesSock.enterClip);
        Show(inAccessories);
    } else {
        Show(lying);
    }
}

void MWENewspaper::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    Show(lying);
}

void MWENewspaper::InSocket(MWSocket& socket) {
    if (IsHand(socket)) {
        Show(inHand);
    } else if (IsTucked(socket)) {
        Show(inAccessories);
        ToggleHands(socket, false);
    }
    // Covers sockets that are neither a hand nor the tucked place, where Show has not run.
    Fit();
}

void MWENewspaper::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket)
        InSocket(*socket);
}

void MWENewspaper::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Other sockets do not close the hands, so leaving them has nothing to undo.
    if (!socket || (!IsHand(*socket) && !IsTucked(*socket)))
        return;
    Show(lying);
    ToggleHands(*socket, true);
    Fit();
}

void MWENewspaper::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    const Ref<MWSocket> socket = GetInParent<MWSocket>(true);
    if (!socket) {
        Show(lying);
        return;
    }
    // A parent socket is not enough; it must also count the paper among its contents.
    if (const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>(); d && socket->Contains(*d))
        InSocket(*socket);
}

// The character above the socket, looked for up to the first parent that is a socket itself.
void MWENewspaper::ToggleHands(MWSocket& socket, bool enable) {
    Ref<MWECharacterController> who;
    // Starts above the socket itself. Each level is asked for a character before a socket, so a
    // character that is also a socket is still found.
    for (Engine::Transform* t = socket.GetTransform().Parent(); t; t = t->Parent()) {
        if ((who = t->Owner().Get<MWECharacterController>()))
            break;
        if (t->Owner().Get<MWSocket>())
            break;
    }
    if (!who || !who->Enabled())
        return;
    for (const Ref<MWSocket>& hand : {who->socketData.leftHand, who->socketData.rightHand}) {
        if (!hand)
            continue;
        // Emptied first, then closed by a limit of 0 and a disabled collider.
        if (!enable)
            hand->DiscardAll();
        // Given back two places, as the hands have after any newspaper.
        hand->maxAcceptedItems = enable ? 2 : 0;
        if (const Ref<Engine::Collider2D> c = hand->Get<Engine::Collider2D>())
            c->SetEnabled(enable);
    }
}

MW_REGISTER(MWENewspaper, Core::MWInteractive) {
    using N = MWENewspaper;
    MW_FIELDS(N, inHandRightSock, inHandLeftSock, inAccessoriesSock, lying, inHand, inAccessories);
}

} // namespace Mirrowen::Extensions
