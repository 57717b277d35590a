// A prize ticket: what it is worth is the picture it shows. The scene's table of ticket kinds links each value to the
// picture of the ticket in the hand and the one of it folded on the ground, so a ticket keeps its worth through a
// save wherever it lies.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

struct Ticket {
    Ref<Engine::Sprite> sprite_hold;   // in the hand, and while carried
    Ref<Engine::Sprite> sprite_folded; // lying on the ground
    int value = 0;
};

class MWCBrisko1GameTicket : public MWBehaviour {
public:
    std::vector<Ticket> _ticketTypes;
    // The table every ticket operation reads: the one of the last ticket table started.
    static std::vector<Ticket> ticketTypes;

    // 0 for a thing that is no ticket.
    static int GetTicketValue(const MWDraggableObject* ticket);
    // Gives the ticket the pictures of that value; false when no kind has it.
    static bool TrySetTicketValue(MWDraggableObject& ticket, int value);
    static bool TryGetSprite(int value, Ref<Engine::Sprite>& hold, Ref<Engine::Sprite>& folded);
    static bool TryGetValue(const Engine::Sprite* sprite, int& value);
    // The kind whose held picture is nearest in height to this one.
    static int GetValue(const Engine::Sprite& sprite);

protected:
    void WhenStarted() override { ticketTypes = _ticketTypes; }
};

} // namespace Mirrowen::Locations
