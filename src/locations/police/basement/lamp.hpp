// The basement's lamp: each tap switches it on or off, and a quick double tap breaks it. Broken, it sparks, shows
// its broken picture and takes no tap for ten seconds; then it is whole again, and off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceBasementLights : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> lightOn, lightOff, lightBroken;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles; // the sparks
    Ref<Engine::AudioClip> lightOnSound, lightBrokenSound;
    float clicked = 0;   // taps of the series
    float clicktime = 0; // when the series began
    float clickdelay = 0.2f;

    void DoubleClick();
    bool Broken() const { return broken.IsRunning(); }

protected:
    void WhenStarted() override;
    // A lamp that a restart brought back broken has no time left to mend: it is whole again, and off.
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCPoliceBasementLights);
    void Clickable_OnPointerDown();
    Routine Wait();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> ac, ac2;
    RoutineSlot broken;
};

} // namespace Mirrowen::Locations
