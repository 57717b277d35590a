/*
 * Flies a toy helicopter from a pad's buttons and brings it to rest again. Start-up resolves toy
 * and pad and binds the buttons; letting go of the toy then calls TurnOn, which hangs the pad on
 * the camera and listens for touches elsewhere. A button's press takes off through Fly or, in
 * landing mode, calls TurnOff, and its hold events move the toy step by step. Touches elsewhere,
 * saves and loads each set a flag before TurnOff, which reads it to choose how the toy is laid
 * down. While `landing` is set, the physics step brakes the fall until a floor contact clears it.
 */
#include "extensions/vehicles/helicopter.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/vehicles/remote_control_pad.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float ClimbStep = 0.05f;     // the straight climb and descent, per hold event
constexpr float EdgeSlide = 4.1f;      // screen movement of a sideways hold at the view's edge
constexpr float RelativeSlide = 5;     // the same for the relative climb
constexpr float UprightSpeed = 600;    // degrees a second of the turn back to level
constexpr float LowestRest = 0.75f;    // the lowest height it is stood upright at
constexpr int FlyingOrder = 32000;     // in front of everything in the room
constexpr Vec2 PadPlace{2.5f, -2.15f}; // below and right of the view's middle

// A saved reference gives its target as a T, or the T on the object it names.
template <class T>
Ref<T> ResolveRef(const Core::RComponent& r) {
    if (Ref<T> t = r.GetTarget<T>())
        return t;
    // A destroyed target gives an empty reference instead of being asked for its owner.
    if (r._target && !r._target->IsDestroyed())
        return r._target->Owner().Get<T>();
    return {};
}

Core::MWCameraManager* Cameras() {
    return Core::MWCameraManager::Instance.Get();
}

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -30 stays -30 and
// becomes 330, while 725 becomes 5.
float Normalized(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

void MWEHelicopter::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Engine::Routine MWEHelicopter::StartUp() {
    // Saved references are bound before the start: without its toy and its pad the helicopter does nothing.
    if (!(myToy = ResolveRef<Core::MWDraggableObject>(toy)) ||
        !(myController = ResolveRef<MWEToyController>(controller)))
        co_return;
    boxCollider = myToy->Get<Engine::BoxCollider2D>();
    anim = Get<MWEObjectAnimation>();
    // Also sets `padBound`, so saves and loads are handled even while the camera manager is still
    // awaited below.
    BindPad<true>();
    myController->SetActive(false);
    if (loopSound) {
        soundController = BorrowSound(*this, loopSound, {.keep = true, .at = myToy.Get()});
        if (soundController) {
            soundController->SetLockZToCamera(true);
            soundController->SetLoop(true);
        }
    }
    if (trailGameObject) {
        trailPS = trailGameObject->GetInChildren<Engine::ParticleSystem>(true);
        if (trailPS)
            trailGameObject->SetActive(true);
    }
    if (landGameObject)
        landPS = landGameObject->GetInChildren<Engine::ParticleSystem>(true);
    // Only the room-change subscription needs the manager here, so this wait comes last and holds
    // up nothing else.
    while (!Cameras())
        co_await Engine::NextFrame();
    Cameras()->onRoomChanged.Add<&MWEHelicopter::HandleRoomChanged>(this);
    roomBound = true;
}

namespace {

template <bool Subscribe, auto Hold, auto Click>
void BindButton(const Ref<Core::MWClickableObject>& button, MWEHelicopter* self) {
    if (!button)
        return;
    // Removing before adding keeps a repeated binding from running a handler twice for one press.
    // With Subscribe false only the removal is left.
    button->OnPointerHold.Remove<Hold>(self);
    button->OnPointerDown.Remove<Click>(self);
    if constexpr (Subscribe) {
        button->OnPointerHold.Add<Hold>(self);
        button->OnPointerDown.Add<Click>(self);
    }
}

} // namespace

template <bool Subscribe>
void MWEHelicopter::BindPad() {
    using Self = MWEHelicopter;
    // Each button gets a hold handler, which acts at every hold event, and a press handler, which
    // acts once to take off or land.
    BindButton<Subscribe, &Self::HandleButtonUp, &Self::HandleButtonUpClick>(myController->up, this);
    BindButton<Subscribe, &Self::HandleButtonDown, &Self::HandleButtonDownClick>(myController->down, this);
    BindButton<Subscribe, &Self::HandleButtonLeft, &Self::HandleButtonLeftClick>(myController->left, this);
    BindButton<Subscribe, &Self::HandleButtonRight, &Self::HandleButtonRightClick>(myController->right, this);
    padBound = Subscribe;
}

void MWEHelicopter::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    // Letting go only brings up the pad; flight waits for one of its buttons.
    TurnOn();
}

