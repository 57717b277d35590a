// The starfish on its rock: a tap makes it jump and spin once with its sound; tapped again while it jumps, it does
// nothing.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCClickAnimateOnce : public MWInteractive {
public:
    static constexpr const char* CLICK_STATE = "click";

    Ref<Engine::AudioClip> onSound;
    float onSoundVolume = 1;

protected:
    void WhenStarted() override { anim = Get<Engine::Animator>(); }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { HandleClick(); }

private:
    MW_REFLECTED(MWCClickAnimateOnce);
    void HandleClick();
    void PlayOnSound();

    Ref<MWAudioController> aud;
    Ref<Engine::Animator> anim;
};

} // namespace Mirrowen::Locations
