/*
 * Samples the hose as a Bezier curve and shares its points between two line renderers. While the
 * nozzle is held, Redraw turns its target point into an offset from the hose and passes it to
 * MoveRope. Letting go starts Falling, which redraws each frame until the physics reports ground
 * and then has Landing redraw for SettleTime.
 */
#include "locations/shared/rope_hose.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "locations/shared/fuel_nozzle.hpp"
#include "locations/shared/sprite_layer_name.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(Engine::LineRenderer& line, const std::vector<Vec3>& at, Core::SpriteLayer layer, int order, float width) {
    line.SetEnabled(true);
    line.SetSortingLayerName(SpriteLayerName(layer));
    line.SetSortingOrder(order);
    line.SetWidth(width, width);
    line.SetPositions(at);
}

} // namespace

void MWCGrandparentsHose::WhenStarted() {
    if (end) {
        end->OnPointerHold.Add<&MWCGrandparentsHose::Redraw>(this);
        end->OnPointerUp.Add<&MWCGrandparentsHose::Released>(this);
        if (Ref<MWCGarageGasGun> nozzle = end->Get<MWCGarageGasGun>())
            _endPos = nozzle->targetPoint;
    }
    Redraw();
}

void MWCGrandparentsHose::Redraw() {
    // Null until WhenStarted has found a nozzle, so a load before that draws nothing.
    if (!_endPos)
        return;
    const Vec3 from = GetTransform().Position(), to = _endPos->Position();
    MoveRope({to.x - from.x, to.y - from.y});
}

void MWCGrandparentsHose::Released() {
    falling.Restart(this, Falling());
}

Routine MWCGrandparentsHose::Falling() {
    for (;;) {
        const Ref<Core::MWPhysics> physics = end ? end->Physics() : Ref<Core::MWPhysics>();
        if (physics && physics->IsOnGround()) {
            // Raised before Landing starts, since its loop tests the flag first and would
            // otherwise end at once.
            repeat = true;
            landing.Restart(this, Landing());
            co_await Seconds(SettleTime);
            repeat = false;
            landing.Stop();
            co_return;
        }
        Redraw();
        co_await NextFrame();
    }
}

Routine MWCGrandparentsHose::Landing() {
    while (repeat) {
        Redraw();
        co_await NextFrame();
    }
}

void MWCGrandparentsHose::MoveRope(Vec2 endpos) {
    const float length = std::sqrt(endpos.x * endpos.x + endpos.y * endpos.y);
    // With the default minPoint of -3, an end at (4, 0) has length 4 and sag 3.1, so the control
    // point at x 2 would be at -3.1 and is held at -3. The curve only leans towards that point:
    // its own lowest y is -1.5.
    const float sag = std::clamp(length == 0 ? 0.01f : length, LeastSag, MostSag);
    const Vec2 control[] = {{0, 0}, {endpos.x * 0.5f, std::max(endpos.y * 0.5f - sag, minPoint)}, endpos};
    // Three control points times 3 gives nine points, the first at the hose's place and the last
    // at endpos.
    points = MakeSmoothCurve(control, 3);
    std::vector<Vec3> back, front;
    for (const Vec3& p : points) {
        if (std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) <= cutRadius) {
            back.push_back(p);
            continue;
        }
        // The front line begins with a copy of the last back point, so that no gap shows where the
        // two meet.
        if (front.empty() && !back.empty())
            front.push_back(back.back());
        front.push_back(p);
    }
    if (backLine) {
        if (!back.empty())
            Show(*backLine, back, layerName, layerOrder, lineWidth);
        else
            backLine->SetEnabled(false);
    }
    if (frontLine) {
        if (!front.empty())
            Show(*frontLine, front, layerName, end ? end->SortingOrder() : layerOrder, lineWidth);
        else
            frontLine->SetEnabled(false);
        // A curve that left the back circle and came back into it shows the back line alone.
        if (!front.empty() && !back.empty()) {
            // The front line's first point is the back point at the first crossing. If later
            // points were added to the back, its last point is now another one, and the squared
            // distance between them shows it.
            const Vec3 d = front.front() - back.back();
            if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f)
                frontLine->SetEnabled(false);
        }
    }
}

// Repeated blending of neighbours (de Casteljau) gives each point. At t 0.5, heights 0, -3, 0
// become -1.5, -1.5 and then -1.5. A smoothness below 1 counts as 1, and no control points give an
// empty curve.
std::vector<Vec3> MWCGrandparentsHose::MakeSmoothCurve(std::span<const Vec2> arrayToCurve, float smoothness) {
    const int steps = static_cast<int>(std::nearbyint(std::max(smoothness, 1.f))); // halves to the even neighbour
    const int n = static_cast<int>(arrayToCurve.size()) * steps;
    std::vector<Vec3> curve;
    curve.reserve(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<Vec2> work;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last sample t = 1, exactly on the last control point; a
        // single sample would divide 0 by 0 and takes t = 0.
        const float t = n == 1 ? 0 : std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.f, 1.f);
        work.assign(arrayToCurve.begin(), arrayToCurve.end());
        for (std::size_t j = work.size() - 1; j > 0; --j)
            for (std::size_t k = 0; k < j; ++k)
                work[k] = work[k] * (1 - t) + work[k + 1] * t;
        curve.push_back({work[0].x, work[0].y, 0});
    }
    return curve;
}

MW_COMPONENT(MWCGrandparentsHose, MWBehaviour, end, backLine, frontLine, minPoint, cutRadius, lineWidth, layerName,
             layerOrder);

} // namespace Mirrowen::Locations
