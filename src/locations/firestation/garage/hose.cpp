#include "locations/firestation/garage/hose.hpp"

#include <algorithm>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/garage/vehicle.hpp"
#include "locations/firestation/garage/water_tank.hpp"

namespace Mirrowen::Locations {

void MWCFireStationTruckHose::WhenStarted() {
    head = Get<MWDraggableObject>();
    spray = Owner().GetInChildren<Engine::ParticleSystem>(true);
    Engine::StartRoutine(*this, StartUp());
}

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
    isWaterPipe = true;
    if (HoseSocket)
        vehicle = HoseSocket->Owner().GetInParent<MWCFireStationFireAmbulanceTruck>();
    DrawLine();
}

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
    if (!lineRenderer || !startLine)
        return;
    // Written into the line's own list, which keeps its memory from frame to frame.
    std::vector<Vec3>& points = lineRenderer->positions;
    points.clear();
    auto add = [&](const Engine::Transform& t) {
        const Vec2 p = Clamp(t.Position().XY());
        points.push_back({p.x, p.y, 0});
    };
    add(startLine->GetTransform());
    for (Engine::Transform* guide : startLine->GetTransform().Children())
        if (!guide->Owner().Get<MWAudioController>() && !guide->Owner().Get<Engine::LineRenderer>())
            add(*guide);
    const Engine::Transform& t = GetTransform();
    add(t.ChildCount() > 0 ? *t.Child(0) : t);
    lineRenderer->useWorldSpace = true;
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
    if (HoseSocket && head && HoseSocket->Count() == 0)
        HoseSocket->Receive(*head);
    co_await NextFrame();
}

MW_COMPONENT(MWCFireStationTruckHose, MWInteractive, HoseSocket, waterLevel, startLine, isWaterPipe, limitMin, limitMax,
             waterBox, waterSize, fireLayer, lever, sound, width);

} // namespace Mirrowen::Locations
