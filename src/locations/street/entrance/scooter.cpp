/*
 * Runs the ride in stages: a routine for the start-up second, a tween to leftPos and, from that
 * tween's end, Teleport with a second tween from rightPos to the starting x. The routine ends as
 * soon as the first tween is under way, so StopMoving has to end the slot, the tweens and the
 * motor loop separately. hasDriver follows the seat and decides whether a tap may start a ride.
 */
#include "locations/street/entrance/scooter.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {
const char* const WheelNames[] = {"wheel1", "wheel2"};
constexpr float ReturnHeight = 0.67f;
} // namespace

void MWCStreetScooter::WhenStarted() {
    acMove = BorrowSound(*this, movindSound, {.keep = true, .at = this});
    if (acMove)
        acMove->SetLoop(true);
    startPos = GetTransform().Position();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCStreetScooter::Received>(this);
        socket->OnRemovedObject.Add<&MWCStreetScooter::Removed>(this);
        // A doll may be on the seat before the listeners are added, so the first value comes from
        // the seat's count.
        hasDriver = socket->Count() > 0;
    }
    clickable->OnPointerDown.Add<&MWCStreetScooter::Clicked>(this);
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetScooter::RoomChange>(this);
}

// A room restored mid-ride stands still: the ride's routine and tweens are not saved.
void MWCStreetScooter::WhenLoaded() {
    if (!HasStarted())
        return;
    StopMoving();
    Light(false);
    hasDriver = socket && socket->Count() > 0;
}

void MWCStreetScooter::Received() {
    hasDriver = true;
}

void MWCStreetScooter::Removed() {
    hasDriver = socket && socket->Count() > 0;
    StopMoving();
}

void MWCStreetScooter::Clicked() {
    // isMoving stays true after the scooter has come back, as only StopMoving clears it. That is
    // how the next tap reaches this branch and ends the motor loop.
    if (isMoving || !hasDriver) {
        Light(false);
        StopMoving();
        return;
    }
    Light(true);
    ride.Restart(this, StartMoving());
}

void MWCStreetScooter::Light(bool on) {
    if (headLight)
        headLight->SetEnabled(on);
}

void MWCStreetScooter::TurnWheels(Engine::Ease ease) {
    // Each wheel's tween carries its own name so that StopMoving can find it again. There are two
    // names, hence the limit of two wheels.
    for (std::size_t i = 0; i < wheels.size() && i < 2; ++i)
        if (wheels[i])
            Engine::Tween::TurnBy(*wheels[i], {0, 0, rotateByAmount}, speed).Ease(ease).Name(WheelNames[i]);
}

Routine MWCStreetScooter::StartMoving() {
    isMoving = true;
    PlayOnce(*this, startSound, {.at = this});
    co_await Seconds(1);
    if (acMove)
        acMove->Play();
    Engine::Tween::Move(Owner(), {leftPos, 0, 0})
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::InSine)
        .OnComplete([this] { Teleport(); });
    TurnWheels(Engine::Ease::InSine);
}

void MWCStreetScooter::Teleport() {
    Engine::Tween::Stop(Owner());
    GetTransform().SetPosition({rightPos, ReturnHeight, 0});
    // Only x is tweened, so the zeros for y and z go unused and the scooter rides in at
    // ReturnHeight.
    Engine::Tween::Move(Owner(), {startPos.x, 0, 0}).Axes(Engine::Axes::X).Speed(speed).Ease(Engine::Ease::OutSine);
    TurnWheels(Engine::Ease::OutSine);
}

void MWCStreetScooter::StopMoving() {
    ride.Stop();
    if (acMove)
        acMove->Stop();
    isMoving = false;
    Engine::Tween::Stop(Owner());
    for (std::size_t i = 0; i < wheels.size() && i < 2; ++i)
        if (wheels[i])
            Engine::Tween::Stop(*wheels[i], WheelNames[i]);
}

// A ride left running would go on moving the scooter and looping its motor in another room: it ends first.
void MWCStreetScooter::RoomChange() {
    StopMoving();
    GetTransform().SetPosition(startPos);
    Light(false);
}

MW_COMPONENT(MWCStreetScooter, MWBehaviour, socket, headLight, wheels, leftPos, rightPos, speed, rotateByAmount,
             startSound, movindSound, hasDriver, isMoving);

} // namespace Mirrowen::Locations