// ---- Switching on and off

void MWEHelicopter::ShowPad(bool shown) {
    if (myController)
        myController->SetActive(shown);
}

void MWEHelicopter::TurnOn() {
    if (!myToy || !myController || myToy->CurrentSocketParent())
        return;
    // Fly hides the still picture behind the rotor frames, so stopping them has to bring it back.
    if (anim) {
        anim->StopAnimation(true);
        if (myMainSrite)
            myMainSrite->SetEnabled(true);
    }
    ShowPad(true);
    if (Core::MWCameraManager* cameras = Cameras())
        if (Engine::Transform* eye = cameras->CameraTransform()) {
            Engine::Transform& pad = myController->GetTransform();
            // As a child of the camera the pad keeps its place on the screen while the view
            // slides. Position and rotation are set afterwards because they are relative to this
            // new parent.
            pad.SetParent(eye, false);
            pad.SetLocalPosition({PadPlace.x, PadPlace.y, 32000});
            pad.SetLocalEulerAngles({0, 0, 0});
        }
    if (Ref<Engine::SpriteRenderer> picture = myController->Get<Engine::SpriteRenderer>())
        picture->SetSortingOrder(32001);
    for (const Ref<Core::MWClickableObject>& button :
         myController->Owner().GetAllInChildren<Core::MWClickableObject>(true))
        button->SetSortingOrder(32002);
    // Set after the loop, so the pad's own touch area ends at 32001 even if the loop has reached
    // it, and the buttons at 32002 stay in front.
    if (Ref<Core::MWClickableObject> own = myController->Get<Core::MWClickableObject>())
        own->SetSortingOrder(32001);
    if (Core::MWCameraManager* cameras = Cameras()) {
        // Removed before it is added, so switching on twice still leaves one subscription.
        cameras->onPointerDown.Remove<&MWEHelicopter::HandlePointerDown>(this);
        cameras->onPointerDown.Add<&MWEHelicopter::HandlePointerDown>(this);
        listening = true;
    }
    OnHelicopterTurnOn.Raise();
}

