/*
 * Runs a claw machine from joystick to prize. Holding the stick shifts the claw between its
 * limits, and the take button stretches the arm down until a sensor touches something or the
 * bottom is reached. The arm then shrinks back, and Update, called each frame, either carries the
 * catch to the drop place or opens the claw for another try. The flags isPushed, canBite, bit and
 * hasPrize hold the stage of a take between events. A prize that lands in the chute lends its
 * picture to a spawned toy.
 */
#include "locations/park/game_room/claw_machine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "locations/park/game_room/claw_prize.hpp"
#include "locations/park/game_room/claw_sensor.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {

// Equal within the rounding of single precision, as the carry's arrival is tested.
// The prize a collision is with: on the other collider's object or below it, else on its body's.
Ref<MWCBrisko1ClawMachineItem> PrizeOf(const Engine::Collision2D& collision) {
    // A collision may lack a collider or a body, and the result is empty when neither leads to a
    // prize.
    Ref<MWCBrisko1ClawMachineItem> prize;
    if (collision.collider)
        prize = collision.collider->Owner().GetInChildren<MWCBrisko1ClawMachineItem>(true);
    if (!prize && collision.rigidbody)
        prize = collision.rigidbody->Owner().Get<MWCBrisko1ClawMachineItem>();
    return prize;
}

// The tolerance grows with the numbers: around 5 it is 0.000005. The tiny second term keeps it
// above zero, without which two zeros would fail the strict comparison.
bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

} // namespace

// --- The joystick.

void MWCBrisko1ClawMachine::Joystick::Init() {
    if (clickable)
        clickable->actAsBackground = false;
    // This is the sine of half the angle, the z part of a quaternion turned by angleLimit about z:
    // 60 degrees give 0.5. Tilt reads the result, so Init has to run before the stick is used.
    quaternionLimit = std::sin(angleLimit * 0.5f * 3.14159265f / 180.f);
}

// The stick leans against the finger's travel while that stays within the limit, and keeps its last lean beyond.
void MWCBrisko1ClawMachine::Joystick::Tilt(float travel) {
    const float value = -travel;
    // Both bounds are strict, and a limit of zero therefore never lets the stick lean.
    if (spriteRendererPivot && -quaternionLimit < value && value < quaternionLimit)
        spriteRendererPivot->SetLocalEulerAngles({0, 0, sensitivity * value});
}

void MWCBrisko1ClawMachine::Joystick::ResetRotation() {
    if (spriteRendererPivot)
        spriteRendererPivot->SetLocalEulerAngles({0, 0, 0});
}

// --- The sounds.

void MWCBrisko1ClawMachine::Sounds::PlayAudioClip(const MWBehaviour& host, Ref<Engine::AudioClip> clip,
                                                  float delay) const {
    if (clip)
        PlayOnce(host, clip, {.delay = delay});
}

// The first call only takes a controller of its own; each later one plays it again once it has ended, so the motor
// hums on while the claw keeps moving.
void MWCBrisko1ClawMachine::Sounds::PlayClawInMotion(const MWBehaviour& host) {
    if (!clawInMotionLoop)
        return;
    if (!clawInMotionLoopController) {
        clawInMotionLoopController = BorrowSound(host, clawInMotionLoop, {.keep = true});
        // With looping off the hum dies out by itself once the claw stops, as only a further step
        // starts it again.
        if (clawInMotionLoopController)
            clawInMotionLoopController->SetLoop(false);
        return;
    }
    if (!clawInMotionLoopController->IsPlaying())
        clawInMotionLoopController->Play();
}

// --- The claw.

float MWCBrisko1ClawMachine::Claw::X() const {
    return claw ? claw->Position().x : 0.f;
}

