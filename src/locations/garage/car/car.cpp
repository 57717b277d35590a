/*
 * Drives the repair car by finger and keeps its wheels, collider and room arrows in step. A hold
 * moves the car, updates the arrows, turns the rims, tests the wheels against the hazard spot and
 * then scrolls the view, in that order, because a puncture ends the drive before the view moves.
 * The sockets decide which wheels the car has; wheel1 and wheel2 are copies refreshed from them.
 * The lifted flag decides whether wheels can be touched, and the polygon collider whether the car
 * can be grabbed, so code that changes wheels or lift goes through ReachWheels and SetDrivable.
 */
#include "locations/garage/car/car.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/fuel_inlet.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/paint.hpp"
#include "locations/garage/car/repairs.hpp"
#include "locations/garage/car/wheel.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float LiftedY = 1.25f, LoweredY = 0.55f, LiftTime = 0.2f;
constexpr Vec2 OutOfReach{0, 5000};
// Degrees for each hold event that moved the car, whatever the distance: 24 such events make a
// full turn.
constexpr float RimTurn = -15;

// How far a car reaches to either side of its place, when its body says nothing.
constexpr float HalfLength = 1.5f;

std::string CurrentRoomName() {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    return room ? room->RoomName : std::string();
}

void Show(const Core::RGameObject& o, bool shown) {
    if (o.IsAssigned())
        o.Target()->SetActive(shown);
}

bool Shown(const Core::RGameObject& o) {
    return o.IsAssigned() && o.Target()->ActiveInHierarchy();
}

IGarageTowCall* TowCall(const Core::RGameObject& button) {
    if (!button.IsAssigned())
        return nullptr;
    for (Engine::Component* c : button.Target()->Components())
        if (auto* call = dynamic_cast<IGarageTowCall*>(c))
            return call;
    return nullptr;
}

// The rim is the second child of the wheel's first child; a wheel built otherwise gives an empty
// reference, and the turning loop skips it.
Ref<Engine::SceneObject> Rim(const Ref<Engine::SceneObject>& wheel) {
    if (!wheel || wheel->GetTransform().ChildCount() < 1)
        return {};
    Engine::Transform& first = *wheel->GetTransform().Child(0);
    if (first.ChildCount() < 2)
        return {};
    return Ref<Engine::SceneObject>(&first.Child(1)->Owner());
}

Vec2 WorldXY(const Ref<Engine::SceneObject>& o) {
    const Vec3 p = o->GetTransform().Position();
    return {p.x, p.y};
}

// A missing wheel, or one without the wheel component, counts as not flat, so callers that need a
// wheel must test for it as well.
bool Flat(const Ref<Engine::SceneObject>& wheel) {
    Ref<MWCGarageCarWheel> w = wheel ? wheel->Get<MWCGarageCarWheel>() : Ref<MWCGarageCarWheel>();
    return w && w->isDeflated;
}

} // namespace

void MWCGarageCarTire::WhenStarted() {
    carColor = Get<MWCGarageCarColor>();
    curentRoom = CurrentRoomName();
    body = Get<Engine::PolygonCollider2D>();
    // Runs before the sockets are looked up, and so may rely on the fallback in
    // SetWheelColliderOffset that goes by child order.
    SetWheelColliderOffset(lifted ? Vec2{0, 0} : OutOfReach);
    clickable = Get<MWClickableObject>();
    if (GetTransform().ChildCount() > 0) {
        Engine::Transform& sockets = *GetTransform().Child(0);
        if (sockets.ChildCount() > 0)
            wheelSocket1 = sockets.Child(0)->Owner().Get<MWSocket>();
        if (!wheelSocket2 && sockets.ChildCount() > 1)
            wheelSocket2 = sockets.Child(1)->Owner().Get<MWSocket>();
    }
    if (wheelSocket1) {
        wheelSocket1->OnReceivedObject.Add<&MWCGarageCarTire::FrontReceived>(this);
        wheelSocket1->OnRemovedObject.Add<&MWCGarageCarTire::WheelRemoved>(this);
    }
    if (wheelSocket2) {
        wheelSocket2->OnReceivedObject.Add<&MWCGarageCarTire::BackReceived>(this);
        wheelSocket2->OnRemovedObject.Add<&MWCGarageCarTire::WheelRemoved>(this);
    }
    wheel1 = WheelIn(wheelSocket1);
    frontRim = Rim(wheel1);
    wheel2 = WheelIn(wheelSocket2);
    backRim = Rim(wheel2);
    // Needs both sockets, since it finds the wheels to disable through them.
    ReachWheels(lifted);
    // A car saved with a wheel off is driven again once the wheel is back: the hold is always heard, and the
    // collider the finger grabs is what tells whether the car may go.
    SetDrivable(WheelsSound());
    if (clickable) {
        clickable->OnPointerDown.Add<&MWCGarageCarTire::HandlePointerDown>(this);
        clickable->OnPointerUp.Add<&MWCGarageCarTire::HandlePointerUp>(this);
        clickable->OnPointerHold.Add<&MWCGarageCarTire::HandleHold>(this);
    }
    if (!mainC)
        mainC = Engine::Camera::Main();
    // Without this the first hold would compare against an old position and turn the rims of a car
    // that had not moved.
    prevPos = GetTransform().Position();
    Placement();
}

