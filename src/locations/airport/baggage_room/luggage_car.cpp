/*
 * Drives the luggage car between the baggage room and the apron in two legs, with the camera
 * changing rooms during the first. Taps on either side of the gate or on the car door start a
 * check that waits for the animation to finish and then looks at seat, door and gate.
 * isTransitioning covers the whole drive and blocks new checks and trips, and isOutside picks the
 * side. The gate helpers here also serve MWCAirportCar.
 */
#include "locations/airport/baggage_room/luggage_car.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

// Open means the last frame: with 4 objects, index 3 or more. A gate halfway through its frames
// does not count.
bool GateOpen(const Extensions::MWEClickObjectAnimation& gate) {
    return gate.index + 1 >= static_cast<int>(gate.objects.size());
}

// Found by its exact object name, so renaming that object in the scene cuts both cars off from the
// apron's side of the gate. The result is empty when it is not found.
Ref<Extensions::MWEClickObjectAnimation> ApronGate() {
    Engine::SceneObject* gate = Engine::SceneObject::Find("Gatefindthisplease");
    return gate ? gate->Get<Extensions::MWEClickObjectAnimation>() : Ref<Extensions::MWEClickObjectAnimation>();
}

// The first car keeps Instance; a later one destroys itself and returns before it could overwrite
// the reference.
void MWCAirportLuggageCar::WhenCreated() {
    if (Instance && Instance.Get() != this) {
        Engine::Destroy(*this);
        return;
    }
    Instance = Ref<MWCAirportLuggageCar>(this);
}

void MWCAirportLuggageCar::WhenStarted() {
    drive.Attach(this, driveSound, {.loop = true, .spatialBlend = 1});
    isOutside = WorldPositionX() >= apronFromX;
    // A room saved during a trip comes back with the trip over: its arrows are there again.
    for (const auto& a : arrowsToDisable)
        if (a)
            a->SetActive(true);
    if (gateDoor)
        if (const auto c = gateDoor->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportLuggageCar::ClickedGateFromInside>(this);
    if (carDoor)
        if (const auto c = carDoor->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportLuggageCar::ClickedCarDoor>(this);
    // The whole scene stands by now, so the apron's side is there to be found at once.
    outsideGate = ApronGate();
    if (outsideGate)
        if (const auto c = outsideGate->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportLuggageCar::ClickedGateFromOutside>(this);
}

// Someone must be in the seat and the door must be at frame 0; a car without a door counts as
// shut.
bool MWCAirportLuggageCar::Ready() const {
    return carSeat && carSeat->Count() > 0 && (!carDoor || carDoor->index == 0);
}

// A tap on one side of the gate moves the other side with it.
void MWCAirportLuggageCar::ClickedGateFromInside() {
    if (isTransitioning)
        return;
    if (outsideGate)
        outsideGate->PlayAnimation(true);
    Engine::StartRoutine(*this, CheckGate(gateDoor));
}

void MWCAirportLuggageCar::ClickedGateFromOutside() {
    if (isTransitioning)
        return;
    if (gateDoor)
        gateDoor->PlayAnimation(true);
    Engine::StartRoutine(*this, CheckGate(outsideGate));
}

void MWCAirportLuggageCar::ClickedCarDoor() {
    if (!isTransitioning)
        Engine::StartRoutine(*this, CheckCarDoor());
}

Routine MWCAirportLuggageCar::CheckGate(Ref<Extensions::MWEClickObjectAnimation> gate) {
    if (!gate)
        co_return;
    // Gives the tap's animation a frame to start; without it isPlaying could still be false and
    // the gate would be judged too early.
    co_await NextFrame();
    while (gate && gate->isPlaying)
        co_await NextFrame();
    // Several checks may wait at the same time, so isTransitioning is tested again in case another
    // has set the car off.
    if (gate && GateOpen(*gate) && Ready() && !isTransitioning)
        trip.Restart(this, Drive());
}

Routine MWCAirportLuggageCar::CheckCarDoor() {
    co_await NextFrame();
    while (carDoor && carDoor->isPlaying)
        co_await NextFrame();
    const Ref<Extensions::MWEClickObjectAnimation> gate = isOutside ? outsideGate : gateDoor;
    if (Ready() && gate && GateOpen(*gate) && !isTransitioning)
        trip.Restart(this, Drive());
}

Routine MWCAirportLuggageCar::Drive() {
    drive.Play();
    isTransitioning = true;
    for (const auto& a : arrowsToDisable)
        if (a)
            a->SetActive(false);
    deaf.clear();
    for (const auto& g : {gateDoor, outsideGate, carDoor})
        if (const Ref<Engine::Collider2D> c = g ? g->Get<Engine::Collider2D>() : nullptr)
            deaf.push_back(Hold(c));
    // Here true means the car stands on the apron and is about to come in, the reverse of the
    // argument of MWCAirportCar's Trip.
    const bool out = isOutside;
    GetTransform().SetPosition(out ? runwayBPos : securityAPos);
    co_await Seconds(0.1f);
    // The wheels' 3.2 seconds span both legs: 1 + 0.51 + 0.1 + 1.5 makes 3.11.
    for (const auto& w : wheels)
        if (w)
            Engine::Tween::TurnBy(*w, {0, 0, out ? 2.f : -2.f}, 3.2f).Ease(Engine::Ease::InSine);
    Engine::Tween::Move(*this, out ? runwayAPos : securityBPos, 1.5f).Ease(Engine::Ease::InSine);
    co_await Seconds(1);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->GoToRoom(out ? insideRoom : outsideRoom, out ? enterInsideAt : enterOutsideAt, 0);
    // With the second before it this makes 1.51, just past the 1.5 second first leg, so that tween
    // is over before the car jumps to the other room.
    co_await Seconds(0.51f);
    GetTransform().SetPosition(out ? securityBPos : runwayAPos);
    co_await Seconds(0.1f);
    co_await Engine::Tween::Move(*this, out ? securityAPos : runwayBPos, 1.5f).Ease(Engine::Ease::OutSine);
    drive.Stop();
    for (const auto& a : arrowsToDisable)
        if (a)
            a->SetActive(true);
    deaf.clear();
    // The side changes only on arrival, and isTransitioning is cleared last, when arrows and
    // colliders are back.
    isOutside = !out;
    isTransitioning = false;
}

MW_COMPONENT(MWCAirportLuggageCar, MWBehaviour, gateDoor, driveSound, carDoor, carSeat, wheels, securityAPos,
             securityBPos, runwayAPos, runwayBPos, outsideRoom, insideRoom, enterOutsideAt, enterInsideAt,
             arrowsToDisable, apronFromX);

} // namespace Mirrowen::Locations
