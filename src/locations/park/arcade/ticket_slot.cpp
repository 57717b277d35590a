/*
 * Splits an incoming ticket's worth in two steps around the socket's receipt. TicketArriving works
 * out the credited part and the rest, and sets how the receive move treats the ticket;
 * TicketReceived then credits the one part and turns the ticket into the other. The two counts
 * carry the split between the events, so both must speak of the same ticket.
 */
#include "locations/park/arcade/ticket_slot.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "locations/park/arcade/prize_counter.hpp"
#include "locations/park/arcade/ticket.hpp"
#include "locations/park/shared/carried_in.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1VendingMachineTicketAdapter::SetUp() {
    if (!vendingMachine)
        vendingMachine = rVendingMachine.GetTarget<MWCBrisko1VendingMachine>();
    if (!socket)
        socket = rSocket.GetTarget<MWSocket>();
    if (!receiveMove)
        receiveMove = rReceiveMove.GetTarget<MWCBrisko1ReceiveMove>();
    // Without both of these nothing is wired; a missing receive move is tolerated.
    if (!socket || !vendingMachine)
        return;
    // SetUp runs at start and again after a load. Removing the handlers first keeps one of each,
    // so a ticket is not credited twice.
    socket->OnBeforeReceivedObject.Remove<&MWCBrisko1VendingMachineTicketAdapter::TicketArriving>(this);
    socket->OnReceivedObject.Remove<&MWCBrisko1VendingMachineTicketAdapter::TicketReceived>(this);
    socket->OnBeforeReceivedObject.Add<&MWCBrisko1VendingMachineTicketAdapter::TicketArriving>(this);
    socket->OnReceivedObject.Add<&MWCBrisko1VendingMachineTicketAdapter::TicketReceived>(this);
}

void MWCBrisko1VendingMachineTicketAdapter::TicketArriving(Ref<MWDraggableObject> ticket) {
    const int value = MWCBrisko1GameTicket::GetTicketValue(ticket.Get());
    int back = vendingMachine ? vendingMachine->GetReturning(value) : value;
    Ref<Engine::Sprite> hold, folded;
    // Change that no ticket can show is not given: the ticket comes back whole.
    if (back > 0 && !MWCBrisko1GameTicket::TryGetSprite(back, hold, folded))
        back = value;
    // If 3 of a ticket worth 5 do not fit, 2 are credited and 3 go back. Without a ticket kind for
    // 3, back was raised to 5 and nothing is credited.
    receiveTicketCount = value - back;
    discardTicketCount = back;
    // Set before the receipt, so that they govern this ticket whichever receipt handler runs first.
    SetReceiveMove(receiveTicketCount > 0 && discardTicketCount < 1);
}

void MWCBrisko1VendingMachineTicketAdapter::TicketReceived(Ref<MWDraggableObject> ticket) {
    // A ticket given back whole already shows its right worth and needs no new picture.
    if (receiveTicketCount <= 0)
        return;
    if (vendingMachine)
        vendingMachine->Receive(ticket, receiveTicketCount);
    if (discardTicketCount >= 1)
        MWCBrisko1GameTicket::TrySetTicketValue(*ticket, discardTicketCount);
}

void MWCBrisko1VendingMachineTicketAdapter::SetReceiveMove(bool keep) {
    if (!receiveMove)
        return;
    receiveMove->destroyItem = keep;
    receiveMove->discardItem = !keep;
}

MW_COMPONENT(MWCBrisko1VendingMachineTicketAdapter, MWBehaviour, rVendingMachine, rSocket, rReceiveMove);

} // namespace Mirrowen::Locations
