/*
 * Runs the high striker, where a hammer blow turns the height of a swinging aim into the length of
 * a score bar that lights lamps as it rises. The machine listens to the hammer: taking it starts
 * the aim, a hit freezes the aim and sends up the bar, and a reset brings the aim down. The bar
 * rises, waits and falls through chained tweens, and its onFinish opens the hit area again. Aim
 * and bar share isMovingUp through a common base, and lamps read it to tell a rise from a fall.
 */
#include "locations/park/game_room/high_striker.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/location_kit/button.hpp"
#include "locations/park/game_room/striker_hammer.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

// --- The aim.

void MWCBrisko1HammerGameAim::WhenStarted() {
    aimLoopSoundController = BorrowSound(*this, aimLoopSound, {.keep = true});
    if (aimLoopSoundController)
        aimLoopSoundController->SetLoop(true);
    UpdateMoveDistance();
}

// WhenStarted measures this once. If the limits move later it must be called again, or Power
// divides by the old distance.
void MWCBrisko1HammerGameAim::UpdateMoveDistance() {
    if (limit_lower && limit_upper)
        moveDistance = (limit_upper->Position() - limit_lower->Position()).Magnitude();
}

// The share of the way up from the lower limit: with the limits 4 units apart and the aim 3 above
// the lower one, it is 3 / 4 = 0.75. A missing lower limit or a distance of zero gives 0 and
// avoids the division.
float MWCBrisko1HammerGameAim::Power() const {
    if (!limit_lower || moveDistance <= 0)
        return 0;
    return (GetTransform().Position() - limit_lower->Position()).Magnitude() / moveDistance;
}

void MWCBrisko1HammerGameAim::SetEnabled(bool value) {
    if (value)
        StartMove();
    else
        StopMove();
}

void MWCBrisko1HammerGameAim::StartMove() {
    if (aimLoopSoundController)
        aimLoopSoundController->Play();
    // PauseMove leaves the aim's tweens paused after a hit, so they are resumed before the new
    // swing starts.
    Tween::Resume(*this);
    MoveUp();
}

// MoveUp and MoveDown start each other on completion, so the aim swings until it is paused or
// stopped. If the limit ahead is missing, no tween starts and the swing ends there.
void MWCBrisko1HammerGameAim::MoveUp() {
    isMovingUp = true;
    if (!limit_upper)
        return;
    Ref<MWCBrisko1HammerGameAim> self(this);
    Tween::Move(*this, limit_upper->Position()).Speed(speed).Ease(easetype).Name(MOVE_TWEEN).OnComplete([self] {
        if (self)
            self->MoveDown();
    });
}

void MWCBrisko1HammerGameAim::MoveDown() {
    isMovingUp = false;
    if (!limit_lower)
        return;
    Ref<MWCBrisko1HammerGameAim> self(this);
    Tween::Move(*this, limit_lower->Position()).Speed(speed).Ease(easetype).Name(MOVE_TWEEN).OnComplete([self] {
        if (self)
            self->MoveUp();
    });
}

// It stays where it is, and its height is the hit's power.
void MWCBrisko1HammerGameAim::PauseMove() {
    if (aimLoopSoundController)
        aimLoopSoundController->Stop();
    Tween::Pause(*this);
}

void MWCBrisko1HammerGameAim::StopMove() {
    if (aimLoopSoundController)
        aimLoopSoundController->Stop();
    isMovingUp = false;
    Tween::Stop(*this, MOVE_TWEEN);
    // This last move has no callback, so the aim comes to rest at the lower limit instead of
    // turning up again.
    if (limit_lower)
        Tween::Move(*this, limit_lower->Position()).Speed(speed).Ease(easetype);
}

// --- The score bar.

void MWCBrisko1HammerGameScore::PlayAnimation(float power) {
    // A second hit is ignored until Finish clears isHit, which is after the bar has come down.
    if (isHit)
        return;
    PlayOnce(*this, startScoreSound);
    isMovingUp = true;
    isHit = true;
    Ref<MWCBrisko1HammerGameScore> self(this);
    // The power becomes the bar's x scale, so 0.75 fills three quarters of its full length.
    Tween::Scale(*this, {power, 1, 1}, animationTime).Local().Ease(easetype).Name(swoopName).OnComplete([self] {
        if (self)
            self->Reset();
    });
}

