/*
 * Holds the lever and the engine button, which drive each other. The lever moves the aeroplane
 * only while engine is true, and the button sets that flag; the button in turn lands a flying
 * aeroplane before it stops the engine. TakeAction closes off all input, tells the cabin and
 * starts NotTakingActions, which flips the flight flags, poses the handle, waits out the manoeuvre
 * and brings the handle back. ResetCollider ends it by letting taps through again.
 */
#include "locations/airport/flight/speed_lever.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/airport/flight/emergency_door.hpp"
#include "locations/airport/flight/flight_state.hpp"
#include "locations/airport/flight/takeoff_sign.hpp"
#include "locations/airport/flight/window_scenery.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
// The handle leans forward to take off and back to land, a little off the middle each way.
constexpr float TakeOffShift = -0.09f, LandShift = 0.033f, Lean = 10;

// Gives none when there are too few children: index 2 needs at least three. Callers pass the
// result to Show, which skips an empty reference.
Ref<Engine::SceneObject> ChildOf(const Engine::SceneObject& o, int index) {
    if (o.GetTransform().ChildCount() <= index)
        return {};
    return Ref<Engine::SceneObject>(&o.GetTransform().Child(index)->Owner());
}
void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
} // namespace

Ref<MWCAirportSpeedLever> MWCAirportSpeedLever::Find() {
    // Shared by all callers and searched for again once the kept lever is gone, for instance after
    // its object was destroyed.
    static Ref<MWCAirportSpeedLever> kept;
    if (!kept)
        if (Engine::SceneObject* o = Engine::SceneObject::Find(ObjectName))
            kept = o->Get<MWCAirportSpeedLever>();
    return kept;
}

void MWCAirportSpeedLever::WhenStarted() {
    if (Engine::SceneObject* found = Engine::SceneObject::Find("Takeofflandsign")) {
        sign = Ref<Engine::SceneObject>(found);
        signScript = found->Get<MWCAirportTakeOffLandSign>();
    }
    clickable->OnPointerDown.Add<&MWCAirportSpeedLever::ClickedLever>(this);
    clickable->OnPointerDrag.Add<&MWCAirportSpeedLever::DraggedLever>(this);
    leverCollider = clickable->Get<Engine::Collider2D>();
    // The order of the children matters: handle, landing icon, take-off icon, with the blinking
    // light as the handle's own first child.
    lever = ChildOf(Owner(), 0);
    landIcon = ChildOf(Owner(), 1);
    takeOffIcon = ChildOf(Owner(), 2);
    if (lever) {
        blinkLight = ChildOf(*lever, 0);
        // Each pose is measured from this world position, so the handle must stand in the middle
        // at start; WhenSaving sees to that for a save made during a manoeuvre.
        middle = lever->GetTransform().Position();
    }
    Show(landIcon, false);
    Show(takeOffIcon, false);
    Show(blinkLight, false);
}

void MWCAirportSpeedLever::WhenSaving() {
    if (!lever)
        return;
    handleBeforeSave = lever->GetTransform().Position();
    turnBeforeSave = lever->GetTransform().EulerAngles();
    lever->GetTransform().SetPosition(middle);
    lever->GetTransform().SetEulerAngles({0, 0, 0});
}

void MWCAirportSpeedLever::WhenSaved() {
    if (!lever)
        return;
    lever->GetTransform().SetPosition(handleBeforeSave);
    lever->GetTransform().SetEulerAngles(turnBeforeSave);
}

// With autoStart a tap on a dead engine first presses the engine button, which sets engine on its
// lever; TakeAction then finds it running.
void MWCAirportSpeedLever::ClickedLever() {
    if (autoStart && !engine)
        MWCAirportEngineButton::GlobalEngineTakeAction();
    TakeAction();
}

void MWCAirportSpeedLever::DraggedLever() {
    // Unlike a tap, a drag makes no call to the engine button, so with the engine off nothing
    // moves.
    if (Ready())
        TakeAction();
}

