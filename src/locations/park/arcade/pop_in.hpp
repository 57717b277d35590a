// Makes a thing pop in by scaling it up, or away by scaling it down, and says when it is done.
#pragma once

#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SpawnAnimation : public MWBehaviour {
public:
    static constexpr const char* ScaleTween = "scale";

    Vec3 scalefrom{0, 0, 1}, scaleto{1, 1, 1};
    float time = 0.3f;
    Engine::Ease easetype = Engine::Ease::Linear;
    bool isPlaying = false; // set in a scene to keep the thing as it is
    Delegate onScaled;

    void PlayAnimationScale() { PlayAnimationScale(scalefrom, scaleto, time, easetype); }
    void PlayAnimationScale(Vec3 from, Vec3 to, float seconds, Engine::Ease ease);
    void PlayAnimationScaleReverse() { PlayAnimationScale(scaleto, scalefrom, time, easetype); }
    void StopAnimationScale();
};

} // namespace Mirrowen::Locations
