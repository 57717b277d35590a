/*
 * Switches the hand colliders of the doll on the bench, off when she comes into view and on when
 * she leaves it. WhenStarted subscribes to the doll seated at that moment and to the socket's
 * removal event, and HandleRemoved undoes the doll's subscriptions.
 */
#include "locations/firestation/mision/bench.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {
// Null when the seat is empty or holds something that is not a doll; callers then do nothing.
Ref<MWECharacterController> Sitter(const MWSocket& socket) {
    const Ref<MWDraggableObject> first = socket.FirstChild();
    return first ? first->Get<MWECharacterController>() : nullptr;
}
void OpenHands(MWECharacterController& doll, bool open) {
    for (const auto& hand : {doll.socketData.leftHand, doll.socketData.rightHand})
        if (hand)
            if (const auto c = hand->Collider())
                c->SetEnabled(open);
}
} // namespace

void MWCFireStationCharPosMission::WhenStarted() {
    if (const auto doll = Sitter(*socket)) {
        doll->OnBecameInvisible.Add<&MWCFireStationCharPosMission::HandleInvisible>(this);
        doll->OnBecameVisible.Add<&MWCFireStationCharPosMission::HandleVisible>(this);
    }
    socket->OnRemovedObject.Add<&MWCFireStationCharPosMission::HandleRemoved>(this);
}

void MWCFireStationCharPosMission::Hands(bool open) {
    if (const auto doll = Sitter(*socket))
        OpenHands(*doll, open);
}

void MWCFireStationCharPosMission::HandleVisible() {
    Hands(false);
}

void MWCFireStationCharPosMission::HandleInvisible() {
    Hands(true);
}

// She may be in view with her hands closed at this moment, so they are opened before the state is
// written.
void MWCFireStationCharPosMission::WhenSaving() {
    Hands(true);
}

// The doll is taken from the argument because the socket may no longer list her. Her hands are
// opened first, since once unsubscribed this bench no longer hears when she goes out of view.
void MWCFireStationCharPosMission::HandleRemoved(Ref<MWDraggableObject> draggable) {
    if (const auto doll = draggable->Get<MWECharacterController>()) {
        OpenHands(*doll, true);
        doll->OnBecameInvisible.Remove<&MWCFireStationCharPosMission::HandleInvisible>(this);
        doll->OnBecameVisible.Remove<&MWCFireStationCharPosMission::HandleVisible>(this);
    }
}

MW_COMPONENT(MWCFireStationCharPosMission, MWBehaviour);

} // namespace Mirrowen::Locations
