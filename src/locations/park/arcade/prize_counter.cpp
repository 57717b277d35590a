/*
 * Sells toys for tickets against one balance that counters, items and displays share. An incoming
 * ticket raises the balance and has the items check whether they can be afforded, which switches
 * their buttons. A purchase moves a toy into the shared output socket, then lowers the balance and
 * works the door. Displays follow OnTransaction, which is raised for payments in and out alike.
 */
#include "locations/park/arcade/prize_counter.hpp"

#include <algorithm>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/sprite_flipbook.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1VendingMachine::SetUp() {
    // The first counter that loads lends the park its output slot and door; one whose scene went hands them on.
    if (!ItemOutput && itemOutput) {
        ItemOutput = itemOutput;
        itemOutput->OnRemovedObject.Add(this, [] { UseDoor(); });
        itemOutput->OnDiscardObject.Add(this, [] { UseDoor(); });
    }
    if (!Door && door)
        Door = door;
    // SetUp may run again, and a second subscription would count each ticket twice.
    if (ticketInput && !listening) {
        listening = true;
        ticketInput->OnBeforeReceivedObject.Add<&MWCBrisko1VendingMachine::TicketArriving>(this);
        ticketInput->OnReceivedObject.Add<&MWCBrisko1VendingMachine::TicketReceived>(this);
    }
    // The balance need never exceed the dearest item: prices of 3, 5 and 8 give a limit of 8.
    // Without items it is 0.
    ticketLimit = 0;
    for (const Ref<MWCBrisko1VendingMachineItem>& item : items)
        if (item)
            ticketLimit = std::max(ticketLimit, item->Price());
}

// Runs before the socket takes the ticket, so one that comes while the balance is full is
// discarded ahead of TicketReceived.
void MWCBrisko1VendingMachine::TicketArriving(Ref<MWDraggableObject> ticket) {
    if (IsFull() && ticketInput)
        ticketInput->Discard(*ticket);
}

void MWCBrisko1VendingMachine::TicketReceived() {
    if (IsFull())
        return;
    ++ticketCount;
    OnReceiveTicket.Raise(ticketCount);
    // The display shows every change of the balance, this one too.
    OnTransaction.Raise(ticketCount);
}

void MWCBrisko1VendingMachine::Receive(Ref<MWDraggableObject>, int value) {
    ticketCount = std::min(ticketCount + value, ticketLimit);
    OnReceiveTicket.Raise(ticketCount);
    OnTransaction.Raise(ticketCount);
}

int MWCBrisko1VendingMachine::GetReturning(int value) const {
    // What goes over the limit comes back, all of it.
    const int sum = ticketCount + value;
    // With a balance of 7, a limit of 8 and a value of 5, the sum is 12 and 4 come back. Ask
    // before calling Receive: that raises the balance to 8, and the answer would then be 5.
    return sum <= ticketLimit ? 0 : sum - ticketLimit;
}

void MWCBrisko1VendingMachine::DecreaseTicketCount(int value) {
    // The balance stops at 0, however large the value.
    ticketCount = std::max(ticketCount - value, 0);
    OnTransaction.Raise(ticketCount);
}

void MWCBrisko1VendingMachine::UseDoor() {
    if (Door)
        Door->PlayAnimation();
}

bool MWCBrisko1VendingMachineItem::IsAvailable() const {
    return MWCBrisko1VendingMachine::ticketCount >= price;
}

void MWCBrisko1VendingMachineItem::WhenStarted() {
    MWCBrisko1VendingMachine::OnReceiveTicket.Add<&MWCBrisko1VendingMachineItem::Refresh>(this);
    OnTakeItem.Add<&MWCBrisko1VendingMachineItem::Refresh>(this);
    Refresh();
}

void MWCBrisko1VendingMachineItem::Refresh() {
    const bool open = IsAvailable();
    // The flag remembers whether Buy is attached, so repeated refreshes neither add it twice nor
    // remove it when it is absent.
    if (buttonClickable && open != listening) {
        listening = open;
        if (open)
            buttonClickable->OnPointerDown.Add<&MWCBrisko1VendingMachineItem::Buy>(this);
        else
            buttonClickable->OnPointerDown.Remove<&MWCBrisko1VendingMachineItem::Buy>(this);
    }
    if (buttonSpriteRenderer)
        buttonSpriteRenderer->SetSprite(open ? available : notAvailable);
}

void MWCBrisko1VendingMachineItem::Buy() {
    Ref<MWSocket> output = MWCBrisko1VendingMachine::ItemOutput;
    // The price is tested again because the balance is shared and may have been spent elsewhere.
    // The slot has to be empty, so one toy must be taken before the next is sold.
    if (!IsAvailable() || !output || output->Count() > 0 || !spawner || spawner->spawnTargets.empty() ||
        !spawner->spawnTargets.front())
        return;
    Ref<MWDraggableObject> toy = spawner->spawnTargets.front()->Owner().GetInChildren<MWDraggableObject>();
    // Payment follows only once the socket has accepted the toy; a refused one costs nothing.
    if (!toy || !output->Receive(*toy))
        return;
    MWCBrisko1VendingMachine::DecreaseTicketCount(price);
    MWCBrisko1VendingMachine::UseDoor();
    // Raised after the balance has dropped, because Refresh reads it: from 5 tickets, a price of 3
    // leaves 2 and the button goes off.
    OnTakeItem.Raise();
}

void MWCBrisko1VendingMachineTicketCountDisplay::SetUp() {
    // Removing first keeps a single subscription however often SetUp runs.
    MWCBrisko1VendingMachine::OnTransaction.Remove<&MWCBrisko1VendingMachineTicketCountDisplay::Show>(this);
    MWCBrisko1VendingMachine::OnTransaction.Add<&MWCBrisko1VendingMachineTicketCountDisplay::Show>(this);
    // Shows the present balance at once instead of waiting for the next change.
    Show(MWCBrisko1VendingMachine::ticketCount);
}

void MWCBrisko1VendingMachineTicketCountDisplay::Show(int balance) {
    if (textComponent)
        textComponent->text = std::to_string(balance);
}

MW_COMPONENT(MWCBrisko1VendingMachine, MWBehaviour, ticketInput, itemOutput, door, items);
MW_COMPONENT(MWCBrisko1VendingMachineItem, MWBehaviour, spawner, buttonClickable, buttonSpriteRenderer, notAvailable,
             available, price);
MW_COMPONENT(MWCBrisko1VendingMachineTicketCountDisplay, MWBehaviour, textComponent);
MW_COMPONENT(MWCBrisko1GiftMachine, MWBehaviour);

} // namespace Mirrowen::Locations
