/*
 * Runs the mascot's wave as a chain of routines, one chain per arm, and plays the sounds for dolls
 * at a socket. Entered() starts WaveArm(), which raises the arm with LimitJoint(), awaits Swing()
 * and lowers the arm again. Parts that move together run as separate routines: each holds its key
 * in `keys` while it works, and the parent waits with Ended() until the key is gone. Both arms
 * share that set under different keys, so they can wave at the same time.
 */
#include "locations/park/gift_store/mascot.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {
namespace {

// The normalised linear blend of two rotations, the short way round.
Engine::Quat Nlerp(Engine::Quat a, Engine::Quat b, float t) {
    // q and -q are the same rotation; a negative dot means b is the farther of the two, so its
    // sign is flipped. For a = (0, 0, 0, 1) and b = (0, 0, 0, -1) the result stays a whatever t
    // is.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float s = dot < 0 ? -1.f : 1.f;
    Engine::Quat q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                   a.w + (s * b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Engine::Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Engine::Quat::Identity();
}

} // namespace

void MWCBrisko1Mascot::Animations::PlayAnimation(const std::string& state) const {
    if (animator)
        animator->Play(state);
}

void MWCBrisko1Mascot::WhenStarted() {
    if (interactions.wave_left.socket)
        interactions.wave_left.socket->OnDraggableEnterOverMe.Add<&MWCBrisko1Mascot::LeftEntered>(this);
    if (interactions.wave_right.socket)
        interactions.wave_right.socket->OnDraggableEnterOverMe.Add<&MWCBrisko1Mascot::RightEntered>(this);
}

void MWCBrisko1Mascot::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    animations.PlayAnimation(animations.stopStateName);
}

void MWCBrisko1Mascot::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D&) {
    SetIdle();
}

void MWCBrisko1Mascot::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D>) {
    SetIdle();
}

void MWCBrisko1Mascot::SetIdle() {
    // The first arm to finish must not put the idle state over the other arm's wave.
    if (!leftWaving && !rightWaving)
        animations.PlayAnimation(animations.idleStateName);
}

void MWCBrisko1Mascot::Entered(bool left) {
    bool& waving = left ? leftWaving : rightWaving;
    // An arm already waving finishes its wave; what enters meanwhile is not remembered.
    if (waving)
        return;
    waving = true;
    animations.PlayAnimation(animations.stopStateName);
    (left ? leftWave : rightWave).Restart(this, WaveArm(left));
}

Routine MWCBrisko1Mascot::WaveArm(bool left) {
    const Arm arm = left ? components.arm_left : components.arm_right;
    const Wave wave = left ? interactions.wave_left : interactions.wave_right;
    const int upperKey = left ? wave_left_upper_key : wave_right_upper_key;
    const int lowerKey = left ? wave_left_lower_key : wave_right_lower_key;
    const int gloveKey = left ? wave_left_glove_key : wave_right_glove_key;
    if (arm.glove)
        arm.glove->SetUseMotor(false);
    const float s = wave.armUpSpeed;
    const Engine::JointAngleLimits2D upperStart = arm.upper ? arm.upper->Limits() : Engine::JointAngleLimits2D{};
    const Engine::JointAngleLimits2D lowerStart = arm.lower ? arm.lower->Limits() : Engine::JointAngleLimits2D{};
    // Up: the left arm raises its lower bounds, the right arm lowers its upper ones.
    Engine::StartRoutine(*this, LimitJoint(arm.upper, 0, s, upperKey, left));
    Engine::StartRoutine(*this, LimitJoint(arm.lower, left ? 50.f : -50.f, s, lowerKey, left));
    // The arm is up only when both hinges are done. Each LimitJoint() must have entered its key
    // before this looks, or the wait would pass at once.
    co_await Ended(upperKey);
    co_await Ended(lowerKey);
    // The forearm's key is free again by now, so the swing can use lowerKey for itself.
    co_await Swing(arm, wave, lowerKey, gloveKey);
    Engine::StartRoutine(*this, LimitJoint(arm.upper, left ? upperStart.min : upperStart.max, s, upperKey, left));
    Engine::StartRoutine(*this, LimitJoint(arm.lower, left ? lowerStart.min : lowerStart.max, s, lowerKey, left));
    co_await Ended(upperKey);
    co_await Ended(lowerKey);
    // Walking back in steps can end past the starting bound, so the saved limits are written back
    // as they were.
    if (arm.upper)
        arm.upper->SetLimits(upperStart);
    if (arm.lower)
        arm.lower->SetLimits(lowerStart);
    if (arm.glove)
        arm.glove->SetUseMotor(true);
    // The wave is over: its handle is clear before the idle state is asked for.
    (left ? leftWaving : rightWaving) = false;
    SetIdle();
}

Routine MWCBrisko1Mascot::LimitJoint(Ref<Engine::HingeJoint2D> joint, float target, float step, int key, bool lower) {
    if (key >= 0)
        keys.insert(key);
    // A missing joint skips the walk but still has its key erased below, so the waiting arm goes
    // on.
    if (joint) {
        Engine::JointAngleLimits2D limits = joint->Limits();
        float& bound = lower ? limits.min : limits.max;
        // The direction is fixed before the walk, so a step past the target ends it instead of
        // turning back: from -18 to 50 by 5, the bound stops at 52 after 14 steps. The step must
        // be above zero.
        const bool up = target > bound;
        while (joint && (up ? target > bound : target < bound)) {
            bound += up ? step : -step;
            joint->SetLimits(limits);
            co_await NextFrame();
        }
    }
    keys.erase(key);
}

