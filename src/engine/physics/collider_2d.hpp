// Colliders: the shapes of 2D physics. A collider joins the nearest Rigidbody2D on its object or above it, or else
// stands still on its own. Its shape follows its transform, scaled, skewed and mirrored parents included, and every
// change shows in bounds and queries at once. Settings may come in any order; the shape is built on activation.
// A disabled collider takes no part in anything and has empty bounds. A shape that is too small, degenerate or not
// finite is simply absent (with one warning).
#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/physics/shape_geometry.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

class Rigidbody2D;
struct ColliderRecord;

class Collider2D : public Behaviour {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Lets an effector on the same object act through this collider.
    bool UsedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Rounds the shape's corners outwards by this much, in local units.
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);
    Ref<PhysicsMaterial2D> SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Ref<PhysicsMaterial2D> material);

    // The nearest body on this object or above it.
    Ref<Rigidbody2D> AttachedRigidbody() const;
    // World bounds from the current transform; empty (all zero) while disabled or absent. z is the transform's.
    Bounds GetBounds() const;
    // The shape in world space, built from the current transform, whether or not the collider is simulated.
    void WorldPieces(std::vector<ShapePiece>& out) const;

    bool OverlapPoint(Vec2 point) const;
    // The point itself when inside, else the nearest point of the shape.
    Vec2 ClosestPoint(Vec2 point) const;
    ColliderDistance2D Distance(const Collider2D& other) const;
    // Touching after the last step (contacts and trigger overlaps).
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(LayerMask mask = LayerMask::Everything()) const;

    // Raised after the step, beside the behaviours' hooks.
    Event<const Collision2D&> OnCollisionEnter, OnCollisionStay, OnCollisionExit;
    Event<Collider2D&> OnTriggerEnter, OnTriggerStay, OnTriggerExit;

    // The simulation's record of this collider; null while it takes no part.
    ColliderRecord* BackendRecord() const { return record_; }

    // The shape in the given frame: the collider's transform mapped into it.
    virtual bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const = 0;

protected:
    Collider2D() = default;
    // Called by setters of the shape: the next query or step rebuilds it.
    void ShapeChanged();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(Collider2D);
    friend struct PhysicsWorld2D;
    friend class Physics2D;
    Ref<PhysicsMaterial2D> sharedMaterial_;
    Vec2 offset_;
    float edgeRadius_ = 0;
    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    bool warned_ = false;
    ColliderRecord* record_ = nullptr;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const override;

private:
    MW_REFLECTED(BoxCollider2D);
    Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const override;

private:
    MW_REFLECTED(CircleCollider2D);
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D : std::int32_t { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);
    bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const override;

private:
    MW_REFLECTED(CapsuleCollider2D);
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// An open chain of segments, in local units.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const override;

private:
    MW_REFLECTED(EdgeCollider2D);
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// One closed outline of any length, concave or not; it is split into convex pieces.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2>&& points);
    // Copied into the outline's own storage, which a figure changing poses reuses.
    void SetPoints(std::span<const Vec2> points);
    bool BuildPieces(const Affine2& toFrame, std::vector<ShapePiece>& out) const override;

private:
    MW_REFLECTED(PolygonCollider2D);
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The outline split into convex parts once, in the collider's own space, for the outline and offset it was
    // split for: an affine map keeps parts convex, so each query maps the parts instead of splitting again.
    mutable std::vector<std::vector<Vec2>> parts_;
    mutable std::vector<Vec2> partsOf_;
    mutable Vec2 partsOffset_{};
};

} // namespace Mirrowen::Engine
