/*
 * Carries joint settings from the components to Box2D. Each setter stores its value first; then
 * some take the joint out of the world and add it again, while others write to the live Box2D
 * joint. A null record_ means that no Box2D joint is built, so live access is guarded by it, and
 * the world's sync builds the joints that lack one.
 */
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

// Replaces the joint, for settings that are not changed on a live one. An inactive joint needs
// nothing here, since WhenEnabled adds it with the values stored by then.
void Joint2D::Changed() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find(); w && IsActiveAndEnabled()) {
        w->RemoveJoint(*this);
        w->AddJoint(*this);
    }
}

void Joint2D::WhenEnabled() {
    PhysicsWorld2D::Get().AddJoint(*this);
}
void Joint2D::WhenDisabled() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
        w->RemoveJoint(*this);
}

void Joint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
    connectedBody_ = body;
    Changed();
}
void Joint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}
// Only stored: a Box2D joint has no breaking limit to update. The world looks for joints to break
// after each solver step.
void Joint2D::SetBreakForce(float force) {
    breakForce_ = force;
}
void Joint2D::SetBreakTorque(float torque) {
    breakTorque_ = torque;
}
Vec2 Joint2D::ReactionForce() const {
    // Box2D keeps the impulse of the last step and multiplies it by the inverse step time: at 0.02
    // seconds, an impulse of 2 reads as a force of 100. Zero while the joint is not built.
    return record_ ? FromB2(record_->b2->GetReactionForce(1 / Now().fixedDeltaTime)) : Vec2{};
}
float Joint2D::ReactionTorque() const {
    return record_ ? record_->b2->GetReactionTorque(1 / Now().fixedDeltaTime) : 0;
}

void AnchoredJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Changed();
}
void AnchoredJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    // Cleared before Changed, so that the joint is added again with the automatic anchor already
    // off.
    autoConfigureConnectedAnchor_ = false;
    Changed();
}
void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Changed();
}

namespace {
// The cast is unchecked, so the record must be that of a hinge. Null gives null, which callers
// test.
b2RevoluteJoint* Revolute(JointRecord* r) {
    return r ? static_cast<b2RevoluteJoint*>(r->b2) : nullptr;
}
} // namespace

// Motor and limits change on the built joint, so that it keeps its pose.
void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = Revolute(record_))
        j->EnableMotor(use);
}
void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    if (auto* j = Revolute(record_)) {
        j->SetMotorSpeed(motor.motorSpeed * Deg2Rad);
        j->SetMaxMotorTorque(motor.maxMotorTorque);
        // Box2D does not solve sleeping bodies, so a resting one would not answer the new motor.
        j->GetBodyB()->SetAwake(true);
    }
}
void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = Revolute(record_))
        j->EnableLimit(use);
}
void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    // Box2D needs the lower limit first, so limits of 30 and -30 are passed as -30 to 30, in
    // radians; limits_ keeps the order given.
    if (auto* j = Revolute(record_))
        j->SetLimits(std::min(limits.min, limits.max) * Deg2Rad, std::max(limits.min, limits.max) * Deg2Rad);
}
float HingeJoint2D::JointAngle() const {
    auto* j = Revolute(record_);
    return j ? j->GetJointAngle() * Rad2Deg : 0;
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = distance;
    if (record_) {
        auto* j = static_cast<b2DistanceJoint*>(record_->b2);
        const float d = std::max(distance, 0.f);
        j->SetMaxLength(d);
        // With maxDistanceOnly_ there is no lower limit, so the bodies may come closer, as on a
        // slack rope.
        j->SetMinLength(maxDistanceOnly_ ? 0 : d);
        j->SetLength(d);
    }
}
void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
}
void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    // Passes the stored distance through again, so that the lower limit of a live joint follows
    // the new mode.
    SetDistance(distance_);
}

void TargetJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Changed();
}
void TargetJoint2D::SetTarget(Vec2 target) {
    target_ = target;
    autoConfigureTarget_ = false;
    // The live joint is moved without a rebuild, so a target can change every frame. One that is
    // not finite is stored but kept from Box2D, whose joint holds its previous target.
    if (record_ && target.IsFinite())
        static_cast<b2MouseJoint*>(record_->b2)->SetTarget(ToB2(target));
}
void TargetJoint2D::SetAutoConfigureTarget(bool automatic) {
    autoConfigureTarget_ = automatic;
}
void TargetJoint2D::SetMaxForce(float force) {
    maxForce_ = force;
    if (record_)
        static_cast<b2MouseJoint*>(record_->b2)->SetMaxForce(force);
}
// Replaces the joint, as SetFrequency does: a Box2D mouse joint holds stiffness and damping, not a
// ratio and a frequency.
void TargetJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Changed();
}
void TargetJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    Changed();
}

} // namespace Mirrowen::Engine
