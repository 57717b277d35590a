// Vectors, quaternions, colours and small shapes.
//
// Floats are 32-bit and keep NaN and infinity as given. Vectors and colours compare equal below a squared distance
// of 1e-10, as the game's logic expects of positions that went through a few transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mirrowen::Engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.f;
inline constexpr float Rad2Deg = 180.f / Pi;
// This limits a square, so it stands for a length of about 0.00001, whatever the size of the
// values compared. A NaN or infinite component makes the comparison false, so such a vector does
// not equal even itself.
inline constexpr float NearlyEqual = 1e-10f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec2 Normalized() const;
    constexpr bool operator==(Vec2 o) const { return (*this - o).SqrMagnitude() < NearlyEqual; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    bool HasNaN() const { return std::isnan(x) || std::isnan(y); }

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Right() { return {1, 0}; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Magnitude();
}
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 fits wherever a Vec3 is taken, with z = 0. The way back drops z and has
    // to be written out: v3 + v2 compiles, v2 + v3 does not.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr explicit operator Vec2() const { return {x, y}; }
    constexpr Vec2 XY() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    // An index other than 0 or 1 gives z, so callers keep it within 0 to 2.
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec3 Normalized() const;
    constexpr bool operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < NearlyEqual; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    // The axes are x right, y up and z forward, so Cross(Up(), Forward()) is Right(); LookRotation
    // builds its axes in that order.
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Swapping a and b flips the sign. Parallel vectors give zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Magnitude();
}

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4& o) const {
        const float dx = x - o.x, dy = y - o.y, dz = z - o.z, dw = w - o.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < NearlyEqual;
    }
};

// A rotation. Euler angles are degrees, applied about z, then x, then y.
struct Quat {
    // x, y and z hold the axis times the sine of half the angle, and w the cosine, so the default
    // is no rotation.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    Vec3 EulerAngles() const; // each in [0, 360)
    // Reversing the axis undoes the turn. The length is not divided out, so this is the inverse of
    // a unit quaternion only.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // (a * b) * v equals a * (b * v): the right-hand rotation acts first, and swapping the two
    // generally gives another result.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
    bool operator==(Quat o) const; // the same rotation, within float noise
};
float Angle(Quat a, Quat b);

// Colours are stored unclamped; drawing clamps them.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // The arithmetic takes in alpha as well, which Lerp relies on: halfway from White() to Clear()
    // is (0.5, 0.5, 0.5, 0.5). To fade without darkening, change the alpha alone through
    // WithAlpha.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(Color o) const {
        const Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < NearlyEqual;
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Eight bits a channel. Equality is exact here, unlike Color's, and From undoes ToColor to the
// same bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    static Color32 From(Color c);
};

// x and y are the low corner as long as width and height are not negative. Equality is exact,
// unlike Vec2's.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Low edges count and high ones do not: of two rects 10 wide, at x = 0 and x = 10, a point at
    // x = 10 is only in the second. A width or height of zero contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// An axis-aligned box by centre and half size.
struct Bounds {
    // A default box is the single point at the origin, so Encapsulate on it keeps the origin
    // inside. To fit a set of points, start from the first of them.
    Vec3 center, extents;
    // Compares through Vec3's ==, so boxes within that tolerance count as equal.
    constexpr bool operator==(const Bounds&) const = default;
    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }
    // Corners (0, 0, 0) and (4, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0). min must not
    // exceed max on an axis: the extent would turn negative and Contains would be false for every
    // point.
    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    void Encapsulate(Vec3 p) {
        const Vec3 a = Min(), b = Max();
        *this = FromMinMax({std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)},
                           {std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)});
    }
    // Two opposite corners are enough, since both boxes are axis-aligned.
    void Encapsulate(const Bounds& o) {
        Encapsulate(o.Min());
        Encapsulate(o.Max());
    }
    // All faces count as inside, unlike Rect's high edges, so a flat box with a zero extent still
    // holds the points on its plane.
    constexpr bool Contains(Vec3 p) const {
        const Vec3 a = Min(), b = Max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
};

// Thirty-two physics layers as bits.
struct LayerMask {
    // Bit n stands for layer n: a value of 5 holds layers 0 and 2, the default none.
    std::uint32_t value = 0;
    constexpr bool operator==(const LayerMask&) const = default;
    // The range is tested first because shifting a 32-bit value by a negative count, or by 32 or
    // more, is undefined.
    constexpr bool Has(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
};

// 4x4 column-major matrix for transforms.
struct Mat4 {
    // Starts as the identity. Elements 12 to 14 hold the translation.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    // Takes the point's fourth component as 1, so the translation applies. The bottom row is not
    // read and nothing is divided by it, which suits transforms but not perspective projections.
    Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Leaves the translation out, as a direction has no place. Scale still applies, so a unit
    // direction may come out at another length.
    Vec3 MultiplyVector(Vec3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    // At(1, 3) is m[3 * 4 + 1] = m[13], the y translation.
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
};

} // namespace Mirrowen::Engine
