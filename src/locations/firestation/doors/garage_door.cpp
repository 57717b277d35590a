/*
 * Moves one door that is shown in two places, each side with its own object, flag and routine
 * slot. A press on either side starts the move on both, and each side finds the other by a
 * reference or else by a path. A move lasts a second and holds the collider of the button or lever
 * until Arrived puts the door at its exact end and sets isUp. FinishMove stops the routine and
 * goes through Arrived too, so a save finds the door at one end or the other.
 */
#include "locations/firestation/doors/garage_door.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// The callers keep the result in a member, so that the hold outlasts this call and ends in
// Arrived. With no component or no box the result is empty and nothing is held.
Held HoldBox(const Engine::Component* c) {
    if (c)
        if (Ref<Engine::BoxCollider2D> box = c->Get<Engine::BoxCollider2D>())
            return Hold(Ref<Engine::Collider2D>(box));
    return {};
}

template <class T>
Ref<T> Partner(const std::string& path) {
    if (path.empty())
        return {};
    Engine::SceneObject* o = Engine::SceneObject::Find(path);
    return o ? o->Get<T>() : Ref<T>();
}

} // namespace

// --- From the forecourt.

Ref<MWCFireStationInteriorDoor> MWCFireStationGarageDoorExterior::interiorDoor() {
    // Tries the kept result, then the reference, then the path. A failed search keeps nothing, so
    // the next call looks again; callers must be ready for an empty result.
    if (!interior && InteriorDoor.IsAssigned())
        interior = InteriorDoor.GetTarget<MWCFireStationInteriorDoor>();
    if (!interior)
        interior = Partner<MWCFireStationInteriorDoor>(interiorPath);
    return interior;
}

void MWCFireStationGarageDoorExterior::WhenStarted() {
    if (buttonUp)
        buttonUp->OnPointerDown.Add<&MWCFireStationGarageDoorExterior::Pressed>(this);
    // The garage's door may have set this one moving already, as it starts first.
    if (!move.IsRunning())
        Show(navigator, false);
}

void MWCFireStationGarageDoorExterior::Pressed() {
    const Ref<MWCFireStationInteriorDoor> inside = interiorDoor();
    isUp = !isUp;
    if (isUp) {
        if (inside)
            inside->MoveUp();
        MoveUp();
    } else {
        MoveDown();
        if (inside)
            inside->MoveDown();
    }
    // The lever was not tapped, so its frame is set from here to match.
    if (inside)
        inside->SetLever(isUp);
}

Routine MWCFireStationGarageDoorExterior::YMoveUp() {
    goingUp = true;
    Show(navigator, true);
    buttonOff = HoldBox(buttonUp.Get());
    if (garageDoor) {
        Engine::Transform& t = garageDoor->GetTransform();
        // Read from where the door stands, so a move restarted half way goes on without a jump,
        // though it still takes the full second. From 3.62 up to 7.72, f = 0.5 gives 5.67.
        const Vec3 from = t.LocalPosition();
        const Vec3 to{from.x, UpY, 0};
        co_await Over(1, [&](float f) { t.SetLocalPosition(from + (to - from) * f); });
    }
    Arrived(true);
}

Routine MWCFireStationGarageDoorExterior::YMoveDown() {
    goingUp = false;
    Show(navigator, false);
    buttonOff = HoldBox(buttonUp.Get());
    if (garageDoor) {
        Engine::Transform& t = garageDoor->GetTransform();
        const Vec3 from = t.LocalPosition();
        const Vec3 to{from.x, DownY, 0};
        co_await Over(1, [&](float f) { t.SetLocalPosition(from + (to - from) * f); });
    }
    Arrived(false);
}

void MWCFireStationGarageDoorExterior::Arrived(bool up) {
    if (garageDoor) {
        Engine::Transform& t = garageDoor->GetTransform();
        // FinishMove comes here with the door still part of the way, so the end height is set
        // again.
        t.SetLocalPosition({t.LocalPosition().x, up ? UpY : DownY, 0});
    }
    isUp = up;
    buttonOff.Release();
    // Listeners can also hear this with no press: StartBoth lowers a door that is already down,
    // and FinishMove may end a move early.
    if (!up)
        OnDown.Raise(Ref<MWBehaviour>(this));
}

void MWCFireStationGarageDoorExterior::FinishMove() {
    if (!move.IsRunning())
        return;
    move.Stop();
    // Arrived leaves this side's navigator alone, so it is set here.
    Show(navigator, goingUp);
    Arrived(goingUp);
}

MW_REGISTER(MWCFireStationGarageDoorExterior, MWBehaviour) {
    MW_FIELDS(MWCFireStationGarageDoorExterior, garageDoor, buttonUp, navigator, InteriorDoor, interiorPath, isUp)
    type.Event<&MWCFireStationGarageDoorExterior::OnDown>("OnDown");
    type.Operation<&MWCFireStationGarageDoorExterior::MoveUp>("MoveUp");
    type.Operation<&MWCFireStationGarageDoorExterior::MoveDown>("MoveDown");
}

