// A smooth path through points: a Catmull-Rom curve whose ends are mirrored, so that it starts and ends on the first
// and last point and leaves them in the direction of their neighbours.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::span<const Vec3> points);

    // The point at t in [0, 1] (clamped); each span between two points takes an equal share of t.
    Vec3 Sample(float t) const;
    std::span<const Vec3> Points() const { return points_; }
    // The path's length, measured over a number of straight pieces.
    float Length(int pieces = 20) const;

private:
    std::vector<Vec3> points_;
};

} // namespace Mirrowen::Engine
