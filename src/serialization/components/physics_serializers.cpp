// The member blocks of the 2D physics components. Keys are fixed for ever (files store them); gaps are part of the
// layout. Velocities are not kept. Settings the engine does not have (a collider used by a composite or auto-tiling,
// one-way grouping, the side arc, the surface effector's force scale and contact force) are written as their
// defaults and ignored on reading.
#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "serialization/components/member_helpers.hpp"
#include "serialization/trees/scene_object_serializers.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using namespace Engine;
using namespace ComponentMembers;

// The collider flags byte. The composite and tiling bits have nothing to set here and are dropped when read.
namespace ColliderSerializeFlags {
// A trigger that is also used by an effector is written as 1 | 2 = 3. The writer sets no other
// bits, so 3 is the largest value it produces.
enum : Byte { None = 0, IsTrigger = 1, UsedByEffector = 2, UsedByComposite = 4, AutoTiling = 8 };
}

// Adds keys 1 and 2, which the five colliders below share, so each LocalInit calls this first and
// goes on with its own keys. T is the concrete collider while the getters and setters belong to
// Collider2D, so T must derive from it. The numbering after key 2 differs between colliders: the
// offset is key 6 in the box, capsule and polygon, but key 5 in the circle and edge.
template <class T>
void ColliderHead(MemberAdder<T>& adder, Byte keptFlags) {
    Property(adder, 1, &Collider2D::SharedMaterial, &Collider2D::SetSharedMaterial);
    adder.template AddField<Byte>(
        2,
        [keptFlags](T& c, Byte flags) {
            flags &= keptFlags;
            if (flags & ColliderSerializeFlags::IsTrigger)
                c.SetIsTrigger(true);
            if (flags & ColliderSerializeFlags::UsedByEffector)
                c.SetUsedByEffector(true);
        },
        [](const T& c) {
            // The byte is built afresh from the two properties, not from what was read, so bits 4
            // and 8 are zero in the output even if the loaded file had them set.
            Byte flags = ColliderSerializeFlags::None;
            if (c.IsTrigger())
                flags |= ColliderSerializeFlags::IsTrigger;
            if (c.UsedByEffector())
                flags |= ColliderSerializeFlags::UsedByEffector;
            return flags;
        });
}

// Setting the connected anchor by hand switches its automatic placement off; a stored anchor keeps the stored
// switch, whichever of the two the layout lists first.
template <class T>
void ConnectedAnchor(MemberAdder<T>& adder, std::int32_t key) {
    adder.template AddField<Vec2>(
        key,
        [](T& j, Vec2 v) {
            // The switch has to be read before the setter runs, because SetConnectedAnchor turns
            // it off and the old value would be gone.
            const bool automatic = j.AutoConfigureConnectedAnchor();
            j.SetConnectedAnchor(v);
            j.SetAutoConfigureConnectedAnchor(automatic);
        },
        [](const T& j) { return j.ConnectedAnchor(); });
}

// For colliders whose shape is a list of points. The list is stored as one member and handed to
// SetPoints whole, so the collider gets its new shape in one call and not point by point.
template <class T>
void Points(MemberAdder<T>& adder, std::int32_t key) {
    adder.template AddField<std::vector<Vec2>>(
        key, [](T& c, std::vector<Vec2> p) { c.SetPoints(std::move(p)); }, [](const T& c) { return c.Points(); });
}

class Rigidbody2DSerializer final : public KestrumObjectSerializer<Rigidbody2D> {
protected:
    // The enabled state is not put in the body's disabled bit, and no member below stores it
    // either. What this layout does keep is Simulated, under key 3.
    bool KeepsEnabledInFlags() const override { return false; }
    void LocalInit(MemberAdder<Rigidbody2D>& a) override {
        using R = Rigidbody2D;
        // The last argument is the highest value accepted on reading, not a default. If an
        // enumerator is added after it, the bound must move too: the new value would still be
        // written, but ignored when read back.
        ByteEnum(a, 1, &R::BodyType, &R::SetBodyType, RigidbodyType2D::Static);
        Property(a, 2, &R::SharedMaterial, &R::SetSharedMaterial);
        Property(a, 3, &R::Simulated, &R::SetSimulated);
        Property(a, 4, &R::UseAutoMass, &R::SetUseAutoMass);
        Property(a, 5, &R::Mass, &R::SetMass);
        Property(a, 6, &R::Drag, &R::SetDrag);
        Property(a, 7, &R::AngularDrag, &R::SetAngularDrag);
        Property(a, 8, &R::GravityScale, &R::SetGravityScale);
        ByteEnum(a, 9, &R::CollisionDetection, &R::SetCollisionDetection, CollisionDetectionMode2D::Continuous);
        ByteEnum(a, 10, &R::SleepMode, &R::SetSleepMode, RigidbodySleepMode2D::StartAsleep);
        ByteEnum(a, 11, &R::Interpolation, &R::SetInterpolation, RigidbodyInterpolation2D::Extrapolate);
        // Bits outside FreezeAll are cleared and the rest still apply. This differs from the
        // enumerations above, where a byte out of range is ignored as a whole.
        a.AddField<Byte>(
            12, [](R& r, Byte v) { r.SetConstraints(v & RigidbodyConstraints2D::FreezeAll); },
            [](const R& r) { return r.Constraints(); });
    }
};
MW_OBJECT_SERIALIZER(Rigidbody2DSerializer);

