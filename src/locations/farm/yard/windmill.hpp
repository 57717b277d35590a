// The windmill: a tap sets its sails turning, a turn a second, with the wind's sound and its little clouds; another
// tap stops them where they are. A mill saved turning turns again at the next start, quietly until it is tapped.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseWindMill : public MWInteractive {
public:
    static constexpr float TurnTime = 1;

    bool isOn = false;
    Ref<Engine::AudioClip> loopSound;

    bool IsTurning() const { return turning.IsRunning(); }
    bool IsSounding() const;
    void ParticleManager(bool turnOn);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine RotateWindMill();

    Ref<MWAudioController> ac;
    RoutineSlot turning;
};

} // namespace Mirrowen::Locations