void MWCAirportSpeedLever::TakeAction() {
    if (!engine)
        return;
    if (buttonScript) {
        // The button is silenced for the whole manoeuvre, and its turning outline is put away.
        buttonScript->Deafen();
        buttonScript->StopTween();
    }
    if (rDoorScript)
        rDoorScript->BlockDoor(timeToMovePlane);
    // The press is ended by hand before the hold takes the collider from under the finger.
    clickable->SimulatePointerUp({0, 0});
    if (leverCollider)
        deaf = Hold(leverCollider);
    // Must come before the manoeuvre starts, because that flips nextWillLand. On the ground
    // nextWillLand is false, so the cabin is told true, a take-off. The routine is started on the
    // keeper, not on this lever.
    if (Ref<MWCAirportPlaneStateSynchManager> state = MWCAirportPlaneStateSynchManager::Instance)
        Engine::StartRoutine(*state, state->TakeActionButWait(!nextWillLand));
    manoeuvre.Restart(this, NotTakingActions());
}

void MWCAirportSpeedLever::Pose(Vec3 at, float turn) {
    if (!lever)
        return;
    Tween::Move(*lever, at, timeToMoveLever).Ease(Engine::Ease::Linear);
    Tween::Turn(*lever, {0, 0, turn}, timeToMoveLever).Ease(Engine::Ease::Linear);
}

Routine MWCAirportSpeedLever::NotTakingActions() {
    // The flag changes as the manoeuvre begins, not when it ends: from the first moment of a
    // take-off the emergency door counts as flying.
    inAir = !nextWillLand;
    if (nextWillLand) {
        if (Ref<MWAudioController> voice = PlayOnce(*this, pilotLandingSound, {.at = this}))
            voice->SetMaxDistance(10);
        if (signScript)
            signScript->Land();
        nextWillLand = false;
        // The handle goes 0.033 to the right of the middle and turns to -10 degrees; for a
        // take-off it goes 0.09 to the left and turns to 10.
        Pose(middle + Vec3{LandShift, 0, 0}, -Lean);
        Show(landIcon, engine);
        if (Ref<MWCAirportMovingBG> scenery = movingBGScript.GetTarget<MWCAirportMovingBG>())
            scenery->Land();
        if (Ref<MWCAirportSpawnRandom> clouds = rSpawnRandom.GetTarget<MWCAirportSpawnRandom>())
            clouds->StopRandomSpawning(1.5f, "x");
    } else {
        if (signScript)
            signScript->TakeOff();
        Pose(middle + Vec3{TakeOffShift, 0, 0}, Lean);
        nextWillLand = true;
        Show(takeOffIcon, engine);
        if (Ref<MWCAirportMovingBG> scenery = movingBGScript.GetTarget<MWCAirportMovingBG>())
            scenery->TakeOff();
        if (Ref<MWCAirportSpawnRandom> clouds = rSpawnRandom.GetTarget<MWCAirportSpawnRandom>())
            clouds->StartSpawnPublic(3, "x", cloudStartX);
    }
    co_await Seconds(timeToMovePlane);
    // By now nextWillLand has been flipped, so false means the aeroplane has just landed. The call
    // is a toggle: without the engine test it would start an engine that was already stopped.
    if (autoStart && !nextWillLand && engine)
        MWCAirportEngineButton::GlobalEngineTakeAction();
    MoveToMiddle();
}

void MWCAirportSpeedLever::MoveToMiddle() {
    if (!lever) {
        ResetCollider();
        return;
    }
    // Taps come back when the handle has arrived, not before; without a handle they come back at
    // once.
    Tween::Move(*lever, middle, timeToMoveLever).Ease(Engine::Ease::Linear).OnComplete([this] { ResetCollider(); });
    Tween::Turn(*lever, {0, 0, 0}, timeToMoveLever).Ease(Engine::Ease::Linear);
}

void MWCAirportSpeedLever::ResetCollider() {
    if (buttonScript)
        buttonScript->Hear();
    deaf.Release();
    Show(landIcon, false);
    Show(takeOffIcon, false);
}

void MWCAirportSpeedLever::StartBlink() {
    blink.Restart(this, BlinkLight());
}

void MWCAirportSpeedLever::StopBlink() {
    blink.Stop();
    Show(blinkLight, false);
}

// Runs until StopBlink ends it, one second lit and one second dark. blinkOn changes after each
// wait and outlives the routine, so a blink stopped in a dark second starts dark the next time.
Routine MWCAirportSpeedLever::BlinkLight() {
    for (;;) {
        Show(blinkLight, !blinkOn);
        co_await Seconds(1);
        blinkOn = !blinkOn;
    }
}

