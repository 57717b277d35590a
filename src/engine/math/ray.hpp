// A half-line from a point along a direction of length 1.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Mirrowen::Engine