void MWCBrisko1ClawMachine::Claw::Init(MWCBrisko1ClawMachine& machine) {
    if (leftLimit)
        leftLimitX = leftLimit->Position().x;
    if (rightLimit)
        rightLimitX = rightLimit->Position().x;
    CheckClawLimits();
    SetHookMotors();
    for (const Ref<MWCBrisko1Detector>& detector : takeDetectors)
        if (detector) {
            // Init runs at the start and again at every reset. Without the removal the sensors
            // would report each touch several times.
            detector->onCollisionEnter2D.Remove<&MWCBrisko1ClawMachine::Claw_OnTakeDetectorCollision>(&machine);
            detector->onCollisionEnter2D.Add<&MWCBrisko1ClawMachine::Claw_OnTakeDetectorCollision>(&machine);
        }
}

void MWCBrisko1ClawMachine::Claw::CheckClawLimits() {
    if (leftLimit && rightLimit && leftLimit->Position().x > rightLimit->Position().x)
        std::swap(leftLimit, rightLimit);
}

float MWCBrisko1ClawMachine::Claw::GetHooksAvaragePositionX() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Engine::HingeJoint2D>& hook : hooks)
        if (hook) {
            sum += hook->GetTransform().Position().x;
            ++count;
        }
    // Missing hooks are left out of the mean, and with none at all the answer is 0 instead of a
    // division by zero.
    return count ? sum / static_cast<float>(count) : 0.f;
}

// Every hook's motor turns it towards the middle, anticlockwise for a hook left of the others; the limits hold the
// hooks open against it until a bite.
void MWCBrisko1ClawMachine::Claw::SetHookMotors() {
    const float middle = GetHooksAvaragePositionX();
    for (const Ref<Engine::HingeJoint2D>& hook : hooks) {
        if (!hook)
            continue;
        hook->SetUseMotor(true);
        // Hooks at 1 and 3 have their middle at 2, so the first gets the positive speed and the
        // second the negative one. A lone hook is its own middle and takes the negative speed.
        const float speed = middle > hook->GetTransform().Position().x ? hooksMotorSpeed : -hooksMotorSpeed;
        hook->SetMotor({.motorSpeed = speed, .maxMotorTorque = hooksMaxMotorForce});
    }
}

void MWCBrisko1ClawMachine::Claw::ResetPosition() {
    if (claw && leftLimit)
        claw->SetPosition(leftLimit->Position());
}

void MWCBrisko1ClawMachine::Claw::MoveBy(const MWBehaviour& host, float value) {
    // The claw is being carried to the drop place by a tween now, and steps from the stick would
    // pull against it.
    if (hasPrize)
        return;
    if (value < 0)
        MoveLeftBy(host, value);
    else if (value > 0)
        MoveRightBy(host, value);
}

float MWCBrisko1ClawMachine::Claw::LimitPush(float value) const {
    // The limit holds for both directions: with a sensitivity of 2 and a speedLimit of 0.5, a
    // travel of 1 gives 0.5 and a travel of -0.1 gives -0.2.
    return std::clamp(sensitivity * value, -speedLimit, speedLimit);
}

// A step never takes the claw past a limit: it stops on it, where the take button still counts.
void MWCBrisko1ClawMachine::Claw::MoveLeftBy(const MWBehaviour& host, float value) {
    // A claw already on the limit returns here, so pushing on against it makes no sound either.
    if (hasPrize || !claw || !(leftLimitX < X()))
        return;
    // Both numbers are negative, so the larger is the shorter way. From 1.0 with the limit at 0.8,
    // a push of -0.5 becomes -0.2.
    const float step = std::max(LimitPush(value), leftLimitX - X());
    claw->Translate({step, 0, 0});
    sounds.PlayClawInMotion(host);
}

void MWCBrisko1ClawMachine::Claw::MoveRightBy(const MWBehaviour& host, float value) {
    if (hasPrize || !claw || !(rightLimitX > X()))
        return;
    // To the right both numbers are positive, so the smaller one is the shorter way.
    const float step = std::min(LimitPush(value), rightLimitX - X());
    claw->Translate({step, 0, 0});
    sounds.PlayClawInMotion(host);
}

