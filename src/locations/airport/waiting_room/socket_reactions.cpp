/*
 * Reacts to objects that arrive in a socket, leave it or come out of a spawner. The responses act
 * in hooks called before an object is received, after it, or on its removal, and where there is a
 * beforeReceive flag it chooses between the first two. Both deleting responses go through one
 * delayed routine, which goes on after the hook that started it has returned. The two plain
 * behaviours subscribe to events when they start instead, and one of them carries a hold and a
 * watching routine from one event to the next.
 */
#include "locations/airport/waiting_room/socket_reactions.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_spawner_base.hpp"

namespace Mirrowen::Locations {

namespace {

// Taken out of its socket and home to the pool after a delay of at least a frame; never with a negative delay.
void PutAwayLater(MWBehaviour& host, Ref<MWDraggableObject> object, float delay) {
    // Only -1 and below mean never: a delay of -0.5 passes this test, skips the wait in seconds
    // and puts the object away on the next frame.
    if (delay <= -1)
        return;
    // The lambda captures nothing and takes both values as parameters, because a coroutine keeps
    // its parameters across its waits, while captures would die with the temporary lambda.
    Engine::StartRoutine(host, [](Ref<MWDraggableObject> o, float seconds) -> Routine {
        co_await NextFrame();
        if (seconds > 0)
            co_await Seconds(seconds);
        if (o)
            o->DestroyMe();
    }(object, delay));
}

// Only the name is lowered, so the word must already be in lower case: "glasses" finds
// "SunGlasses". The unsigned char matters, as tolower is undefined for negative values.
bool NameHas(const Engine::SceneObject& o, std::string_view word) {
    std::string name = o.Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(word) != std::string::npos;
}

} // namespace

void MWCAirportAfterReceiveDelete::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    PutAwayLater(*this, object, delay);
}

void MWCAirportReceiveDelete::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // The flag is tested the opposite way in OnReceivedObject, so one arrival starts at most one
    // put-away.
    if (beforeReceive)
        PutAwayLater(*this, object, delay);
}

void MWCAirportReceiveDelete::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!beforeReceive)
        PutAwayLater(*this, object, delay);
}

void MWCAirportBeforeReceivePosition::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // The offset is added in world units and does not turn or scale with this object: at (2, 1) an
    // offset of (0.5, -1) gives (2.5, 0).
    const Vec2 at = WorldPosition() + position;
    object->GetTransform().SetPosition({at.x, at.y, 0});
}

void MWCAirportScaleInSocket::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (beforeReceive)
        object->GetTransform().SetLocalScale({scale.x, scale.y, 0});
}

void MWCAirportScaleInSocket::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!beforeReceive)
        object->GetTransform().SetLocalScale({scale.x, scale.y, 0});
}

void MWCAirportScaleInSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // Goes back to 1 on all axes, whatever scale the object had on arrival.
    object->GetTransform().SetLocalScale({1, 1, 1});
}

void MWCAirportGlassesSocket::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) {
    if (NameHas(object->Owner(), "glasses"))
        return;
    // A given sender alone decides which socket is asked; this object's own socket is used only
    // when there is no sender.
    if (Ref<MWSocket> socket = sender ? sender->Get<MWSocket>() : Get<MWSocket>())
        socket->Discard(*object);
}

// --- A tap target kept still while something glides in.

void MWCAirportDisableOnReceiving::WhenStarted() {
    myClickable = Get<MWClickableObject>();
    if (!mySocket)
        return;
    mySocket->OnBeforeReceivedObject.Add<&MWCAirportDisableOnReceiving::HandleBefore>(this);
    mySocket->OnReceivedObject.Add<&MWCAirportDisableOnReceiving::HandleReceived>(this);
}

void MWCAirportDisableOnReceiving::HandleBefore(Ref<MWDraggableObject> object) {
    if (myClickable)
        still = Hold(myClickable->RigidbodyClickable());
    // From here the hold ends in one of two ways: HandleReceived releases it, or this check does a
    // frame later.
    watch.Restart(this, LetGoUnlessTaken(object));
}

void MWCAirportDisableOnReceiving::HandleReceived() {
    watch.Stop();
    still.Release();
}

// Another before-receive handler may refuse the object: then no receive comes, and the target is let go here.
Routine MWCAirportDisableOnReceiving::LetGoUnlessTaken(Ref<MWDraggableObject> object) {
    co_await NextFrame();
    // An object already in the socket's keeping is still on its way in, so the hold stays until
    // HandleReceived.
    if (!object || !mySocket || !mySocket->Contains(*object))
        still.Release();
}

// --- A spawner that keeps only its newest.

void MWCAirportDiscardLast::WhenStarted() {
    if (Ref<Core::MWSpawnerBase> spawner = Get<Core::MWSpawnerBase>())
        spawner->OnDraggableSpawned.Add<&MWCAirportDiscardLast::HandleSpawned>(this);
}

void MWCAirportDiscardLast::HandleSpawned(Ref<MWDraggableObject> spawned) {
    Engine::Transform* parent = spawned->GetTransform().Parent();
    if (!parent)
        return;
    Ref<MWSocket> socket = parent->Owner().Get<MWSocket>();
    // Whatever hangs under the same parent counts as older, except the newcomer itself, which is
    // told apart by its pointer.
    for (Ref<MWDraggableObject>& other : parent->Owner().GetAllInChildren<MWDraggableObject>(false)) {
        if (!other || other.Get() == spawned.Get())
            continue;
        // With a socket on the parent the older object leaves through it; otherwise it is simply
        // dropped.
        if (socket)
            socket->Discard(*other);
        else
            other->BeginDrop();
    }
}

MW_COMPONENT(MWCAirportAfterReceiveDelete, MWResponse, delay);
MW_COMPONENT(MWCAirportReceiveDelete, MWResponse, delay, beforeReceive);
MW_COMPONENT(MWCAirportBeforeReceivePosition, MWResponse, position);
MW_COMPONENT(MWCAirportScaleInSocket, MWResponse, scale, beforeReceive);
MW_COMPONENT(MWCAirportGlassesSocket, MWResponse);
MW_COMPONENT(MWCAirportDisableOnReceiving, MWBehaviour, mySocket);
MW_COMPONENT(MWCAirportDiscardLast, MWBehaviour);

} // namespace Mirrowen::Locations
