/*
 * Runs a tow from a car's call to its place in the workshop, and the separate button that brings
 * cars onto the street. CallFor arms the button, Press starts TowAway, and that ends in Deliver
 * and Finish, which arms the button again if another car is queued. Tweens run on their own while
 * the routine waits out their durations, so each wait must match the time given to its tween.
 * WhenSaving stops both and reaches a settled state by a shorter way.
 */
#include "locations/garage/street/call_truck.hpp"

#include <algorithm>

#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/street/tow_steps.hpp"
#include "locations/garage/street/tow_truck_crane.hpp"
#include "locations/garage/workshop/car_lift.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Core::RGameObject& o, bool shown) {
    if (Engine::SceneObject* target = o)
        target->SetActive(shown);
}

} // namespace

// buttonOn can already be set when the scene starts; the blinking and the reach are then restored
// to match it.
void MWCGarageCallTruck::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageCallTruck::Press>(this);
    if (buttonOn) {
        SetReach(IN_REACH);
        blink.Restart(this, Blink());
    } else {
        SetReach(OUT_OF_REACH);
    }
}

// The collider is moved, not disabled: with an offset of 5000 no finger on the button meets it.
void MWCGarageCallTruck::SetReach(Vec2 offset) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetOffset(offset);
}

// The flag is read only once per round, so after a press the light finishes its round, up to two
// seconds, and ends dark. If buttonOn is set again within that time, the same routine simply goes
// on.
Routine MWCGarageCallTruck::Blink() {
    while (buttonOn) {
        if (blibker)
            blibker->SetActive(true);
        co_await Seconds(BLINK);
        if (blibker)
            blibker->SetActive(false);
        co_await Seconds(BLINK);
    }
}

void MWCGarageCallTruck::ActivateButton() {
    if (!blink.IsRunning())
        blink.Restart(this, Blink());
    // A car stays on its hazard spot for many frames and calls in each: it waits in the queue once.
    if (car && std::find(cars.begin(), cars.end(), car) == cars.end())
        cars.push_back(car);
}

// Takes a call at once when no tow runs. The newest caller becomes the current car, while earlier
// ones keep their place in the queue.
void MWCGarageCallTruck::CallFor(MWCGarageCarTire& caller) {
    Ref<Engine::SceneObject> calling(&caller.Owner());
    if (tow.IsRunning()) {
        // The truck is out: the car waits for it, and the button stays dark until the truck is back.
        if (std::find(cars.begin(), cars.end(), calling) == cars.end())
            cars.push_back(calling);
        return;
    }
    buttonOn = true;
    car = calling;
    ActivateButton();
    SetReach(IN_REACH);
}

// Any child of the spot counts as a car on it; without a spot the answer is free.
bool MWCGarageCallTruck::SpotTaken() const {
    Engine::SceneObject* spot = garage;
    return spot && spot->GetTransform().ChildCount() > 0;
}

void MWCGarageCallTruck::Press() {
    buttonOn = false;
    SetReach(OUT_OF_REACH);
    if (!car || !truck)
        return;
    // Kept apart from car, so that WhenSaving knows which car hangs on the crane.
    towing = car;
    tow.Restart(this, TowAway(car));
}

Routine MWCGarageCallTruck::TowAway(Ref<Engine::SceneObject> towed) {
    Ref<MWCGarageTowTruck> crane = truck->GetInChildren<MWCGarageTowTruck>(true);
    // The car's x is read once, here; the truck does not follow a car that moves afterwards.
    Tow::DriveX(*truck, towed->GetTransform().Position().x + Tow::REACH, Tow::DRIVE_TIME);
    co_await Seconds(Tow::DRIVE_TIME);
    if (crane)
        crane->CraneDown();
    co_await Seconds(1);
    Tow::Tilt(*towed, true);
    // Follows the tilt step by step, so that WhenSaving can tell whether the front still has to be
    // let down.
    frontUp = true;
    if (crane)
        crane->CraneUp();
    co_await Seconds(1);
    Tow::DriveX(*towed, Tow::CAR_X, Tow::TOW_TIME);
    Tow::DriveX(*truck, Tow::TRUCK_X, Tow::TOW_TIME);
    co_await Seconds(Tow::TOW_TIME);
    Tow::Tilt(*towed, false);
    frontUp = false;
    if (crane)
        crane->CraneDown();
    co_await Seconds(1);
    // Must be read before the wait: once Until returns the spot is free, and the answer would be
    // false every time. Deliver paints the preview only for a car that had to wait.
    const bool waited = SpotTaken();
    if (waited)
        co_await Until([this] { return !SpotTaken(); });
    Deliver(*towed, waited);
    Finish(towed);
}

