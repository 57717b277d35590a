// The shape of a drawn hose: a Bézier curve through control points, and its split into the part near the hose's
// origin (drawn behind) and the part beyond (drawn at the nozzle's depth). Coordinates are offsets from the origin.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Extensions::HoseCurve {

// count = points x round(max(smoothness, 1)) points of the curve of the control points, both ends included.
std::vector<Engine::Vec3> Smooth(const std::vector<Engine::Vec3>& control, float smoothness);

// A hanging hose from the origin to end: three control points whose middle one sags 2.1 to 3.1 below the middle
// of the straight line (by the distance), never lower than minPoint.
std::vector<Engine::Vec3> Hanging(Engine::Vec2 end, float minPoint);

struct Split {
    std::vector<Engine::Vec3> back, front;
    bool frontBroken = false; // the curve came back inside the radius after leaving it
};
// Points at most radius from the origin go behind; the first point beyond also repeats the last one behind.
Split SplitAt(const std::vector<Engine::Vec3>& points, float radius);

} // namespace Mirrowen::Extensions::HoseCurve
