// Lines through points, in the object's space or the world's, with a width that varies along the line and a colour
// that blends from start to end. Joins and caps are round when given corner or cap vertices.
#pragma once

#include <vector>

#include "engine/math/animation_curve.hpp"
#include "engine/render/renderer.hpp"

namespace Mirrowen::Engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float widthMultiplier = 1;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1); // width along the line, 0 start to 1 end
    Color startColor = Color::White();
    Color endColor = Color::White();
    int numCornerVertices = 0;
    int numCapVertices = 0;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(0, n))); }
    Vec3 GetPosition(int i) const { return positions.at(static_cast<std::size_t>(i)); }
    void SetPosition(int i, Vec3 p) { positions.at(static_cast<std::size_t>(i)) = p; }
    void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
    void SetWidth(float start, float end) {
        widthMultiplier = 1;
        widthCurve = AnimationCurve::Linear(0, start, 1, end);
    }

    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;

private:
    // The points in the world, in a buffer kept with the line: a line drawn each frame allocates nothing once it
    // has its points.
    const std::vector<Vec3>& WorldPoints() const;
    mutable std::vector<Vec3> worldPoints_;
    mutable std::vector<float> along_, widths_;
    mutable std::vector<Color> colors_;
};

// Shared with trails: a strip through world points with widths and colours per point.
struct PolylineStyle {
    int cornerVertices = 0, capVertices = 0;
};
void BuildPolyline(const std::vector<Vec3>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                   PolylineStyle style, Geometry& out);

} // namespace Mirrowen::Engine
