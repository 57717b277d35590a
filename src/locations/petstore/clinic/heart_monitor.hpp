// The clinic's heart monitor beside its bed: while a pet lies on the bed a heartbeat loops, and the monitor's
// screen is told of every arrival and departure (it shows the beat, then the flat line again).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Locations {

class MWCPetstoreHeartRateMonitorSound : public MWBehaviour {
public:
    Ref<Engine::StateMachine> heartMonitorFsm;
    Ref<Engine::AudioClip> sound;
    bool petOn = false;

protected:
    void WhenStarted() override;

private:
    void HandleReceived();
    void HandleRemoved();
    void Tell();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> audioController;
};

} // namespace Mirrowen::Locations
