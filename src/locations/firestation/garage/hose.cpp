/*
 * Holding the head turns on particles, sound and the tank's draining, and starts a timed check
 * that sprays the water box and arms itself again. Letting go undoes this and sends the head back
 * to its socket. Separately, the chain of links is wired up once at start, and late in each frame
 * the line is redrawn if one of its points has moved. The points vector ties the two halves of
 * that work together: BuildLine fills it and DrawLine reads it. The flowing flag, not the
 * particles or the sound, decides whether water counts as running.
 */
#include "locations/firestation/garage/hose.hpp"

#include <algorithm>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/garage/vehicle.hpp"
#include "locations/firestation/garage/water_tank.hpp"

namespace Mirrowen::Locations {
namespace {

// Strong enough that no drag of the head ever tears a link off.
constexpr float jointStrength = 2000000;

void Strengthen(Engine::Joint2D& joint) {
    joint.SetBreakForce(jointStrength);
    joint.SetBreakTorque(jointStrength);
}

} // namespace

void MWCFireStationTruckHose::WhenStarted() {
    head = Get<MWDraggableObject>();
    spray = Owner().GetInChildren<Engine::ParticleSystem>(true);
    Engine::StartRoutine(*this, StartUp());
}

// The rest of the setup waits for the end of the frame. Until then points is empty, so a
// LateInFrame that comes earlier returns from DrawLine without touching anything.
Routine MWCFireStationTruckHose::StartUp() {
    co_await Engine::EndOfFrame();
    spraySound = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (spraySound) {
        spraySound->SetLockZToCamera(true);
        spraySound->SetLoop(true);
    }
    if (startLine) {
        lineRenderer = startLine->GetInChildren<Engine::LineRenderer>(true);
        if (lineRenderer) {
            lineRenderer->numCornerVertices = 15;
            lineRenderer->numCapVertices = 10;
            lineRenderer->SetWidth(width, width);
        }
    }
    GoBack();
    BuildLine();
    if (lineRenderer && material)
        lineRenderer->SetSharedMaterial(material);
    isWaterPipe = true;
    if (HoseSocket)
        vehicle = HoseSocket->Owner().GetInParent<MWCFireStationFireAmbulanceTruck>();
    // Draws at once rather than leaving the line to the next LateInFrame; it needs the points
    // BuildLine has just gathered.
    DrawLine();
}

// The reel's joint holds the first link, each link's joint holds the next, and the last link's pulling joint takes
// it after the nozzle. A child that sounds or draws the line is no link.
void MWCFireStationTruckHose::BuildLine() {
    // Without this, DrawLine could find the old poses still standing and skip drawing the new
    // chain.
    drawnFrom.Forget();
    points.clear();
    pull = nullptr;
    if (!startLine)
        return;
    points.emplace_back(&startLine->GetTransform());
    Ref<Engine::Joint2D> joint = startLine->Get<Engine::Joint2D>();
    if (joint)
        Strengthen(*joint);
    // With links A, B and C, the reel's joint takes A's body, A's joint takes B's and B's joint
    // takes C's, while points becomes reel, A, B, C. A link without a joint breaks the chain
    // there: the next link is still drawn, but nothing is connected to it.
    for (Engine::Transform* link : startLine->GetTransform().Children()) {
        if (link->Owner().Get<MWAudioController>() || link->Owner().Get<Engine::LineRenderer>())
            continue;
        points.emplace_back(link);
        if (joint)
            joint->SetConnectedBody(link->Owner().Get<Engine::Rigidbody2D>());
        joint = link->Owner().Get<Engine::Joint2D>();
        if (joint)
            Strengthen(*joint);
    }
    // The nozzle isn't in the list yet, so back() is the last link, or the reel itself when there
    // are no links. Adding the nozzle first would look for the pulling joint on the wrong object.
    pull = points.back()->Owner().Get<Engine::TargetJoint2D>();
    if (pull)
        Strengthen(*pull);
    const Engine::Transform& t = GetTransform();
    // The head's first child marks the nozzle; a head without children serves as its own.
    points.emplace_back(t.ChildCount() > 0 ? t.Child(0) : &GetTransform());
}

// The two limits may be any pair of opposite corners, because they are sorted on each axis before
// std::clamp, which needs its low bound first. With limits at x = 3 and x = -2, a point at x = 5
// comes back at 3. If either limit is missing, the point is returned unchanged.
Vec2 MWCFireStationTruckHose::Clamp(Vec2 p) const {
    if (!limitMin || !limitMax)
        return p;
    const Vec2 lo = limitMin->GetTransform().Position().XY(), hi = limitMax->GetTransform().Position().XY();
    return {std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
            std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y))};
}

void MWCFireStationTruckHose::LateInFrame() {
    DrawLine();
}

