// Joints tie a body to another body, or to a point in the world when none is connected. Anchors are in the local
// space of each body's transform (world space for the world). Joints are built once both bodies exist, and rebuilt
// when a setting changes. A joint whose reaction passes its break force or torque is destroyed and says so first.
#pragma once

#include <limits>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

class Rigidbody2D;
struct JointRecord;

class Joint2D : public Behaviour {
public:
    Ref<Rigidbody2D> ConnectedBody() const { return connectedBody_; }
    void SetConnectedBody(Ref<Rigidbody2D> body);
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    float BreakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque);
    // Newtons and newton-metres that held the joint in the last step.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;
    bool IsBuilt() const { return record_ != nullptr; }

    Event<Joint2D&> OnJointBreak;

protected:
    Joint2D() = default;
    void Changed(); // rebuilt before the next query or step
    void WhenEnabled() override;
    void WhenDisabled() override;
    JointRecord* record_ = nullptr;

private:
    MW_REFLECTED(Joint2D);
    friend struct PhysicsWorld2D;
    Ref<Rigidbody2D> connectedBody_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
};

// A joint with its own anchor and the matching one on the connected side, found by itself unless told otherwise.
class AnchoredJoint2D : public Joint2D {
public:
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

protected:
    AnchoredJoint2D() = default;

private:
    MW_REFLECTED(AnchoredJoint2D);
    friend struct PhysicsWorld2D;
    Vec2 anchor_, connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
};

struct JointMotor2D {
    float motorSpeed = 0; // degrees per second, anticlockwise
    float maxMotorTorque = 10000;
};
struct JointAngleLimits2D {
    float min = 0, max = 359; // degrees from the pose at which the joint was built
};

// Lets the body turn about the anchor.
class HingeJoint2D final : public AnchoredJoint2D {
public:
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    // The body's turn against the connected side since the joint was built, in degrees.
    float JointAngle() const;

private:
    MW_REFLECTED(HingeJoint2D);
    friend struct PhysicsWorld2D;
    JointMotor2D motor_;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    bool useLimits_ = false;
};

// Keeps the anchors at a distance, or within it with maxDistanceOnly. Zero is allowed.
class DistanceJoint2D final : public AnchoredJoint2D {
public:
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    // Takes the anchors' distance when the joint is built.
    bool AutoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool MaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

private:
    MW_REFLECTED(DistanceJoint2D);
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

// Pulls the anchor towards a world target like a spring, with at most maxForce.
class TargetJoint2D final : public Joint2D {
public:
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 Target() const { return target_; }
    void SetTarget(Vec2 target);
    // Takes the anchor's world position as the target when the joint is built.
    bool AutoConfigureTarget() const { return autoConfigureTarget_; }
    void SetAutoConfigureTarget(bool automatic);
    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float force);
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float Frequency() const { return frequency_; } // hertz
    void SetFrequency(float hertz);

private:
    MW_REFLECTED(TargetJoint2D);
    friend struct PhysicsWorld2D;
    Vec2 anchor_, target_;
    float maxForce_ = 1000;
    float dampingRatio_ = 1;
    float frequency_ = 5;
    bool autoConfigureTarget_ = true;
};

} // namespace Mirrowen::Engine