// The lowering ends only with a touch of the sensors; one that reaches the bottom without any is pulled up again
// empty, so that the take button works again.
void MWCBrisko1ClawMachine::Claw::StartPush(MWCBrisko1ClawMachine& machine) {
    // isPushed refuses a second press until LetOff has ended the take. The test of place matters
    // after a drop left of the limits: LetOff has already cleared isPushed while the claw is still
    // on its way back, and a take must wait until it is within the tolerance of the left limit.
    if (isPushed || X() < leftLimitX - TAKE_TOLERANCE || !scaleTarget)
        return;
    isPushed = true;
    Tween::Scale(*scaleTarget, scaleTo)
        .Local()
        .Speed(speed)
        .Ease(pushPullEaseType)
        .Name(TAKE_TWEEN)
        .OnComplete([m = Ref<MWCBrisko1ClawMachine>(&machine)] {
            // The tween may outlast the machine, so the machine is held by a reference that is
            // tested before the call.
            if (m)
                m->Claw_OnPushEnded();
        });
}

// The pull has the same tween name as the push. It sets no flag itself; Update notices when the
// arm is back at scaleFrom.
void MWCBrisko1ClawMachine::Claw::StartPull() {
    if (scaleTarget)
        Tween::Scale(*scaleTarget, scaleFrom)
            .Local()
            .Speed(speed)
            .Delay(pullDelay)
            .Ease(pushPullEaseType)
            .Name(TAKE_TWEEN);
}

void MWCBrisko1ClawMachine::Claw::Bite(const MWBehaviour& host) {
    bit = true;
    // The motors have been pressing against the limits since SetHookMotors, so taking the limits
    // off is enough to close the hooks. The pullDelay in StartPull gives them time to grip before
    // the arm rises.
    for (const Ref<Engine::HingeJoint2D>& hook : hooks)
        if (hook)
            hook->SetUseLimits(false);
    StartPull();
    // The sound waits a little longer than the pull: with a pullDelay of 0.5 it comes at 0.7.
    sounds.PlayClawOpenClose(host, pullDelay + 0.2f);
}

// Ends a take, with or without a prize: the limits force the hooks open again and the flags return
// to the state in which StartPush accepts a press. hasPrize is not touched here; Update clears it
// after a drop.
void MWCBrisko1ClawMachine::Claw::LetOff(const MWBehaviour& host) {
    bit = false;
    isPushed = false;
    canBite = true;
    for (const Ref<Engine::HingeJoint2D>& hook : hooks)
        if (hook)
            hook->SetUseLimits(true);
    sounds.PlayClawOpenClose(host);
}

void MWCBrisko1ClawMachine::Claw::MoveToPrizeDropPosition() {
    hasPrize = true;
    if (!claw)
        return;
    // A tween still moving the claw would work against the carry, so it is stopped first.
    Tween::Stop(*claw);
    if (prizeDropPosition)
        Tween::Move(*claw, prizeDropPosition->Position()).Speed(moveToPrizeDropPositionSpeed).Ease(moveToDropEaseType);
}

void MWCBrisko1ClawMachine::Claw::MoveToLimitLeft() {
    if (!claw)
        return;
    Tween::Stop(*claw);
    const Vec3 at = claw->Position();
    // Only x changes, towards the noted left limit; height and depth stay as they are.
    Tween::Move(*claw, {leftLimitX, at.y, at.z}).Speed(moveToPrizeDropPositionSpeed).Ease(moveToDropEaseType);
}

// One touching sensor is enough, and missing sensors count as not touching.
bool MWCBrisko1ClawMachine::Claw::IsItemCaught() const {
    return std::any_of(takeDetectors.begin(), takeDetectors.end(),
                       [](const Ref<MWCBrisko1Detector>& d) { return d && d->IsTouching(); });
}

