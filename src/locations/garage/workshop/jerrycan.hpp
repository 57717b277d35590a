// The jerrycan: held over a car's fuel funnel, once a funnel hangs there, it hangs on the funnel, tilts and pours,
// filling the tank 5 percent a second up to full; taken away it tilts back, and let go it stands up at once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageGassFunellSocket;

class MWCGarageGasContainer : public MWBehaviour {
public:
    static constexpr float PourSpeed = 5; // percent of the tank a second

    Ref<Engine::AudioClip> Sound;
    Ref<MWAudioController> _audioController;
    Ref<MWCGarageGassFunellSocket> _socket;
    Ref<MWDraggableObject> _draggable;

    void StopActions();
    Ref<MWCGarageGassFunellSocket> GetSocket() const;
    void PlaySound();
    void StopSound();

    bool Pouring() const { return pourRoutine.IsRunning(); }

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWCGarageGasContainer);
    void Held();
    Engine::Routine Pour();

    Engine::RoutineHandle pourRoutine;
};

} // namespace Mirrowen::Locations
