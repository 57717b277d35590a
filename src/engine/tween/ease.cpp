/*
 * Gives eases the names that scenes use and computes the eased value for a progress. Most families
 * are written once, as an in curve: the out curve is that one turned half round, 1 - in(1 - t),
 * and the in-out curve joins two half-size copies through InOut. Bounce goes the other way and
 * derives its in curve from OutBounce. Nothing is kept between calls, so equal arguments give
 * equal results.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/math/vec.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

// Scenes name eases.
MW_REGISTER(Ease, NoBase) {
    // A new ease needs a row here to have a name and a case in Evaluate to have a curve. Changing
    // a string here changes what a scene has to write.
    type.Values({
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"Spring", Ease::Spring},
    });
}

namespace {

// Four pieces of one parabola, each shifted to its own low point and raised so that neighbours
// meet at 1. As n is d squared, the second piece at t = 2 / d has 0.5 / d left after the shift,
// which gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of an in curve.
template <class In>
float InOut(float t, In in) {
    // For a square curve, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    // The halves meet at 0.5 because each in curve reaches 1 at 1.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas rely on this range: past 1, inCirc would take the root of a negative number and
    // Spring would raise one to a fractional power.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    // Some formulas miss their ends slightly: inExpo(0) is 2 to the power -10, about 0.001, not 0.
    if (t == 0 || t == 1)
        return t; // every curve meets its ends exactly
    constexpr float back = 1.70158f;
    auto inSine = [](float x) { return 1 - std::cos(x * Pi / 2); };
    auto inExpo = [](float x) { return std::pow(2.f, 10 * (x - 1)); };
    auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
    // Dips below 0 before it rises: x = 0.5 gives about -0.088. The out form passes 1 by the same
    // amount.
    auto inBack = [](float x) { return x * x * ((back + 1) * x - back); };
    auto inElastic = [](float x) { return -std::pow(2.f, 10 * (x - 1)) * std::sin((x - 1.075f) * 2 * Pi / 0.3f); };
    auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    auto pow = [](int n) { return [n](float x) { return Power(x, n); }; };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return 1 - inSine(1 - t);
    case Ease::InOutSine:
        return InOut(t, inSine);
    case Ease::InQuad:
        return pow(2)(t);
    case Ease::OutQuad:
        return 1 - pow(2)(1 - t);
    case Ease::InOutQuad:
        return InOut(t, pow(2));
    case Ease::InCubic:
        return pow(3)(t);
    case Ease::OutCubic:
        return 1 - pow(3)(1 - t);
    case Ease::InOutCubic:
        return InOut(t, pow(3));
    case Ease::InQuart:
        return pow(4)(t);
    case Ease::OutQuart:
        return 1 - pow(4)(1 - t);
    case Ease::InOutQuart:
        return InOut(t, pow(4));
    case Ease::InQuint:
        return pow(5)(t);
    case Ease::OutQuint:
        return 1 - pow(5)(1 - t);
    case Ease::InOutQuint:
        return InOut(t, pow(5));
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
        return InOut(t, inExpo);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
        return InOut(t, inCirc);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return 1 - inBack(1 - t);
    case Ease::InOutBack:
        return InOut(t, inBack);
    case Ease::InElastic:
        return inElastic(t);
    case Ease::OutElastic:
        return 1 - inElastic(1 - t);
    case Ease::InOutElastic:
        return InOut(t, inElastic);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, inBounce);
    case Ease::Spring:
        // Passes 1 well before the end and then settles: t = 0.5 gives about 1.05. Both the swing
        // and the extra factor fade out as 1 - t goes to 0.
        return (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

} // namespace Mirrowen::Engine
