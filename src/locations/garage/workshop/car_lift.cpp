/*
 * Drives two lifts from the events of a lever's animation: its end raises, its start lowers. The
 * older lift tweens its platform to fixed heights. The newer one moves platform and car spot by an
 * equal distance from where they are, so it keeps its lever off during a move and turns it on
 * again from the tween's completion. Both hook up their listeners in a StartUp routine that first
 * waits for the end of the frame.
 */
#include "locations/garage/workshop/car_lift.hpp"

#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/tyre_counter.hpp"
#include "locations/garage/street/entrance_button.hpp"

namespace Mirrowen::Locations {

void MWCGaragePullUpMachine::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCGaragePullUpMachine::StartUp() {
    co_await Engine::EndOfFrame();
    if (rlewer.IsAssigned()) {
        lewer = rlewer.GetTarget<Extensions::MWEClickObjectAnimation>();
        if (lewer) {
            lewer->onStartAnimReached.Add<&MWCGaragePullUpMachine::Lewer_onStartAnimReached>(this);
            lewer->onEndAnimReached.Add<&MWCGaragePullUpMachine::Lewer_onEndAnimReached>(this);
        }
    }
    HandleAfterLoad();
}

void MWCGaragePullUpMachine::HandleAfterLoad() {
    // The handle is kept in lowering, so the delayed call belongs to this lift; it comes 1.5
    // seconds after StartUp gets here.
    lowering = After(*this, LOWER_AFTER, &MWCGaragePullUpMachine::DoAfterLoad);
}

void MWCGaragePullUpMachine::DoAfterLoad() {
    if (car)
        car->Unlift();
    // The lever's own handler is reused to clear isUp and send the platform down; with no lever
    // only the car is let down.
    if (lewer)
        Lewer_onStartAnimReached();
}

void MWCGaragePullUpMachine::MovePlatform(float y) {
    if (Engine::SceneObject* platform = machine) {
        const Vec3 at = platform->GetTransform().Position();
        // The target height is absolute, so asking for the height it already has moves nothing,
        // and repeated calls do not add up.
        Engine::Tween::Move(*platform, {at.x, y, at.z}, MOVE_TIME).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    }
}

void MWCGaragePullUpMachine::Lewer_onEndAnimReached() {
    if (car)
        car->Lift();
    isUp = true;
    MovePlatform(UP_Y);
}

void MWCGaragePullUpMachine::Lewer_onStartAnimReached() {
    if (car)
        car->Unlift();
    isUp = false;
    MovePlatform(DOWN_Y);
}

void MWCGaragePullUpMachineNew::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCGaragePullUpMachineNew::StartUp() {
    co_await Engine::EndOfFrame();
    platform = rPlatform.Target();
    if (Engine::SceneObject* lever = clickableGameObject) {
        clickObjectAnimation = lever->Get<Extensions::MWEClickObjectAnimation>();
        clickable = lever->Get<MWClickableObject>();
    }
    // A lift saved up stays up after a restart, its car's tyres free and its way out dark, as it was left.
    const bool up = SpotHoldsCar() && LeverShowsUp();
    // Must come before the tyres are freed below: it is TurnOnLever that fills in car and tires.
    if (SpotHoldsCar())
        TurnOnLever();
    if (up) {
        if (tires)
            tires->SetTireBlock(false);
        if (button)
            button->DeactivateButton();
    } else if (carSpawner) {
        // A lift that is not up starts its spot at the fixed height 0.5, from which LeverUp takes
        // it to 1.0 and LeverDown back to 0.5.
        Engine::Transform& spot = carSpawner->GetTransform();
        const Vec3 at = spot.Position();
        spot.SetPosition({at.x, SPOT_Y, at.z});
    }
    if (clickObjectAnimation) {
        clickObjectAnimation->onEndAnimReached.Add<&MWCGaragePullUpMachineNew::LeverUp>(this);
        clickObjectAnimation->onStartAnimReached.Add<&MWCGaragePullUpMachineNew::LeverDown>(this);
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGaragePullUpMachineNew::LeverPressed>(this);
    if (button) {
        // The entrance switches the lever: on when a car comes in, off when it leaves.
        button->carRecivedEvent.Add<&MWCGaragePullUpMachineNew::TurnOnLever>(this);
        button->carLeftEvent.Add<&MWCGaragePullUpMachineNew::TurnOffLever>(this);
    }
    // From here on OnAfterLoad may act; before this the lever's parts may not have been looked up,
    // and StartUp does the same work itself.
    ready = true;
}

bool MWCGaragePullUpMachineNew::LeverShowsUp() const {
    // With fewer than two pictures the last is also the first, so it could not tell up from down.
    if (!clickObjectAnimation || clickObjectAnimation->objects.size() < 2)
        return false;
    const Ref<Engine::SceneObject>& last = clickObjectAnimation->objects.back();
    return last && last->ActiveSelf();
}

bool MWCGaragePullUpMachineNew::SpotHoldsCar() const {
    // A car counts as on the lift when the spot has a child, whatever car or the entrance's
    // currentCar says.
    return carSpawner && carSpawner->GetTransform().ChildCount() > 0;
}

void MWCGaragePullUpMachineNew::OnAfterLoad() {
    if (ready && SpotHoldsCar())
        TurnOnLever();
}

void MWCGaragePullUpMachineNew::SetLever(bool enabled) {
    if (clickObjectAnimation)
        clickObjectAnimation->SetEnabled(enabled);
    if (clickable)
        clickable->SetEnabled(enabled);
}

void MWCGaragePullUpMachineNew::TurnOnLever() {
    // The car is taken from the entrance, not from the spot's children; with no entrance car stays
    // empty, and LeverDown then does nothing.
    car = button ? button->currentCar : Ref<Engine::SceneObject>();
    if (car) {
        tires = car->Get<MWCGarageCarTiresNew>();
        if (tires) {
            // Off and on again, so that each listener is there once however often the car comes in.
            tires->tireReceivedEvent.Remove<&MWCGaragePullUpMachineNew::TireRecived>(this);
            tires->tireRemovedEvent.Remove<&MWCGaragePullUpMachineNew::TireRemoved>(this);
            tires->tireReceivedEvent.Add<&MWCGaragePullUpMachineNew::TireRecived>(this);
            tires->tireRemovedEvent.Add<&MWCGaragePullUpMachineNew::TireRemoved>(this);
        }
    }
    // The lever comes on even when no car or tyre counter was found.
    SetLever(true);
}

void MWCGaragePullUpMachineNew::TurnOffLever() {
    car = {};
    tires = {};
    SetLever(false);
}

// Together with TireRemoved this ties the lever to the tyres: taking one off locks it, so the car
// cannot be lowered until a tyre is put back.
void MWCGaragePullUpMachineNew::TireRecived() {
    SetLever(true);
}

void MWCGaragePullUpMachineNew::TireRemoved() {
    SetLever(false);
}

// Acts on the press itself, before the platform moves: the tyres are freed and the way out goes
// dark. ActivateColliderDown undoes both once the lift is down.
void MWCGaragePullUpMachineNew::LeverPressed() {
    if (!clickObjectAnimation || clickObjectAnimation->index != 1 || !button || !button->currentCar)
        return;
    if (Ref<MWCGarageCarTiresNew> carTires = button->currentCar->Get<MWCGarageCarTiresNew>())
        carTires->SetTireBlock(false);
    button->DeactivateButton();
}

// Needs platform and carSpawner set, which both callers check. The two are tweened apart but by
// the same distance and time, so the car, a child of the spot, rides level with the platform.
// Heights are read at the call, so a move begun during another would start from a height in
// between; the lever is off meanwhile to prevent that.
void MWCGaragePullUpMachineNew::Move(float by, const char* then) {
    const Vec3 p = platform->GetTransform().Position();
    Engine::Tween::Move(*platform, {p.x, p.y + by, p.z}, MOVE_TIME).Ease(Engine::Ease::Linear);
    const Vec3 s = carSpawner->GetTransform().Position();
    Engine::Tween::Move(*carSpawner, {s.x, s.y + by, s.z}, MOVE_TIME)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), then);
}

