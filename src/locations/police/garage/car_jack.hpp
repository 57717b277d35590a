// The car jack. The child carries it under the police car; let go near one of the two places under the car's sides,
// it snaps there (turned round for the right side). A tap on the jack then lifts that side at once, and pumping its
// handle down lifts it a step each stroke. While a side is up only that side's wheel can be taken off or put on;
// carrying the jack away puts the car down and locks both wheels. A shadow of the jack marks the places under the
// car while it is carried.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioSource;
}

namespace Mirrowen::Locations {

class MWCPoliceCarController;

class MWCCarJack : public MWBehaviour {
public:
    static constexpr float SNAP_DISTANCE = 1.25f, ARM_UP = 335, HANDLE_REST = -60.6f, PUMP = 5, LOUD_STROKE = 0.7f,
                           TILT = 4.5f;
    static constexpr Vec2 LEFT_UP{9.81f, 3.022815f}, RIGHT_UP{9.81f, 3.292362f}, DOWN{9.81f, 3.04f};
    static constexpr float LEFT_UP_ANGLE = -3.106f, RIGHT_UP_ANGLE = 3.082f;
    // A tenth of the finger's movement in pixels, on a view 720 pixels and 7.68 units high.
    static constexpr float AXIS_PER_UNIT = 9.375f;

    Ref<MWClickableObject> dragPoint; // the handle; its touch area is on only while the jack stands under the car
    Ref<MWCPoliceCarController> policeCar;
    Ref<MWSocket> leftTireSocket, rightTireSocket;
    Ref<Engine::AudioClip> soundAc; // the pumping
    Ref<Engine::Transform> inside;  // the lifting arm: 0 down, 335 right up
    Ref<Engine::Transform> handle;
    float maxY = 60, minY = -20; // the handle's travel
    Ref<Engine::Transform> distLeft, distRight;
    Ref<Engine::AudioSource> audioSource; // the snap
    Engine::Event<> OnCarJackSet;         // the jack snapped to a place

    // Found at start.
    Ref<MWAudioController> ac;
    Ref<MWDraggableObject> clickable;

    void Clickable_OnPointerUp();
    void Clickable_OnPointerDown();
    void Clickable_OnPointerDrag();
    void DragPoint_OnPointerDown(Vec2 position) { lastHoldY = position.y; }
    void DragPoint_OnPointerHold(Vec2 position);
    void TiresLeftSide() { LockSides(leftTireSocket, rightTireSocket); }
    void TiresRightSide() { LockSides(rightTireSocket, leftTireSocket); }

    // The place the jack stands at, or none while it is free.
    Engine::Transform* SetAt() const { return setAt.Get(); }
    float DeltaY() const { return deltaY; }
    // The arm's angle as the engine reads it, 0 to 360.
    float ArmAngle() const;

protected:
    void WhenStarted() override;

private:
    void Snap(Engine::Transform& place, float mirrored, bool announce);
    void Arm(bool armed);
    void SetHandleCollider(bool enabled);
    void LockSides(const Ref<MWSocket>& free, const Ref<MWSocket>& locked);
    void InstantLift(Vec2 at, float angle);

    float deltaY = -1, oldDeltaY = 0;
    float lastHoldY = 0;
    Ref<Engine::Transform> setAt;
};

// The jack's shadow, shown while the jack is carried.
class MWCPoliceCarJackShadow : public MWBehaviour {
public:
    Core::RGameObject spritesGo;
    Ref<MWDraggableObject> clickable;

    void Show(bool shown);

protected:
    void WhenStarted() override;

private:
    void Dragged() { Show(true); }
    void LetGo() { Show(false); }
};

} // namespace Mirrowen::Locations
