// The stars over the stage. A tap on a star plays the next chime of its series and sparkles it; every seventh tap
// starts its count again and lights every star of the group at once, each with the chime of its own count.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBeautyContestClickableStar : public MWInteractive {
public:
    static constexpr int TapsToAll = 7;

    Delegate OnCounterReached; // every seventh tap, with the star
    std::vector<Ref<Engine::AudioClip>> sounds;
    int clickCounter = 0;

    // The chime of the current count and the sparkle; nothing without a sparkle.
    void PlayParticleSystem();
    void PlaySound();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Ref<Extensions::MWEInstantiateParticleSystem> psInst;
};

// Lights every star below it when one of them reaches its count.
class MWCBeautyContestStageStarsManager : public MWBehaviour {
public:
    std::vector<Ref<MWCBeautyContestClickableStar>> stars;

    void PlayAllParticleSystems();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestStageStarsManager);
};

} // namespace Mirrowen::Locations
