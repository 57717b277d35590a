// The pressure washer. Held with its nozzle over a car's body it sprays, hisses and washes the car's mud off, which
// fades away; off the car, or let go, it stops at once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageWaterMachine : public MWBehaviour {
public:
    Ref<Engine::SceneObject> point; // the nozzle's tip
    Ref<MWDraggableObject> draggable;
    bool hit = false; // whether the last held frame found a car
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<Engine::AudioClip> Sound;
    Ref<MWAudioController> SoundCtrl;

    bool Spraying() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageWaterMachine);
    void Held();
    void Stop();
};

} // namespace Mirrowen::Locations
