// The prize counter's ticket slot: a ticket put in is read for its worth; what fits under the counter's limit is
// credited, and the ticket is carried in and kept, or (when some of it does not fit) carried back out worth the rest.
// A ticket whose rest no ticket picture can show is given back whole, and nothing of it is credited.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1ReceiveMove;
class MWCBrisko1VendingMachine;

class MWCBrisko1VendingMachineTicketAdapter : public MWBehaviour {
public:
    Core::RComponent rVendingMachine, rSocket, rReceiveMove;
    int receiveTicketCount = 0, discardTicketCount = 0; // the split of the ticket coming in

protected:
    void WhenStarted() override { SetUp(); }
    void WhenLoaded() override { SetUp(); }

private:
    void SetUp();
    void TicketArriving(Ref<MWDraggableObject> ticket);
    void TicketReceived(Ref<MWDraggableObject> ticket);
    void SetReceiveMove(bool keep);

    Ref<MWCBrisko1VendingMachine> vendingMachine;
    Ref<MWSocket> socket;
    Ref<MWCBrisko1ReceiveMove> receiveMove;
};

} // namespace Mirrowen::Locations
