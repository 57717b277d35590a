// The hallway's ceiling of stars: every four seconds one star, drawn at random, twinkles; a tap sets them all
// twinkling, each after its own short wait.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaStartStartsRandomly : public Core::MWInteractive {
public:
    std::size_t StarCount() const { return psList.size(); }
    void AnimateRandomStar();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWCCinemaStartStartsRandomly);
    Routine Initialize();
    Routine FillParticlesIntoList();
    Routine AnimateStar(Ref<Engine::ParticleSystem> ps);

    Ref<Engine::AudioClip> sound;
    std::vector<Ref<Engine::ParticleSystem>> psList; // the stars, gathered anew at every start
    RoutineSlot initializing;
    TimedCall next;
};

} // namespace Mirrowen::Locations
