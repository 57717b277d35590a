// Collider shapes as convex pieces in some 2D frame: what both the simulation and the queries are built from.
//
// A collider's local shape is mapped through a 2D affine map (its transform relative to a frame: a body's pose or
// the world), so scaled, skewed and mirrored parents come out right. Concave polygons become convex pieces. A shape
// that is too small, degenerate or not finite yields no pieces at all.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

// x' = c0 * x + c1 * y + t
struct Affine2 {
    Vec2 c0{1, 0}, c1{0, 1}, t;

    Vec2 Point(Vec2 p) const { return c0 * p.x + c1 * p.y + t; }
    Vec2 Vector(Vec2 v) const { return c0 * v.x + c1 * v.y; }
    float Determinant() const { return c0.x * c1.y - c1.x * c0.y; }
    // The larger of the axis stretches: how a circle's radius scales.
    float MaxScale() const;
    Affine2 operator*(const Affine2& o) const { return {Vector(o.c0), Vector(o.c1), Point(o.t)}; }
    // Zero when the map has no inverse.
    Affine2 Inverse() const;
    bool NearlyEquals(const Affine2& o, float tolerance = 1e-6f) const;

    static Affine2 Pose(Vec2 position, float radians);
    // The x-y part of a 3D transform matrix.
    static Affine2 FromMatrix(const struct Mat4& m);
};

struct ShapePiece {
    enum class Kind : std::uint8_t { Circle, Polygon, Segment };
    Kind kind = Kind::Polygon;
    std::array<Vec2, 8> points{}; // a circle's centre; a segment's two ends; a polygon's corners, anticlockwise
    int count = 0;
    float radius = 0; // a circle's radius; the rounding of polygons and segments
};

// Limits below which a piece would be degenerate for the solver.
inline constexpr float MinPieceEdge = 0.0075f;
inline constexpr float MinPieceArea = 1e-6f;

// Each appends pieces and returns false (appending none) when the shape is degenerate or not finite.
bool BoxPieces(Vec2 offset, Vec2 size, float edgeRadius, const Affine2& m, std::vector<ShapePiece>& out);
bool CirclePieces(Vec2 offset, float radius, const Affine2& m, std::vector<ShapePiece>& out);
// direction: 0 vertical, 1 horizontal; the ends are half circles of the smaller side.
bool CapsulePieces(Vec2 offset, Vec2 size, int direction, const Affine2& m, std::vector<ShapePiece>& out);
bool EdgePieces(Vec2 offset, std::span<const Vec2> points, float edgeRadius, const Affine2& m,
                std::vector<ShapePiece>& out);
// Any simple polygon, concave or not, in either winding.
bool PolygonPieces(Vec2 offset, std::span<const Vec2> points, float edgeRadius, const Affine2& m,
                   std::vector<ShapePiece>& out);

// Splits a simple polygon (anticlockwise, no repeated points) into convex polygons of up to eight corners.
std::vector<std::vector<Vec2>> ConvexPartition(std::vector<Vec2> polygon);
// The pieces of a polygon split once by ConvexPartition, each part mapped by m: the same shape as PolygonPieces of
// the whole, with nothing allocated but the appended pieces.
bool ConvexPartPieces(std::span<const std::vector<Vec2>> parts, float edgeRadius, const Affine2& m,
                      std::vector<ShapePiece>& out);

// A list of pieces for a moment's use, such as one query or one measure. Its memory comes from a pool of this
// thread and goes back to it at the end of the scope, so steady frames reuse it, and uses inside one another each
// get their own.
class PieceBuffer {
public:
    PieceBuffer();
    ~PieceBuffer();
    PieceBuffer(const PieceBuffer&) = delete;
    PieceBuffer& operator=(const PieceBuffer&) = delete;

    std::vector<ShapePiece>& operator*() { return pieces_; }
    std::vector<ShapePiece>* operator->() { return &pieces_; }

private:
    std::vector<ShapePiece> pieces_;
};

struct Aabb2 {
    Vec2 min, max;
    bool valid = false;
    void Add(Vec2 p, float r);
};
Aabb2 PiecesBounds(std::span<const ShapePiece> pieces);

} // namespace Mirrowen::Engine