bool MWCBrisko1ClawMachine::Claw::IsClawUp() const {
    if (!scaleTarget)
        return true;
    const Vec3 d = scaleTarget->LocalScale() - scaleFrom;
    // The squared distance is compared, so the arm counts as up within 0.00001 of scaleFrom. A
    // tween's end need not match to the last digit. Without an arm the claw always counts as up.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void MWCBrisko1ClawMachine::Claw::Update(const MWBehaviour& host) {
    // The head sits on the arm's local point (0, -1, 0) and so rides on its end while the arm
    // stretches. For an upright arm whose world scale in y is 3, that is 3 units below its origin.
    if (head && scaleTarget)
        head->SetPosition(scaleTarget->TransformPoint({0, -1, 0}));
    // The grab sound waits for the first frame in which a sensor touches after a bite, and
    // clearing bit keeps it to one play per bite.
    if (bit && IsItemCaught()) {
        bit = false;
        sounds.PlayAudioClip(host, sounds.grabToy);
    }
    if (hasPrize) {
        // The carry has no callback of its own; its end is read from the claw's x having reached
        // the drop place.
        if (prizeDropPosition && Approximately(X(), prizeDropPosition->Position().x)) {
            // The item is empty when the bite was set off by something that is not a prize.
            if (item)
                item->DisableColliderTemporaly();
            LetOff(host);
            // The way back starts before hasPrize is cleared, and from then on the stick can move
            // the claw again.
            MoveToLimitLeft();
            hasPrize = false;
        }
    } else if (!canBite && isPushed && IsClawUp()) {
        // The catch is judged only at the top, so something that slipped off on the way up counts
        // as a miss and the claw just opens.
        if (IsItemCaught())
            MoveToPrizeDropPosition();
        else
            LetOff(host);
    }
}

void MWCBrisko1ClawMachine::Claw::Destroy(MWCBrisko1ClawMachine& machine) {
    for (const Ref<MWCBrisko1Detector>& detector : takeDetectors)
        if (detector)
            detector->onCollisionEnter2D.Remove<&MWCBrisko1ClawMachine::Claw_OnTakeDetectorCollision>(&machine);
}

// --- The chute.

Ref<Core::MWClickSpawner> MWCBrisko1ClawMachine::Output::Spawner() const {
    return rSpawner.GetTarget<Core::MWClickSpawner>();
}

void MWCBrisko1ClawMachine::Output::Init(MWCBrisko1ClawMachine& machine) {
    // Init may run after each load, and clearing the old listeners first keeps one of each. A
    // second one would handle the same landing twice.
    Destroy(machine);
    if (!place)
        return;
    place->OnCollision.Add<&MWCBrisko1ClawMachine::Output_OnOutputPlaceCollision>(&machine);
    if (Ref<Core::MWClickSpawner> spawner = Spawner())
        spawner->OnDraggableSpawned.Add<&MWCBrisko1ClawMachine::Output_Spawner_OnDraggableSpawned>(&machine);
}

void MWCBrisko1ClawMachine::Output::Destroy(MWCBrisko1ClawMachine& machine) {
    if (!place)
        return;
    place->OnCollision.Remove<&MWCBrisko1ClawMachine::Output_OnOutputPlaceCollision>(&machine);
    if (Ref<Core::MWClickSpawner> spawner = Spawner())
        spawner->OnDraggableSpawned.Remove<&MWCBrisko1ClawMachine::Output_Spawner_OnDraggableSpawned>(&machine);
}

void MWCBrisko1ClawMachine::Output::GoToPrizeRoom() const {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(prizeRoom.RoomName, startLocation, delay);
}

// --- The machine.

Ref<Engine::Sprite> MWCBrisko1ClawMachine::RandomItemSprite() const {
    // An empty list has no valid index, so it gives an empty sprite.
    if (itemSprites.empty())
        return {};
    return itemSprites[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(itemSprites.size())))];
}