// Hides the pad, stops the engine, then chooses how the toy comes to rest. A flying toy has no
// parent, so a touch elsewhere or a landing reaches the last lines, which level and drop it. A toy
// that already has a parent returns before them, unless a load or a touch finds it on an edge
// collider.
void MWEHelicopter::TurnOff() {
    if (!Owner().ActiveInHierarchy() || !myToy || !myController)
        return;
    if (trailGameObject)
        trailGameObject->SetActive(false);
    // A toy hanging on a camera would travel with the view, so it is set free first.
    if (Engine::Transform* parent = myToy->GetTransform().Parent(); parent && parent->Owner().Get<Engine::Camera>())
        Core::MWUtilities::SetParent(*myToy, nullptr);
    if (anim) {
        anim->StopAnimation(true);
        if (myMainSrite)
            myMainSrite->SetEnabled(true);
    }
    ShowPad(false);
    myController->GetTransform().SetParent(&myToy->GetTransform(), false);
    flying = false;
    Engine::Transform* parent = GetTransform().Parent();
    // A socketed toy keeps its sorting order. Elsewhere the flying order is replaced by one taken
    // from the box's lower edge: a centre at y 2 with half height 0.5 sorts by 1.5.
    if (!parent || !parent->Owner().Get<Core::MWSocket>()) {
        const float bottom = boxCollider ? boxCollider->GetBounds().Min().y : myToy->WorldPositionY();
        myToy->UpdateSorting(Core::MWUtilities::GetOrderByY(bottom), Core::SpriteLayer::S_INTERACTIVE);
    }
    if (Core::MWCameraManager* cameras = Cameras())
        cameras->onPointerDown.Remove<&MWEHelicopter::HandlePointerDown>(this);
    listening = false;
    // Asked before the Stop below, which would make the answer false. With no loop sound there is
    // no controller to ask, and the end sound plays at each switch-off.
    if (!soundController || soundController->IsPlaying())
        PlayOnce(*this, endSound);
    if (soundController)
        soundController->Stop();

    const Ref<Core::MWPhysics> physics = myToy->Physics();
    // For a save the toy gets a parent at once instead of after its fall: the surface found below
    // it, or else the current room. A toy in a socket or without physics is only levelled.
    if (beforeSave) {
        if (!GetInParent<Core::MWSocket>(true) && physics) {
            physics->SetKinematic(false);
            myToy->BeginDrop();
            if (Ref<Core::MWPlacementCollider> below = physics->PlacementHit(0, true, nullptr))
                Core::MWUtilities::SetParent(*myToy, below.Get());
            else if (Core::MWCameraManager* cameras = Cameras();
                     cameras && cameras->CurrentRoom() && cameras->CurrentRoom()->room)
                Core::MWUtilities::SetParent(*myToy, cameras->CurrentRoom()->room.Get());
        }
        Engine::StartRoutine(*this, Upright());
        beforeSave = false;
    }
    if (GetTransform().Parent()) {
        const Ref<Core::MWPlacementCollider> surface = myToy->CurrentPlacementParent();
        // dynamic_cast of a null pointer gives null, so a surface without a collider counts as no
        // edge.
        const bool onEdge = surface && dynamic_cast<Engine::EdgeCollider2D*>(surface->Collider().Get());
        if (!((load || dropDown) && onEdge))
            return;
    }
    // Both requests are used up here. Levelling goes on over the following frames, while the drop
    // is begun at once.
    load = dropDown = false;
    Engine::StartRoutine(*this, Upright());
    myToy->BeginDrop();
}

// ---- Flying

void MWEHelicopter::Fly() {
    if (!myToy)
        return;
    myToy->UpdateSorting(FlyingOrder, Core::SpriteLayer::S_INTERACTIVE);
    if (anim) {
        if (myMainSrite)
            myMainSrite->SetEnabled(false);
        if (!anim->objects.empty() && anim->objects.back())
            anim->objects.back()->SetActive(true);
        anim->PlayTheAnimation();
    }
    // The sorting order and rotor frames are renewed at each press, but leaving the ground, the
    // start sound and the engine loop happen once per flight. TurnOff clears the flag.
    if (flying)
        return;
    // A fall still under way would hand it back to the surface below.
    myToy->StopFalling();
    Core::MWUtilities::SetParent(*myToy, nullptr);
    // Kinematic, so gravity does not pull it down between hold events and it hovers where the
    // handlers put it.
    if (const Ref<Core::MWPhysics> physics = myToy->Physics())
        physics->SetKinematic(true);
    myToy->SetWorldPositionZ(0);
    flying = true;
    PlayOnce(*this, startSound);
    if (soundController)
        soundController->Play();
}

Engine::Rect MWEHelicopter::View() const {
    Core::MWCameraManager* cameras = Cameras();
    Engine::Camera* eye = cameras ? cameras->GameCamera() : nullptr;
    // Read afresh at each call, because sliding the camera can move the view in the middle of a
    // handler.
    return eye ? eye->WorldRect() : Engine::Rect{};
}

Vec2 MWEHelicopter::HalfSize() const {
    // Without a box collider the size is zero and the edge tests work on the toy's centre.
    if (!boxCollider)
        return {};
    const Engine::Bounds b = boxCollider->GetBounds();
    return {b.extents.x, b.extents.y};
}

