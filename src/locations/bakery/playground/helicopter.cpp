/*
 * Moves the helicopter by tweens in local space, in one of two modes held in _roaming. When
 * roaming, the end of a flight flips _start, then either a rest on the nextFlight timer or the
 * flight back follows. When steered, a finished step starts the next one the same way until a
 * button is released or EachFrame meets a room limit. OnPointerTap links the two classes: the
 * helicopter raises it, and the remote answers with StopRoaming and StartEngine. The remote must
 * be bound for that, which happens at its start or at a load, whichever comes first.
 */
#include "locations/bakery/playground/helicopter.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr const char* PlaygroundRoom = "Playground";
constexpr float RotorFrameTime = 0.1f;
constexpr float SteeringStepTime = 3;
constexpr Vec2 RemotePlace{2.5f, -2.15f};

Core::MWCameraManager* Cameras() {
    return Core::MWCameraManager::Instance.Get();
}

} // namespace

void MWCRoamingHelicopter::WhenStarted() {
    if (!states.empty()) {
        for (const Ref<Engine::SceneObject>& frame : states)
            if (frame)
                frame->SetActive(false);
        if (states.front())
            states.front()->SetActive(true);
    }
    if (sound) {
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (_audio) {
            _audio->SetIs3D(true);
            _audio->SetMaxDistance(10);
            _audio->SetLoop(true);
            _audio->SetVolume(0.8f);
        }
    }
    // Starting up launches no flight; that comes from a room change, a tap while steered, or a
    // save.
    if (Core::MWCameraManager* cameras = Cameras())
        cameras->onRoomChanged.Add<&MWCRoamingHelicopter::RoomChanged>(this);
    Remote();
}

// Looks the remote up on demand and keeps it once found. While the lookup gives nothing, the next
// call tries again, so callers must check for null.
Ref<MWCRoamingHelicopterRemote> MWCRoamingHelicopter::Remote() {
    if (!_remote && remote.IsAssigned())
        _remote = remote.GetTarget<MWCRoamingHelicopterRemote>();
    return _remote;
}

void MWCRoamingHelicopter::StartEngine() {
    // A start while the engine runs replaces the rotor timer; a second timer would turn the frames
    // at double speed.
    rotor.Cancel();
    rotor = Every(*this, RotorFrameTime, [this] { SwitchStates(); });
    _engineStarted = true;
    if (_audio)
        _audio->Play();
}

void MWCRoamingHelicopter::StopEngine() {
    rotor.Cancel();
    _engineStarted = false;
    if (_audio)
        _audio->Stop();
}

void MWCRoamingHelicopter::SwitchStates() {
    if (states.empty())
        return;
    // Wraps round: with three frames the index goes 0, 1, 2, 0. An empty slot shows no frame for
    // that tick.
    _currentState = (_currentState + 1) % static_cast<int>(states.size());
    for (const Ref<Engine::SceneObject>& frame : states)
        if (frame)
            frame->SetActive(false);
    if (const Ref<Engine::SceneObject>& frame = states[static_cast<std::size_t>(_currentState)])
        frame->SetActive(true);
}