void MWCBrisko1ClawMachine::WhenStarted() {
    claw.Init(*this);
    joystick.Init();
    // These listeners are added once at the start, whereas those of the chute are renewed in
    // OnAfterLoad.
    if (joystick.clickable) {
        joystick.clickable->OnPointerDown.Add<&MWCBrisko1ClawMachine::Joystick_OnPointerDown>(this);
        joystick.clickable->OnPointerUp.Add<&MWCBrisko1ClawMachine::Joystick_OnPointerUp>(this);
        joystick.clickable->OnPointerHold.Add<&MWCBrisko1ClawMachine::Joystick_OnPointerHold>(this);
    }
    if (takeButton.clickable)
        takeButton.clickable->OnPointerDown.Add<&MWCBrisko1ClawMachine::TakeButton_OnPointerDown>(this);
    // Without saving no load comes: the machine stands ready at once.
    if (!Core::MWSharingHooks::sharingEnabled)
        OnAfterLoad();
}

void MWCBrisko1ClawMachine::WhenLoaded() {
    OnAfterLoad();
}

void MWCBrisko1ClawMachine::WhenDestroyed() {
    output.Destroy(*this);
}

void MWCBrisko1ClawMachine::EachFrame() {
    claw.Update(*this);
}

void MWCBrisko1ClawMachine::OnAfterLoad() {
    // The chute is hooked up before the prizes are dealt out again, on every load as well as on a
    // start without saving.
    output.Init(*this);
    ResetMachine();
}

void MWCBrisko1ClawMachine::ResetMachine() {
    claw.ResetPosition();
    claw.Init(*this);
    // The list is built anew at each reset from the prizes that are active now, so ones that have
    // gone or been switched off since drop out of it.
    clawMachineItems.clear();
    for (const Ref<MWCBrisko1ClawMachineItem>& item :
         Core::MWUtilities::FindAllComponentsOfType<MWCBrisko1ClawMachineItem>())
        if (item && item->Owner().ActiveInHierarchy())
            clawMachineItems.push_back(item);
    for (const Ref<MWCBrisko1ClawMachineItem>& item : clawMachineItems) {
        item->Disable();
        item->SetRandomSprite();
        // Each prize goes back to its own defaultPosition, with its new picture and place both set
        // before it is enabled again.
        item->SetWorldPosition(item->defaultPosition);
        item->Enable();
    }
}

void MWCBrisko1ClawMachine::Joystick_OnPointerDown(Vec2 position) {
    pointerDownPositionX = position.x;
}

void MWCBrisko1ClawMachine::Joystick_OnPointerUp() {
    joystick.ResetRotation();
}

void MWCBrisko1ClawMachine::Joystick_OnPointerHold(Vec2 position) {
    // The travel is counted from where the finger first pressed, not from the last call. Pressed
    // at 2 and held still at 2.5, it stays 0.5, and the claw keeps moving for as long as the hold
    // is reported.
    const float travel = position.x - pointerDownPositionX;
    joystick.Tilt(travel);
    claw.MoveBy(*this, travel);
}

void MWCBrisko1ClawMachine::TakeButton_OnPointerDown() {
    claw.StartPush(*this);
}

void MWCBrisko1ClawMachine::Claw_OnTakeDetectorCollision(const Engine::Collision2D& collision) {
    // Only the first touch of a lowering counts. Touches before the press, during the pull or from
    // a second sensor end here.
    if (!claw.canBite || !claw.isPushed)
        return;
    claw.item = PrizeOf(collision);
    // canBite goes down before the bite, which both shuts out further touches and lets Update
    // watch for the arm's return.
    claw.canBite = false;
    // The lowering has to stop before Bite starts the pull, since both scale the same arm.
    if (claw.scaleTarget)
        Tween::Stop(*claw.scaleTarget, TAKE_TWEEN);
    claw.Bite(*this);
}

