/*
 * Opens and shuts a lid for things carried over a socket and for taps, with delayed closings. Lid
 * sets the flag and both pictures; CloseAfter queues a CloseCap call in closing, and CancelClosing
 * empties that list. Carrying something over the can or dropping it in cancels what is queued,
 * while a tap leaves it alone.
 */
#include "locations/bakery/owners_room/trash_can.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCBakeryTrashOwner::WhenStarted() {
    if (trashCanSocket) {
        trashCanSocket->OnDraggableEnterOverMe.Add<&MWCBakeryTrashOwner::CarriedOver>(this);
        trashCanSocket->OnDraggableExitOverMe.Add<&MWCBakeryTrashOwner::CarriedAway>(this);
        trashCanSocket->OnReceivedObject.Add<&MWCBakeryTrashOwner::Received>(this);
    }
    if (trashCanClickable)
        trashCanClickable->OnPointerDown.Add<&MWCBakeryTrashOwner::Tapped>(this);
}

// The one place that changes isOpened, so the flag and the two pictures stay opposite and in step.
// It plays no sound; callers that want one add it.
void MWCBakeryTrashOwner::Lid(bool open) {
    isOpened = open;
    if (closedState)
        closedState->Owner().SetActive(!open);
    if (opennedState)
        opennedState->Owner().SetActive(open);
}

void MWCBakeryTrashOwner::CarriedOver() {
    // Comes before the early return: an open lid may have a closing queued, which would shut it
    // under the carried thing.
    CancelClosing();
    if (isOpened)
        return;
    Lid(true);
    PlayOnce(*this, openedSound, {.at = this});
}

void MWCBakeryTrashOwner::CarriedAway() {
    // A tap may have shut the lid while the thing was over it, and then there is nothing to close.
    if (isOpened)
        CloseAfter(CLOSE_AFTER_CARRY);
}

void MWCBakeryTrashOwner::Received() {
    // Closings queued earlier are dropped, so the half second counts from the moment the thing
    // went in.
    CancelClosing();
    if (isOpened)
        CloseAfter(CLOSE_AFTER_CARRY);
}

// A tap that shuts the lid does so quietly and leaves a closing already on its way.
void MWCBakeryTrashOwner::Tapped() {
    Lid(!isOpened);
    if (!isOpened)
        return;
    CloseAfter(CLOSE_AFTER_TAP);
    PlayOnce(*this, openedSound, {.at = this});
}

void MWCBakeryTrashOwner::CloseAfter(float seconds) {
    // Calls that have run or were cancelled are cleared out first, so the list holds only closings
    // still to come.
    std::erase_if(closing, [](const TimedCall& c) { return !c.Pending(); });
    closing.push_back(After(*this, seconds, &MWCBakeryTrashOwner::CloseCap));
}

void MWCBakeryTrashOwner::CancelClosing() {
    for (const TimedCall& c : closing)
        c.Cancel();
    closing.clear();
}

void MWCBakeryTrashOwner::CloseCap() {
    Lid(false);
    PlayOnce(*this, closedSound, {.at = this});
}

MW_COMPONENT(MWCBakeryTrashOwner, MWBehaviour, trashCanSocket, trashCanClickable, openedSound, closedSound, closedState,
             opennedState, isOpened);

} // namespace Mirrowen::Locations
