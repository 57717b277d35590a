// The lobby's ticket machine: every third tap prints a ticket, with a rattle, into its tray.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumTicketMachine : public MWInteractive {
public:
    Ref<Core::MWClickSpawner> spawner; // holds the tickets
    Ref<Engine::AudioClip> ticket;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    int numClicked = 0; // counted afresh after every load
    int maxNumClicked = 2;
};

} // namespace Mirrowen::Locations
