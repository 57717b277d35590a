// The queue-ticket machine. A tap on it presses its button and lights its display, and opens its slot for one
// ticket; a tap on the slot puts out a ticket with the next number, 1 to 999 and round again from 0. Once enough
// tickets are out, each new one sends the oldest back.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCStreetTicketMachine : public MWBehaviour {
public:
    Ref<Extensions::MWEObjectAnimation> button, states;
    Ref<Engine::BoxCollider2D> ticketSpawner; // the slot's collider

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetTicketMachine);
    void Clicked();
    Required<MWClickableObject> clickable{this};
};

class MWCStreetTicketMachineSpawner : public MWBehaviour {
public:
    Ref<Extensions::MWEObjectAnimation> statesAnim, buttonAnim;
    std::vector<Ref<MWDraggableObject>> poolChildren; // the tickets
    int poolChildrenCount = 0;                        // tickets still to come out before recycling starts
    int index = 0;                                    // the last printed number

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetTicketMachineSpawner);
    void ClickSpawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
    Routine PrintNumber(Ref<MWDraggableObject> spawnedObject);

    Required<Engine::BoxCollider2D> coll{this};
    Required<Core::MWClickSpawner> clickSpawner{this};
};

} // namespace Mirrowen::Locations
