// The mission street's lamps: each tap switches a lamp on with a click, and after a few taps it breaks with sparks.
// The street's lamp group mends them all whenever a mission starts.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationStreetLights : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> lightOn, lightBroke;
    Ref<MWClickableObject> click;
    Ref<Engine::AudioClip> onAndOffSound, brokenSound;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate;
    int clickCount = 5; // taps left before it breaks
    bool isWorking = true;

    void WorkingAgain();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationStreetLights);
    void HandleTap();
    int clickCountOnStart = -1;
    Ref<MWAudioController> onAndOff, broken;
};

class MWCMissionLamps : public MWBehaviour {
public:
    void SetLamps();

protected:
    void WhenStarted() override;

private:
    std::vector<Ref<MWCFireStationStreetLights>> lamps;
};

} // namespace Mirrowen::Locations