void MWCGarageCarTire::WhenLoaded() {
    afterLoad = After(*this, 1.5f, &MWCGarageCarTire::HandleAfterLoad);
}

void MWCGarageCarTire::HandleAfterLoad() {
    Placement();
}

// Sets arrows and flags from the position alone. Outside both rooms it clears the flags but leaves
// the arrows as they are; turning those back is done in HandleHold, when a car that was inside has
// left.
void MWCGarageCarTire::Placement() {
    const float x = WorldPositionX();
    if (GarageZones::InCarWash(x)) {
        Show(normalNavCarWas, false);
        Show(noCarNavCarWas, true);
        Show(previewCarWash, true);
        SetPreviewColor(previewCarWash);
        inCarWash = true;
        inGarage = false;
    } else if (GarageZones::InWorkshop(x)) {
        Show(normalNavGarage, false);
        Show(noCarNavGarage, true);
        Show(previewGarage, true);
        SetPreviewColor(previewGarage);
        inGarage = true;
        inCarWash = false;
    } else {
        inCarWash = false;
        inGarage = false;
    }
}

void MWCGarageCarTire::HandlePointerDown(Vec2 position) {
    held = true;
    // Keeps the same spot under the finger: pressed at x 103 with the car at 100, grip is 3, and a
    // finger at 110 asks for the car at 107.
    grip = position.x - WorldPositionX();
}

void MWCGarageCarTire::HandlePointerUp() {
    held = false;
}

void MWCGarageCarTire::HandleHold(Vec2 position) {
    if (!held)
        return;
    Drive(position);
    const float x = WorldPositionX();
    const std::string room = CurrentRoomName();

    if (GarageZones::InCarWash(x)) {
        Show(normalNavCarWas, false);
        Show(noCarNavCarWas, true);
        Show(previewCarWash, true);
        SetPreviewColor(previewCarWash);
        inCarWash = true;
    } else if (inCarWash) {
        // The flag makes this run once, on the first hold after leaving; later holds outside the
        // zone leave the arrows alone.
        Show(previewCarWash, false);
        Show(normalNavCarWas, true);
        Show(noCarNavCarWas, false);
        inCarWash = false;
    }
    if (GarageZones::InWorkshop(x)) {
        Show(normalNavGarage, false);
        Show(noCarNavGarage, true);
        Show(previewGarage, true);
        SetPreviewColor(previewGarage);
        inGarage = true;
    } else if (inGarage) {
        Show(previewGarage, false);
        Show(normalNavGarage, true);
        Show(noCarNavGarage, false);
        inGarage = false;
    }

    // Goes by the camera's room, which is remembered at the end of each hold, so a hazard is drawn
    // once per change of room and not at each event.
    if (room != curentRoom) {
        Vec3 scale = GetTransform().LocalScale();
        if (room == "Garage" && scale.x == 1) {
            scale.x = -1;
            GetTransform().SetLocalScale(scale);
        }
        const int hazard = Engine::GameRandom().Range(0, 3);
        Show(podHole, hazard == 0);
        Show(nail, hazard == 1);
        Show(mud, hazard == 2);
    }

    const Vec3 here = GetTransform().Position();
    // Compares the car's own positions, not the finger's, so a car stopped at the room's end does
    // not spin its rims.
    if (here.x != prevPos.x) {
        for (const Ref<Engine::SceneObject>& rim : {frontRim, backRim})
            if (rim)
                rim->GetTransform().Rotate({0, 0, RimTurn});
    }
    prevPos = here;

    // The wheels the sockets hold now: a wheel taken off and put back is the one that meets the road.
    wheel1 = WheelIn(wheelSocket1);
    wheel2 = WheelIn(wheelSocket2);
    // The spot's bounds are exclusive: a wheel at (80, 1.5) is on it, one at (80, 2) is not.
    if (wheel1 && GarageZones::OnHazardSpot(WorldXY(wheel1)))
        HitHazard(wheel1, position, true);
    // If the front wheel was punctured, LetGo has cleared held, and the back wheel is spared in
    // the same event.
    if (held && wheel2 && GarageZones::OnHazardSpot(WorldXY(wheel2)))
        HitHazard(wheel2, position, false);

    // Near a screen's edge the view follows the car. A finger never gets past the edge itself, so the band that
    // carried things scroll the view in is used, with its speed, and the view stays within the room.
    if (held && mainC)
        if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
            const Vec3 screen = mainC->WorldToScreenPoint({position.x, position.y, 0});
            cameras->Scroll({screen.x, screen.y});
        }
    curentRoom = room;
}