// Completion of the rise calls this. With animationTime 1 and afkTime 3, the bar rises for 1
// second, stands for 3 and falls for 1, so Finish comes about 5 seconds after the hit.
void MWCBrisko1HammerGameScore::Reset() {
    if (!isHit)
        return;
    // Cleared before the fall starts, so that the lamps the bar passes on its way down go dark.
    isMovingUp = false;
    Ref<MWCBrisko1HammerGameScore> self(this);
    Tween::Scale(*this, {0, 1, 1}, animationTime)
        .Local()
        .Delay(afkTime)
        .Ease(easetype)
        .Name(swoopName)
        .OnComplete([self] {
            if (self)
                self->Finish();
        });
    // Raised as the wait begins, while the bar still shows its score; onFinish is the one that
    // tells of an empty bar.
    onReset.Raise();
}

// Brings the bar down without the wait. The running tween is stopped first, so that two tweens do
// not drive the scale at once, and isHit stays set until the bar is empty.
void MWCBrisko1HammerGameScore::ResetImmediate() {
    if (!isHit)
        return;
    Tween::Stop(*this, swoopName);
    isMovingUp = false;
    Ref<MWCBrisko1HammerGameScore> self(this);
    Tween::Scale(*this, {0, 1, 1}, animationTime).Local().Ease(easetype).OnComplete([self] {
        if (self)
            self->Finish();
    });
    onReset.Raise();
}

void MWCBrisko1HammerGameScore::Finish() {
    // Cleared before the event, so a listener of onFinish can already start the next hit.
    isHit = false;
    onFinish.Raise();
}

// --- A lamp.

void MWCBrisko1HammerGameLight::WhenStarted() {
    spriterendererComponents = Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
    particleSys = Owner().GetInChildren<Engine::ParticleSystem>(true);
    sound = Owner().GetInChildren<Engine::AudioSource>(true);
    SetLightsEnabled(false);
}

void MWCBrisko1HammerGameLight::SetLightsEnabled(bool value) {
    for (const Ref<Engine::SpriteRenderer>& r : spriterendererComponents)
        if (r)
            r->SetEnabled(value);
}

// Flips each renderer by itself, so a lamp with some parts lit and some dark stays mixed.
void MWCBrisko1HammerGameLight::SetLightsEnabled() {
    for (const Ref<Engine::SpriteRenderer>& r : spriterendererComponents)
        if (r)
            r->SetEnabled(!r->Enabled());
}

// The indicator may sit on the collider's own object or, when the collider is on a child, on the
// object of the body it belongs to.
Ref<MWCBrisko1HammerGameIndicator> MWCBrisko1HammerGameLight::IndicatorOf(const Engine::Collider2D& other) {
    Ref<MWCBrisko1HammerGameIndicator> indicator = other.Owner().Get<MWCBrisko1HammerGameIndicator>();
    if (!indicator)
        if (Ref<Engine::Rigidbody2D> body = other.AttachedRigidbody())
            indicator = body->Owner().Get<MWCBrisko1HammerGameIndicator>();
    return indicator;
}

bool MWCBrisko1HammerGameLight::IsIndicator(const Engine::Collider2D& other) const {
    return static_cast<bool>(IndicatorOf(other));
}

void MWCBrisko1HammerGameLight::WhenTriggerEnter(Engine::Collider2D& other) {
    Ref<MWCBrisko1HammerGameIndicator> indicator = IndicatorOf(other);
    if (!indicator)
        return;
    // A rising bar lights the lamp, with sparks and sound; a falling one darkens it silently.
    SetLightsEnabled(indicator->isMovingUp);
    if (!indicator->isMovingUp)
        return;
    if (particleSys)
        particleSys->Play();
    if (sound)
        sound->Play();
}

void MWCBrisko1HammerGameLight::WhenTriggerExit(Engine::Collider2D& other) {
    Ref<MWCBrisko1HammerGameIndicator> indicator = IndicatorOf(other);
    // Leaving while still rising keeps the lamp lit, so the lamps the bar has passed stay on
    // through the wait.
    if (indicator && !indicator->isMovingUp)
        SetLightsEnabled(false);
}

// --- The machine.

void MWCBrisko1HammerGameMachine::WhenStarted() {
    SetHammerListeners(true);
    SetScoreListeners(true);
    SetHitAreaEnabled(true);
}

void MWCBrisko1HammerGameMachine::WhenDestroyed() {
    SetHammerListeners(false);
}

