// A carried toy vehicle with a seat (a car, a cart) that becomes drivable once a character sits in it. Without a
// driver it is an ordinary draggable, picked up and put anywhere; its seat takes a character only while the vehicle
// stands on its drivable zone (`layer`). With a driver, a press no longer lifts it: it drives towards the finger
// inside the zone, sliding along the zone's edges, glides on a little after the release, and a tap sends it
// sliding ahead for `tapSlideDuration` seconds. With a driver it never changes room by an arrow and goes into no
// socket; lifting the driver out makes it carriable again.
//
// The vehicle's object carries the MWDraggableObject and a kinematic body; its first child socket is the seat and
// its first child clickable the driver's click blocker, laid over the seated character and off while the seat is
// empty, so that presses on the driver drive the vehicle. The draggable senses from the finger (checkSensitiveFrom
// MousePos), so that its holds tell where the finger is. Speeds: `normalSpeed` is the share of the way covered each
// frame, `tapSlideSpeed` world units a frame.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/physics/collision_2d.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/vehicles/vehicle_drive.hpp"

namespace Mirrowen::Extensions {

class MWEDrivableDraggable : public Core::MWInteractive {
public:
    static constexpr float StandingSpeed = 0.01f; // steps up to this count as standing

    float normalSpeed = 1;
    float slideSpeed = 1;
    bool turnToDirection = true; // also lets a slide go left
    float inertiaForce = 1;      // the glide budget given at a release
    Ref<Engine::AudioClip> startSound;
    float startSoundVolume = 1;
    Ref<Engine::AudioClip> endSound;
    float endSoundVolume = 1;
    Ref<Engine::AudioClip> dragSound;
    float dragSoundMaxVolume = 1;
    bool dragSoundWhenIdle = false;
    float dragSoundSpeed = 0.5f;
    Engine::AnimationCurve dragSoundPitch = Engine::AnimationCurve::Linear(0, 1, 1, 1);
    bool requireCharacter = false; // false: the seat takes nothing and the vehicle is only carried
    float tapSlideDuration = 1;    // seconds
    float tapSlideSpeed = 0.1f;    // the first slide step
    Engine::LayerMask layer;       // the drivable zones; none set, it never moves

    // Back to the driverless state.
    void Reset();
    // Ends a tap slide.
    void StopSlide() { _isTapped = false; }

    bool ShouldIgnoreRoomChange(const Core::RoomInformations& room);
    bool ShouldIgnoreSocket(Ref<Core::MWSocket> socket);
    bool CharSocket_Ignore(Ref<Core::MWDraggableObject> draggable, Vec2 position);
    void CharSocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);
    void CharSocket_OnRemovedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);

    Ref<MWECharacterController> Character() const { return character; }
    bool Driving() const { return driving; }
    bool Sliding() const { return _isTapped || inertia > 0; }
    bool OnZone() const { return _isOnCollider; }
    float MoveSpeed() const { return moveSpeed; }
    const DriveLoop& DragSound() const { return dragLoop; }

    // Presses on the vehicle or on its driver; public so that the click blocker's events reach them too.
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWEDrivableDraggable);
    void Steer();
    void StepDragSound();
    // The driver's click blocker is kept in front of the driver, so that presses on the driver reach the vehicle.
    void RaiseBlocker();
    template <bool Subscribe>
    void BindBlocker();

    DriveLoop dragLoop;
    Ref<Core::MWDraggableObject> _draggable;
    Engine::Vec3 scale{1, 1, 1};
    Engine::Vec3 mousePosition{};
    float inertia = 0;
    float moveSpeed = 0;
    bool driving = false;
    Engine::RaycastHit2D hit;
    Ref<Core::MWSocket> charSocket;
    Ref<MWECharacterController> character;
    bool constrainMovement = false;
    bool _goingLeft = false;
    Vec2 _previousPosition{};
    bool _isOnCollider = false;
    bool _isTapped = false;
    float _tapSlideSpeed = 0;
    Ref<Core::MWClickableObject> _charClickBlocker;
};

} // namespace Mirrowen::Extensions
