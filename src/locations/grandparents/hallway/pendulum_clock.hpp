// The hallway's pendulum clock. A tap sets the pendulum swinging, ticking: a quarter swing out, sixteen swings from
// side to side and a quarter swing back to rest, and the clock takes no tap meanwhile. A save meanwhile finds the
// pendulum at rest and the clock free.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsPendulum : public MWBehaviour {
public:
    static constexpr float Swing = 10;
    static constexpr int Passes = 16;

    Ref<Engine::AudioClip> tiktok;
    Ref<Engine::SceneObject> rotateThis;
    float swingTime = 1;

    bool Swinging() const { return locked.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void StartAnimation();
    void UpdateAnimation();
    void FinishAnimation();
    void FinishAnimationComplete();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> ac;
    int tick = 0;
    Held locked;
};

} // namespace Mirrowen::Locations