void MWCGaragePullUpMachineNew::LeverUp() {
    if (!platform || !carSpawner)
        return;
    // With no car on the spot the lever's animation is reset and nothing rises.
    if (!SpotHoldsCar()) {
        if (clickObjectAnimation)
            clickObjectAnimation->ResetAnimation(true);
        return;
    }
    SetLever(false);
    Move(RISE, "ActivateColliderUp");
}

void MWCGaragePullUpMachineNew::LeverDown() {
    if (!platform || !carSpawner || !car)
        return;
    SetLever(false);
    Move(-RISE, "ActivateColliderDown");
}

void MWCGaragePullUpMachineNew::ActivateColliderUp() {
    SetLever(true);
}

void MWCGaragePullUpMachineNew::ActivateColliderDown() {
    SetLever(true);
    // The car goes back to the entrance only now, at the bottom, and its tyres are blocked again
    // until the next lift.
    if (button && car)
        button->ActivateButton(car);
    if (tires)
        tires->SetTireBlock(true);
}

MW_REGISTER(MWCGaragePullUpMachine, MWBehaviour) {
    using M = MWCGaragePullUpMachine;
    type.Operation<&M::HandleAfterLoad>("HandleAfterLoad");
    type.Operation<&M::DoAfterLoad>("DoAfterLoad");
    MW_FIELDS(M, machine, car, rlewer, isUp);
}

MW_REGISTER(MWCGaragePullUpMachineNew, MWBehaviour) {
    using M = MWCGaragePullUpMachineNew;
    type.Operation<&M::TurnOnLever>("TurnOnLever");
    type.Operation<&M::TurnOffLever>("TurnOffLever");
    type.Operation<&M::TireRecived>("TireRecived");
    type.Operation<&M::TireRemoved>("TireRemoved");
    type.Operation<&M::OnAfterLoad>("OnAfterLoad");
    // This name and the next must match the strings LeverUp and LeverDown pass to Move, or the
    // lever would stay off after a move.
    type.Operation<&M::ActivateColliderUp>("ActivateColliderUp");
    type.Operation<&M::ActivateColliderDown>("ActivateColliderDown");
    MW_FIELDS(M, clickableGameObject, carSpawner, rPlatform, button);
}

} // namespace Mirrowen::Locations
