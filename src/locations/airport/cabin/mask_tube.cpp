/*
 * Draws a hanging tube as a curve from its own place to the object at its end, split at a cut
 * circle into a back and a front line. Holding the end leads to MoveRope, which rebuilds and
 * stores the curve and updates both lines and the particles. After a release two routines go on
 * redrawing for a while.
 */
#include "locations/airport/cabin/mask_tube.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/line_renderer.hpp"
#include "locations/shared/sprite_layer_name.hpp"

namespace Mirrowen::Locations {

void MWCAirportHose::WhenStarted() {
    if (end) {
        end->OnPointerHold.Add<&MWCAirportHose::HandleHold>(this);
        end->OnPointerUp.Add<&MWCAirportHose::HandleRelease>(this);
    }
    if (particle) {
        partRenderer = particle->Get<Engine::Renderer>();
        if (isFlowing)
            particle->Play();
        else
            particle->Stop();
    }
}

// The routines are stopped before the lines are switched off: a further step of either would call
// MoveRope, which switches the lines on again.
void MWCAirportHose::Hide() {
    settling.Stop();
    afterRest.Stop();
    repeat = false;
    for (const Ref<Engine::LineRenderer>& line : {backLine, frontLine})
        if (line)
            line->SetEnabled(false);
}

Vec2 MWCAirportHose::EndFromOrigin() const {
    return end->WorldPosition() - WorldPosition();
}

// De Casteljau's method: for each t, neighbouring controls are blended until one point is left in
// work[0]. Three controls with smoothness 3 give 9 points, at t = 0, 1/8 and so on to 1. Without
// controls n is 0, so size() - 1 cannot wrap round.
std::vector<Vec3> MWCAirportHose::MakeSmoothCurve(const std::vector<Vec2>& controls, float smoothness) {
    smoothness = std::max(smoothness, 1.f);
    const int n = static_cast<int>(controls.size()) * static_cast<int>(std::nearbyint(smoothness));
    std::vector<Vec3> curve;
    curve.reserve(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<Vec2> work;
    for (int i = 0; i < n; ++i) {
        const float t = n == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(n - 1);
        work = controls;
        for (std::size_t j = work.size() - 1; j >= 1; --j)
            for (std::size_t k = 0; k < j; ++k)
                work[k] = work[k] * (1 - t) + work[k + 1] * t;
        curve.push_back({work[0].x, work[0].y, 0});
    }
    return curve;
}

void MWCAirportHose::MoveRope(Vec2 endpos) {
    float d = std::sqrt(endpos.x * endpos.x + endpos.y * endpos.y);
    if (d == 0)
        d = 0.01f;
    // The middle control hangs below the midpoint by the sag, but not below minPoint. For endpos
    // (0, -1) the distance 1 is raised to 2.1, giving y = -0.5 - 2.1 = -2.6; for (0, -2) it would
    // be -3.1, and the default minPoint holds it at -3.
    const float sag = std::clamp(d, 2.1f, 3.1f);
    points = MakeSmoothCurve({{0, 0}, {endpos.x / 2, std::max(endpos.y / 2 - sag, minPoint)}, endpos}, 3);

    std::vector<Vec3> back, front;
    for (const Vec3& p : points) {
        if (std::sqrt(p.x * p.x + p.y * p.y) <= cutRadius) {
            back.push_back(p);
            continue;
        }
        // The front part starts with a copy of the last back point, so that the two lines meet
        // without a gap.
        if (front.empty() && !back.empty())
            front.push_back(back.back());
        front.push_back(p);
    }
    const int endOrder = end ? end->SortingOrder() : 0;
    auto draw = [&](const Ref<Engine::LineRenderer>& line, const std::vector<Vec3>& part, int order) {
        if (!line)
            return;
        line->SetEnabled(!part.empty());
        if (part.empty())
            return;
        line->SetSortingLayerName(SpriteLayerName(layerName));
        line->SetSortingOrder(order);
        line->SetWidth(lineWidth, lineWidth);
        line->useWorldSpace = false;
        line->SetPositions(part);
    };
    draw(backLine, back, layerOrder);
    draw(frontLine, front, endOrder);
    // The curve came back inside the cut circle after leaving it: only the back line stays drawn.
    if (frontLine && !front.empty() && !back.empty()) {
        // After a single crossing these are the same point. A later point inside the circle goes
        // to back and moves its end away.
        const Vec3 a = front.front(), b = back.back();
        if ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) >= 1e-10f)
            frontLine->SetEnabled(false);
    }
    SetParticle(endOrder);
}

void MWCAirportHose::HandleHold() {
    if (end)
        MoveRope(EndFromOrigin());
}

void MWCAirportHose::HandleRelease() {
    settling.Restart(this, Settle());
}

Routine MWCAirportHose::Settle() {
    if (!end)
        co_return;
    auto physics = end->Physics();
    // Without physics this condition stays true, and the tube is redrawn every frame for as long
    // as the end exists.
    while (!(physics && physics->IsOnGround())) {
        if (!end)
            co_return;
        MoveRope(EndFromOrigin());
        co_await NextFrame();
    }
    repeat = true;
    // Settle itself sleeps through the next 1.5 seconds, so a second routine does the redrawing;
    // clearing repeat ends its loop.
    afterRest.Restart(this, AfterRest());
    co_await Seconds(1.5f);
    repeat = false;
    afterRest.Stop();
}

Routine MWCAirportHose::AfterRest() {
    while (repeat && end) {
        MoveRope(EndFromOrigin());
        co_await NextFrame();
    }
}

void MWCAirportHose::MoveRopeEnd(Vec2 endpos, bool isKinematic) {
    if (!end)
        return;
    if (auto physics = end->Physics())
        physics->SetKinematic(isKinematic);
    end->SetWorldPosition(endpos);
    MoveRope(end->LocalPosition());
}

void MWCAirportHose::SetParticle() {
    if (end)
        SetParticle(end->SortingOrder());
}

void MWCAirportHose::SetParticle(bool flow) {
    if (!end)
        return;
    isFlowing = flow;
    SetParticle(end->SortingOrder());
}

// An int argument picks this overload, a bool the one that switches the flow, so a sorting order
// has to be passed as an int.
void MWCAirportHose::SetParticle(int order) {
    if (!particle)
        return;
    if (particle->IsPlaying() && !isFlowing) {
        particle->Stop();
    } else if (!particle->IsPlaying() && isFlowing) {
        if (partRenderer)
            partRenderer->SetSortingOrder(order);
        particle->Play();
    }
    if (partRenderer)
        partRenderer->SetSortingOrder(order);
}

// The tube's position is read at the call, not at the last redraw.
std::vector<Vec3> MWCAirportHose::Points() const {
    std::vector<Vec3> world;
    const Vec3 origin = WorldPosition3();
    for (const Vec3& p : points)
        world.push_back(p + origin);
    return world;
}

MW_COMPONENT(MWCAirportHose, MWBehaviour, backLine, frontLine, minPoint, layerName, layerOrder, end, cutRadius,
             lineWidth, isFlowing, particle);

} // namespace Mirrowen::Locations
