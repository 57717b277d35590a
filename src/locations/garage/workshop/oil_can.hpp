// The oil can: held level with a car's oil funnel or to its right, it tilts and pours; every three seconds of
// pouring the engine stops smoking and the car's oil is in order again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageOilFunellSocket;

class MWCGarageOilContainer : public MWBehaviour {
public:
    static constexpr float PourDelay = 3; // seconds of pouring for each stop of the smoke

    Ref<Engine::AudioClip> Sound;
    Ref<MWAudioController> _audioController;
    Ref<MWCGarageOilFunellSocket> _socket;
    Ref<MWDraggableObject> _draggable;

    void StopActions();
    Ref<MWCGarageOilFunellSocket> GetSocket() const;
    void PlaySound();
    void StopSound();

    bool Pouring() const { return pourRoutine.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWCGarageOilContainer);
    void Held();
    Engine::Routine Pour();
    float SpritesAngle() const;
    void TurnSprites(float degrees);

    Engine::RoutineHandle pourRoutine;
    float poured = 0; // seconds poured since the smoke last stopped
};

} // namespace Mirrowen::Locations