void MWCGarageCarTire::Drive(Vec2 position) {
    float x = position.x - grip;
    // A car stays in its room: driven to the end of the street it stops there, whole and in view, rather than
    // leaving the room where no finger could reach it again. One held while the view goes elsewhere is left alone.
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        if (const Core::RoomInformations* room = cameras->CurrentRoom()) {
            const float at = WorldPositionX();
            float half = HalfLength;
            // Takes the longer side, because the car's origin need not be the middle of its body:
            // at x 10 with bounds from 8.8 to 11.6, half is 1.6.
            if (body && body->GetBounds().Size().x > 0)
                half = std::max(at - body->GetBounds().Min().x, body->GetBounds().Max().x - at);
            const bool inRoom = at >= room->leftLimit && at <= room->rightLimit;
            // With limits 0 and 20 and half 1.6 the car stays between 1.6 and 18.4. In a room
            // narrower than the car, std::clamp would get a low bound above the high one, which is
            // undefined, so x is then left unclamped.
            if (inRoom && room->rightLimit - room->leftLimit > 2 * half)
                x = std::clamp(x, room->leftLimit + half, room->rightLimit - half);
        }
    SetWorldPositionX(x);
}

// Applies whatever hazard is showing when a wheel stands on the spot. Puncture and mud are tested
// apart, so both can strike in one call; the wheel passed in must not be empty.
void MWCGarageCarTire::HitHazard(Ref<Engine::SceneObject> wheel, Vec2 pointer, bool front) {
    if (Shown(potHole) || Shown(nails)) {
        IGarageTowCall* truck = TowCall(callTruck);
        Ref<Engine::BoxCollider2D> box =
            callTruck.IsAssigned() ? callTruck.Target()->Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>();
        // Without a tow truck to call, a front tyre stays full and the car drives on.
        if (truck || !front) {
            if (Ref<MWCGarageCarWheel> w = wheel->Get<MWCGarageCarWheel>())
                w->Deflate();
            SetDrivable(false);
            // Switching the collider off does not clear held, so the press under way has to be
            // ended too.
            LetGo(pointer);
            // A back wheel calls the truck only if the button has a box collider; a front wheel
            // calls it without one.
            if (truck && (front || box)) {
                truck->CallFor(*this);
                if (box)
                    box->SetOffset({0, 0.5f});
            }
        }
    }
    if (Shown(mudSplash) && carMud) {
        carMud->mudy = 1;
        carMud->UpdateMud();
    }
}

void MWCGarageCarTire::LetGo(Vec2 position) {
    held = false;
    if (!clickable)
        return;
    clickable->SimulatePointerUp(position);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->DropDraggable(*clickable);
}