// Each mask is a sum of ColliderSerializeFlags: 15 = 1 + 2 + 4 + 8 keeps all four bits, 7 leaves
// out auto-tiling, and 3 leaves out the composite bit as well.
constexpr Byte AllColliderFlags = 15, SimpleColliderFlags = 3, CapsuleColliderFlags = 7;

class BoxCollider2DSerializer final : public KestrumObjectSerializer<BoxCollider2D> {
protected:
    void LocalInit(MemberAdder<BoxCollider2D>& a) override {
        ColliderHead(a, AllColliderFlags);
        // Keys 3 to 5 are a gap in this layout. The offset must stay at 6, or stored boxes would
        // no longer match.
        Property(a, 6, &Collider2D::Offset, &Collider2D::SetOffset);
        Property(a, 7, &BoxCollider2D::Size, &BoxCollider2D::SetSize);
        // The edge radius belongs to the base class, but only the box and the edge collider store
        // it.
        Property(a, 8, &Collider2D::EdgeRadius, &Collider2D::SetEdgeRadius);
    }
};
MW_OBJECT_SERIALIZER(BoxCollider2DSerializer);

class CapsuleCollider2DSerializer final : public KestrumObjectSerializer<CapsuleCollider2D> {
protected:
    void LocalInit(MemberAdder<CapsuleCollider2D>& a) override {
        using C = CapsuleCollider2D;
        ColliderHead(a, CapsuleColliderFlags);
        // Only 1 means horizontal; any other number, such as 0 or 7, gives vertical. So an unknown
        // value resets the direction, where IntEnum would leave it alone. The writer stores the
        // enumerator's own number, so Horizontal has to remain 1 for it to survive a round trip.
        a.AddField<std::int32_t>(
            5,
            [](C& c, std::int32_t v) {
                c.SetDirection(v == 1 ? CapsuleDirection2D::Horizontal : CapsuleDirection2D::Vertical);
            },
            [](const C& c) { return static_cast<std::int32_t>(c.Direction()); });
        Property(a, 6, &Collider2D::Offset, &Collider2D::SetOffset);
        Property(a, 7, &C::Size, &C::SetSize);
    }
};
MW_OBJECT_SERIALIZER(CapsuleCollider2DSerializer);

