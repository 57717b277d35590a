// The car's battery: whether it is charged, and the socket on it for the red charger clip. Clamped there, the clip
// charges the battery in five seconds, with sparks and a hum, and the car's warning lights go out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCGarageCarRepairTool;

class MWCGarageCharged : public MWBehaviour {
public:
    bool charged = true;

private:
    MW_REFLECTED(MWCGarageCharged);
};

class MWCGarageChargerRed : public MWBehaviour {
public:
    static constexpr float ChargeTime = 5;
    Ref<MWCGarageCarRepairTool> car;
    Ref<Engine::SpriteRenderer> sprite1, sprite2; // the clamps' ghosts
    Ref<MWCGarageCharged> charged;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWSocket> socket;
    Ref<MWSocket> blackSocket;
    Ref<Engine::AudioClip> Sound;
    Ref<MWAudioController> SoundCtrl;

    void Activate();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageChargerRed);
    void Received();
    Engine::Routine Charge();
};

} // namespace Mirrowen::Locations
