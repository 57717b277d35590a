/*
 * Remembers that the ham has been bitten and answers the draggable's question whether a socket is
 * to be ignored. The flag is set from the food's state changes and cleared by the trash socket.
 * Both hooks are taken off again in WhenDestroyed, so a hook added here needs its removal there.
 */
#include "extensions/food/mwe_ham_museum.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/food/mwe_food_item.hpp"

namespace Mirrowen::Extensions {


void MWEHamMuseum::WhenCreated() {
    MWInteractive::WhenCreated();
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        d->socketIgnoreInterogations.Add<&MWEHamMuseum::CanBePlacedBack>(this);
}

void MWEHamMuseum::WhenStarted() {
    fi = Get<MWEFoodItem>();
    if (fi)
        fi->OnStateChanged.Add<&MWEHamMuseum::HasBeenEatenFromIt>(this);
}

void MWEHamMuseum::WhenDestroyed() {
    // The draggable and the food hold callbacks bound to this object, which must not be called
    // once it is gone.
    if (Ref<MWDraggableObject> d = GetObject<MWDraggableObject>())
        d->socketIgnoreInterogations.Remove<&MWEHamMuseum::CanBePlacedBack>(this);
    if (fi)
        fi->OnStateChanged.Remove<&MWEHamMuseum::HasBeenEatenFromIt>(this);
    MWInteractive::WhenDestroyed();
}

void MWEHamMuseum::HasBeenEatenFromIt(float) {
    if (fi && fi->currentState <= BittenFrom)
        hasBeenEaten = true;
}

// A bitten ham is refused by its own stand.
bool MWEHamMuseum::CanBePlacedBack(Ref<MWSocket> socket) {
    // An unbitten ham is never refused, and without an assigned stand there is nothing to compare
    // with.
    if (!socket || !hamSocket.IsAssigned() || !hasBeenEaten)
        return false;
    Ref<MWSocket> stand = hamSocket.Target()->Get<MWSocket>();
    return stand && stand->socketTag.name == socket->socketTag.name;
}

void MWEHamMuseum::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // An unset trash tag is ruled out first, since it would otherwise match a socket whose tag
    // name is empty too.
    if (socket && !trashCan.name.empty() && socket->socketTag.name == trashCan.name)
        hasBeenEaten = false;
}

MW_REGISTER(MWEHamMuseum, Core::MWInteractive) {
    using H = MWEHamMuseum;
    // Names and members are paired by position, so both lists must keep the same order.
    type.Fields<&H::trashCan, &H::hamSocket, &H::hasBeenEaten>("trashCan", "hamSocket", "hasBeenEaten");
}

} // namespace Mirrowen::Extensions
