/*
 * Puts a bitten ham under a veto on its draggable: food state changes set the bitten flag, the
 * veto reads it, and being received by a socket with the trash tag clears it.
 */
#include "extensions/food/ham_on_its_stand.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEHamMuseum::WhenCreated() {
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        d->socketIgnoreInterogations.Add<&MWEHamMuseum::CanBePlacedBack>(this);
}

void MWEHamMuseum::WhenStarted() {
    fi = Get<MWEFoodItem>();
    if (fi)
        fi->OnStateChanged.Add<&MWEHamMuseum::HasBeenEatenFromIt>(this);
}

void MWEHamMuseum::HasBeenEatenFromIt(float) {
    // The count goes downwards: state 5 leaves the flag alone, 4 or less sets it. The float passed
    // in is not used, as the state is read from the food itself.
    if (fi && fi->currentState <= BittenFrom)
        hasBeenEaten = true;
}

// A bitten ham is refused by its own stand.
bool MWEHamMuseum::CanBePlacedBack(Ref<MWSocket> socket) {
    if (!socket || !hamSocket.IsAssigned() || !hasBeenEaten)
        return false;
    Ref<MWSocket> stand = hamSocket.Target()->Get<MWSocket>();
    // Tag names are compared, not objects, so another socket with the stand's tag refuses the
    // bitten ham too.
    return stand && stand->socketTag.name == socket->socketTag.name;
}

void MWEHamMuseum::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && !trashCan.name.empty() && socket->socketTag.name == trashCan.name)
        hasBeenEaten = false;
}

MW_COMPONENT(MWEHamMuseum, Core::MWInteractive, trashCan, hamSocket, hasBeenEaten);

} // namespace Mirrowen::Extensions
