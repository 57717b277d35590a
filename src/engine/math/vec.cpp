/*
 * Works out the rotations, matrices and blends behind the maths headers; each result depends on
 * the arguments alone. The formulas take a rotation as a unit quaternion, and products chain right
 * to left, the right factor acting first. Angles come in and go out in degrees, with radians used
 * in between. DeltaAngle rests on Repeat, LerpAngle on DeltaAngle and EulerAngles on
 * NormalizeAngle, so a change to a wrapping rule reaches them too.
 */
#include "engine/math/vec.hpp"

#include <cstring>

#include "engine/math/scalar.hpp"

namespace Mirrowen::Engine {

Vec2 Vec2::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vec2{};
}

// A length of 1e-5 or less, or a NaN one, gives exactly zero; LookRotation tests for that zero to
// catch directions it cannot use.
Vec3 Vec3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vec3{};
}

Quat Quat::Euler(Vec3 d) {
    // Applied about z first, then x, then y: q = qy * qx * qz.
    const float hx = d.x * Deg2Rad * 0.5f, hy = d.y * Deg2Rad * 0.5f, hz = d.z * Deg2Rad * 0.5f;
    const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    const float h = degrees * Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0)
        return Identity();
    Vec3 r = Cross(up, f).Normalized();
    // Forward along up leaves no sideways direction, so the x axis stands in and u is built from
    // it.
    if (r.SqrMagnitude() == 0)
        r = Vec3::Right();
    const Vec3 u = Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float trace = r.x + u.y + f.z;
    Quat q;
    // s is four times the component taken from the square root. The other three are divided by s,
    // so each branch picks a component that is not near zero. With no turn at all, trace is 3, s
    // is 4 and w is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler() for the z, x, y order.
    const float sinX = 2 * (w * x - y * z);
    float ex, ey, ez;
    // Within about a quarter of a degree of straight up or down, the turns about y and z share one
    // axis and only their combination is left. It all goes to y: Euler(90, 50, 20) comes back as
    // about (90, 30, 0).
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(Pi / 2, sinX);
        ey = 2 * std::atan2(y, w);
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    }
    return {NormalizeAngle(ex * Rad2Deg), NormalizeAngle(ey * Rad2Deg), NormalizeAngle(ez * Rad2Deg)};
}

Quat Quat::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > 0 ? Quat{x / m, y / m, z / m, w / m} : Identity();
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Cross(u, v) * 2;
    return v + t * w + Cross(u, t);
}

// q and -q are the same rotation, hence the absolute value. The limit accepts turns up to about
// 0.16 degrees apart.
bool Quat::operator==(Quat o) const {
    return std::fabs(x * o.x + y * o.y + z * o.z + w * o.w) > 1 - 1e-6f;
}

float Angle(Quat a, Quat b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return d > 1 - 1e-6f ? 0 : std::acos(std::min(d, 1.f)) * 2 * Rad2Deg;
}

Color32 Color32::From(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Each of the first three columns is a rotated axis times its scale, so a point is scaled, then
// rotated, then moved.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r;
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = 2 * (xy + wz) * s.x;
    r.m[2] = 2 * (xz - wy) * s.x;
    r.m[3] = 0;
    r.m[4] = 2 * (xy - wz) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = 2 * (yz + wx) * s.y;
    r.m[7] = 0;
    r.m[8] = 2 * (xz + wy) * s.z;
    r.m[9] = 2 * (yz - wx) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // A column of the product at a time, its four rows at once: each entry is summed from zero over k in order, as
    // one entry at a time would be, so that it comes out the same to the bit (but for which of two NaNs met it keeps).
    using Column = float __attribute__((vector_size(16)));
    Column a[4];
    std::memcpy(a, m, sizeof a);
    Mat4 r;
#pragma GCC unroll 4
    for (int c = 0; c < 4; ++c) {
        const float* b = o.m + c * 4;
        Column sum = Column{} + a[0] * b[0];
        sum += a[1] * b[1];
        sum += a[2] * b[2];
        sum += a[3] * b[3];
        std::memcpy(r.m + c * 4, &sum, sizeof sum);
    }
    return r;
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0)
        return 0;
    // Floor, unlike truncation, brings negatives up: -30 over 360 gives -30 + 360 = 330. The clamp
    // absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    // Climbs to length, then falls back to 0: PingPong(5, 3) gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}

float DeltaAngle(float from, float to) {
    float d = Repeat(to - from, 360);
    // From 350 to 10 gives 20; from 10 to 350 gives 340, which becomes -20.
    if (d > 180)
        d -= 360;
    return d;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + std::copysign(maxDelta, target - current);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2 * t * t * t + 3 * t * t;
    return to * t + from * (1 - t);
}

float NormalizeAngle(float d) {
    if (!std::isfinite(d))
        return d;
    float r = std::fmod(d, 360.f);
    if (r < 0)
        r += 360;
    // Adding 360 to a tiny negative can round to 360 itself, which lies outside the range.
    return r >= 360 ? 0 : r;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f)
        return Lerp(a, b, t);
    const Vec3 na = a / la, nb = b / lb;
    const float dot = Clamp(Dot(na, nb), -1.f, 1.f);
    const float theta = std::acos(dot) * t;
    // The part of nb at right angles to na, which sets the plane of the turn. It vanishes for
    // parallel or opposite inputs, and a straight blend takes over.
    Vec3 rel = nb - na * dot;
    if (rel.SqrMagnitude() < 1e-12f)
        return Lerp(a, b, t);
    rel = rel.Normalized();
    return (na * std::cos(theta) + rel * std::sin(theta)) * LerpUnclamped(la, lb, t);
}

Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation and sends the blend the short way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal rotations s below would be close to zero, so they are blended straight and
    // brought back to length 1.
    if (dot > 0.9995f)
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    const float th = std::acos(dot), s = std::sin(th);
    const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

} // namespace Mirrowen::Engine