// Shared by the routine's normal end and by WhenSaving.
void MWCGarageCallTruck::Finish(const Ref<Engine::SceneObject>& towed) {
    if (Ref<MWCGarageTowTruck> crane = truck->GetInChildren<MWCGarageTowTruck>(true))
        crane->CraneUp();
    Tow::DriveX(*truck, Tow::LEAVE_X, Tow::LEAVE_TIME);

    // The towed car stays in the queue until now, so its own calls during the tow do not add it a
    // second time. With A and B queued, delivering A leaves B at the front, and the button is
    // armed for B.
    cars.erase(std::remove(cars.begin(), cars.end(), towed), cars.end());
    buttonOn = false;
    car = {};
    // The next car that called, if it still waits on the street, is served next.
    cars.erase(std::remove_if(cars.begin(), cars.end(), [](const Ref<Engine::SceneObject>& c) { return !c; }),
               cars.end());
    if (!cars.empty())
        ServeAgain(cars.front());
}

// Restart begins a fresh round, so the light comes on at once even if an old round was still
// running out.
void MWCGarageCallTruck::ServeAgain(const Ref<Engine::SceneObject>& next) {
    car = next;
    buttonOn = true;
    SetReach(IN_REACH);
    blink.Restart(this, Blink());
}

void MWCGarageCallTruck::WhenSaving() {
    // A save never keeps a tow halfway: the car is set down and taken in, or, while the workshop's spot is taken,
    // left at the door with the button blinking for it, and the truck stands back at the street's end.
    if (!tow.IsRunning() || !towing || !truck)
        return;
    Ref<Engine::SceneObject> towed = towing;
    // The routine goes first, or it could resume after a wait and start new tweens. The tweens
    // need their own stop, since they do not end with the routine.
    tow.Stop();
    Engine::Tween::Stop(*towed);
    Engine::Tween::Stop(*truck);
    if (frontUp)
        Tow::Tilt(*towed, false);
    frontUp = false;
    towing = {};
    const Vec3 at = truck->GetTransform().Position();
    truck->GetTransform().SetPosition({Tow::LEAVE_X, at.y, at.z});
    // The free spot takes the car without a preview repaint, as in a tow that never waited.
    if (!SpotTaken()) {
        Deliver(*towed, false);
        Finish(towed);
        // Finish has just sent the truck to LEAVE_X, where it was already placed above, so that
        // drive is not needed.
        Engine::Tween::Stop(*truck);
        return;
    }
    // Finish is not called on this path, so the car keeps its place in the queue and the next
    // press tows it again.
    const Vec3 door = towed->GetTransform().Position();
    towed->GetTransform().SetPosition({Tow::CAR_X, door.y, door.z});
    if (Ref<MWCGarageTowTruck> crane = truck->GetInChildren<MWCGarageTowTruck>(true))
        crane->CraneUp();
    ServeAgain(towed);
}

