// The kitchen clock over the oven: started, its hand goes once round in five seconds, ticking every second, and it
// rings at the end. It is left out of the room's save.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCookingClock : public MWBehaviour {
public:
    static constexpr float TurnSeconds = 5;

    Ref<Engine::Transform> clockHand;
    Ref<Engine::AudioClip> tickSound, ringSound;

    // One turn of the hand; the turn always takes five seconds, whatever it is given.
    void StartTimer(float time);
    void StopTimer();
    void StopSounds();
    bool Turning() const { return turn.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCookingClock);
    Routine Turn();
    void Tick();

    Ref<MWAudioController> _tickAC, _ringAC;
    RoutineSlot turn;
    TimedCall ticks;
};

} // namespace Mirrowen::Locations