void MWCRoamingHelicopter::Mirror(bool mirrored) {
    for (const Ref<Engine::SpriteRenderer>& picture : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        picture->SetFlipX(mirrored);
}

void MWCRoamingHelicopter::Tilt(bool negated) {
    GetTransform().SetLocalEulerAngles({rotation.x, rotation.y, negated ? -rotation.z : rotation.z});
}

// Flies to roamTo while _start is true and to roamFrom while it is false, the way back mirrored
// and with the tilt negated. The tween takes the same time from any point, so a flight begun near
// its target is slower.
void MWCRoamingHelicopter::StartRoaming() {
    // Whatever called for this flight, it is the one flight now: a rest still pending would start another.
    nextFlight.Cancel();
    if (!_engineStarted)
        StartEngine();
    const Vec2 target = _start ? roamTo : roamFrom;
    Tilt(!_start);
    Mirror(!_start);
    Engine::Tween::Move(Owner(), {target.x, target.y, 0}, time)
        .Ease(Engine::Ease::Linear)
        .Local()
        .OnComplete([self = Ref<MWCRoamingHelicopter>(this)] {
            if (self)
                self->SwitchRoamingDirection();
        });
}

void MWCRoamingHelicopter::SwitchRoamingDirection() {
    _start = !_start;
    // Turned before any rest, so the helicopter waits facing the way it will fly next.
    Mirror(!_start);
    RoamCheck();
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

// Decides what follows a flight, and also what happens on entering the playground: fly at once, or
// rest with the engine off. StartRoaming turns the engine on again because StopEngine cleared
// _engineStarted.
void MWCRoamingHelicopter::RoamCheck() {
    if (!randomStartInterval) {
        StartRoaming();
        return;
    }
    StopEngine();
    nextFlight.Cancel();
    nextFlight =
        After(*this, static_cast<float>(Engine::GameRandom().Range(15, 30)), &MWCRoamingHelicopter::StartRoaming);
}

// Halts the timer and the tween but leaves _roaming alone, since this serves both a tap, which
// changes the mode itself, and leaving the room, which does not.
void MWCRoamingHelicopter::StopRoaming() {
    if (_engineStarted)
        StopEngine();
    nextFlight.Cancel();
    Engine::Tween::Stop(Owner());
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWCRoamingHelicopter::RoomChanged(const Core::RoomInformations& room) {
    const bool playground = room.RoomName == PlaygroundRoom;
    _inPlayground = playground;
    if (_roaming) {
        if (playground) {
            RoamCheck();
        } else {
            StopRoaming();
            GetTransform().SetLocalPosition({roamFrom.x, roamFrom.y, 0});
        }
    } else if (!playground) {
        // A steered helicopter keeps its mode when the room is left, so the next tap on it sends
        // it back to roaming.
        HideRemote();
    }
}

void MWCRoamingHelicopter::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Raised before the mode changes: the bound remote's handler stops the flight or steering
    // tween and any pending rest, so both branches begin with the helicopter level and halted.
    OnPointerTap(this);
    if (_roaming) {
        _roaming = false;
        ShowRemote();
    } else {
        BackToRoaming();
    }
}

void MWCRoamingHelicopter::BackToRoaming() {
    if (Ref<MWCRoamingHelicopterRemote> pad = Remote()) {
        pad->Owner().SetActive(false);
        pad->Toggle(false);
    }
    StartRoaming();
    _roaming = true;
}

void MWCRoamingHelicopter::WhenSaving() {
    // Sends the tap signal too, so that a bound remote ends the current movement before
    // BackToRoaming starts a new flight.
    OnPointerTap(this);
    BackToRoaming();
}

void MWCRoamingHelicopter::ShowRemote() {
    Ref<MWCRoamingHelicopterRemote> pad = Remote();
    if (!pad)
        return;
    pad->Owner().SetActive(true);
    pad->Toggle(true);
    Engine::Transform& place = pad->GetTransform();
    if (Core::MWGameManager::Instance())
        if (Core::MWCameraManager* cameras = Cameras())
            if (Engine::Transform* eye = cameras->CameraTransform())
                place.SetParent(eye, false);
    // Set after the parent changes, so that the place is relative to the camera.
    place.SetLocalPosition({RemotePlace.x, RemotePlace.y, 32000});
    place.SetLocalEulerAngles({0, 0, 0});
    if (Ref<Engine::SpriteRenderer> picture = pad->Get<Engine::SpriteRenderer>())
        picture->SetSortingOrder(32001);
    // The buttons sort one above the remote's picture, 32002 over 32001, so that it does not cover
    // them.
    for (const Ref<MWClickableObject>& button : pad->Owner().GetAllInChildren<MWClickableObject>(true))
        button->SetSortingOrder(32002);
}

void MWCRoamingHelicopter::HideRemote() {
    if (Ref<MWCRoamingHelicopterRemote> pad = Remote())
        pad->Toggle(false);
}

// Takes one step of moveBy over SteeringStepTime and, on arrival, calls the same direction again,
// so a held button gives steady flight. With moveBy 5 and x at 2, Right goes to 7 in 3 seconds,
// then on towards 12. Sideways flight tilts and mirrors as roaming does; up and down fly level.
void MWCRoamingHelicopter::Go(Way way) {
    if (!_engineStarted)
        StartEngine();
    const bool sideways = way == Way::Left || way == Way::Right;
    if (sideways) {
        Tilt(way == Way::Right);
        Mirror(way == Way::Right);
    } else {
        GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // Every step is taken in the helicopter's own room units, so that it moves by the step and nothing else.
    Vec3 to = GetTransform().LocalPosition();
    switch (way) {
    case Way::Left:
        to.x -= moveBy;
        break;
    case Way::Right:
        to.x += moveBy;
        break;
    case Way::Up:
        to.y += moveBy;
        break;
    case Way::Down:
        to.y -= moveBy;
        break;
    }
    void (MWCRoamingHelicopter::*again)() = way == Way::Left    ? &MWCRoamingHelicopter::GoLeft
                                            : way == Way::Right ? &MWCRoamingHelicopter::GoRight
                                            : way == Way::Up    ? &MWCRoamingHelicopter::GoUp
                                                                : &MWCRoamingHelicopter::GoDown;
    // Drops the step in progress first, so that a new direction does not run against the old one.
    Engine::Tween::Stop(Owner());
    Engine::Tween::Move(Owner(), to, SteeringStepTime)
        .Ease(Engine::Ease::Linear)
        .Local()
        .OnComplete([self = Ref<MWCRoamingHelicopter>(this), again] {
            if (self)
                (self.Get()->*again)();
        });
    // Exactly one of these is true after a step begins; they tell EachFrame which room limit to
    // test.
    _goingLeft = way == Way::Left;
    _goingRight = way == Way::Right;
    _goingUp = way == Way::Up;
    _goingDown = way == Way::Down;
}

void MWCRoamingHelicopter::GoLeft() {
    Go(Way::Left);
}
void MWCRoamingHelicopter::GoRight() {
    Go(Way::Right);
}
void MWCRoamingHelicopter::GoUp() {
    Go(Way::Up);
}
void MWCRoamingHelicopter::GoDown() {
    Go(Way::Down);
}

// Ends the chain of steps but not the engine: the helicopter hovers with its rotor turning.
void MWCRoamingHelicopter::StopMoving() {
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    Engine::Tween::Stop(Owner());
    _goingLeft = _goingRight = _goingUp = _goingDown = false;
}

void MWCRoamingHelicopter::EachFrame() {
    if (_roaming)
        return;
    const Vec3 at = GetTransform().LocalPosition();
    // Tests just the limit in the direction of flight, so a helicopter at the right limit can
    // still be steered left.
    if ((_goingLeft && at.x <= roomLeftLimit) || (_goingRight && at.x >= roomRightLimit) ||
        (_goingUp && at.y >= roomUpLimit) || (_goingDown && at.y <= roomDownLimit)) {
        StopMoving();
        return;
    }
    // A helicopter still steered after the child left the room does not pull the camera about in the others.
    if (_inPlayground)
        if (Core::MWCameraManager* cameras = Cameras())
            cameras->SetCameraXPosition(GetTransform().Position().x);
}

void MWCRoamingHelicopterRemote::WhenStarted() {
    Bind();
    // Hidden until the helicopter shows it. A remote that a load left hidden starts only when it is first shown,
    // and stays.
    if (!_helicopter || _helicopter->Roaming())
        Owner().SetActive(false);
}

// A load hands back the remote hidden, and so not started: it is bound then, so that the first tap on the helicopter
// finds it listening.
void MWCRoamingHelicopterRemote::Bind() {
    if (bound)
        return;
    // Set before the lookups, so binding is tried once: a remote whose helicopter is not found
    // stays without listeners.
    bound = true;
    // GoHome returns the remote to this parent, so it has to be read before ShowRemote hangs the
    // remote from the camera.
    home = Ref<Engine::Transform>(GetTransform().Parent());
    if (!rHelicopter.IsAssigned())
        return;
    _helicopter = rHelicopter.GetTarget<MWCRoamingHelicopter>();
    if (!_helicopter) {
        Engine::LogError("[MWCRoamingHelicopterRemote] Missing helicopter refference!");
        return;
    }
    _helicopter->OnPointerTap.Add<&MWCRoamingHelicopterRemote::HelicopterTapped>(this);
    // Releasing one button stops the movement, whichever button started it.
    for (const Ref<MWClickableObject>& button : {left, right, up, down})
        if (button)
            button->OnPointerUp.Add<&MWCRoamingHelicopterRemote::Released>(this);
    if (left)
        left->OnPointerDown.Add<&MWCRoamingHelicopterRemote::Left>(this);
    if (right)
        right->OnPointerDown.Add<&MWCRoamingHelicopterRemote::Right>(this);
    if (up)
        up->OnPointerDown.Add<&MWCRoamingHelicopterRemote::Up>(this);
    if (down)
        down->OnPointerDown.Add<&MWCRoamingHelicopterRemote::Down>(this);
}

void MWCRoamingHelicopterRemote::HelicopterTapped() {
    if (!_helicopter)
        return;
    _helicopter->StopRoaming();
    _helicopter->StartEngine();
}

void MWCRoamingHelicopterRemote::Steer(void (MWCRoamingHelicopter::*go)()) {
    if (_helicopter)
        (_helicopter.Get()->*go)();
}

void MWCRoamingHelicopterRemote::Released() {
    if (_helicopter)
        _helicopter->StopMoving();
}

// Hides and re-parents by itself, so it does not matter whether the helicopter's WhenSaving runs
// earlier or later.
void MWCRoamingHelicopterRemote::WhenSaving() {
    Owner().SetActive(false);
    GoHome();
}

// Shown, the remote hangs from the game camera; put away, it goes back into its room, which keeps it.
void MWCRoamingHelicopterRemote::GoHome() {
    if (home && GetTransform().Parent() != home.Get())
        GetTransform().SetParent(home.Get(), false);
}

void MWCRoamingHelicopterRemote::Toggle(bool enable) {
    Owner().SetActive(enable);
    if (!enable)
        GoHome();
    for (const Ref<Engine::CircleCollider2D>& collider : Owner().GetAllInChildren<Engine::CircleCollider2D>(true))
        collider->SetEnabled(enable);
}

MW_COMPONENT(MWCRoamingHelicopter, MWInteractive, states, time, randomStartInterval, sound, roamFrom, roamTo, rotation,
             remote, moveBy, roomLeftLimit, roomRightLimit, roomUpLimit, roomDownLimit);
MW_COMPONENT(MWCRoamingHelicopterRemote, MWBehaviour, left, right, up, down, rHelicopter);

} // namespace Mirrowen::Locations