void MWCGarageCallTruck::Deliver(Engine::SceneObject& towed, bool paintPreview) {
    Engine::Transform& t = towed.GetTransform();
    t.SetPosition(DELIVERY);
    Ref<MWCGarageCarTire> tire = towed.Get<MWCGarageCarTire>();
    if (tire) {
        if (paintPreview)
            tire->SetPreviewColor(tire->previewGarage);
        Show(tire->previewGarage, true);
        Show(tire->normalNavGarage, false);
        Show(tire->noCarNavGarage, true);
        // MWCGarageCallCar passes over cars with this flag set.
        tire->inGarage = true;
    }
    // From here on the spot has a child, so SpotTaken reports it taken for the next tow.
    if (Engine::SceneObject* spot = garage)
        t.SetParent(&spot->GetTransform(), true);
    t.SetLocalScale({-1, 1, 1});
    if (Engine::SceneObject* lift = lewer)
        if (Ref<MWCGaragePullUpMachine> older = lift->Get<MWCGaragePullUpMachine>()) {
            older->car = tire;
            if (older->lewer)
                older->lewer->SetEnabled(true);
        }
}

void MWCGarageCallCar::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageCallCar::Press>(this);
    for (const Core::RGameObject& c : cars)
        if (Engine::SceneObject* o = c)
            if (Ref<MWClickableObject> carClick = o->Get<MWClickableObject>())
                carClick->OnPointerUp.Add<&MWCGarageCallCar::CarReleased>(this);
}

// An index outside the list, such as carNum 0 with an empty list, gives an empty reference, as
// does an entry without an object.
Ref<MWCGarageCarTire> MWCGarageCallCar::CarAt(int i) const {
    if (i < 0 || i >= static_cast<int>(cars.size()))
        return {};
    Engine::SceneObject* o = cars[i];
    return o ? o->Get<MWCGarageCarTire>() : Ref<MWCGarageCarTire>();
}

// One press either sends the car on the street away or calls one, not both: after a departure it
// takes another press. If the car has meanwhile gone into the workshop or the car wash, the press
// goes straight on to the search.
void MWCGarageCallCar::Press() {
    if (carIsUp) {
        Ref<MWCGarageCarTire> up = CarAt(carNum);
        if (up && !up->inGarage && !up->inCarWash) {
            Engine::Transform& t = up->GetTransform();
            t.SetLocalScale({-1, 1, 1});
            const Vec3 at = t.Position();
            Engine::Tween::Move(up->Owner(), {LEAVES_TO, at.y, at.z}, LEAVE_TIME)
                .Axes(Engine::Axes::X)
                .Ease(Engine::Ease::Linear)
                .OnComplete(Owner(), "Next0");
            return;
        }
        carIsUp = false;
    }
    // The first free car in list order is taken: with car 0 in the workshop and car 1 free, carNum
    // becomes 1.
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        Ref<MWCGarageCarTire> next = CarAt(i);
        if (!next || next->inGarage || next->inCarWash)
            continue;
        carNum = i;
        Engine::Transform& t = next->GetTransform();
        t.SetLocalScale({-1, 1, 1});
        t.SetPosition(ENTERS_AT);
        Tow::DriveX(next->Owner(), STOPS_AT, ARRIVE_TIME);
        carIsUp = true;
        next->SetCarForRepair();
        return;
    }
    // Reached only when the loop found no car that is free to come.
    if (redButton)
        redButton->SetActive(true);
}

// Runs when the leaving tween completes. Until then carIsUp stays set, so no other car can be
// called onto the street.
void MWCGarageCallCar::Next0() {
    if (Ref<MWCGarageCarTire> gone = CarAt(carNum))
        gone->GetTransform().SetPosition(PARKED_AT);
    carIsUp = false;
}

void MWCGarageCallCar::CarReleased(Ref<MWBehaviour> sender) {
    Ref<MWCGarageCarTire> released = sender->Get<MWCGarageCarTire>();
    if (released && (released->inGarage || released->inCarWash))
        return;
    if (redButton)
        redButton->SetActive(false);
    carIsUp = true;
}

MW_COMPONENT(MWCGarageCallTruck, MWBehaviour, lewer, garage, car, truck, buttonOn, blibker, cars);
MW_REGISTER(MWCGarageCallCar, MWBehaviour) {
    using M = MWCGarageCallCar;
    // The tween in Press finds Next0 by this string; the two names must stay the same.
    type.Operation<&M::Next0>("Next0");
    MW_FIELDS(M, cars, redButton, carIsUp, carNum);
}

} // namespace Mirrowen::Locations
