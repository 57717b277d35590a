/*
 * Evaluates a curve through keys sorted by time. Evaluate brings a time outside the keys into
 * their span by that side's wrap mode, finds the two keys around it, and Segment blends between
 * them. AddKey and SetKeys keep the order that the binary searches rely on.
 */
#include "engine/math/animation_curve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.hpp"

namespace Mirrowen::Engine {

namespace {
// The modes are bits: Both (3) passes for In (1) and for Out (2), None for neither.
bool Weighted(WeightedMode m, WeightedMode side) {
    return (static_cast<int>(m) & static_cast<int>(side)) != 0;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

// The value between two keys at a time inside their span.
float Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value; // a stepped key holds until the next one
    const float wa = Weighted(a.weightedMode, WeightedMode::Out) ? a.outWeight : 1.f / 3;
    const float wb = Weighted(b.weightedMode, WeightedMode::In) ? b.inWeight : 1.f / 3;
    // Inner control points lie along the tangents. Keys (0, 0) and (3, 6) with slope 2 and default
    // weights give (1, 2) and (2, 4), a straight line, so time 1.5 yields 3.
    const float x1 = a.time + wa * dt, x2 = b.time - wb * dt;
    const float y1 = a.value + wa * dt * a.outTangent, y2 = b.value - wb * dt * b.inTangent;
    // Exact when both weights are 1/3, since x is then linear in u.
    float u = (time - a.time) / dt;
    if (wa != 1.f / 3 || wb != 1.f / 3) {
        // Weighted keys bend time too: find u whose x is the time, by bisection (x rises with u for weights in 0..1).
        float lo = 0, hi = 1;
        for (int i = 0; i < 32; ++i) {
            u = (lo + hi) / 2;
            (Bezier(a.time, x1, x2, b.time, u) < time ? lo : hi) = u;
        }
    }
    return Bezier(a.value, y1, y2, b.value, u);
}

float Wrap(WrapMode mode, float t, float start, float end) {
    const float length = end - start;
    switch (mode) {
    case WrapMode::Loop:
        return start + Repeat(t - start, length);
    case WrapMode::PingPong:
        return start + PingPong(t - start, length);
    default:
        return Clamp(t, start, end);
    }
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With equal times the slope is 0 and AddKey refuses the second key, leaving a constant v0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return {Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return {Keyframe(t0, value), Keyframe(t1, value)};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound finds the first key that is not earlier, so this one comparison is enough to
    // detect a taken time.
    if (it != keys_.end() && it->time == key.time)
        return -1;
    const auto placed = keys_.insert(it, key);
    return static_cast<int>(placed - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length())
        keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Keys at equal times are kept here, unlike in AddKey, and stay in the order given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    if (keys_.size() == 1)
        return keys_[0].value;
    const float start = keys_.front().time, end = keys_.back().time;
    if (time < start)
        time = Wrap(pre_, time, start, end);
    else if (time > end)
        time = Wrap(post_, time, start, end);
    // Finds the first key strictly after the time, so the span passed to Segment is above zero
    // even with duplicate times. At the last key's own time there is none, and its value is
    // returned.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin())
        return keys_.front().value;
    if (it == keys_.end())
        return keys_.back().value;
    return Segment(*(it - 1), *it, time);
}

} // namespace Mirrowen::Engine
