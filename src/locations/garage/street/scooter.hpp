// The ride-on scooter: a carried toy with a seat for one doll. Let go on the ground with a rider, it rolls on by
// itself the way it was last carried, wheels turning and rumbling, until the ground ends, the rider nears the edge
// of the view, or a finger touches it. Pets and dolls on roller skates cannot get on, nobody gets on while the
// scooter stands in a place, and no place takes a scooter that carries a rider. A touch on the rider reaches the
// scooter's blocker over the seat and only stops the ride. Distances are world units.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageSchooter : public MWInteractive {
public:
    static constexpr const char* clickBlockerName = "char_click_blocker";

    float rollDistance = 3; // a frame moves rollDistance times clamp01(frame time times speed)
    float speed = 2;
    Ref<Engine::AudioClip> rollSound;
    Ref<Engine::SceneObject> wheelToRotate1, wheelToRotate2;
    float stoppingOffset = 0.2f;    // how far before the end of an edge it stops
    float cameraLimitOffset = 0.5f; // margin to the view's edges, taken twice
    Vec3 scale{1, 1, 1};            // its local scale facing left

    Ref<MWSocket> charSocket;
    Ref<Extensions::MWECharacterController> character;

    float GetCameraLeft() const;
    float GetCameraRight() const;
    bool IsRolling() const { return _ieMove.IsRunning(); }
    bool GoingLeft() const { return _goingLeft; }

    void Turn();
    void StartMove(Ref<Engine::Collider2D> collider);
    bool IsOnCollider(Ref<Engine::Collider2D> collider);
    bool HitCameraLimit();
    void PlaySound();
    void StopSound();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;
    void OnGroundPlaced(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> floor) override;

private:
    MW_REFLECTED(MWCGarageSchooter);
    bool HandleDraggableIgnore(Ref<MWDraggableObject> draggable, Vec2 position);
    bool HandleSocketIgnore(Ref<MWSocket> socket);
    void Seated(Ref<MWDraggableObject> object);
    void LeftSeat(Ref<MWDraggableObject> object);
    void Stop();
    Routine IE_Move(Ref<Engine::Collider2D> collider);

    bool _goingLeft = true;
    Vec3 _previousPosition;
    Ref<MWClickableObject> _charClickBlocker;
    Ref<MWDraggableObject> _draggable;
    Ref<Engine::Collider2D> _collider;
    Ref<MWAudioController> _audio;
    Engine::RoutineHandle _ieMove;
};

} // namespace Mirrowen::Locations
