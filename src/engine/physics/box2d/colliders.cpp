/*
 * Holds the settings of the 2D colliders and turns them into shape pieces. A setter that affects
 * fixtures only stores its value and marks the collider dirty; the physics world rebuilds the
 * fixtures at its next sync. The world calls BuildPieces with a matrix in the body's frame, while
 * GetBounds and OverlapPoint call it with the object's world matrix, so these two see new settings
 * before any rebuild.
 */
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box2d/physics_world_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Engine {

// Clearing warned_ lets a shape that is still unusable be reported once more. Without a record
// there is nothing to mark, as a collider is built from its current settings when it is added. The
// world is marked along with the record because its sync heeds a record's dirty flag only then.
void Collider2D::ShapeChanged() {
    warned_ = false;
    if (record_) {
        record_->dirty = true;
        if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
            w->MarkDirty();
    }
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger != isTrigger_) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
}
// No rebuild: the flag is not part of a fixture, and the world's step reads it from the collider.
void Collider2D::SetUsedByEffector(bool used) {
    usedByEffector_ = used;
}
void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}
void Collider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    ShapeChanged();
}
// Friction and bounciness are copied into the fixtures as they are built, so another material
// needs a rebuild.
void Collider2D::SetSharedMaterial(Ref<PhysicsMaterial2D> material) {
    sharedMaterial_ = material;
    ShapeChanged();
}

void Collider2D::WhenEnabled() {
    PhysicsWorld2D::Get().AddCollider(*this);
}
void Collider2D::WhenDisabled() {
    // Find rather than Get, so that a collider going away never creates a physics world just to
    // leave it.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find())
        w->RemoveCollider(*this);
}

// Null when no body is found; the collider then joins the world's static ground body.
Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    return Owner().GetInParent<Rigidbody2D>();
}

void Collider2D::WorldPieces(std::vector<ShapePiece>& out) const {
    BuildPieces(Affine2::FromMatrix(GetTransform().LocalToWorld()), out);
}

// Empty while the collider is inactive or its pieces give no valid box. Otherwise the box is flat,
// at the object's z.
Bounds Collider2D::GetBounds() const {
    if (!IsActiveAndEnabled())
        return {};
    PieceBuffer pieces;
    WorldPieces(*pieces);
    const Aabb2 b = PiecesBounds(*pieces);
    if (!b.valid)
        return {};
    const float z = GetTransform().Position().z;
    return Bounds::FromMinMax(Vec3(b.min, z), Vec3(b.max, z));
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!IsActiveAndEnabled())
        return false;
    PieceBuffer pieces;
    WorldPieces(*pieces);
    for (const ShapePiece& p : *pieces) {
        PieceShape s;
        s.Set(p);
        // The pieces are already in world space, hence the identity transform. Segments enclose no
        // area, so no point can be inside one.
        if (p.kind != ShapePiece::Kind::Segment && s.shape->TestPoint(b2Transform{b2Vec2_zero, b2Rot(0)}, ToB2(point)))
            return true;
    }
    return false;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    return Physics2D::ClosestPoint(point, *this);
}
ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    return Physics2D::Distance(*this, other);
}
bool Collider2D::IsTouching(const Collider2D& other) const {
    return Physics2D::IsTouching(*this, other);
}
bool Collider2D::IsTouchingLayers(LayerMask mask) const {
    return Physics2D::IsTouchingLayers(*this, mask);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}
bool BoxCollider2D::BuildPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    return BoxPieces(Offset(), size_, EdgeRadius(), m, out);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}
bool CircleCollider2D::BuildPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    return CirclePieces(Offset(), radius_ + EdgeRadius(), m, out);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}
void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}
bool CapsuleCollider2D::BuildPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    // The edge radius adds to both sides: size (1, 2) with radius 0.1 becomes (1.2, 2.2).
    const Vec2 grow{EdgeRadius() * 2, EdgeRadius() * 2};
    return CapsulePieces(Offset(), size_ + grow, static_cast<int>(direction_), m, out);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}
bool EdgeCollider2D::BuildPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    return EdgePieces(Offset(), points_, EdgeRadius(), m, out);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2>&& points) {
    points_ = std::move(points);
    ShapeChanged();
}
// The span must not view points_ itself, as assign does not allow a source inside the vector it
// fills.
void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    ShapeChanged();
}
bool PolygonCollider2D::BuildPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    const Vec2 offset = Offset();
    if (!offset.IsFinite() || points_.size() < 3)
        return false;
    // The convex parts depend on the points and the offset alone, so a collider that only moves,
    // turns or scales reuses them and just applies the new matrix. Anything else that comes to
    // shape the parts must join this test, or stale parts would be used.
    if (partsOf_ != points_ || !(partsOffset_ == offset)) {
        std::vector<Vec2> local;
        local.reserve(points_.size());
        for (Vec2 p : points_)
            local.push_back(p + offset);
        parts_ = ConvexPartition(std::move(local));
        partsOf_ = points_;
        partsOffset_ = offset;
    }
    return ConvexPartPieces(parts_, EdgeRadius(), m, out);
}

} // namespace Mirrowen::Engine
