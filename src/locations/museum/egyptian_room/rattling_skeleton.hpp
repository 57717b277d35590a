// The skeleton in its case: a tap sets its bones rattling for a little over three seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumSkeleton : public MWInteractive {
public:
    static constexpr float RattleTime = 3.1f;

    Ref<Engine::AudioClip> skeletonSound;
    bool isPlaying = false;

    void DisableSound() { ac.Stop(); }
    bool Rattling() const { return ac.IsPlaying(); }

protected:
    void WhenStarted() override { ac.Attach(this, skeletonSound, {.loop = true, .spatialBlend = 1}); }
    // Every tap stops the rattle in its own time; a later tap does not put the stop off.
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {
        ac.Play();
        After(*this, RattleTime, &MWCMuseumSkeleton::DisableSound);
    }

private:
    OwnSound ac;
};

} // namespace Mirrowen::Locations
