// A toy vehicle driven with a finger rather than picked up: pressed, it follows the finger along the floor inside
// its drivable zone (colliders on "L_DRIVABLE_ZONE", children of the surfaces it stands on), sliding along the
// zone's edges instead of leaving it. Driven to the zone's edge in front of a room arrow and held there for
// `delayBeforeChangeRoom` seconds, it is put at that arrow's spawn point in its path (MWEDrivableManager) and the
// camera follows through the arrow. It sits next to the vehicle's MWClickableObject, whose actAsBackground is off,
// and reacts to nothing until the scene's manager is ready. Its pictures face left at x scale +1.
//
// Speeds: `normalSpeed` is the share of the way to the finger covered each frame; distances are world units.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/physics/collision_2d.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/vehicles/vehicle_drive.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
class MWRoomNavigator;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEDrivable : public Core::MWInteractive {
public:
    std::string pathKey;
    float normalSpeed = 0.5f;
    float slideSpeed = 0.5f;
    bool turnToDirection = true;
    float inertiaForce = 0;              // above 0 it glides on to the last target after release
    Ref<Engine::Transform> sortingPoint; // a direct child: where it stands decides the surface
    Ref<Engine::AudioClip> startSound;
    float startSoundVolume = 1;
    Ref<Engine::AudioClip> endSound;
    float endSoundVolume = 1;
    Ref<Engine::AudioClip> dragSound;
    float dragSoundMaxVolume = 1;
    bool dragSoundWhenIdle = false;
    float dragSoundSpeed = 0.5f;
    Engine::AnimationCurve dragSoundPitch = Engine::AnimationCurve::Linear(0, 1, 1, 1);
    float delayBeforeChangeRoom = 1; // seconds at a gate
    float moveSpeedMin = 0.01f;
    bool debugDraw = false;

    bool Bound() const { return bound; }
    bool Driving() const { return driving; }
    float MoveSpeed() const { return moveSpeed; }
    float TimeBeforeChangeRoom() const { return timeBeforeChangeRoom; }
    Ref<Core::MWPlacementCollider> PlacementCollider() const { return placementCollider; }
    const DriveLoop& DragSound() const { return dragLoop; }

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEDrivable);
    Engine::Routine Bind();
    void Steer();
    void ChangeRoom(Core::MWRoomNavigator& navigator);

    Ref<Core::MWClickableObject> clickable;
    Vec2 offset{};
    Engine::Vec3 scale{1, 1, 1};
    Engine::Vec3 mousePosition{};
    float depth = 0;
    float inertia = 0;
    float moveSpeed = 0;
    bool driving = false;
    bool bound = false; // the manager is ready and the vehicle has taken its place
    DriveLoop dragLoop;
    float timeBeforeChangeRoom = 0;
    Ref<Core::MWPlacementCollider> placementCollider;
    Engine::RaycastHit2D hit;
};

} // namespace Mirrowen::Extensions
