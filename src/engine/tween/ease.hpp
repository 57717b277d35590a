// Easing curves: progress in [0, 1] to eased progress. Every curve starts at 0 and ends exactly at 1; the back,
// elastic and bounce families overshoot in between.
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
};

// The eased progress at t; t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

} // namespace Mirrowen::Engine