void MWCFireStationTruckHose::DrawLine() {
    // The limits are compared as references too: a limit that was exchanged or cleared must cause
    // a redraw even when the recorded poses haven't moved.
    if (points.empty() || (drawnFrom.Stand() && drawnMin == limitMin && drawnMax == limitMax))
        return;
    drawnFrom.Forget();
    drawnMin = limitMin;
    drawnMax = limitMax;
    if (limitMin && limitMax) {
        drawnFrom.Add(limitMin->GetTransform());
        drawnFrom.Add(limitMax->GetTransform());
    }
    for (const Ref<Engine::Transform>& point : points)
        if (point)
            drawnFrom.Add(*point);
    drawnFrom.Close();
    // The pull gets the nozzle's own position, whereas the drawn points below are clamped to the
    // box.
    if (pull && points.back())
        pull->SetTarget(points.back()->Position().XY());
    if (!lineRenderer)
        return;
    lineRenderer->useWorldSpace = true;
    lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    // A point that no longer exists keeps its index, so the points after it stay in their places
    // along the line.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i]) {
            const Vec2 p = Clamp(points[i]->Position().XY());
            lineRenderer->SetPosition(static_cast<int>(i), {p.x, p.y, 0});
        }
}

bool MWCFireStationTruckHose::Spraying() const {
    return flowing;
}

void MWCFireStationTruckHose::Spray(bool on) {
    flowing = on;
    if (spray) {
        if (on)
            spray->Play();
        else
            spray->Stop();
    }
    if (spraySound) {
        if (on)
            spraySound->Play();
        else
            spraySound->Stop();
    }
}

void MWCFireStationTruckHose::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isMoving = true;
    if (isWaterPipe && waterLevel && waterLevel->isThereWater) {
        waterLevel->SetWater2(true);
        Spray(true);
        waterLevel->waterPipeOn = true;
        waterLevel->DrainingWater();
        // Cancelling first keeps a single chain of checks running. The first one comes 0.3 s after
        // the press, not at once.
        check.Cancel();
        check = After(*this, 0.3f, &MWCFireStationTruckHose::FireCheck);
    } else {
        if (waterLevel) {
            waterLevel->SetWater2(false);
            waterLevel->waterPipeOn = false;
        }
        Spray(false);
    }
}

void MWCFireStationTruckHose::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    if (!isWaterPipe && spraySound)
        spraySound->Stop();
    const Vec2 clamped = Clamp(position);
    if (HoseSocket) {
        // The head is mirrored according to the side of the socket the finger is on. With the
        // socket at x = 4 and the finger at 5, a scale of 0.8 becomes -0.8; at 4 or less it is
        // 0.8. Taking the absolute value keeps the sign from flipping on each call.
        const float side = position.x > HoseSocket->GetTransform().Position().x ? -1.f : 1.f;
        const Vec3 s = GetTransform().LocalScale();
        GetTransform().SetLocalScale({side * std::abs(s.x), s.y, s.z});
    }
    const Vec3 at = GetTransform().Position();
    GetTransform().SetPosition({clamped.x, clamped.y, at.z});
}

// Water reaches the fires only while it flows: a dry tank ends the checks with the spray.
void MWCFireStationTruckHose::FireCheck() {
    if (!isMoving || !isWaterPipe || (waterLevel && !waterLevel->isThereWater) || !Spraying())
        return;
    if (waterBox)
        SprayWater(waterBox->GetTransform().Position().XY(), waterSize, fireLayer, false);
    // The check re-arms itself here at the end, so the first one that fails a condition above ends
    // the chain until the next press.
    check = After(*this, 0.3f, &MWCFireStationTruckHose::FireCheck);
}

void MWCFireStationTruckHose::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    check.Cancel();
    isMoving = false;
    back.Restart(this, Return());
    if (waterLevel) {
        waterLevel->SetWater2(false);
        waterLevel->waterPipeOn = false;
        waterLevel->SetWater2(false);
    }
    Spray(false);
}

void MWCFireStationTruckHose::StopWater() {
    check.Cancel();
    Spray(false);
    if (waterLevel)
        waterLevel->SetWater2(false);
}

// isMoving is left alone, and OnPointerHold doesn't start the water, so a head still held stays
// dry until it is pressed again.
void MWCFireStationTruckHose::StopSpray() {
    check.Cancel();
    flowing = false;
    if (spray)
        spray->Stop();
}

void MWCFireStationTruckHose::GoBack() {
    back.Restart(this, Return());
}

Routine MWCFireStationTruckHose::Return() {
    // The count test leaves an occupied socket as it is, including one that already holds this
    // head; this makes GoBack harmless to repeat.
    if (HoseSocket && head && HoseSocket->Count() == 0)
        HoseSocket->Receive(*head);
    co_await NextFrame();
}

MW_COMPONENT(MWCFireStationTruckHose, MWInteractive, HoseSocket, waterLevel, startLine, isWaterPipe, limitMin, limitMax,
             waterBox, waterSize, fireLayer, lever, sound, width, material);

} // namespace Mirrowen::Locations