// --- From inside the garage.

Ref<MWCFireStationGarageDoorExterior> MWCFireStationInteriorDoor::doorExterior() {
    if (!exterior && DoorExterior.IsAssigned())
        exterior = DoorExterior.GetTarget<MWCFireStationGarageDoorExterior>();
    if (!exterior)
        exterior = Partner<MWCFireStationGarageDoorExterior>(exteriorPath);
    return exterior;
}

void MWCFireStationInteriorDoor::WhenStarted() {
    if (lever) {
        lever->OnPointerDown.Add<&MWCFireStationInteriorDoor::PointerDown>(this);
        leverAnimation = lever->Get<MWEClickObjectAnimation>();
    }
    Show(rNavigator, false);
    StartBoth();
}

// Runs a whole move to the end that isUp names, even if the door is there already: a raised door
// rises again from 0. The outside door takes its own flag from that move, so the inside door's
// flag decides for both.
void MWCFireStationInteriorDoor::StartBoth() {
    const Ref<MWCFireStationGarageDoorExterior> outside = doorExterior();
    if (isUp) {
        MoveUp();
        if (outside)
            outside->MoveUp();
    } else {
        MoveDown();
        if (outside)
            outside->MoveDown();
    }
}

// On this side isUp changes on arrival, not at the press. A call during a move therefore still
// sees the old state and starts the same move again from its beginning.
void MWCFireStationInteriorDoor::PointerDown() {
    const Ref<MWCFireStationGarageDoorExterior> outside = doorExterior();
    if (isUp) {
        MoveDown();
        if (outside)
            outside->MoveDown();
    } else {
        MoveUp();
        if (outside)
            outside->MoveUp();
    }
}

void MWCFireStationInteriorDoor::SetLever(bool up) {
    if (!leverAnimation && lever)
        leverAnimation = lever->Get<MWEClickObjectAnimation>();
    if (!leverAnimation)
        return;
    // A running animation is stopped first, so that it does not write over the frame chosen below.
    leverAnimation->StopAnimation(true);
    const int frames = static_cast<int>(leverAnimation->objects.size());
    // Six frames give index 5 for up and 0 for down; with no frames, max keeps the index at 0 and
    // not -1.
    leverAnimation->index = up ? std::max(0, frames - 1) : 0;
    leverAnimation->inverse = up;
    leverAnimation->LoadedStaticData();
}

// A plain function that hands back Slide's routine, so goingUp is set at the call itself, before
// any of Slide runs.
Routine MWCFireStationInteriorDoor::YMoveUp() {
    goingUp = true;
    return Slide(0, Rise);
}

Routine MWCFireStationInteriorDoor::YMoveDown() {
    goingUp = false;
    Show(rNavigator, false);
    return Slide(Rise, 0);
}

// A second's move from a fixed start: still for a quarter of it, then on its way.
Routine MWCFireStationInteriorDoor::Slide(float from, float to) {
    const bool up = to > from;
    leverOff = HoldBox(lever.Get());
    if (garageDoor) {
        Engine::Transform& t = garageDoor->GetTransform();
        co_await Over(1, [&](float f) {
            // At f = 0.625 moved is 0.5, which puts the door at 2.75 either way.
            const float moved = std::clamp((f - 0.25f) / 0.75f, 0.f, 1.f);
            t.SetLocalPosition({0, from + (to - from) * moved, 0});
        });
    } else {
        // With no door to move, the lever stays held and the navigator waits for just as long.
        co_await Seconds(1);
    }
    Arrived(up);
}

void MWCFireStationInteriorDoor::Arrived(bool up) {
    if (garageDoor)
        garageDoor->GetTransform().SetLocalPosition({0, up ? Rise : 0, 0});
    isUp = up;
    Show(rNavigator, up);
    leverOff.Release();
}

void MWCFireStationInteriorDoor::FinishMove() {
    if (!move.IsRunning())
        return;
    move.Stop();
    Arrived(goingUp);
    SetLever(goingUp);
}

MW_REGISTER(MWCFireStationInteriorDoor, MWBehaviour) {
    MW_FIELDS(MWCFireStationInteriorDoor, garageDoor, rNavigator, lever, DoorExterior, exteriorPath, isUp)
    type.Operation<&MWCFireStationInteriorDoor::PointerDown>("PointerDown");
    type.Operation<&MWCFireStationInteriorDoor::MoveUp>("MoveUp");
    type.Operation<&MWCFireStationInteriorDoor::MoveDown>("MoveDown");
}

} // namespace Mirrowen::Locations
