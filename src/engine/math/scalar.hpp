// Scalar helpers: clamped blends, angle blends, wrapping and repeating.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

constexpr float Clamp01(float t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}
template <class T>
constexpr T Clamp(T v, T lo, T hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v);

// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// The shortest signed difference from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// Blends two angles the short way round.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Normalises an angle into [0, 360).
float NormalizeAngle(float degrees);

// A spherical blend of directions that stays finite for zero-length inputs.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Quat Slerp(Quat a, Quat b, float t);

// A wrapping index: Wrap(-1, 3) is 2.
constexpr int WrapIndex(int i, int count) {
    return count <= 0 ? 0 : ((i % count) + count) % count;
}

} // namespace Mirrowen::Engine
