/*
 * Reacts to the sockets the pan passes over by comparing tag names: the hook switches its look,
 * leaving the hob stops the egg, and being held over a plate starts the slide. Whether it hangs is
 * not kept in a flag but read from which look object is active. The slide is a delayed call
 * guarded by alreadyCalled, and OnOverSocketExit resets that state.
 */
#include "extensions/cooking/frying_pan.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/egg.hpp"

namespace Mirrowen::Extensions {

bool MWEFryingPan::IsHanging() const {
    return hangedState && hangedState->Owner().ActiveSelf();
}

Ref<MWSocket> MWEFryingPan::OwnSocket() const {
    // The search begins at the children so that a socket on the pan's own object is not taken for
    // the one that holds the egg.
    for (Engine::Transform* child : GetTransform().Children())
        if (Ref<MWSocket> s = child->Owner().GetInChildren<MWSocket>(true))
            return s;
    return {};
}

Ref<MWEEgg> MWEFryingPan::Egg() const {
    Ref<MWSocket> own = OwnSocket();
    return own ? own->GetInChildren<MWEEgg>() : nullptr;
}

// The pan's own two box colliders take the sizes and offsets of the look's, first to first.
void MWEFryingPan::TakeLook(Engine::Transform& look) {
    const std::vector<Ref<Engine::BoxCollider2D>> mine = Owner().GetAll<Engine::BoxCollider2D>();
    const std::vector<Ref<Engine::BoxCollider2D>> theirs = look.Owner().GetAll<Engine::BoxCollider2D>();
    // Stops at the shorter list, so surplus colliders on either side keep their values.
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        mine[i]->SetSize(theirs[i]->Size());
        mine[i]->SetOffset(theirs[i]->Offset());
    }
    const bool hanging = &look == hangedState.Get();
    if (hangedState)
        hangedState->Owner().SetActive(hanging);
    if (notHangedState)
        notHangedState->Owner().SetActive(!hanging);
}

void MWEFryingPan::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (IsHanging() && notHangedState)
        TakeLook(*notHangedState);
}

void MWEFryingPan::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == hangedSocket.socketTag.name && !IsHanging() && hangedState)
        TakeLook(*hangedState);
}

void MWEFryingPan::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->socketTag.name == stoveSocket.socketTag.name)
        if (Ref<MWEEgg> egg = Egg())
            egg->StopAllCooking();
    // Leaving a socket of any tag, not just the plate's, cancels a waiting slide and lets the next
    // hold start afresh.
    isOver = false;
    alreadyCalled = false;
    tempSock = {};
    sliding.Cancel();
}

void MWEFryingPan::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != plateSocket.socketTag.name)
        return;
    Ref<MWEEgg> egg = Egg();
    // Comes before alreadyCalled is set, so an egg that is not yet cooked does not use up the one
    // attempt of this hold.
    if (!egg || !egg->isCooked)
        return;
    isOver = true;
    // Without this guard each further hold call would set the one-second slide again.
    if (alreadyCalled)
        return;
    alreadyCalled = true;
    tempSock = socket;
    sliding = Engine::After(*this, SlideDelay, &MWEFryingPan::DiscardingEgg);
}

void MWEFryingPan::DiscardingEgg() {
    // The egg is looked up anew, since it may have left the pan during the delay.
    Ref<MWEEgg> egg = Egg();
    if (!tempSock || !egg)
        return;
    if (Ref<Core::MWDraggableObject> d = egg->GetObject<Core::MWDraggableObject>())
        tempSock->Receive(*d, plateSocket);
}

MW_COMPONENT(MWEFryingPan, Core::MWInteractive, hangedState, notHangedState, hangedSocket, stoveSocket, plateSocket,
             isOver, alreadyCalled);

} // namespace Mirrowen::Extensions
