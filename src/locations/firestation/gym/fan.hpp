// The gym's fan: a tap sets its blades spinning with a breeze, the next stops them where they are.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationFan : public MWInteractive {
public:
    Ref<Engine::Transform> Fan;
    float rotatingfan = 1; // seconds per turn
    bool isOn = false;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationFan);
    Routine Rotation(Ref<Engine::Transform> blades);

    Ref<Engine::ParticleSystem> smoke;
    Ref<MWAudioController> ac;
    RoutineSlot rotation;
};

} // namespace Mirrowen::Locations