MW_REGISTER(MWCAirportSpeedLever, MWBehaviour) {
    MW_FIELDS(MWCAirportSpeedLever, timeToMoveLever, timeToMovePlane, movingBGScript, rSpawnRandom, rDoorScript,
              buttonScript, pilotLandingSound, autoStart, cloudStartX)
    type.Operation<&MWCAirportSpeedLever::TakeAction>("TakeAction");
    type.Operation<&MWCAirportSpeedLever::StartBlink>("StartBlink");
    type.Operation<&MWCAirportSpeedLever::StopBlink>("StopBlink");
    type.Operation<&MWCAirportSpeedLever::ResetCollider>("ResetCollider");
}

// --- The engine button.

void MWCAirportEngineButton::GlobalEngineTakeAction() {
    // Switches the engine over, on or off, so callers check the engine's state first. Without a
    // button nothing happens.
    if (Instance)
        Instance->StartEngine();
}

void MWCAirportEngineButton::WhenStarted() {
    // A second button removes its object before it listens for taps, so one tap cannot switch the
    // engine twice.
    if (Instance && Instance.Get() != this) {
        Engine::Destroy(Owner());
        return;
    }
    Instance = Ref<MWCAirportEngineButton>(this);
    coll = Get<Engine::Collider2D>();
    offLight = ChildOf(Owner(), 0);
    onLight = ChildOf(Owner(), 1);
    clickable->OnPointerDown.Add<&MWCAirportEngineButton::StartEngine>(this);
    Show(leverOutline, false);
    Show(onLight, on);
    Show(offLight, !on);
    if (buttonAnimation)
        buttonAnimation->PlayTheAnimation();
}

void MWCAirportEngineButton::Deafen() {
    // A hold already in place is kept, as both the lever's TakeAction and StartEngine may ask for
    // silence during one press.
    if (coll && !deaf.Holding())
        deaf = Hold(coll);
}

void MWCAirportEngineButton::StartEngine() {
    const bool wasInAir = lever && lever->inAir;
    if (buttonAnimation) {
        buttonAnimation->Owner().SetActive(false);
        buttonAnimation->StopAnimation(true);
    }
    // Must run before the engine flag is cleared: TakeAction does nothing with the engine off, and
    // the aeroplane would stay in the air.
    if (wasInAir)
        lever->TakeAction();
    on = !on;
    if (const Ref<Extensions::MWCMallSoundManager>& sound = on ? startSound : stopSound)
        sound->Play(0);
    Show(onLight, on);
    Show(offLight, !on);
    if (lever)
        lever->engine = on;
    Deafen();
    // A new press restarts the wait, so an earlier one cannot open the button too soon.
    hearing.Restart(this, ResetCollider());
    // Shown in both cases, but when the engine stops StopTween hides it again below.
    Show(leverOutline, true);
    if (on) {
        if (lever)
            lever->StartBlink();
        if (leverOutline)
            Tween::Turn(*leverOutline, {0, 0, 33.6f}, 1).Ease(Engine::Ease::Linear).Loop().Name("Rotate");
    } else {
        if (lever)
            lever->StopBlink();
        StopTween();
    }
}

Routine MWCAirportEngineButton::ResetCollider() {
    const float length = startSound && startSound->sound ? startSound->sound->Length() : 0.f;
    // Hears again just before the start clip would end: a clip of 2 seconds gives 1.9.
    co_await Seconds(length - 0.1f);
    Hear();
}

void MWCAirportEngineButton::StopTween() {
    // The button's own animation returns only with the engine off. When the lever calls this with
    // the engine running, only the outline is put away.
    if (!on && buttonAnimation) {
        buttonAnimation->Owner().SetActive(true);
        buttonAnimation->PlayTheAnimation();
    }
    // Stopped before the angle is set back, or the looping turn would go on from there.
    Tween::StopByName("Rotate");
    if (leverOutline) {
        leverOutline->GetTransform().SetEulerAngles({0, 0, 0});
        leverOutline->SetActive(false);
    }
}

MW_REGISTER(MWCAirportEngineButton, MWBehaviour) {
    MW_FIELDS(MWCAirportEngineButton, lever, startSound, loopSound, stopSound, leverOutline, buttonAnimation)
    type.Operation<&MWCAirportEngineButton::StartEngine>("StartEngine");
    type.Operation<&MWCAirportEngineButton::StopTween>("StopTween");
}

} // namespace Mirrowen::Locations