void MWEHelicopter::HandleButtonUpClick(Ref<MWBehaviour>, Vec2) {
    // Ends a landing still under way, without its dust, so that the fall limiter no longer acts on
    // the toy.
    StopLanding(false);
    Fly();
}

void MWEHelicopter::HandleButtonLeftClick(Ref<MWBehaviour>, Vec2) {
    StopLanding(false);
    if (horizontalControl == HorizontalControl::Direction && myToy && myToy->Sprites()) {
        // The absolute value makes repeated presses harmless: from a scale of 1 or -1 alike, left
        // gives 1 and right gives -1.
        const Vec2 s = myToy->Sprites()->Scale();
        myToy->Sprites()->SetScale({std::abs(s.x), s.y});
    }
    Fly();
}

void MWEHelicopter::HandleButtonRightClick(Ref<MWBehaviour>, Vec2) {
    StopLanding(false);
    if (horizontalControl == HorizontalControl::Direction && myToy && myToy->Sprites()) {
        const Vec2 s = myToy->Sprites()->Scale();
        myToy->Sprites()->SetScale({-std::abs(s.x), s.y});
    }
    Fly();
}

void MWEHelicopter::HandleButtonDownClick(Ref<MWBehaviour>, Vec2) {
    StopLanding(false);
    if (downwardsControl == DownwardsControl::Direction) {
        Fly();
        return;
    }
    // TurnOff lets the toy go, and `landing` then has EachPhysicsStep brake the fall until a floor
    // contact ends it.
    TurnOff();
    landing = true;
}

void MWEHelicopter::HandleButtonUp(Ref<MWBehaviour>, Vec2) {
    if (!myToy)
        return;
    // TurnOff hides the trail and a touch-down stops it, so climbing has to start it again.
    if (trailGameObject) {
        trailGameObject->SetActive(true);
        if (trailPS)
            trailPS->Play();
    }
    const Vec2 h2 = HalfSize();
    const float h = h2.y;
    const Engine::Rect view = View();
    if (upwardsControl == UpwardsControl::Absolute) {
        // With the view's top at 5, half height 0.5 and margin 0.1, a step is taken while y is
        // below 4.4, so the toy passes that height by less than one step.
        if (view.Max().y > myToy->WorldPositionY() + h + roomLimitIncrement)
            myToy->SetWorldPositionY(myToy->WorldPositionY() + ClimbStep);
        return;
    }
    // The up axis for angle r is (-sin r, cos r): level, the toy rises straight up; tilted by 90
    // degrees it moves to the left.
    const float r = myToy->WorldRotation() * 3.14159265f / 180;
    myToy->SetWorldPosition(myToy->WorldPosition() + Vec2{-std::sin(r), std::cos(r)} * movingSpeed);
    // The sideways tests use the half height, as the pad's layout was tuned to.
    const float m = cameraLimitIncrement;
    // The step above went through `myToy`, but both components sit on the same object, so x and y
    // already include it.
    float x = WorldPositionX(), y = WorldPositionY();
    float left = View().x + m, right = View().Max().x - m;
    // `left` already holds the margin and the test adds it once more. With the view starting at 0,
    // margin 1 and half height 0.5, the toy is kept at x 2.5 or more.
    if (x - h < left + m) {
        if (Core::MWCameraManager* cameras = Cameras())
            cameras->Slide({-RelativeSlide, 0}, 1);
        // The slide may have made room, so the edge is read again and the toy is pushed inwards
        // only if it is still too far out.
        left = View().x + m;
        if (x - h < left + m)
            x = left + m + h;
    } else if (x + h > right - m) {
        if (Core::MWCameraManager* cameras = Cameras())
            cameras->Slide({RelativeSlide, 0}, 1);
        right = View().Max().x - m;
        if (x + h > right - m)
            x = right - m - h;
    }
    const float top = View().Max().y - m;
    // The margin counts twice here as well: a view top of 5, margin 1 and half height 0.5 give a
    // highest y of 2.5.
    if (y + h > top - m)
        y = top - m - h;
    else if (y + h < m)
        y = 2 * m + h;
    SetWorldPosition({x, y});
}

