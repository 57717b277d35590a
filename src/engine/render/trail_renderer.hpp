// A trail behind a moving object: points it passed, each living `time` seconds of game time, thinning and fading
// from the head (start) to the tail (end). The lifetime can change while it runs; Clear forgets every point.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/line_renderer.hpp"

namespace Mirrowen::Engine {

// Laid out on a line of its own, so that what a frame's call reads (below) lies on one line of the object.
class alignas(64) TrailRenderer final : public Renderer {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    // What each frame's call reads while the object stands lies in the 56 bytes from `time` on, within one line of
    // the object as the renderer's part ends 8 bytes past a line: what it kept of where the object stood, so that
    // while no point expires and the object stands still it reads neither the points nor the transform. The version
    // the transform stood at then (0: not known) and its entry in the table of versions, the distance from the
    // newest point to where the object stood, a birth no later than any point's, and the points (oldest first).
    std::uint32_t seen_ = 0;
    std::uint32_t slot_ = 0;
    float backDistance_ = 0;
    double earliest_ = 0;
    struct Point {
        Vec3 at;
        double born;
    };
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
    // The late list calls it without a look at the class table (plain_calls.hpp): a trail that stands reads
    // only the line of itself that holds what its call keeps.
    static const std::uint8_t plainLate_;
    void LateInFrame() override;
};

} // namespace Mirrowen::Engine
