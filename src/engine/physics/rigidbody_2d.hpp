// A 2D body: it moves its object's transform by the simulation, and the colliders on its object and below it move
// with it. Logic sees the stepped pose; drawing may use DrawnPosition/DrawnAngle, between the last two steps.
// Moving the transform by hand (or a tween, or a moving parent) places the body there before the next query or step.
// Units: metres, seconds, degrees; forces in newtons. A body has no enabled flag: it stays while its object is active.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

struct BodyRecord;

enum class RigidbodyType2D : std::uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class CollisionDetectionMode2D : std::uint8_t { Discrete = 0, Continuous = 1 };
enum class RigidbodySleepMode2D : std::uint8_t { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class RigidbodyInterpolation2D : std::uint8_t { None = 0, Interpolate = 1, Extrapolate = 2 };
namespace RigidbodyConstraints2D {
inline constexpr std::uint8_t None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezeRotation = 4,
                              FreezePosition = 3, FreezeAll = 7;
}
// Force lasts the next step; Impulse changes the velocity at once.
enum class ForceMode2D : std::uint8_t { Force = 0, Impulse = 1 };

class Rigidbody2D final : public Behaviour {
public:
    // A body cannot be switched off; Simulated is the switch.
    void SetEnabled(bool) = delete;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // An unsimulated body stands still and its colliders are hidden from queries and contacts.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Mass in kilograms (1 by default); with automatic mass, the colliders' area at density 1.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Negative scales make the body fall upwards.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    std::uint8_t Constraints() const { return constraints_; }
    void SetConstraints(std::uint8_t constraints);
    bool FreezeRotation() const { return constraints_ & RigidbodyConstraints2D::FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetection() const { return collisionDetectionMode_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D SleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    RigidbodyInterpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }
    Ref<PhysicsMaterial2D> SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Ref<PhysicsMaterial2D> material);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body's pose as stepped.
    Vec2 Position() const;
    float Rotation() const; // degrees
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    // Where drawing puts the body in this frame, with interpolation between the last two steps.
    Vec2 DrawnPosition() const;
    float DrawnAngle() const; // degrees

private:
    MW_REFLECTED(Rigidbody2D);
    friend struct PhysicsWorld2D;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Apply(); // pushes the settings into the simulation

    Ref<PhysicsMaterial2D> sharedMaterial_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D collisionDetectionMode_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    std::uint8_t constraints_ = 0;
    bool simulated_ = true;
    bool useAutoMass_ = false;
    BodyRecord* record_ = nullptr;
};

} // namespace Mirrowen::Engine