void MWEHelicopter::HandleButtonDown(Ref<MWBehaviour>, Vec2) {
    // In landing mode the press alone does the work, and holding the button adds nothing.
    if (!myToy || downwardsControl != DownwardsControl::Direction)
        return;
    if (View().y < myToy->WorldPositionY() - HalfSize().y - roomLimitIncrement)
        myToy->SetWorldPositionY(myToy->WorldPositionY() - ClimbStep);
}

void MWEHelicopter::HandleButtonLeft(Ref<MWBehaviour>, Vec2) {
    if (!myToy)
        return;
    if (horizontalControl == HorizontalControl::Rotation) {
        // The tilt is scaled by frame time, unlike the fixed steps of the moves: 100 degrees a
        // second over 0.02 s turns it by 2 degrees.
        myToy->SetWorldRotation(myToy->WorldRotation() + rotationSpeed * Engine::DeltaTime());
        return;
    }
    const float edge = myToy->WorldPositionX() - HalfSize().x;
    Core::MWCameraManager* cameras = Cameras();
    // At the view's edge the camera slides and the toy stays; elsewhere the toy moves and the
    // camera stays. With a room limit of -10, margin 0.1 and half width 0.5, it moves while x is
    // above -9.4. Without a current room there is no limit to test, and the toy does not move.
    if (edge <= View().x + cameraLimitIncrement) {
        if (cameras)
            cameras->Slide({-EdgeSlide, 0}, 1);
    } else if (const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
               room && room->leftLimit < edge - roomLimitIncrement) {
        myToy->SetWorldPositionX(myToy->WorldPositionX() - movingSpeed);
    }
}

void MWEHelicopter::HandleButtonRight(Ref<MWBehaviour>, Vec2) {
    if (!myToy)
        return;
    if (horizontalControl == HorizontalControl::Rotation) {
        myToy->SetWorldRotation(myToy->WorldRotation() - rotationSpeed * Engine::DeltaTime());
        return;
    }
    const float edge = myToy->WorldPositionX() + HalfSize().x;
    Core::MWCameraManager* cameras = Cameras();
    // The mirror of the left side: with the view ending at 10 and margin 1, the camera slides once
    // the toy's right edge reaches 9.
    if (edge >= View().Max().x - cameraLimitIncrement) {
        if (cameras)
            cameras->Slide({EdgeSlide, 0}, 1);
    } else if (const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
               room && room->rightLimit > edge + roomLimitIncrement) {
        myToy->SetWorldPositionX(myToy->WorldPositionX() + movingSpeed);
    }
}

// ---- Landing and resting

void MWEHelicopter::StopLanding(bool withEffects) {
    if (myToy)
        if (const Ref<Core::MWPhysics> physics = myToy->Physics())
            if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
                drag->SetEnabled(true);
    landing = false;
    if (!withEffects)
        return;
    if (landPS)
        landPS->Play();
    // A trail without a particle system cannot be stopped, so its object is hidden instead.
    if (trailPS)
        trailPS->Stop();
    else if (trailGameObject)
        trailGameObject->SetActive(false);
}

void MWEHelicopter::EachPhysicsStep() {
    if (!landing || !myToy)
        return;
    if (const Ref<Core::MWPhysics> physics = myToy->Physics()) {
        const Vec2 v = physics->Velocity();
        // Downward speed is negative: with a limiter of -1, a fall of -3 is raised to -1, while
        // -0.5 is left alone. It is repeated at each physics step because gravity adds speed
        // again.
        if (v.y < landingLimiter)
            physics->SetVelocity({v.x, landingLimiter});
    }
}