Routine MWCBrisko1Mascot::Swing(Arm arm, Wave wave, int forearmKey, int handKey) {
    // One end time for both parts, so forearm and glove stop beginning new cycles together.
    const double end = Engine::Now().time + wave.waveDuration;
    const Engine::JointAngleLimits2D gloveStart = arm.glove ? arm.glove->Limits() : Engine::JointAngleLimits2D{};
    if (arm.glove)
        arm.glove->SetLimits({wave.gloveLimits.x, wave.gloveLimits.y});
    if (arm.lower) {
        Engine::Transform& forearm = arm.lower->GetTransform();
        const Vec3 e = forearm.LocalEulerAngles();
        // The forearm swings about the angle it has now: at z 40, lowerArmRotations of -20 and 15
        // give the ends 20 and 55.
        Engine::StartRoutine(*this, WaveComponent(Ref<Engine::Transform>(&forearm),
                                                  Engine::Quat::Euler(e.x, e.y, e.z + wave.lowerArmRotations.x),
                                                  Engine::Quat::Euler(e.x, e.y, e.z + wave.lowerArmRotations.y),
                                                  wave.handRotateDuration, end, forearmKey));
    }
    // The glove's ends are absolute local angles, the same two values as its limits.
    if (arm.glove)
        Engine::StartRoutine(*this, WaveComponent(Ref<Engine::Transform>(&arm.glove->GetTransform()),
                                                  Engine::Quat::Euler(0, 0, wave.gloveLimits.x),
                                                  Engine::Quat::Euler(0, 0, wave.gloveLimits.y),
                                                  wave.handRotateDuration, end, handKey));
    // A part that is missing never entered its key, so its wait passes at once.
    co_await Ended(forearmKey);
    co_await Ended(handKey);
    if (arm.glove)
        arm.glove->SetLimits(gloveStart);
}

// A cycle that has begun is finished, so the swinging lasts its time rounded up to whole cycles.
Routine MWCBrisko1Mascot::WaveComponent(Ref<Engine::Transform> part, Engine::Quat first, Engine::Quat second,
                                        float halfSwing, double end, int key) {
    if (key >= 0)
        keys.insert(key);
    // With half swings of 0.5 s and an end 2.5 s away, cycles begin near 0, 1 and 2 s, and the
    // last runs to about 3 s.
    while (part && Engine::Now().time < end) {
        co_await RotateTo(part, second, halfSwing);
        co_await RotateTo(part, first, halfSwing);
    }
    keys.erase(key);
}

Routine MWCBrisko1Mascot::RotateTo(Ref<Engine::Transform> part, Engine::Quat target, float duration) {
    if (!part)
        co_return;
    const Engine::Quat origin = part->LocalRotation();
    const double end = Engine::Now().time + duration;
    while (part && Engine::Now().time < end) {
        // The share of the time gone: 0.2 s into 0.5 s leaves 0.3, and (0.5 - 0.3) / 0.5 = 0.4.
        // The loop can end without writing 1, so the part may stop a little short, and the next
        // half swing starts from there.
        const float t =
            duration > 0 ? std::clamp(static_cast<float>((duration - (end - Engine::Now().time)) / duration), 0.f, 1.f)
                         : 1.f;
        part->SetLocalRotation(Nlerp(origin, target, t));
        co_await NextFrame();
    }
}

bool MWCBrisko1CharacterOverMe::IsDoll(const Ref<MWDraggableObject>& draggable) {
    return draggable && draggable->Get<Extensions::MWECharacterController>();
}

void MWCBrisko1CharacterOverMe::PlaySound() {
    if (sounds.empty())
        return;
    const Ref<Extensions::MWCMallSoundManager>& chosen =
        sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))];
    // An empty entry plays nothing; no other is drawn in its place.
    if (chosen)
        chosen->Play(delay);
}

void MWCBrisko1CharacterDragOverMe::OnDraggableOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    // Nothing remembers a doll already over the socket, so each report asks for another sound.
    if (IsDoll(draggable))
        PlaySound();
}

void MWCBrisko1CharacterPutOverMe::OnDraggableDropOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    if (IsDoll(draggable))
        PlaySound();
}

MW_STRUCT(MWCBrisko1Mascot::Arm, upper, lower, glove);
MW_STRUCT(MWCBrisko1Mascot::Leg, upper, lower, shoes);
MW_STRUCT(MWCBrisko1Mascot::Components, arm_left, arm_right, leg_left, leg_right);
MW_STRUCT(MWCBrisko1Mascot::Wave, socket, armUpSpeed, waveDuration, handRotateDuration, gloveLimits, lowerArmRotations);
MW_STRUCT(MWCBrisko1Mascot::Interactions, wave_left, wave_right);
MW_STRUCT(MWCBrisko1Mascot::Animations, animator, stopStateName, idleStateName);
// Only the setup is registered; the waving flags, `keys` and the routine slots are running state.
MW_COMPONENT(MWCBrisko1Mascot, MWInteractive, components, interactions, animations);
MW_COMPONENT(MWCBrisko1CharacterOverMe, MWResponse, sounds, delay);
MW_COMPONENT(MWCBrisko1CharacterDragOverMe, MWCBrisko1CharacterOverMe);
MW_COMPONENT(MWCBrisko1CharacterPutOverMe, MWCBrisko1CharacterOverMe);
MW_COMPONENT(MWCBrisko1MaskotWave, MWBehaviour);

} // namespace Mirrowen::Locations
