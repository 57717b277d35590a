// The reception's desk bell and the alarm on the wall: a tap plays their ringing animation.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCBell : public MWInteractive {
public:
    Ref<Engine::AudioClip> bellSound; // the animation rings it

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWCBell);
    Ref<Engine::Animator> anim;
};

class MWCAlarm : public MWInteractive {
protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWCAlarm);
    Ref<Engine::Animator> anim;
};

} // namespace Mirrowen::Locations
