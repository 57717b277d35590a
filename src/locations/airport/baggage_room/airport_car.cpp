/*
 * Drives the car between the baggage room and the apron. A tap on a gate or the door starts a
 * short wait, and only after it are driver, door and, for a door tap, the gate judged. If they
 * pass, one routine rolls the car off, switches the camera and sets the car down on the other
 * side. That routine's running state turns away further taps, and goOutside tells both the checks
 * and the trip which side the car is on.
 */
#include "locations/airport/baggage_room/airport_car.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/baggage_room/luggage_car.hpp"

namespace Mirrowen::Locations {

void MWCAirportCar::WhenStarted() {
    goOutside = WorldPositionX() < apronFromX;
    gateOutsideAnim = ApronGate();
    for (const auto& gate : {gateInsideAnim, gateOutsideAnim})
        if (const auto c = gate ? gate->Get<MWClickableObject>() : nullptr)
            c->OnPointerDown.Add<&MWCAirportCar::ClickedGate>(this);
    if (const auto c = doorInsideAnim ? doorInsideAnim->Get<MWClickableObject>() : nullptr)
        c->OnPointerDown.Add<&MWCAirportCar::ClickedDoor>(this);
}

bool MWCAirportCar::HasDriver() const {
    return driverSeat && driverSeat->Count() > 0;
}

// Gate and door taps share one waiting slot, so the latest tap decides which check runs.
void MWCAirportCar::ClickedGate() {
    if (!trip.IsRunning())
        waiting.Restart(this, AfterGate());
}

void MWCAirportCar::ClickedDoor() {
    if (!trip.IsRunning())
        waiting.Restart(this, AfterDoor());
}

Routine MWCAirportCar::AfterGate() {
    co_await Seconds(0.5f);
    // Judged again after the wait, because a trip may have begun or the driver may have left
    // meanwhile. A car without a door passes here, whereas AfterDoor needs one.
    if (trip.IsRunning() || !HasDriver() || (doorInsideAnim && doorInsideAnim->index >= 1))
        co_return;
    trip.Restart(this, Trip(goOutside));
}

Routine MWCAirportCar::AfterDoor() {
    co_await Seconds(0.5f);
    if (trip.IsRunning() || !HasDriver() || !doorInsideAnim || doorInsideAnim->index < 2)
        co_return;
    // The gate that counts is the one on the car's own side: while goOutside is true the car is in
    // the baggage room.
    const Ref<Extensions::MWEClickObjectAnimation> gate = goOutside ? gateInsideAnim : gateOutsideAnim;
    if (gate && GateOpen(*gate))
        trip.Restart(this, Trip(goOutside));
}

// The driver cannot be lifted out, and the room's gate, door and arrows hear nothing, until the car stands again.
Routine MWCAirportCar::Trip(bool out) {
    deaf.clear();
    if (const Ref<MWDraggableObject> driver = driverSeat ? driverSeat->FirstChild() : nullptr)
        if (const Ref<Core::MWPhysics> p = driver->Physics())
            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                deaf.push_back(Hold(c));
    for (const auto& gate : {gateInsideAnim, gateOutsideAnim, doorInsideAnim})
        if (const Ref<Engine::Collider2D> c = gate ? gate->Get<Engine::Collider2D>() : nullptr)
            deaf.push_back(Hold(c));
    if (out)
        for (const auto& a : arrowsToDisable)
            if (a)
                deaf.push_back(Hold(a));
    // Flipped before the car moves, so from here on it describes the next trip; this one goes by
    // out alone.
    goOutside = !out;
    for (const auto& w : wheels)
        if (w)
            Engine::Tween::TurnBy(*w, {0, 0, out ? -2.f : 2.f}, 3).Ease(Engine::Ease::InSine);
    Engine::Tween::Move(*this, out ? goOutsidePos : goInsidePos, 3).Ease(Engine::Ease::InSine);
    // Slightly longer than the 3 second tweens, so the move has ended before SetPosition places
    // the car and cannot pull it back.
    co_await Seconds(3.1f);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->GoToRoom(out ? outsideRoom : insideRoom, out ? enterOutsideAt : enterInsideAt, 0);
    GetTransform().SetPosition(out ? outsidePos : insidePos);
    co_await NextFrame();
    deaf.clear();
}

MW_COMPONENT(MWCAirportCar, MWBehaviour, gateInsideAnim, doorInsideAnim, wheels, driverSeat, goOutsidePos, outsidePos,
             goInsidePos, insidePos, outsideRoom, insideRoom, enterOutsideAt, enterInsideAt, arrowsToDisable,
             apronFromX);

} // namespace Mirrowen::Locations
