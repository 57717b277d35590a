// A street lamp of the garage's street. Each tap clicks it and keeps it lit; the fifth breaks it with a crack and
// sparks, and it stays broken, deaf to taps, until it mends itself a minute later and counts its taps afresh.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageStreetLamps : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> lightOn;
    Ref<Engine::SpriteRenderer> lightBroke;
    Ref<MWClickableObject> click;
    Ref<Engine::AudioClip> onAndOffSound, brokenSound;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate;
    int clickCount = 5; // taps left before it breaks
    bool isWorking = true;

    static constexpr float RepairDelay = 60;

    void WorkingAgain();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCGarageStreetLamps);
    void Pressed();
    Ref<MWAudioController> ac, brokeSound;
    Ref<Engine::ParticleSystem> particle;
    int clickCountOnStart = 5;
    TimedCall repair;
};

} // namespace Mirrowen::Locations
