// The fire engine's hose. Its head rests in a socket on the vehicle; held, it sprays while the tank has water, and
// every 0.3 s the water in front of it shrinks the fires and washes the pets it reaches. Let go, it goes back into
// its socket. The hose is a chain of links hung on the reel, each turning on a joint about the one before; the last
// link is pulled after the nozzle, and the line is drawn through the reel, the links and the nozzle. Neither the
// head nor the drawn line leaves the box between the two limit corners.
#pragma once

#include <vector>

#include "core/utilities/kept_poses.hpp"
#include "engine/physics/layers.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class Material;
class TargetJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFireStationFireAmbulanceTruck;
class MWCFireStationTruckWaterLevel;

class MWCFireStationTruckHose : public MWInteractive {
public:
    Ref<MWSocket> HoseSocket;
    Ref<MWCFireStationTruckWaterLevel> waterLevel;
    Ref<Engine::SceneObject> startLine; // the reel; its children are the hose's links
    Ref<Engine::Material> material;     // the drawn line's, when it has its own
    bool isWaterPipe = true;
    Ref<Engine::SceneObject> limitMin, limitMax;
    Ref<Engine::SceneObject> waterBox;
    Vec2 waterSize{1, 1};
    Engine::LayerMask fireLayer{~0u};
    Ref<Engine::SceneObject> lever;
    Ref<Engine::AudioClip> sound;
    float width = 0.08f;

    void StopWater();
    // The spray stops because the tank ran dry; the head stays held.
    void StopSpray();
    void GoBack();
    bool Spraying() const;
    bool IsMoving() const { return isMoving; }
    Ref<MWSocket> hoseSocket() const { return HoseSocket; }
    // The reel, the links in their order and the nozzle, as the line is drawn through them.
    const std::vector<Ref<Engine::Transform>>& LinePoints() const { return points; }

protected:
    void WhenStarted() override;
    void LateInFrame() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine StartUp();
    Routine Return();
    void FireCheck();
    void Spray(bool on);
    Vec2 Clamp(Vec2 p) const;
    void BuildLine();
    void DrawLine();

    Ref<MWDraggableObject> head;
    Ref<MWCFireStationFireAmbulanceTruck> vehicle;
    Ref<Engine::LineRenderer> lineRenderer;
    std::vector<Ref<Engine::Transform>> points;
    Ref<Engine::TargetJoint2D> pull; // on the last link, towards the nozzle
    Ref<Engine::ParticleSystem> spray;
    Ref<MWAudioController> spraySound;
    // The poses the line was last drawn from (its points', and the limits' when it was clamped), with the limits it was
    // clamped by: while they stand, so does what the line and the pull were given, and a frame leaves them unread.
    // Nothing but the hose writes its line or its pull.
    Core::KeptPoses drawnFrom;
    Ref<Engine::SceneObject> drawnMin, drawnMax;
    bool isMoving = false;
    bool flowing = false;
    TimedCall check;
    RoutineSlot back;
};

} // namespace Mirrowen::Locations
