/*
 * Keeps a body's settings in plain fields and mirrors them into the Box2D body reached through
 * `record_`. Most setters store the value and call `Apply`, which pushes the whole set again.
 * Without a record the stored settings simply wait in their fields, while velocities, forces and
 * sleep requests are dropped. Angles are degrees at this interface and radians in Box2D.
 * `DrawnPosition` and `DrawnAngle` smooth between fixed steps and leave the simulated pose alone.
 */
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

void Rigidbody2D::WhenEnabled() {
    PhysicsWorld2D::Get().AddBody(*this);
}

void Rigidbody2D::WhenDisabled() {
    // A body has no enabled flag of its own: only leaving the active hierarchy removes it.
    if (!IsDestroyPending() && !Owner().IsDestroyPending() && Owner().ActiveInHierarchy())
        return;
    // `Find` may give null, so with no world there is nothing to leave.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
        w->RemoveBody(*this);
}

void Rigidbody2D::WhenDestroyed() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
        w->RemoveBody(*this);
}

void KeepConstraints(BodyRecord& record, std::uint8_t constraints) {
    record.world->bodySteps[record.slot].constraints = constraints;
}

void Rigidbody2D::Apply() {
    if (!record_)
        return;
    b2Body* b = record_->body;
    // Box2D has a flag for fixed rotation only, so the full mask also goes to the body's entry in
    // the world's step data.
    KeepConstraints(*record_, constraints_);
    const b2BodyType type = bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                      : b2_staticBody;
    if (b->GetType() != type)
        b->SetType(type);
    b->SetFixedRotation(FreezeRotation());
    if (FreezeRotation())
        b->SetAngularVelocity(0); // Box2D would keep turning a body whose rotation is fixed
    b->SetBullet(collisionDetectionMode_ == CollisionDetectionMode2D::Continuous);
    // Disallowing sleep also wakes the body, so with `NeverSleep` each `Apply` wakes it.
    b->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
    // Only what Box2D receives is cleaned: a drag of -2 or NaN reaches it as 0, while `drag_`
    // keeps what was set. Gravity scale below may be negative.
    b->SetLinearDamping(std::isfinite(drag_) ? std::max(drag_, 0.f) : 0);
    b->SetAngularDamping(std::isfinite(angularDrag_) ? std::max(angularDrag_, 0.f) : 0);
    b->SetGravityScale(std::isfinite(gravityScale_) ? gravityScale_ : 0);
    if (b->IsEnabled() != simulated_)
        b->SetEnabled(simulated_);
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) {
        ++w->queryChanges; // its colliders may have come into the tree or left it
        // Must follow the type and rotation changes: both make Box2D recompute the mass from the
        // fixtures' densities, undoing a mass set before them.
        w->UpdateMass(*record_);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Apply();
}
void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    Apply();
}
// Box2D reports 0 for static and kinematic bodies, so those answer with the stored mass.
float Rigidbody2D::Mass() const {
    if (record_ && record_->body->GetType() == b2_dynamicBody)
        return record_->body->GetMass();
    return mass_;
}
void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    Apply();
}
void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    Apply();
}
void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    Apply();
}
void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Apply();
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Apply();
}
void Rigidbody2D::SetConstraints(std::uint8_t constraints) {
    constraints_ = constraints & RigidbodyConstraints2D::FreezeAll;
    Apply();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}
void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetectionMode_ = mode;
    Apply();
}
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    Apply();
}
void Rigidbody2D::SetSharedMaterial(Ref<PhysicsMaterial2D> material) {
    sharedMaterial_ = material;
    // The material is no property of a Box2D body, so instead of `Apply` this marks each collider
    // standing on this record dirty.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find(); w && record_)
        for (auto& c : w->colliders)
            if (c->body == record_)
                c->dirty = true;
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
        w->MarkDirty();
}