// The claw reached the bottom. A touch its sensors have yet to report may still bite; once the slowest sensor would
// have told, a claw that touched nothing comes up empty.
void MWCBrisko1ClawMachine::Claw_OnPushEnded() {
    // The longest eventsDelay decides: sensors with 0.1 and 0.3 give 0.3, and EMPTY_PULL_MARGIN is
    // added on top. With no sensors only the margin is waited.
    float wait = 0;
    for (const Ref<MWCBrisko1Detector>& detector : claw.takeDetectors)
        if (detector)
            wait = std::max(wait, detector->eventsDelay);
    emptyPull = After(*this, wait + EMPTY_PULL_MARGIN, &MWCBrisko1ClawMachine::Claw_PullUpEmpty);
}

void MWCBrisko1ClawMachine::Claw_PullUpEmpty() {
    // A bite during the wait has cleared canBite and started its own pull, so this late call must
    // leave the take alone.
    if (!claw.isPushed || !claw.canBite)
        return;
    // Clearing canBite without a bite sends the take down the same path in Update, which opens the
    // claw for the next press once the arm is up.
    claw.canBite = false;
    claw.item = nullptr;
    claw.StartPull();
}

// A prize on the chute's floor becomes a toy of its picture. With no toy left to give, the prize goes back into the
// machine and the camera stays.
void MWCBrisko1ClawMachine::Output_OnOutputPlaceCollision(const Engine::Collision2D& collision) {
    Ref<MWCBrisko1ClawMachineItem> prize = PrizeOf(collision);
    if (!prize)
        return;
    // The picture is noted before a toy is asked for, because the spawn handler reads it to dress
    // the new toy.
    output.spawnedSprite = prize->GetSprite();
    Ref<Core::MWClickSpawner> spawner = Spawner();
    if (!spawner || !spawner->GenerateNewItem()) {
        prize->SetWorldPosition(prize->defaultPosition);
        return;
    }
    output.GoToPrizeRoom();
    prize->Disable();
    // The picture changes only after spawnedSprite has taken the old one, so the toy shows what
    // was won and the prize comes back as something else.
    prize->SetRandomSprite();
    prize->SetWorldPosition(prize->defaultPosition);
}

void MWCBrisko1ClawMachine::Output_Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    // A toy without sprites or without a main one keeps the look it was spawned with.
    if (Ref<MWSprites> sprites = draggable->Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(output.spawnedSprite);
}

MW_REGISTER(MWCBrisko1ClawMachine, MWBehaviour) {
    using M = MWCBrisko1ClawMachine;
    type.Mark(Engine::TypeMarks::Ignored);
    MW_FIELDS(M, joystick, takeButton, claw, output, itemSprites, clawMachineItems, pointerDownPositionX);
    // ResetMachine is registered by name as well, besides being run by OnAfterLoad.
    type.Operation<&M::ResetMachine>("ResetMachine");
}
MW_STRUCT(MWCBrisko1ClawMachine::Joystick, spriteRendererPivot, clickable, sensitivity, angleLimit, quaternionLimit);
MW_STRUCT(MWCBrisko1ClawMachine::TakeButton, spriteRendererPivot, clickable);
MW_STRUCT(MWCBrisko1ClawMachine::Sounds, grabToy, clawInMotionLoop, clawOpenClose, clawStop,
          clawInMotionLoopController);
MW_STRUCT(MWCBrisko1ClawMachine::Claw, claw, leftLimit, rightLimit, colliders, sensitivity, speedLimit, leftLimitX,
          rightLimitX, takeDetectors, scaleTarget, head, scaleFrom, scaleTo, pushPullEaseType, speed, pullDelay, hooks,
          hooksMotorSpeed, hooksMaxMotorForce, isPushed, canBite, bit, prizeDropPosition, moveToDropEaseType,
          moveToPrizeDropPositionSpeed, hasPrize, item, sounds);
MW_STRUCT(MWCBrisko1ClawMachine::Output, place, rSocket, rSpawner, prizeRoom, startLocation, delay, spawnedSprite);

} // namespace Mirrowen::Locations
