/*
 * Draws a hose as two line renderers between this object and its nozzle, end. Holding the nozzle
 * redraws through MoveRope; letting go starts YMoveRope, which redraws each frame during the fall
 * and hands over to YMoveRopeRepeat once the nozzle is on the ground. MoveRope stores the curve in
 * points, splits it at cutRadius and passes the nozzle's sorting order to UpdateParticle, which
 * brings the water in line with isFlowing.
 */
#include "extensions/fire_and_water/garden_hose.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/hose_curve.hpp"

namespace Mirrowen::Extensions {

namespace {
// A layer other than the two named here is drawn on S_INTERACTIVE.
const char* LayerName(Core::SpriteLayer layer) {
    switch (layer) {
    case Core::SpriteLayer::S_DRAGGABLE:
        return "S_DRAGGABLE";
    case Core::SpriteLayer::Default:
        return "Default";
    default:
        return "S_INTERACTIVE";
    }
}
} // namespace

void MWEHose::WhenStarted() {
    if (end) {
        end->OnPointerHold.Add<&MWEHose::HandleHold>(this);
        end->OnPointerUp.Add<&MWEHose::HandleRelease>(this);
    }
    // A particle system that is already set wins over the one water supplies.
    if (!particle && water)
        particle = water->ParticleSystem();
    if (particle) {
        partRenderer = particle->Get<Engine::ParticleSystemRenderer>();
        if (isFlowing)
            particle->Play();
        else
            particle->Stop();
    }
    // The first draw: the hose shows and points is filled before anyone touches the nozzle.
    if (end)
        MoveRope(NozzleOffset());
}

// Uses end unchecked, so a caller must know that it is set.
Vec2 MWEHose::NozzleOffset() const {
    return end->WorldPosition() - WorldPosition();
}

int MWEHose::NozzleOrder() const {
    return end ? end->SortingOrder() : 0;
}

void MWEHose::HandleHold() {
    MoveRope(NozzleOffset());
}

void MWEHose::Draw(Engine::LineRenderer& line, const std::vector<Vec3>& at, int order) {
    line.SetEnabled(true);
    line.SetSortingLayerName(LayerName(layerName));
    line.SetSortingOrder(order);
    line.SetWidth(lineWidth, lineWidth);
    // The points count from the hose's own position, so the line must not take them for world
    // coordinates.
    line.useWorldSpace = false;
    line.SetPositions(at);
}

void MWEHose::MoveRope(Vec2 endpos) {
    points = HoseCurve::Hanging(endpos, minPoint);
    const HoseCurve::Split split = HoseCurve::SplitAt(points, cutRadius);
    const int order = NozzleOrder();
    if (backLine) {
        if (!split.back.empty())
            Draw(*backLine, split.back, layerOrder);
        else
            backLine->SetEnabled(false);
    }
    // The front line is hidden when its part is empty and also when SplitAt reports it broken.
    if (frontLine) {
        if (!split.front.empty() && !split.frontBroken)
            Draw(*frontLine, split.front, order);
        else
            frontLine->SetEnabled(false);
    }
    UpdateParticle(order);
}

void MWEHose::MoveRopeEnd(Vec2 endpos, bool isKinematic) {
    if (!end)
        return;
    if (Ref<Core::MWPhysics> physics = end->Get<Core::MWPhysics>())
        physics->SetKinematic(isKinematic);
    end->SetWorldPosition(endpos);
    MoveRope(end->LocalPosition());
}

void MWEHose::SetParticle() {
    if (end)
        UpdateParticle(NozzleOrder());
}

// Without a nozzle the whole call is dropped, and isFlowing keeps its old value.
void MWEHose::SetParticle(bool flow) {
    if (!end)
        return;
    isFlowing = flow;
    UpdateParticle(NozzleOrder());
}

void MWEHose::UpdateParticle(int order) {
    if (!particle)
        return;
    if (particle->IsPlaying() && !isFlowing) {
        particle->Stop();
    } else if (!particle->IsPlaying() && isFlowing) {
        if (partRenderer)
            partRenderer->SetSortingOrder(order);
        particle->Play();
    }
    // Set even when the flow stays the same, as the nozzle's order may have changed since the last
    // call.
    if (partRenderer)
        partRenderer->SetSortingOrder(order);
}

std::vector<Vec3> MWEHose::Points() const {
    std::vector<Vec3> out;
    const Vec3 origin = WorldPosition3();
    out.reserve(points.size());
    for (const Vec3& p : points)
        out.push_back(p + origin);
    return out;
}

// A second release replaces a run still under way, so two of them never redraw side by side.
void MWEHose::HandleRelease() {
    Engine::StopRoutine(*this, "moverope");
    Engine::StartRoutine(*this, YMoveRope(), "moverope");
}

Routine MWEHose::YMoveRope() {
    Ref<Core::MWPhysics> physics = end ? end->Get<Core::MWPhysics>() : nullptr;
    // If the nozzle has no physics, the landing test cannot succeed and the loop redraws for as
    // long as end exists.
    while (end) {
        if (physics && physics->IsOnGround()) {
            // Must be true before YMoveRopeRepeat starts, or its loop would end at once.
            repeat = true;
            // A run replaced during its 1.5 s wait did not reach its own clean-up, so its repeater
            // may still be going.
            Engine::StopRoutine(*this, "moveroper");
            Engine::StartRoutine(*this, YMoveRopeRepeat(), "moveroper");
            co_await Seconds(1.5f);
            repeat = false;
            Engine::StopRoutine(*this, "moveroper");
            co_return;
        }
        MoveRope(NozzleOffset());
        co_await NextFrame();
    }
}

Routine MWEHose::YMoveRopeRepeat() {
    while (repeat && end) {
        MoveRope(NozzleOffset());
        co_await NextFrame();
    }
}

MW_COMPONENT(MWEHose, MWBehaviour, backLine, frontLine, ysin, xcos, ampx, ampy, minPoint, layerName, layerOrder, end,
             cutRadius, lineWidth, isFlowing, water);

} // namespace Mirrowen::Extensions
