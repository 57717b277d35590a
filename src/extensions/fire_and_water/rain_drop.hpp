// One drop of a dripping ceiling or a rain cloud: a draggable that falls from where it started. Falling through the
// old bowl's socket it plays its drip and, while the bowl is in its socket and not yet full, fills it a little; falling
// into a garden hole it gives the plant a drink (`soakTime` seconds of watering). Either way it is caught and goes.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWERainDrop : public MWInteractive {
public:
    Ref<Engine::AudioClip> dropletSound;
    Vec2 initPosition;  // the top of its fall, world units
    float soakTime = 1; // seconds of watering a garden hole gets from it
    Ref<MWAudioController> controller;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void OnAir(Ref<MWBehaviour> sender) override;

private:
    MW_REFLECTED(MWERainDrop);
    void PlayDrip();
};

} // namespace Mirrowen::Extensions