void MWEHelicopter::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (!landing || !collision.collider)
        return;
    const int layer = collision.collider->Owner().Layer();
    // A contact on another layer leaves the landing running, and with it the brake on the fall.
    if (layer == Core::PhysicsLayer::L_FLOOR() || layer == Core::PhysicsLayer::L_NON_FLOOR())
        StopLanding(true);
}

// Raises a toy that lies too low, then turns it level the shorter way, one step a frame. At 0.02 s
// a frame a step is 12 degrees, so 30 goes to 18, 6 and 0, while 350 would pass 360 and is set to
// 0. Stopping at exactly 0 is what ends the loop.
Engine::Routine MWEHelicopter::Upright() {
    if (!myToy)
        co_return;
    if (myToy->WorldPositionY() < LowestRest)
        myToy->SetWorldPositionY(LowestRest);
    while (myToy) {
        float r = Normalized(myToy->WorldRotation());
        if (r <= 0)
            break;
        const float step = UprightSpeed * Engine::DeltaTime();
        if (r < 180) {
            r = std::max(0.f, r - step);
        } else {
            r += step;
            if (r >= 360)
                r = 0;
        }
        myToy->SetWorldRotation(r);
        co_await Engine::NextFrame();
    }
}

// ---- The scene around it

void MWEHelicopter::HandlePointerDown(Vec2 p) {
    if (!myController)
        return;
    const Vec2 pad = myController->WorldPosition();
    // Without a picture the half size stays zero, and only a touch on the pad's exact centre would
    // count as on it.
    Vec2 half{};
    if (Ref<Engine::SpriteRenderer> picture = myController->Get<Engine::SpriteRenderer>()) {
        const Engine::Bounds b = picture->WorldBounds();
        half = {b.extents.x, b.extents.y};
    }
    if (std::abs(p.x - pad.x) <= half.x && std::abs(p.y - pad.y) <= half.y)
        return;
    // Has to be set before TurnOff, which reads it to decide whether a toy resting on an edge
    // collider is dropped.
    dropDown = true;
    StopLanding(false);
    TurnOff();
}

void MWEHelicopter::HandleRoomChanged(const Core::RoomInformations& room) {
    // Any room with "MainMenu" in its name hides the pad but does not end the flight, so the next
    // other room shows it again.
    if (room.RoomName.find("MainMenu") != std::string::npos)
        ShowPad(false);
    else if (flying)
        ShowPad(true);
}

// Only a helicopter whose pad is bound takes part in saves and loads.
void MWEHelicopter::WhenSaving() {
    if (!padBound)
        return;
    // Selects the branch of TurnOff that finds the toy a parent right away, so it must be set
    // before the call.
    beforeSave = true;
    TurnOff();
}

void MWEHelicopter::WhenLoading() {
    if (!padBound)
        return;
    // Unlike a save, this does not look for a new parent; it lets TurnOff drop a toy that rests on
    // an edge collider.
    load = true;
    TurnOff();
}

void MWEHelicopter::WhenLoaded() {
    // WhenLoading has switched the helicopter off, so an engine loop that is playing by now is
    // silenced.
    if (padBound && soundController && soundController->IsPlaying())
        soundController->Stop();
}

MW_ENUM(MWEHelicopter::HorizontalControl, Direction, Rotation);
MW_ENUM(MWEHelicopter::UpwardsControl, Absolute, Relative);
MW_ENUM(MWEHelicopter::DownwardsControl, Direction, Land);

MW_REGISTER(MWEHelicopter, Core::MWInteractive) {
    MW_FIELDS(MWEHelicopter, toy, controller, myMainSrite, trailGameObject, landGameObject, roomLimitIncrement,
              cameraLimitIncrement, loopSound, startSound, endSound, movingSpeed, rotationSpeed, landingLimiter,
              horizontalControl, upwardsControl, downwardsControl);
    type.Event<&MWEHelicopter::OnHelicopterTurnOn>("OnHelicopterTurnOn");
    type.Operation<&MWEHelicopter::TurnOn>("TurnOn");
    type.Operation<&MWEHelicopter::TurnOff>("TurnOff");
}

} // namespace Mirrowen::Extensions
