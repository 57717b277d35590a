/*
 * Merges a stackable dropped into a socket with the pile already there. Two hooks on the socket do
 * it: Refuses turns away a stackable whose ID differs from the first one inside, and
 * BeforeReceived, called ahead of the socket's own receive, empties plates and tries to join the
 * pile. WhenCreated adds both once it has found the socket, so they use it unchecked.
 * initialStackCount remembers a pile size, which spares plates already dealt with.
 */
#include "extensions/sockets/socket_for_one_pile.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

namespace {

Ref<MWEStackable> PileStackableOf(const Ref<MWDraggableObject>& d) {
    return d ? d->Get<MWEStackable>() : Ref<MWEStackable>();
}

// The first thing in the socket that is stackable.
Ref<MWEStackable> PileFirstStackable(const MWSocket& socket) {
    for (const Ref<MWDraggableObject>& d : socket.DraggablesList())
        if (const Ref<MWEStackable> s = PileStackableOf(d))
            return s;
    return {};
}

} // namespace

void MWEStackInSocket::WhenCreated() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    Ref<MWEStackable> pile;
    // A stackable with members is preferred over one with an empty stack: with sizes 0 and 3 in
    // the list, the second is taken and the count starts at 3.
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
        if (const Ref<MWEStackable> s = PileStackableOf(d); s && !s->stack.empty()) {
            pile = s;
            break;
        }
    if (!pile)
        pile = PileFirstStackable(*socket);
    if (pile)
        initialStackCount = static_cast<int>(pile->stack.size());
    socket->OnBeforeReceivedObject.Add<&MWEStackInSocket::BeforeReceived>(this);
    socket->draggableIgnoreInterogations.Add<&MWEStackInSocket::Refuses>(this);
}

bool MWEStackInSocket::Refuses(Ref<MWDraggableObject> thing, Vec2) {
    const Ref<MWEStackable> incoming = PileStackableOf(thing);
    // A thing that is not stackable, or an empty socket, is no reason to refuse.
    if (!incoming || socket->Count() == 0)
        return false;
    const Ref<MWEStackable> first = PileFirstStackable(*socket);
    return first && first->ID != incoming->ID;
}

void MWEStackInSocket::BeforeReceived(Ref<MWDraggableObject> thing) {
    if (!thing)
        return;
    // Comes before the stackable check, so a plate loses its food even when it cannot stack or the
    // socket is empty. With emptyPlates off, a plate that carries food skips the pile and is
    // received in the ordinary way.
    if (emptyPlates)
        EmptyPlates(*thing);
    else if (thing->Owner().GetInChildren<MWEPlate>(true) && thing->Owner().GetInChildren<MWEFoodItem>(true))
        return;
    const Ref<MWEStackable> incoming = PileStackableOf(thing);
    if (!incoming || socket->Count() == 0)
        return;
    // A copy, so that joining a pile cannot disturb the loop.
    const std::vector<Ref<MWDraggableObject>> inside = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& other : inside) {
        const Ref<MWEStackable> s = PileStackableOf(other);
        if (!s || other == thing)
            continue;
        const bool stacked = static_cast<bool>(incoming->AddToStackParent(s, {}));
        incoming->CustomMoveToPlace();
        if (stacked) {
            // The socket's receive now fails: the thing stays on the pile.
            socket->RemoveOnBeforeRecieveObject(*thing);
            return;
        }
    }
}

void MWEStackInSocket::EmptyPlates(MWDraggableObject& thing) {
    EmptyPlate(thing.Owner().GetInChildren<MWEPlate>(true));
    if (socket->Count() == 0)
        return;
    const Ref<MWEStackable> first = PileStackableOf(socket->FirstChild());
    // With a remembered size of 2 and 3 in the pile now, the plates of all three are emptied and 3
    // is remembered; the next call at 3 stops here.
    if (!first || static_cast<int>(first->stack.size()) == initialStackCount)
        return;
    for (const Ref<MWEStackable>& member : first->stack)
        if (member)
            EmptyPlate(member->Owner().GetInChildren<MWEPlate>(true));
    initialStackCount = static_cast<int>(first->stack.size());
}

void MWEStackInSocket::EmptyPlate(const Ref<MWEPlate>& plate) {
    const Ref<MWSocket> on = plate ? plate->PlateSocket() : Ref<MWSocket>();
    if (!on || on->Count() == 0)
        return;
    // Copied, since things are taken out of the socket during the loop.
    const std::vector<Ref<MWDraggableObject>> food = on->DraggablesList();
    for (const Ref<MWDraggableObject>& f : food)
        if (f) {
            on->Remove(*f);
            f->DestroyMe();
        }
}

MW_REGISTER(MWEStackInSocket, Core::MWInteractive) {
    MW_FIELDS(MWEStackInSocket, socket, initialStackCount, emptyPlates);
}

} // namespace Mirrowen::Extensions
