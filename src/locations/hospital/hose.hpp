// A hose of links hanging from a fixed end and drawn as one line: the treadmill's mask and the shower's head each
// pull one along behind them.
#pragma once

#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class TargetJoint2D;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// The points of the hose, in drawing order: the fixed end, then its children but those that carry a sound, each
// link's joint connected to the next link's body, and every joint made too strong to break. Returns the target
// joint of the last link, which pulls it to what the hose hangs on.
Engine::Ref<Engine::TargetJoint2D> BuildHose(Engine::Transform& end,
                                             std::vector<Engine::Ref<Engine::Transform>>& points);

// Pulls the last link towards the last point when that point is an "end", and lays the line along the points.
void DrawHose(const std::vector<Engine::Ref<Engine::Transform>>& points,
              const Engine::Ref<Engine::TargetJoint2D>& target, Engine::LineRenderer& line);

} // namespace Mirrowen::Locations
