/*
 * Moves the owl between rest and an endless flapping loop. A tap calls Wake, whose last tween
 * leads to Flap, or Stop, whose last tween leads to ReEnableCollider. The hold in busy covers each
 * change, and isOn flips only when the change is complete. A clock that starts with isOn set skips
 * Wake: it is posed as Wake would leave it and goes straight to Flap.
 */
#include "locations/school/headmaster/owl_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;

namespace {

// The wing values are in whole turns: a lift of about 25 degrees, then a flap of about 50, so a
// wing swings from 25 on one side of rest to 25 on the other.
constexpr float WingLift = 0.0694f, WingFlap = 0.138f, EyeAside = 0.041f;

// Returns the tween so that the caller can add Local or PingPong.
Tween MoveEyeBy(Engine::SceneObject& eye, float dx, float seconds) {
    return Tween::MoveBy(eye, {dx, 0, 0}, seconds).Ease(Ease::Linear);
}

void SetLocalX(Engine::SceneObject& o, float x) {
    Engine::Transform& t = o.GetTransform();
    Vec3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

} // namespace

void MWCSchoolClock::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolClock::Clickable_OnPointerDown>(this);
    loop = BorrowSound(*this, clockLoop, {.keep = true, .at = this});
    if (loop)
        loop->SetLoop(true);
    // A clock left running goes on running: the wings are raised and it flaps from there.
    if (isOn && leftWing && rightWing && leftEye && rightEye) {
        // Euler angles are in degrees while the tweens count turns, hence the 360.
        leftWing->GetTransform().SetLocalEulerAngles({0, 0, WingLift * 360});
        rightWing->GetTransform().SetLocalEulerAngles({0, 0, -WingLift * 360});
        SetLocalX(*leftEye, LeftEyeRest - EyeAside);
        SetLocalX(*rightEye, RightEyeRest - EyeAside);
        if (loop && !loop->IsPlaying())
            loop->Play();
        SpinHands();
        Flap();
    }
}

void MWCSchoolClock::Clickable_OnPointerDown() {
    // Wake, Flap and Stop use the wings and eyes without testing them, so all four are required
    // here; the hands may be absent.
    if (busy.Holding() || !leftWing || !rightWing || !leftEye || !rightEye)
        return;
    busy = Hold(Get<Engine::Collider2D>());
    if (isOn)
        Stop();
    else
        Wake();
}

void MWCSchoolClock::SpinHands() {
    // Each loop is one full turn about z, 2.5 seconds for this hand and 6 for the other.
    if (minuteIndicator)
        Tween::TurnBy(*minuteIndicator, {0, 0, -1}, 2.5f).Local().Ease(Ease::Linear).Loop();
    if (hourIndicator)
        Tween::TurnBy(*hourIndicator, {0, 0, -1}, 6).Local().Ease(Ease::Linear).Loop();
}

void MWCSchoolClock::Wake() {
    if (loop && !loop->IsPlaying())
        loop->Play();
    MoveEyeBy(*leftEye, -EyeAside, 0.25f).Local();
    MoveEyeBy(*rightEye, -EyeAside, 0.25f).Local();
    SpinHands();
    Tween::TurnBy(*leftWing, {0, 0, WingLift}, 0.25f).Local().Ease(Ease::Linear);
    Ref<MWCSchoolClock> self(this);
    // The eyes and both wings all take 0.25 seconds, so one completion, on the right wing, serves
    // for all.
    Tween::TurnBy(*rightWing, {0, 0, -WingLift}, 0.25f).Local().Ease(Ease::Linear).OnComplete([self] {
        if (self)
            self->Flap();
    });
}

void MWCSchoolClock::Flap() {
    // These turns are relative and count on the raised pose: started from rest, the wings would
    // swing to one side only.
    Tween::TurnBy(*leftWing, {0, 0, -WingFlap}, 0.5f).Local().Ease(Ease::Linear).PingPong();
    Tween::TurnBy(*rightWing, {0, 0, WingFlap}, 0.5f).Local().Ease(Ease::Linear).PingPong();
    // The eyes start 0.041 to one side, so twice that takes them equally far to the other.
    MoveEyeBy(*leftEye, 2 * EyeAside, 0.5f).Local().PingPong();
    MoveEyeBy(*rightEye, 2 * EyeAside, 0.5f).Local().PingPong();
    isOn = true;
    busy.Release();
}

void MWCSchoolClock::Stop() {
    // The endless tweens must end first, or they would pull against the return to rest below.
    for (const Ref<Engine::SceneObject>& part :
         {leftEye, rightEye, minuteIndicator, hourIndicator, leftWing, rightWing})
        if (part)
            Tween::Stop(*part);
    if (loop)
        loop->Stop();
    // The swing may be cut at any point, so the way back uses fixed targets, not relative moves.
    // The hands get none and stay where they stopped.
    Tween::Move(*rightEye, {RightEyeRest, 0, 0}, 0.2f).Axes(Engine::Axes::X).Local().Ease(Ease::Linear);
    Tween::Move(*leftEye, {LeftEyeRest, 0, 0}, 0.2f).Axes(Engine::Axes::X).Local().Ease(Ease::Linear);
    Tween::Turn(*leftWing, {0, 0, 0}, 0.2f).Axes(Engine::Axes::Z).Local().Ease(Ease::Linear);
    Ref<MWCSchoolClock> self(this);
    Tween::Turn(*rightWing, {0, 0, 0}, 0.2f).Axes(Engine::Axes::Z).Local().Ease(Ease::Linear).OnComplete([self] {
        if (self)
            self->ReEnableCollider();
    });
}

void MWCSchoolClock::ReEnableCollider() {
    // Cleared only now, so that isOn stays true until the wings are folded.
    isOn = false;
    busy.Release();
}

MW_COMPONENT(MWCSchoolClock, MWBehaviour, leftWing, rightWing, leftEye, rightEye, minuteIndicator, hourIndicator,
             clockLoop, isOn);

} // namespace Mirrowen::Locations
