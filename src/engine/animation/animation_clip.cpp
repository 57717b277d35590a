/*
 * Registers the animation data types for reflection and computes a track's value at a given time.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/animation/animator_controller.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_STRUCT(AnimationKey, time, value, inSlope, outSlope);
MW_STRUCT(AnimationTrack, path, property, keys, smooth);
MW_ENUM(AnimationArgument, None, Int, Float, String);
MW_STRUCT(AnimationEvent, time, operation, argument, intValue, floatValue, stringValue);
MW_STRUCT(AnimationClip, name, length, loop, tracks, events);
MW_ENUM(AnimatorParameterKind, Float, Int, Bool, Trigger);
MW_STRUCT(AnimatorParameter, name, kind, value);
MW_ENUM(AnimatorCondition, If, IfNot, Greater, Less, Equals, NotEqual);
MW_STRUCT(TransitionCondition, parameter, test, threshold);
MW_STRUCT(AnimatorTransition, to, conditions, hasExitTime, exitTime);
MW_STRUCT(AnimatorState, name, clip, speed, transitions);
MW_STRUCT(AnimatorController, name, layer, defaultState, parameters, states, anyState);

// Keys must be in rising time order. Outside their range the nearest end value holds, and an empty
// track gives 0.
float AnimationTrack::Sample(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The checks above put time strictly between the first and last keys, so this search stops
    // inside the list.
    std::size_t i = 1;
    while (keys[i].time < time)
        ++i;
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float t = (time - a.time) / span;
    // Keys (0, 10) and (2, 20) at time 0.5 give t 0.25 and the value 12.5.
    if (!smooth)
        return a.value + (b.value - a.value) * t;
    // Cubic Hermite through the keys' slopes.
    const float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time, while t runs from 0 to 1, so they are scaled by the span.
    const float m0 = a.outSlope * span, m1 = b.inSlope * span;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * m1;
}

} // namespace Mirrowen::Engine