void MWCBrisko1HammerGameMachine::SetHammerListeners(bool value) {
    // A missing hammer is logged only when listeners are being added, so destroying the machine
    // without one stays quiet.
    if (!hammer) {
        if (value)
            Engine::LogError("Hammer is {}", "null");
        return;
    }
    // Removing before adding keeps a single subscription however often this is called with true.
    hammer->onTakeHammer.Remove<&MWCBrisko1HammerGameMachine::Hammer_OnTake>(this);
    hammer->onResetHammer.Remove<&MWCBrisko1HammerGameMachine::Hammer_OnReset>(this);
    hammer->onHitHammer.Remove<&MWCBrisko1HammerGameMachine::Hammer_OnHit>(this);
    if (!value)
        return;
    hammer->onTakeHammer.Add<&MWCBrisko1HammerGameMachine::Hammer_OnTake>(this);
    hammer->onResetHammer.Add<&MWCBrisko1HammerGameMachine::Hammer_OnReset>(this);
    hammer->onHitHammer.Add<&MWCBrisko1HammerGameMachine::Hammer_OnHit>(this);
}

void MWCBrisko1HammerGameMachine::SetScoreListeners(bool value) {
    if (!score)
        return;
    score->onFinish.Remove<&MWCBrisko1HammerGameMachine::Score_onFinish>(this);
    if (value)
        score->onFinish.Add<&MWCBrisko1HammerGameMachine::Score_onFinish>(this);
}

void MWCBrisko1HammerGameMachine::SetHitAreaEnabled(bool value) {
    if (!hitArea)
        return;
    for (const Ref<Engine::Collider2D>& collider : hitArea->Owner().GetAll<Engine::Collider2D>())
        if (collider)
            collider->SetEnabled(value);
}

void MWCBrisko1HammerGameMachine::SetAimEnabled(bool value) {
    if (aim)
        aim->SetEnabled(value);
}

void MWCBrisko1HammerGameMachine::PauseAimAnimation() {
    if (aim)
        aim->PauseMove();
}

void MWCBrisko1HammerGameMachine::PlayButtonAnimation() {
    if (button)
        button->PlayAnimation();
}

void MWCBrisko1HammerGameMachine::PlayScoreAnimation() {
    if (score)
        score->PlayAnimation(GetHitPower());
}

float MWCBrisko1HammerGameMachine::GetHitPower() const {
    return aim ? aim->Power() : 0.f;
}

void MWCBrisko1HammerGameMachine::Hammer_OnTake() {
    if (aim)
        aim->StartMove();
    // Taking the hammer during the wait cuts it short. If the bar was not hit, this does nothing
    // and raises no event.
    if (score)
        score->ResetImmediate();
}

void MWCBrisko1HammerGameMachine::Hammer_OnReset() {
    if (aim)
        aim->StopMove();
}

void MWCBrisko1HammerGameMachine::Hammer_OnHit() {
    SetHitAreaEnabled(false);
    // The aim has to stand still before PlayScoreAnimation, which reads the power from its
    // position at that moment.
    PauseAimAnimation();
    PlayButtonAnimation();
    PlayScoreAnimation();
}

// The pad takes the next hit once the bar is down; the aim goes back unless the hammer is up again already.
void MWCBrisko1HammerGameMachine::Score_onFinish() {
    // Without a hammer nothing counts as held, and the aim goes back.
    const Ref<MWDraggableObject> held = hammer ? hammer->Draggable() : nullptr;
    if (!(held && held->IsMoving()) && aim)
        aim->StopMove();
    SetHitAreaEnabled(true);
}

MW_COMPONENT(MWCBrisko1HammerGameIndicator, Engine::Behaviour, isMovingUp);
MW_COMPONENT(MWCBrisko1HammerGameAim, MWCBrisko1HammerGameIndicator, limit_lower, limit_upper, speed, easetype,
             aimLoopSound, moveDistance);
MW_REGISTER(MWCBrisko1HammerGameScore, MWCBrisko1HammerGameIndicator) {
    using S = MWCBrisko1HammerGameScore;
    MW_FIELDS(S, animationTime, easetype, afkTime, startScoreSound, isHit, swoopName);
    type.Operation<&S::Reset>("Reset");
    type.Operation<&S::Finish>("Finish");
}
MW_COMPONENT(MWCBrisko1HammerGameLight, Engine::Behaviour, spriterendererComponents, particleSys, sound);
MW_COMPONENT(MWCBrisko1HammerGameMachine, MWBehaviour, aim, hammer, score, hitArea, button);

} // namespace Mirrowen::Locations
