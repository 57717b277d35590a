// Animation curves: keys with tangents and optional weights, evaluated as cubic Béziers, with wrap modes before the
// first key and after the last. Keys can be added at run time and stay sorted by time.
#pragma once

#include <cstdint>
#include <vector>

namespace Mirrowen::Engine {

// Which tangent weights a key uses; unweighted tangents act with a weight of 1/3.
enum class WeightedMode : std::uint8_t { None = 0, In = 1, Out = 2, Both = 3 };
// The stored numbers: 0 default (clamp), 1 once (clamp), 2 loop, 4 ping-pong, 8 clamp forever.
enum class WrapMode : std::uint8_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
    float inWeight = 1.f / 3, outWeight = 1.f / 3;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Adds a key in time order and returns its index; a key at a time already taken is refused (-1).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(keys_.size()); }

    WrapMode PreWrapMode() const { return pre_; }
    WrapMode PostWrapMode() const { return post_; }
    void SetPreWrapMode(WrapMode m) { pre_ = m; }
    void SetPostWrapMode(WrapMode m) { post_ = m; }

    // The curve's value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
    WrapMode pre_ = WrapMode::ClampForever, post_ = WrapMode::ClampForever;
};

} // namespace Mirrowen::Engine
