/*
 * Keeps one pile base per ID for the things in a socket. KnowPiles rebuilds the record from the
 * socket's contents at the start and after a load, and the Received and Removed handlers keep it
 * current in between. stackIDS and parentStackables run in parallel: an entry is added to or taken
 * from both together, so the same index means the same pile.
 */
#include "locations/grandparents/bedroom/clothes_shelf.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

namespace {

// The piling part of a thing, if it piles.
Ref<Extensions::MWEStackable> Folded(const Ref<MWDraggableObject>& thing) {
    return thing ? thing->Get<Extensions::MWEStackable>() : Ref<Extensions::MWEStackable>();
}

} // namespace

void MWCGrandparentsStackInSocket::WhenCreated() {
    stackIDS.clear();
    parentStackables.clear();
}

void MWCGrandparentsStackInSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCGrandparentsStackInSocket::Received>(this);
    socket->OnRemovedObject.Add<&MWCGrandparentsStackInSocket::Removed>(this);
    KnowPiles();
}

void MWCGrandparentsStackInSocket::WhenLoaded() {
    KnowPiles();
}

// What lies on the shelf without being on a pile is the bottom of its kind's pile; the first of a kind wins.
void MWCGrandparentsStackInSocket::KnowPiles() {
    // This runs at the start and again after a load, so the old record has to go first; a base
    // left over from before would block its kind.
    stackIDS.clear();
    parentStackables.clear();
    for (const Ref<MWDraggableObject>& thing : socket->DraggablesList()) {
        const Ref<Extensions::MWEStackable> item = Folded(thing);
        // Parentless things with the IDs a, a, b leave a and b in stackIDS, with the first a as
        // the base of its kind.
        if (!item || item->stackParent || std::find(stackIDS.begin(), stackIDS.end(), item->ID) != stackIDS.end())
            continue;
        stackIDS.push_back(item->ID);
        parentStackables.push_back(item);
    }
}

void MWCGrandparentsStackInSocket::Received(Ref<MWDraggableObject> thing) {
    const Ref<Extensions::MWEStackable> item = Folded(thing);
    if (!item)
        return;
    if (std::find(stackIDS.begin(), stackIDS.end(), item->ID) == stackIDS.end()) {
        stackIDS.push_back(item->ID);
        parentStackables.push_back(item);
        return;
    }
    // A copy: joining a pile may change who the bottoms are.
    const std::vector<Ref<Extensions::MWEStackable>> bases = parentStackables;
    for (const Ref<Extensions::MWEStackable>& base : bases)
        if (base && base != item && base->ID == item->ID && item->stack.empty())
            item->AddToStackParent(base, {});
}

void MWCGrandparentsStackInSocket::Removed(Ref<MWDraggableObject> thing) {
    const Ref<Extensions::MWEStackable> item = Folded(thing);
    const auto at = std::find(parentStackables.begin(), parentStackables.end(), item);
    if (!item || at == parentStackables.end())
        return;
    parentStackables.erase(at);
    // The ID leaves with its base; if it stayed, Received would take the kind as known and find no
    // base to put the next thing on.
    stackIDS.erase(std::remove(stackIDS.begin(), stackIDS.end(), item->ID), stackIDS.end());
}

MW_COMPONENT(MWCGrandparentsStackInSocket, MWBehaviour);

} // namespace Mirrowen::Locations
