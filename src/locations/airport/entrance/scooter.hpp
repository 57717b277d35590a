// The two-wheeled scooter at the entrance. A doll can be stood on it; let go onto a floor with its rider, it rolls
// the way it faces, with a rolling sound and a turning wheel, until the floor ends or the rider nears the screen's
// edge. Carried sideways it turns to face the way it is carried; a tap stops it. While a doll rides, no socket takes
// it and a touch on the rider reaches the scooter. Pets, dolls on roller blades, and anyone while the scooter itself
// sits in a socket, cannot get on.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCAirportSegway : public MWInteractive {
public:
    static constexpr const char* clickBlockerName = "char_click_blocker";
    static constexpr float wheelStep = 4; // degrees a frame while it rolls

    float rollDistance = 3;
    float speed = 2;
    Ref<Engine::AudioClip> rollSound;
    Ref<Engine::SceneObject> wheelToRotate;
    float stoppingOffset = 0.2f;
    float cameraLimitOffset = 0.5f;
    Vec3 scale{1, 1, 1}; // its local scale when facing left

    Ref<MWSocket> charSocket;
    Ref<Extensions::MWECharacterController> character; // the rider, or none

    bool IsRolling() const { return moving.IsRunning(); }
    bool GoingLeft() const { return _goingLeft; }
    // The rider has come within twice the margin of a screen edge.
    bool HitCameraLimit() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { Stop(); }
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) override;
    void OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) override;
    void OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> floor) override;

private:
    bool HandleSocketIgnore(Ref<MWSocket> socket);
    bool HandleDraggableIgnore(Ref<MWDraggableObject> object, Vec2 position);
    void RiderArriving(Ref<MWDraggableObject> object);
    void RiderReceived(Ref<MWDraggableObject> object);
    void RiderRemoved(Ref<MWDraggableObject> object);
    void BlockerDown() { Stop(); }
    void StartMove(Ref<Engine::Collider2D> floor);
    bool IsOnCollider() const;
    void Stop();
    Routine IE_Move();

    bool _goingLeft = true;
    Vec3 _previousPosition{};
    Ref<MWClickableObject> _charClickBlocker;
    Ref<MWDraggableObject> _draggable;
    Ref<Engine::Collider2D> _collider;
    Ref<MWAudioController> _audio;
    RoutineSlot moving;
};

} // namespace Mirrowen::Locations