Vec2 Rigidbody2D::Velocity() const {
    return record_ ? FromB2(record_->body->GetLinearVelocity()) : Vec2{};
}
void Rigidbody2D::SetVelocity(Vec2 v) {
    // A non-finite vector leaves the old velocity in place. Box2D wakes the body for a non-zero
    // velocity, not for zero.
    if (record_ && v.IsFinite())
        record_->body->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::AngularVelocity() const {
    return record_ ? record_->body->GetAngularVelocity() * Rad2Deg : 0;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (record_ && std::isfinite(degreesPerSecond) && !FreezeRotation())
        record_->body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

// An impulse changes velocity at once, while a force gathers until the next step: 6 on a mass of 2
// adds 3 to the speed as an impulse, or accelerates by 3 as a force. Either wakes the body, and
// Box2D ignores both unless it is dynamic.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!record_ || !force.IsFinite())
        return;
    if (mode == ForceMode2D::Impulse)
        record_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        record_->body->ApplyForceToCenter(ToB2(force), true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 point, ForceMode2D mode) {
    if (!record_ || !force.IsFinite() || !point.IsFinite())
        return;
    if (mode == ForceMode2D::Impulse)
        record_->body->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else
        record_->body->ApplyForce(ToB2(force), ToB2(point), true);
}
// Scaled so that results come out in degrees: 90 on a rotational inertia of 1 accelerates by 90
// degrees per second squared.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!record_ || !std::isfinite(torque))
        return;
    if (mode == ForceMode2D::Impulse)
        record_->body->ApplyAngularImpulse(torque * Deg2Rad, true);
    else
        record_->body->ApplyTorque(torque * Deg2Rad, true);
}

Vec2 Rigidbody2D::Position() const {
    return record_ ? FromB2(record_->body->GetPosition()) : FramePosition(GetTransform());
}
float Rigidbody2D::Rotation() const {
    return (record_ ? record_->body->GetAngle() : FrameAngle(GetTransform())) * Rad2Deg;
}
bool Rigidbody2D::IsAwake() const {
    return record_ && record_->body->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (record_)
        record_->body->SetAwake(true);
}
// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
    if (record_)
        record_->body->SetAwake(false);
}

namespace {
// How far this frame is past the last step, in steps.
float StepFraction() {
    const Clock& c = Now();
    // Avoids dividing by zero; 1 makes interpolation show the latest step's pose.
    if (c.fixedDeltaTime <= 0)
        return 1;
    // With time 1.03, last step at 1.02 and a step of 0.02 this gives 0.5. The clamp stops a late
    // step from carrying the drawn pose further than one step.
    return std::clamp(static_cast<float>((c.time - c.fixedTime) / c.fixedDeltaTime), 0.f, 1.f);
}
} // namespace

Vec2 Rigidbody2D::DrawnPosition() const {
    // A transform whose version differs from the recorded one is drawn where it stands, not
    // blended from the old poses.
    if (!record_ || interpolation_ == RigidbodyInterpolation2D::None || GetTransform().Version() != record_->seen)
        return FramePosition(GetTransform());
    const float t = StepFraction();
    if (interpolation_ == RigidbodyInterpolation2D::Extrapolate)
        return record_->currPos + Velocity() * (t * Now().fixedDeltaTime);
    // Drawing trails the simulation by up to a step: from 2 to 4 at a fraction of 0.25 gives 2.5.
    return record_->prevPos + (record_->currPos - record_->prevPos) * t;
}

float Rigidbody2D::DrawnAngle() const {
    if (!record_ || interpolation_ == RigidbodyInterpolation2D::None || GetTransform().Version() != record_->seen)
        return FrameAngle(GetTransform()) * Rad2Deg;
    const float t = StepFraction();
    if (interpolation_ == RigidbodyInterpolation2D::Extrapolate)
        return (record_->currAngle + record_->body->GetAngularVelocity() * t * Now().fixedDeltaTime) * Rad2Deg;
    // Angles are blended without wrapping: halfway from 350 to 370 degrees is 360, but from 350 to
    // 10 it would be 180.
    return (record_->prevAngle + (record_->currAngle - record_->prevAngle) * t) * Rad2Deg;
}

} // namespace Mirrowen::Engine
