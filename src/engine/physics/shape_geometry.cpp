/*
 * Turns collider outlines into the simple pieces a solver takes: circles, segments and small
 * convex polygons. Each builder maps its outline through an affine transform first and judges
 * sizes afterwards, so the limits on edge length and area apply to the mapped shape. Pieces are
 * appended to the caller's list; a builder that returns false leaves that list as it found it.
 * Polygons of any outline are cut into convex parts, and every polygon piece passes one last check
 * that cleans its corners and refuses what is too small or not convex. Piece lists can be borrowed
 * from a per-thread store, which keeps their memory for the next use.
 */
#include "engine/physics/shape_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Mirrowen::Engine {
namespace {

// Positive when b points anticlockwise of a, negative when clockwise, 0 when they are parallel;
// the turn, area and triangle tests here all rest on this sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Half the sum of the edges' cross products, positive for anticlockwise corners. The unit square
// from (0,0) gives 0 + 1 + 1 + 0, halved to 1; the same square clockwise gives -1.
float SignedArea(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

bool Finite(float v) {
    return std::isfinite(v);
}

// Drops repeated and collinear corners and turns the polygon anticlockwise, in place; returns how many corners
// are left at the front of p. Works in place so that the shapes of a frame's queries need no memory of their own.
std::size_t Clean(std::span<Vec2> p) {
    std::size_t n = p.size();
    bool changed = true;
    while (changed && n >= 3) {
        changed = false;
        for (std::size_t i = 0; i < n && n >= 3; ++i) {
            const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            const bool repeated = (b - a).SqrMagnitude() < MinPieceEdge * MinPieceEdge;
            // The positive dot product limits this to corners passed straight through; one where
            // the outline doubles back on itself is kept.
            const bool collinear = std::fabs(Cross(b - a, c - b)) < 1e-7f && Dot(b - a, c - b) > 0;
            if (repeated || collinear) {
                // Shifts the later corners one place down. The ranges overlap, which std::copy
                // allows because the destination starts before the source.
                std::copy(p.begin() + static_cast<std::ptrdiff_t>(i + 1), p.begin() + static_cast<std::ptrdiff_t>(n),
                          p.begin() + static_cast<std::ptrdiff_t>(i));
                --n;
                changed = true;
                // The removal gives both neighbours a new neighbour, so the search starts again
                // from the first corner.
                break;
            }
        }
    }
    // A mirroring transform turns an anticlockwise outline clockwise; reversing restores the order
    // that IsConvex and the ear clipping need. Fewer than 3 corners may be left, which callers
    // have to check.
    if (n >= 3 && SignedArea(p.first(n)) < 0)
        std::reverse(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

void Clean(std::vector<Vec2>& p) {
    p.resize(Clean(std::span<Vec2>(p)));
}

// Expects anticlockwise corners: every turn must go left or, within a small tolerance, straight
// on. A clockwise unit square has a cross product of -1 at each corner and fails.
bool IsConvex(std::span<const Vec2> p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (Cross(b - a, c - b) < -1e-7f)
            return false;
    }
    return true;
}

// Expects a, b, c anticlockwise. Points on an edge count as inside, so a corner that only touches
// a candidate ear still stops it from being cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// A convex polygon fit for the solver: corners far enough apart and some area.
bool AddPolygon(std::span<const Vec2> corners, float radius, std::vector<ShapePiece>& out) {
    ShapePiece piece;
    // Checked before the copy, which would otherwise run past the piece's fixed array.
    if (corners.size() > piece.points.size())
        return false;
    std::copy(corners.begin(), corners.end(), piece.points.begin());
    // Cleans the piece's own array, so p views the corners that will be stored, and count must
    // come from p and not from the input.
    const std::span<const Vec2> p(piece.points.data(), Clean(std::span(piece.points.data(), corners.size())));
    if (p.size() < 3 || SignedArea(p) < MinPieceArea || !IsConvex(p))
        return false;
    // Clean compares neighbours only; this also refuses corners that nearly meet across a thin
    // shape.
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if ((p[i] - p[j]).SqrMagnitude() < MinPieceEdge * MinPieceEdge)
                return false;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.count = static_cast<int>(p.size());
    piece.radius = radius;
    out.push_back(piece);
    return true;
}

bool ValidRadius(float r) {
    return Finite(r) && r >= 0;
}

} // namespace

// The longer image of the two unit axes. A radius cannot stretch unevenly, so under scales of 2
// and 3 it grows by 3.
float Affine2::MaxScale() const {
    return std::max(c0.Magnitude(), c1.Magnitude());
}

Affine2 Affine2::Inverse() const {
    const float d = Determinant();
    // A transform squashed flat has no inverse, so the result is all zeros instead of a division
    // by zero.
    if (d == 0 || !Finite(d))
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine2 r{{c1.y / d, -c0.y / d}, {-c1.x / d, c0.x / d}, {}};
    // The columns must be set first, since the old translation is carried back through them: scale
    // 2 with translation (4, 0) gives scale 0.5 with translation (-2, 0).
    r.t = -r.Vector(t);
    return r;
}

// The tolerance is absolute and the same for axes and translation. A NaN anywhere makes the result
// false.
bool Affine2::NearlyEquals(const Affine2& o, float tol) const {
    auto near = [tol](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; };
    return near(c0, o.c0) && near(c1, o.c1) && near(t, o.t);
}

Affine2 Affine2::Pose(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {{c, s}, {-s, c}, p};
}

// Reads the matrix column by column and drops z, so a turn about the x or y axis remains only as
// the flattening it causes.
Affine2 Affine2::FromMatrix(const Mat4& m) {
    return {{m.m[0], m.m[1]}, {m.m[4], m.m[5]}, {m.m[12], m.m[13]}};
}

// Returns convex, anticlockwise parts of at most 8 corners, or none when fewer than 3 corners
// survive cleaning. Triangles are cut first and then joined, so that an outline does not end up as
// more pieces than needed to get by.
std::vector<std::vector<Vec2>> ConvexPartition(std::vector<Vec2> polygon) {
    std::vector<std::vector<Vec2>> parts;
    Clean(polygon);
    if (polygon.size() < 3)
        return parts;
    if (polygon.size() <= 8 && IsConvex(polygon)) {
        parts.push_back(std::move(polygon));
        return parts;
    }
    // Ear clipping into triangles...
    std::vector<Vec2> rest = polygon;
    // Each round cuts one corner off, so an L of 6 corners ends as 4 triangles: 3 clipped and the
    // last 3 corners.
    while (rest.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const std::size_t ia = (i + rest.size() - 1) % rest.size(), ic = (i + 1) % rest.size();
            const Vec2 a = rest[ia], b = rest[i], c = rest[ic];
            if (Cross(b - a, c - b) <= 1e-9f)
                continue;
            bool ear = true;
            // Corners equal to a, b or c are passed over by value as well as by index: where an
            // outline touches itself, the repeated corner would lie on the triangle and block a
            // good ear.
            for (std::size_t j = 0; j < rest.size() && ear; ++j)
                if (j != ia && j != i && j != ic && !(rest[j] == a) && !(rest[j] == b) && !(rest[j] == c) &&
                    InTriangle(rest[j], a, b, c))
                    ear = false;
            if (!ear)
                continue;
            parts.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break; // self-intersecting: keep what was clipped
    }
    if (rest.size() == 3)
        parts.push_back(rest);
    // ...then merged across shared edges while the union stays convex.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < parts.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < parts.size() && !merged; ++j) {
                auto& p = parts[i];
                auto& q = parts[j];
                // The two ends of the shared edge are counted in both parts, so two triangles join
                // into 3 + 3 - 2 = 4 corners.
                if (p.size() + q.size() - 2 > 8)
                    continue;
                for (std::size_t e = 0; e < p.size() && !merged; ++e) {
                    const Vec2 a = p[e], b = p[(e + 1) % p.size()];
                    for (std::size_t f = 0; f < q.size(); ++f) {
                        // Both parts run anticlockwise, so q has the shared edge the other way
                        // round, from b to a. Exact comparison works because the corners are
                        // unchanged copies from one polygon.
                        if (!(q[f] == b) || !(q[(f + 1) % q.size()] == a))
                            continue;
                        std::vector<Vec2> u;
                        for (std::size_t k = 0; k < p.size(); ++k) {
                            u.push_back(p[(e + 1 + k) % p.size()]); // from b round to a
                        }
                        for (std::size_t k = 2; k < q.size(); ++k)
                            u.push_back(q[(f + k) % q.size()]); // q's corners after a, up to before b
                        if (IsConvex(u)) {
                            p = std::move(u);
                            // p is written before the erase and stands ahead of j, so its
                            // reference is still good. The erase moves the later parts, so the
                            // search then starts over.
                            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
    }
    return parts;
}

// A size negative on one axis gives clockwise corners, which the cleaning in AddPolygon turns
// round.
bool BoxPieces(Vec2 offset, Vec2 size, float edgeRadius, const Affine2& m, std::vector<ShapePiece>& out) {
    if (!offset.IsFinite() || !size.IsFinite() || !ValidRadius(edgeRadius))
        return false;
    const Vec2 h = size * 0.5f;
    const std::array<Vec2, 4> c = {m.Point(offset + Vec2{-h.x, -h.y}), m.Point(offset + Vec2{h.x, -h.y}),
                                   m.Point(offset + Vec2{h.x, h.y}), m.Point(offset + Vec2{-h.x, h.y})};
    for (Vec2 p : c)
        if (!p.IsFinite())
            return false;
    return AddPolygon(c, edgeRadius * m.MaxScale(), out);
}

bool CirclePieces(Vec2 offset, float radius, const Affine2& m, std::vector<ShapePiece>& out) {
    const Vec2 c = m.Point(offset);
    const float r = radius * m.MaxScale();
    // Testing the mapped values covers the inputs too: a NaN offset or radius carries through, and
    // a negative radius falls below the minimum.
    if (!c.IsFinite() || !Finite(r) || r < MinPieceEdge * 0.5f)
        return false;
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.points[0] = c;
    piece.count = 1;
    piece.radius = r;
    out.push_back(piece);
    return true;
}

bool CapsulePieces(Vec2 offset, Vec2 size, int direction, const Affine2& m, std::vector<ShapePiece>& out) {
    if (!offset.IsFinite() || !size.IsFinite())
        return false;
    const bool vertical = direction == 0;
    const float across = std::fabs(vertical ? size.x : size.y), along = std::fabs(vertical ? size.y : size.x);
    // A vertical capsule of size (1, 3) has r = 0.5 and straight = 1: two circles centred 1 above
    // and below the offset, 3 high in all. When it is wider than long, straight is 0 and a single
    // circle stands for it.
    const float r = across * 0.5f, straight = std::max(0.f, along - across) * 0.5f;
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0}, side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    const std::size_t before = out.size();
    if (straight * 2 * m.MaxScale() < MinPieceEdge)
        return CirclePieces(offset, r, m, out);
    if (!CirclePieces(offset + axis * straight, r, m, out) || !CirclePieces(offset - axis * straight, r, m, out)) {
        // The first end may have been added before the second failed, so it is taken off again.
        out.resize(before);
        return false;
    }
    const std::array<Vec2, 4> c = {
        m.Point(offset - axis * straight - side * r), m.Point(offset - axis * straight + side * r),
        m.Point(offset + axis * straight + side * r), m.Point(offset + axis * straight - side * r)};
    AddPolygon(c, 0, out); // a capsule squashed flat across still stands as its two ends
    return true;
}

bool EdgePieces(Vec2 offset, std::span<const Vec2> points, float edgeRadius, const Affine2& m,
                std::vector<ShapePiece>& out) {
    if (!offset.IsFinite() || !ValidRadius(edgeRadius))
        return false;
    // All points are mapped and checked before any segment is added, so a bad one late in the list
    // leaves out untouched.
    std::vector<Vec2> kept;
    for (Vec2 p : points) {
        const Vec2 w = m.Point(p + offset);
        if (!w.IsFinite())
            return false;
        // Measured from the last point kept, so a run of tiny steps still yields a point once they
        // add up to enough.
        if (kept.empty() || (w - kept.back()).SqrMagnitude() >= MinPieceEdge * MinPieceEdge)
            kept.push_back(w);
    }
    if (kept.size() < 2)
        return false;
    // The chain is open: 4 kept points make 3 segments, with none from the last back to the first.
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        ShapePiece piece;
        piece.kind = ShapePiece::Kind::Segment;
        piece.points[0] = kept[i];
        piece.points[1] = kept[i + 1];
        piece.count = 2;
        piece.radius = edgeRadius * m.MaxScale();
        out.push_back(piece);
    }
    return true;
}

bool PolygonPieces(Vec2 offset, std::span<const Vec2> points, float edgeRadius, const Affine2& m,
                   std::vector<ShapePiece>& out) {
    if (!offset.IsFinite() || !ValidRadius(edgeRadius) || points.size() < 3)
        return false;
    std::vector<Vec2> w;
    w.reserve(points.size());
    for (Vec2 p : points) {
        const Vec2 q = m.Point(p + offset);
        if (!q.IsFinite())
            return false;
        w.push_back(q);
    }
    const std::size_t before = out.size();
    for (auto& part : ConvexPartition(std::move(w)))
        AddPolygon(part, edgeRadius * m.MaxScale(), out); // slivers left by clipping are dropped
    return out.size() > before;
}

// The parts come already cut, so only the mapping is left. There is no offset argument; it has to
// be in the corners already.
bool ConvexPartPieces(std::span<const std::vector<Vec2>> parts, float edgeRadius, const Affine2& m,
                      std::vector<ShapePiece>& out) {
    if (!ValidRadius(edgeRadius))
        return false;
    const std::size_t before = out.size();
    // Holds 8 corners, the most ConvexPartition puts in a part; larger parts are skipped.
    std::array<Vec2, 8> mapped{};
    for (const std::vector<Vec2>& part : parts) {
        if (part.size() > mapped.size())
            continue;
        for (std::size_t i = 0; i < part.size(); ++i) {
            mapped[i] = m.Point(part[i]);
            if (!mapped[i].IsFinite()) {
                out.resize(before);
                return false;
            }
        }
        AddPolygon(std::span<const Vec2>(mapped.data(), part.size()), edgeRadius * m.MaxScale(), out);
    }
    return out.size() > before;
}

namespace {
// One store per thread, so lists are taken and given back without a lock.
thread_local std::vector<std::vector<ShapePiece>> sparePieceLists;
}

PieceBuffer::PieceBuffer() {
    if (!sparePieceLists.empty()) {
        // The list arrives empty, as the destructor clears it, but with its earlier capacity.
        // Buffers alive together each hold their own.
        pieces_ = std::move(sparePieceLists.back());
        sparePieceLists.pop_back();
    }
}

PieceBuffer::~PieceBuffer() {
    pieces_.clear();
    sparePieceLists.push_back(std::move(pieces_));
}

void Aabb2::Add(Vec2 p, float r) {
    const Vec2 lo{p.x - r, p.y - r}, hi{p.x + r, p.y + r};
    // The first point sets the box outright, so the values min and max had before do not stretch
    // it.
    if (!valid) {
        min = lo;
        max = hi;
        valid = true;
        return;
    }
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
}

// Growing the box by the radius around each corner covers rounded polygons and segments as well as
// circles. Without pieces nothing is added to the box.
Aabb2 PiecesBounds(std::span<const ShapePiece> pieces) {
    Aabb2 b;
    for (const ShapePiece& p : pieces)
        for (int i = 0; i < p.count; ++i)
            b.Add(p.points[static_cast<std::size_t>(i)], p.radius);
    return b;
}

} // namespace Mirrowen::Engine
