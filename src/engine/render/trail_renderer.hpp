// A trail behind a moving object: points it passed, each living `time` seconds of game time, thinning and fading
// from the head (start) to the tail (end). The lifetime can change while it runs; Clear forgets every point.
#pragma once

#include <vector>

#include "engine/render/line_renderer.hpp"

namespace Mirrowen::Engine {

class TrailRenderer : public Renderer {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Point {
        Vec3 at;
        double born;
    };
    // Oldest first; beside the fields that each frame's call reads, so that the call reads one line of them.
    std::vector<Point> points_;

public:
    float widthMultiplier = 1;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1); // width by age, 0 newest to 1 oldest
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    int numCornerVertices = 0;
    int numCapVertices = 0;

    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }

    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;

private:
    void LateInFrame() override;
};

} // namespace Mirrowen::Engine
