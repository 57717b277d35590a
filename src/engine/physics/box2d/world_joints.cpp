// The physics world's joints: made in Box2D from the engine's joint components, remade when one changes, and broken
// when the force on them passes their limit.
#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/box2d/step_lists.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

// Keeps a list of joint components and pairs each built one with a Box2D joint through a
// heap-allocated JointRecord, reachable from the component's record_ and from the Box2D joint's
// user data. Adding a joint creates nothing in Box2D: it sets dirty, even for a joint already
// listed. BuildJoint makes the pair, and either DestroyJoint or SayGoodbye undoes it, depending on
// whether the engine or Box2D ends the joint.
void PhysicsWorld2D::AddJoint(Joint2D& j) {
    if (std::find(joints.begin(), joints.end(), &j) == joints.end())
        joints.push_back(&j);
    dirty = true;
}

void PhysicsWorld2D::RemoveJoint(Joint2D& j) {
    DestroyJoint(j);
    // The list holds raw pointers, so a joint must leave it before its component is freed.
    std::erase(joints, &j);
}

// Does nothing for a joint that was never built or is already destroyed, so repeated calls are
// harmless.
void PhysicsWorld2D::DestroyJoint(Joint2D& j) {
    if (!j.record_)
        return;
    JointRecord* r = j.record_;
    j.record_ = nullptr;
    world.SetDestructionListener(nullptr);
    world.DestroyJoint(r->b2);
    world.SetDestructionListener(this);
    delete r;
}

// Box2D calls this when destroying a body takes an attached joint with it. Box2D frees the b2Joint
// itself, so only the record is deleted here.
void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (!r)
        return;
    r->joint->record_ = nullptr;
    delete r;
    dirty = true;
}

// Expects record_ to be null, since it is overwritten without being freed. An early return leaves
// it null, and BreakJoints skips such joints.
void PhysicsWorld2D::BuildJoint(Joint2D& j) {
    Ref<Rigidbody2D> own = j.Get<Rigidbody2D>();
    if (!own || !own->record_)
        return;
    b2Body* a = ground;
    const Transform* other = nullptr;
    if (Ref<Rigidbody2D> cb = j.ConnectedBody()) {
        if (!cb->record_ || cb.Get() == own.Get())
            return;
        a = cb->record_->body;
        other = &cb->GetTransform();
    }
    b2Body* b = own->record_->body;
    const Transform& t = j.GetTransform();
    b2Joint* made = nullptr;
    auto connectedWorld = [&](AnchoredJoint2D& aj, Vec2 anchorWorld) {
        // The connected anchor is stored in the other body's local space, or in world space when
        // the joint hangs from the ground.
        if (aj.autoConfigureConnectedAnchor_)
            aj.connectedAnchor_ = other ? other->InverseTransformPoint(Vec3(anchorWorld)).XY() : anchorWorld;
        return other ? other->TransformPoint(Vec3(aj.connectedAnchor_)).XY() : aj.connectedAnchor_;
    };
    if (auto* h = dynamic_cast<HingeJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(h->Anchor())).XY();
        const Vec2 wc = connectedWorld(*h, wa);
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = a->GetLocalPoint(ToB2(wc));
        def.localAnchorB = b->GetLocalPoint(ToB2(wa));
        // The pose at build time counts as angle zero: with a at 10 degrees and b at 40, the
        // reference is 30 and the limits are measured from there.
        def.referenceAngle = b->GetAngle() - a->GetAngle();
        def.enableMotor = h->useMotor_;
        def.motorSpeed = h->motor_.motorSpeed * Deg2Rad;
        def.maxMotorTorque = h->motor_.maxMotorTorque;
        def.enableLimit = h->useLimits_;
        def.lowerAngle = std::min(h->limits_.min, h->limits_.max) * Deg2Rad;
        def.upperAngle = std::max(h->limits_.min, h->limits_.max) * Deg2Rad;
        def.collideConnected = j.EnableCollision();
        made = world.CreateJoint(&def);
    } else if (auto* d = dynamic_cast<DistanceJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(d->Anchor())).XY();
        const Vec2 wc = connectedWorld(*d, wa);
        if (d->AutoConfigureDistance())
            d->SetDistance(Engine::Distance(wa, wc));
        const float length = std::max(d->Distance(), 0.f);
        b2DistanceJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = a->GetLocalPoint(ToB2(wc));
        def.localAnchorB = b->GetLocalPoint(ToB2(wa));
        def.length = length;
        // With length 3, the bodies may be 0 to 3 apart like a rope, or are held at exactly 3.
        def.minLength = d->MaxDistanceOnly() ? 0 : length;
        def.maxLength = length;
        def.collideConnected = j.EnableCollision();
        made = world.CreateJoint(&def);
    } else if (auto* tj = dynamic_cast<TargetJoint2D*>(&j)) {
        const Vec2 wa = t.TransformPoint(Vec3(tj->Anchor())).XY();
        if (tj->autoConfigureTarget_)
            tj->target_ = wa;
        b2MouseJointDef def;
        def.bodyA = ground;
        def.bodyB = b;
        def.target = ToB2(wa); // fixes the anchor on the body
        def.maxForce = tj->MaxForce();
        // Stiffness is derived from the body's mass, so the mass must be set before this.
        b2LinearStiffness(def.stiffness, def.damping, std::max(tj->Frequency(), 0.f), tj->DampingRatio(), ground, b);
        auto* mouse = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
        // The real target is set only after creation. Created with it, the joint would grip the
        // body at the target point and exert no pull.
        mouse->SetTarget(ToB2(tj->target_));
        made = mouse;
    }
    if (!made)
        return;
    auto* r = new JointRecord{&j, made};
    made->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(r);
    j.record_ = r;
}

void PhysicsWorld2D::BreakJoints() {
    // Box2D stores impulses, so an impulse of 0.2 over a 0.02 s step reads as a force of 10.
    const float invDt = 1 / Now().fixedDeltaTime;
    std::vector<Ref<Joint2D>> broken;
    for (Joint2D* j : joints) {
        if (!j->record_)
            continue;
        const float f = j->record_->b2->GetReactionForce(invDt).Length();
        const float t = std::fabs(j->record_->b2->GetReactionTorque(invDt));
        if (f > j->BreakForce() || t > j->BreakTorque())
            broken.emplace_back(j);
    }
    // Breaking waits until the scan is over, because handlers and the erase below can change the
    // list being walked.
    for (Ref<Joint2D>& r : broken) {
        Joint2D* j = r.Get();
        if (!j)
            continue;
        j->OnJointBreak.Raise(*j);
        // Fetched again because a handler may have destroyed the joint.
        if (Joint2D* still = r.Get()) {
            DestroyJoint(*still);
            std::erase(joints, still);
            World::Current().Destroy(*still);
        }
    }
}

// Ignored pairs and Box2D's callbacks.
} // namespace Mirrowen::Engine