class CircleCollider2DSerializer final : public KestrumObjectSerializer<CircleCollider2D> {
protected:
    void LocalInit(MemberAdder<CircleCollider2D>& a) override {
        ColliderHead(a, SimpleColliderFlags);
        Property(a, 5, &Collider2D::Offset, &Collider2D::SetOffset);
        Property(a, 6, &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
    }
};
MW_OBJECT_SERIALIZER(CircleCollider2DSerializer);

class EdgeCollider2DSerializer final : public KestrumObjectSerializer<EdgeCollider2D> {
protected:
    void LocalInit(MemberAdder<EdgeCollider2D>& a) override {
        ColliderHead(a, SimpleColliderFlags);
        Property(a, 5, &Collider2D::Offset, &Collider2D::SetOffset);
        Property(a, 6, &Collider2D::EdgeRadius, &Collider2D::SetEdgeRadius);
        Points(a, 7);
    }
};
MW_OBJECT_SERIALIZER(EdgeCollider2DSerializer);

class PolygonCollider2DSerializer final : public KestrumObjectSerializer<PolygonCollider2D> {
protected:
    void LocalInit(MemberAdder<PolygonCollider2D>& a) override {
        ColliderHead(a, AllColliderFlags);
        Property(a, 6, &Collider2D::Offset, &Collider2D::SetOffset);
        Points(a, 7);
    }
};
MW_OBJECT_SERIALIZER(PolygonCollider2DSerializer);

class PlatformEffector2DSerializer final : public KestrumObjectSerializer<PlatformEffector2D> {
protected:
    void LocalInit(MemberAdder<PlatformEffector2D>& a) override {
        using P = PlatformEffector2D;
        // Setting assigns the public field directly: no setter runs and no range is checked, so
        // the effector takes the stored number as it is.
        Setting(a, 1, &P::useOneWay);
        // The type of the literal fixes the type of the stored member: false gives a bool, 0.0f a
        // float. Writing 0 in place of 0.0f would change the layout.
        Absent(a, 2, false); // one-way grouping
        Setting(a, 3, &P::useSideFriction);
        Setting(a, 4, &P::useSideBounce);
        Setting(a, 5, &P::surfaceArc);
        Absent(a, 6, 0.0f); // side arc: every side contact is outside the surface arc
        Setting(a, 7, &P::rotationalOffset);
        Setting(a, 8, &Effector2D::useColliderMask);
        Setting(a, 9, &Effector2D::colliderMask);
    }
};
MW_OBJECT_SERIALIZER(PlatformEffector2DSerializer);

class AreaEffector2DSerializer final : public KestrumObjectSerializer<AreaEffector2D> {
protected:
    void LocalInit(MemberAdder<AreaEffector2D>& a) override {
        using A = AreaEffector2D;
        Setting(a, 1, &Effector2D::useColliderMask);
        Setting(a, 2, &A::useGlobalAngle);
        Setting(a, 3, &A::forceAngle);
        Setting(a, 4, &A::forceMagnitude);
        Setting(a, 5, &A::forceVariation);
        // As with the capsule's direction, 1 selects the collider and every other number falls
        // back to the rigidbody, so an unknown value still replaces the current target.
        a.AddField<std::int32_t>(
            6,
            [](A& e, std::int32_t v) {
                e.forceTarget = v == 1 ? EffectorForceTarget2D::Collider : EffectorForceTarget2D::Rigidbody;
            },
            [](const A& e) { return static_cast<std::int32_t>(e.forceTarget); });
        Setting(a, 7, &A::drag);
        Setting(a, 8, &A::angularDrag);
    }
};
MW_OBJECT_SERIALIZER(AreaEffector2DSerializer);

class SurfaceEffector2DSerializer final : public KestrumObjectSerializer<SurfaceEffector2D> {
protected:
    void LocalInit(MemberAdder<SurfaceEffector2D>& a) override {
        using S = SurfaceEffector2D;
        // The mask switch and the mask are keys 1 and 2 here but 8 and 9 in the platform effector,
        // so the inherited settings cannot share one helper with fixed keys.
        Setting(a, 1, &Effector2D::useColliderMask);
        Setting(a, 2, &Effector2D::colliderMask);
        Setting(a, 3, &S::speed);
        Setting(a, 4, &S::speedVariation);
        Absent(a, 5, 1.0f);  // force scale: the belt sets the speed outright
        Absent(a, 6, false); // contact force
        Setting(a, 7, &S::useFriction);
        Setting(a, 8, &S::useBounce);
    }
};
MW_OBJECT_SERIALIZER(SurfaceEffector2DSerializer);

class DistanceJoint2DSerializer final : public KestrumObjectSerializer<DistanceJoint2D> {
protected:
    void LocalInit(MemberAdder<DistanceJoint2D>& a) override {
        using D = DistanceJoint2D;
        Property(a, 1, &Joint2D::EnableCollision, &Joint2D::SetEnableCollision);
        Property(a, 2, &Joint2D::ConnectedBody, &Joint2D::SetConnectedBody);
        // The switch comes before the connected anchor in this layout. If true is stored, key 3
        // turns it on, and ConnectedAnchor under key 5 has to put it back after placing the
        // anchor.
        Property(a, 3, &AnchoredJoint2D::AutoConfigureConnectedAnchor,
                 &AnchoredJoint2D::SetAutoConfigureConnectedAnchor);
        Property(a, 4, &AnchoredJoint2D::Anchor, &AnchoredJoint2D::SetAnchor);
        ConnectedAnchor(a, 5);
        Property(a, 6, &D::AutoConfigureDistance, &D::SetAutoConfigureDistance);
        Property(a, 7, &D::Distance, &D::SetDistance);
        Property(a, 8, &D::MaxDistanceOnly, &D::SetMaxDistanceOnly);
        Property(a, 9, &Joint2D::BreakForce, &Joint2D::SetBreakForce);
    }
};
MW_OBJECT_SERIALIZER(DistanceJoint2DSerializer);

class HingeJoint2DSerializer final : public KestrumObjectSerializer<HingeJoint2D> {
protected:
    void LocalInit(MemberAdder<HingeJoint2D>& a) override {
        using H = HingeJoint2D;
        // The motor and the limits are pairs: each half is set on the current pair and written back whole.
        a.AddField<float>(
            1,
            [](H& h, float v) {
                // Starting from the current motor keeps the other half. With a speed of 0 and a
                // torque of 50 on the joint, a stored speed of 90 gives (90, 50), and key 2 then
                // replaces only the 50.
                JointMotor2D m = h.Motor();
                m.motorSpeed = v;
                h.SetMotor(m);
            },
            [](const H& h) { return h.Motor().motorSpeed; });
        a.AddField<float>(
            2,
            [](H& h, float v) {
                JointMotor2D m = h.Motor();
                m.maxMotorTorque = v;
                h.SetMotor(m);
            },
            [](const H& h) { return h.Motor().maxMotorTorque; });
        // Added after both motor halves, so the stored switch is applied last, whatever SetMotor
        // may do to it.
        Property(a, 3, &H::UseMotor, &H::SetUseMotor);
        a.AddField<float>(
            4,
            [](H& h, float v) {
                // The pair can be inverted for a moment. With limits of 0 and 20 on the joint and
                // 30 and 60 stored, key 4 passes (30, 20) to SetLimits and key 5 then passes (30,
                // 60). A SetLimits that sorted or clamped the pair would lose the stored minimum.
                JointAngleLimits2D l = h.Limits();
                l.min = v;
                h.SetLimits(l);
            },
            [](const H& h) { return h.Limits().min; });
        a.AddField<float>(
            5,
            [](H& h, float v) {
                JointAngleLimits2D l = h.Limits();
                l.max = v;
                h.SetLimits(l);
            },
            [](const H& h) { return h.Limits().max; });
        Property(a, 6, &H::UseLimits, &H::SetUseLimits);
        Property(a, 7, &AnchoredJoint2D::Anchor, &AnchoredJoint2D::SetAnchor);
        // Here the anchor comes before its switch: the helper puts back the value the joint had,
        // and key 9 then sets the stored one.
        ConnectedAnchor(a, 8);
        Property(a, 9, &AnchoredJoint2D::AutoConfigureConnectedAnchor,
                 &AnchoredJoint2D::SetAutoConfigureConnectedAnchor);
        Property(a, 10, &Joint2D::BreakForce, &Joint2D::SetBreakForce);
        // Of the three joints, only the hinge stores a break torque.
        Property(a, 11, &Joint2D::BreakTorque, &Joint2D::SetBreakTorque);
        Property(a, 12, &Joint2D::ConnectedBody, &Joint2D::SetConnectedBody);
        Property(a, 13, &Joint2D::EnableCollision, &Joint2D::SetEnableCollision);
    }
};
MW_OBJECT_SERIALIZER(HingeJoint2DSerializer);

class TargetJoint2DSerializer final : public KestrumObjectSerializer<TargetJoint2D> {
protected:
    void LocalInit(MemberAdder<TargetJoint2D>& a) override {
        using J = TargetJoint2D;
        Property(a, 1, &J::Anchor, &J::SetAnchor);
        Property(a, 2, &J::Target, &J::SetTarget);
        // The switch follows the target, so its stored value is applied after SetTarget has run.
        Property(a, 3, &J::AutoConfigureTarget, &J::SetAutoConfigureTarget);
        Property(a, 4, &J::MaxForce, &J::SetMaxForce);
        Property(a, 5, &J::DampingRatio, &J::SetDampingRatio);
        Property(a, 6, &J::Frequency, &J::SetFrequency);
        // The break force is the only Joint2D setting in this layout; the connected body and the
        // collision switch, which the other two joints store, have no key here.
        Property(a, 7, &Joint2D::BreakForce, &Joint2D::SetBreakForce);
    }
};
MW_OBJECT_SERIALIZER(TargetJoint2DSerializer);

} // namespace
} // namespace Mirrowen::TaggedSerialization