void MWCGarageCarTire::FrontReceived(Ref<MWDraggableObject> wheel) {
    // A wheel snapped on while the car is down joins the ones out of reach at once.
    ReachWheels(lifted);
    wheel1 = Ref<Engine::SceneObject>(&wheel->Owner());
    frontRim = Rim(wheel1);
    if (WheelIn(wheelSocket2) && !Flat(wheel1))
        SetDrivable(true);
}

void MWCGarageCarTire::BackReceived(Ref<MWDraggableObject> wheel) {
    ReachWheels(lifted);
    wheel2 = Ref<Engine::SceneObject>(&wheel->Owner());
    backRim = Rim(wheel2);
    if (WheelIn(wheelSocket1) && !Flat(wheel2))
        SetDrivable(true);
}

void MWCGarageCarTire::WheelRemoved() {
    SetDrivable(false);
    // The removal handler gets no pointer, so the car's own position serves as the release point.
    LetGo(WorldPosition());
}

void MWCGarageCarTire::Lift() {
    // Only the y axis is moved, so the zero x in the target does not pull the car away from where
    // it stands.
    Engine::Tween::Move(*this, {0, LiftedY, 0}, LiftTime).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    for (const Ref<Engine::SceneObject>& chock : {tireBlock1, tireBlock2})
        if (chock)
            chock->SetActive(false);
    SetWheelsInReach(true);
}

void MWCGarageCarTire::Unlift() {
    Engine::Tween::Move(*this, {0, LoweredY, 0}, LiftTime).Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    for (const Ref<Engine::SceneObject>& chock : {tireBlock1, tireBlock2})
        if (chock)
            chock->SetActive(true);
    SetWheelsInReach(false);
    // With a wheel missing or flat the collider stays as it was; lowering the car does not switch
    // it off.
    if (WheelsSound())
        SetDrivable(true);
}

void MWCGarageCarTire::SetCarForRepair() {
    if (oil)
        oil->oil = false;
    if (gas)
        gas->gasLvl = 0;
    if (charge)
        charge->charged = false;
    if (smokeParticle) {
        smokeParticle->Play();
        smokeParticle->isPlaying = true;
    }
    // The handle is kept for Blinking. The blink has no end of its own and runs until the routines
    // are stopped, as in RepairBatery.
    lowBattery = Engine::StartRoutine(*this, LowBattery());
}

Engine::Routine MWCGarageCarTire::LowBattery() {
    co_await NextFrame();
    co_await BlinkForEver(blinker);
}

bool MWCGarageCarTire::Blinking() const {
    return lowBattery.IsRunning();
}

void MWCGarageCarTire::RepairOil() {
    if (smokeParticle) {
        smokeParticle->Stop();
        smokeParticle->isPlaying = false;
    }
}

// Stops all routines of this component, LowBattery among them, so Blinking turns false. The charge
// flag is not set here; the red charger sets its battery's flag before it calls this.
void MWCGarageCarTire::RepairBatery() {
    Engine::StopAllRoutines(*this);
    // The blink stops with the light out, whichever way it was at that moment.
    if (blinker)
        blinker->SetActive(false);
}

void MWCGarageCarTire::SetPreviewColor(Engine::SceneObject* preview) {
    if (!preview || !carColor)
        return;
    const Color paint = carColor->color;
    // Tinting with zero alpha would make the picture vanish, so such a colour is not used.
    if (paint.a == 0)
        return;
    const Color white{1, 1, 1, 1};
    for (const Ref<Engine::SpriteRenderer>& r : preview->GetAllInChildren<Engine::SpriteRenderer>(true))
        if (!(r->GetColor() == white))
            r->SetColor(paint);
}

void MWCGarageCarTire::SetWheelColliderOffset(Vec2 offset) {
    for (const Ref<MWSocket>& s : {wheelSocket1, wheelSocket2}) {
        Ref<Engine::BoxCollider2D> box = s ? s->Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>();
        if (box)
            box->SetOffset(offset);
    }
    // Before the sockets are found at start, the wheel-socket objects are read directly.
    if (!wheelSocket1 && GetTransform().ChildCount() > 0) {
        Engine::Transform& sockets = *GetTransform().Child(0);
        for (int i = 0; i < sockets.ChildCount() && i < 2; ++i)
            if (Ref<Engine::BoxCollider2D> box = sockets.Child(i)->Owner().Get<Engine::BoxCollider2D>())
                box->SetOffset(offset);
    }
}

