// Registrations of the physics components: the names are those scenes and saves use.
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

// The body's constraints have no entry among these, since they are a byte of bit flags and not an
// enum: freezing x and the rotation gives 1 + 4 = 5, which has no name of its own.
MW_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
MW_ENUM(CollisionDetectionMode2D, Discrete, Continuous);
MW_ENUM(RigidbodySleepMode2D, NeverSleep, StartAwake, StartAsleep);
MW_ENUM(RigidbodyInterpolation2D, None, Interpolate, Extrapolate);
MW_ENUM(ForceMode2D, Force, Impulse);
MW_ENUM(CapsuleDirection2D, Vertical, Horizontal);
MW_ENUM(EffectorForceTarget2D, Rigidbody, Collider);
MW_STRUCT(JointMotor2D, motorSpeed, maxMotorTorque);
MW_STRUCT(JointAngleLimits2D, min, max);

// A material is a plain Object and not a Behaviour. Its members are public, so listing them is
// enough; the types below that keep theirs private give a member pointer and a name for each.
MW_COMPONENT(PhysicsMaterial2D, Object, bounciness, friction);

// Told to the simulation, which keeps a copy of them for its steps.
void KeepConstraints(BodyRecord& record, std::uint8_t constraints);

// The strings are separate from the member names, so a member can be renamed without touching
// stored data as long as its string stays. record_ is left out because it is a pointer into the
// running simulation and would mean nothing in a save.
MW_REGISTER(Rigidbody2D, Behaviour) {
    type.Field<&Rigidbody2D::bodyType_>("bodyType").Private();
    type.Field<&Rigidbody2D::sharedMaterial_>("sharedMaterial").Private();
    type.Field<&Rigidbody2D::simulated_>("simulated").Private();
    type.Field<&Rigidbody2D::useAutoMass_>("useAutoMass").Private();
    type.Field<&Rigidbody2D::mass_>("mass").Private();
    type.Field<&Rigidbody2D::drag_>("drag").Private();
    type.Field<&Rigidbody2D::angularDrag_>("angularDrag").Private();
    type.Field<&Rigidbody2D::gravityScale_>("gravityScale").Private();
    type.Field<&Rigidbody2D::collisionDetectionMode_>("collisionDetectionMode").Private();
    type.Field<&Rigidbody2D::sleepMode_>("sleepMode").Private();
    type.Field<&Rigidbody2D::interpolation_>("interpolation").Private();
    // A step reads the simulation's copy of the constraints, which follows them as they are written here too.
    type.Field<&Rigidbody2D::constraints_>("constraints").Private().Notifies([](void* declaring) {
        // The pointer comes untyped and has to be to the Rigidbody2D itself, since a static_cast
        // from void* neither checks the type nor adjusts for a base class.
        const auto& body = *static_cast<const Rigidbody2D*>(declaring);
        // record_ starts out null, and without a record there is no copy to bring up to date.
        if (body.record_)
            KeepConstraints(*body.record_, body.constraints_);
    });
}

// The collider types below name Collider2D as their base and list only what they add, so the
// shared fields have their one entry here.
MW_REGISTER(Collider2D, Behaviour) {
    type.Field<&Collider2D::sharedMaterial_>("sharedMaterial").Private();
    type.Field<&Collider2D::isTrigger_>("isTrigger").Private();
    type.Field<&Collider2D::usedByEffector_>("usedByEffector").Private();
    type.Field<&Collider2D::offset_>("offset").Private();
    type.Field<&Collider2D::edgeRadius_>("edgeRadius").Private();
}
MW_REGISTER(BoxCollider2D, Collider2D) {
    type.Field<&BoxCollider2D::size_>("size").Private();
}
MW_REGISTER(CircleCollider2D, Collider2D) {
    type.Field<&CircleCollider2D::radius_>("radius").Private();
}
MW_REGISTER(CapsuleCollider2D, Collider2D) {
    type.Field<&CapsuleCollider2D::direction_>("direction").Private();
    type.Field<&CapsuleCollider2D::size_>("size").Private();
}
// Edge and polygon each register a points list of their own, as the shared base has none.
MW_REGISTER(EdgeCollider2D, Collider2D) {
    type.Field<&EdgeCollider2D::points_>("points").Private();
}
MW_REGISTER(PolygonCollider2D, Collider2D) {
    type.Field<&PolygonCollider2D::points_>("points").Private();
}

// The need for a Rigidbody2D is stated once, on this base; the joint types below do not repeat it.
MW_REGISTER(Joint2D, Behaviour) {
    type.Field<&Joint2D::connectedBody_>("connectedBody").Private();
    type.Field<&Joint2D::enableCollision_>("enableCollision").Private();
    type.Field<&Joint2D::breakForce_>("breakForce").Private();
    type.Field<&Joint2D::breakTorque_>("breakTorque").Private();
    type.Requires<Rigidbody2D>();
}
MW_REGISTER(AnchoredJoint2D, Joint2D) {
    type.Field<&AnchoredJoint2D::anchor_>("anchor").Private();
    type.Field<&AnchoredJoint2D::connectedAnchor_>("connectedAnchor").Private();
    type.Field<&AnchoredJoint2D::autoConfigureConnectedAnchor_>("autoConfigureConnectedAnchor").Private();
}
// The switches are stored apart from the values, so a motor or limits turned off keep their
// settings.
MW_REGISTER(HingeJoint2D, AnchoredJoint2D) {
    type.Field<&HingeJoint2D::useMotor_>("useMotor").Private();
    type.Field<&HingeJoint2D::motor_>("motor").Private();
    type.Field<&HingeJoint2D::useLimits_>("useLimits").Private();
    type.Field<&HingeJoint2D::limits_>("limits").Private();
}
MW_REGISTER(DistanceJoint2D, AnchoredJoint2D) {
    type.Field<&DistanceJoint2D::distance_>("distance").Private();
    type.Field<&DistanceJoint2D::autoConfigureDistance_>("autoConfigureDistance").Private();
    type.Field<&DistanceJoint2D::maxDistanceOnly_>("maxDistanceOnly").Private();
}
// Derives from Joint2D directly, past AnchoredJoint2D, and so registers an anchor of its own.
MW_REGISTER(TargetJoint2D, Joint2D) {
    type.Field<&TargetJoint2D::anchor_>("anchor").Private();
    type.Field<&TargetJoint2D::target_>("target").Private();
    type.Field<&TargetJoint2D::autoConfigureTarget_>("autoConfigureTarget").Private();
    type.Field<&TargetJoint2D::maxForce_>("maxForce").Private();
    type.Field<&TargetJoint2D::dampingRatio_>("dampingRatio").Private();
    type.Field<&TargetJoint2D::frequency_>("frequency").Private();
}

// The short form takes the member names themselves as the stored names, so renaming an effector's
// member also renames it in scenes and saves.
MW_COMPONENT(Effector2D, Behaviour, useColliderMask, colliderMask);
MW_COMPONENT(AreaEffector2D, Effector2D, useGlobalAngle, forceAngle, forceMagnitude, forceVariation, forceTarget, drag,
             angularDrag);
MW_COMPONENT(PlatformEffector2D, Effector2D, useOneWay, useSideFriction, useSideBounce, surfaceArc, rotationalOffset);
MW_COMPONENT(SurfaceEffector2D, Effector2D, speed, speedVariation, useFriction, useBounce);

} // namespace Mirrowen::Engine
