// A flexible hose from a fixed point (its own place) to a nozzle carried by the finger. It has no physics of its own:
// each time the nozzle moves it is worked out again as a smooth curve that sags between its ends, longer hoses
// sagging more, and drawn as two lines, a back one near the fixed end and a front one near the nozzle that sorts
// with the nozzle. It follows the nozzle while held, while it falls, and for a moment after it lands.
#pragma once

#include <span>
#include <vector>

#include "core/objects/require_order_and_layer_update.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
}

namespace Mirrowen::Locations {

class MWCGrandparentsHose : public MWBehaviour {
public:
    Ref<MWDraggableObject> end; // the nozzle; it carries a hose nozzle whose target point is where the hose meets it
    Ref<Engine::LineRenderer> backLine, frontLine;
    float minPoint = -3; // lowest y of the curve's middle point, from the hose's place
    float cutRadius = 1;
    float lineWidth = 0.5f;
    Core::SpriteLayer layerName = Core::SpriteLayer::S_INTERACTIVE;
    int layerOrder = 0;

    static constexpr float LeastSag = 2.1f, MostSag = 3.1f;
    static constexpr float SettleTime = 1.5f;

    // Works the curve out again for the nozzle's point, given from the hose's place, and draws it.
    virtual void MoveRope(Vec2 endpos);
    // The points of the curve of the control points, smoothness of them for each control point.
    static std::vector<Vec3> MakeSmoothCurve(std::span<const Vec2> arrayToCurve, float smoothness);
    const std::vector<Vec3>& Points() const { return points; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Redraw(); }

private:
    MW_REFLECTED(MWCGrandparentsHose);
    void Redraw();
    void Released();
    Routine Falling();
    Routine Landing();

    std::vector<Vec3> points;
    bool repeat = false;
    Ref<Engine::Transform> _endPos;
    RoutineSlot falling, landing;
};

} // namespace Mirrowen::Locations