void MWCGarageCarTire::SetWheelsInReach(bool reach) {
    lifted = reach;
    SetWheelColliderOffset(reach ? Vec2{0, 0} : OutOfReach);
    ReachWheels(reach);
}

void MWCGarageCarTire::ReachWheels(bool reach) {
    // A wheel out of reach takes no touch, so that a finger on it drives the car; its valve still feels the pump.
    for (const Ref<MWDraggableObject>& wheel : wheelsOutOfReach)
        if (wheel)
            wheel->SetEnabled(true);
    wheelsOutOfReach.clear();
    if (reach)
        return;
    for (const Ref<MWSocket>& s : {wheelSocket1, wheelSocket2})
        if (Ref<MWDraggableObject> wheel = s ? s->FirstChild() : Ref<MWDraggableObject>()) {
            wheel->SetEnabled(false);
            wheelsOutOfReach.push_back(wheel);
        }
}

// A save keeps the wheels as they stand on a lifted car: the car puts them out of reach again when it starts.
void MWCGarageCarTire::WhenSaving() {
    // The list is kept, because WhenSaved goes through it to disable the same wheels again.
    for (const Ref<MWDraggableObject>& wheel : wheelsOutOfReach)
        if (wheel)
            wheel->SetEnabled(true);
}

void MWCGarageCarTire::WhenSaved() {
    for (const Ref<MWDraggableObject>& wheel : wheelsOutOfReach)
        if (wheel)
            wheel->SetEnabled(false);
}

void MWCGarageCarTire::SetDrivable(bool drivable) {
    if (body)
        body->SetEnabled(drivable);
}

bool MWCGarageCarTire::WheelsSound() const {
    const Ref<Engine::SceneObject> front = WheelIn(wheelSocket1), back = WheelIn(wheelSocket2);
    return front && back && !Flat(front) && !Flat(back);
}

// Reads the socket itself rather than wheel1 or wheel2, which can still name a wheel that has been
// taken off.
Ref<Engine::SceneObject> MWCGarageCarTire::WheelIn(const Ref<MWSocket>& socket) const {
    if (!socket)
        return {};
    Ref<MWDraggableObject> held = socket->FirstChild();
    return held ? Ref<Engine::SceneObject>(&held->Owner()) : Ref<Engine::SceneObject>();
}

MW_REGISTER(MWCGarageCarTire, MWBehaviour) {
    // The members held, grip, body and wheelsOutOfReach are not registered: a press sets the first
    // two, and WhenStarted finds the others anew.
    MW_FIELDS(MWCGarageCarTire, inCarWash, inGarage, normalNavCarWas, noCarNavCarWas, normalNavGarage, noCarNavGarage,
              curentRoom, carMud, callTruck, tireBlock1, tireBlock2, potHole, nails, mudSplash, podHole, nail, mud);
    MW_FIELDS(MWCGarageCarTire, wheelSocket1, wheelSocket2, wheel1, wheel2, frontRim, backRim, mainC, carColor,
              clickable, prevPos, scrolSpeed, gas, oil, charge, smokeParticle, blinker, previewGarage, previewCarWash);
    // Whether it stands on a raised lift: a car saved up there has its wheels within reach again after a load.
    type.Field<&MWCGarageCarTire::lifted>("lifted").Private();
    type.Operation<&MWCGarageCarTire::Lift>("Lift");
    type.Operation<&MWCGarageCarTire::Unlift>("Unlift");
    type.Operation<&MWCGarageCarTire::SetCarForRepair>("SetCarForRepair");
    type.Operation<&MWCGarageCarTire::RepairOil>("RepairOil");
    type.Operation<&MWCGarageCarTire::RepairBatery>("RepairBatery");
    type.Operation<&MWCGarageCarTire::HandleAfterLoad>("HandleAfterLoad");
}

} // namespace Mirrowen::Locations
