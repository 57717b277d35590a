// Transforms: 3D position, rotation and scale, in a parent's space.
//
// Local values read back exactly as set. Angles are degrees and read back in [0, 360). Reparenting keeps the world
// pose and appends last; the same parent changes nothing and a cycle is refused. World values are worked out when
// read, so everything that reads them (bounds, queries, drawing) sees a change at once.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    // The world position, the world rotation or both at once, each as SetPosition and SetRotation would set it, and
    // the Version after. The pose is worked out here, as the read of Version that follows a move would work it out.
    static constexpr unsigned PosePosition = 1, PoseRotation = 2;
    std::uint32_t SetPose(Vec3 position, Quat rotation, unsigned parts);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // The product of the scales up the chain, signs kept.
    Vec3 LossyScale() const;

    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    // Turns the object so that its right axis points along a direction.
    void SetRight(Vec3 direction);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    void Rotate(Vec3 degrees, bool worldSpace = false);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void Translate(Vec3 delta, bool worldSpace = false);

    const Mat4& LocalToWorld() const { return dirty_ ? WorkOutWorld() : world_; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld().MultiplyVector(local); }
    // Safe with zero scales: a zero axis maps to 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    Transform* Parent() const { return parent_; }
    // Keeps the world pose unless told otherwise; false when refused (a cycle).
    bool SetParent(Transform* parent, bool keepWorldPose = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int index) const; // throws when out of range
    const std::vector<Transform*>& Children() const { return children_; }
    // Room for this many children, made ahead of them (a place that fills up in play).
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by relative path ("Door/Handle"), or null.
    Transform* Find(std::string_view path) const;

    // Set on any change of this transform or an ancestor; code clears it.
    bool HasChanged() const { return changed_; }
    void SetHasChanged(bool changed) { changed_ = changed; }
    // Grows whenever the world pose may have changed; physics compares it to what it last saw.
    std::uint32_t Version() const {
        LocalToWorld(); // a version once read stands for a clean pose
        return version_;
    }
    // Grows whenever any transform's Version does, so that physics can skip its sync when nothing moved.
    static std::uint32_t ChangeCount() { return changeCount_; }
    // Grows whenever any transform changes parent or place among its siblings, or leaves its hierarchy, so that what
    // is worked out from the shape of the hierarchy can be kept while it stands still.
    static std::uint64_t HierarchyChangeCount() { return hierarchyChanges_; }
    // Marks the transform as an interface widget's. Writes of such a transform's local position are counted, so that
    // the canvases' layout passes can tell whether anything moved a widget behind their backs.
    void MarkWidget() { widget_ = true; }
    static std::uint64_t WidgetMoveCount() { return widgetMoves_; }
    // Grows whenever the world pose of a widget's transform whose pose was read since it last changed may have
    // changed: it, or one above it, moved, turned or scaled.
    static std::uint64_t WidgetPoseCount() { return widgetPoses_; }
    // Physics watches the transforms its bodies and colliders stand on, each watch counted. A watched transform whose
    // Version grows goes once onto the list of the moved, where it stays until the list is emptied: a sync looks at
    // what moved and at nothing else. Whoever empties the list reads the Version of each it acts on. One that stops
    // being watched, or is destroyed, before the list is emptied leaves a gap (a null) in its place, so that taking it
    // off costs the same however long the list is and the others keep their order.
    void Watch();
    void Unwatch();
    static const std::vector<Transform*>& MovedWatched() { return moved_; }
    static std::size_t MovedWatchedCount() { return moved_.size() - movedGaps_; }
    static void ForgetMoved();
    // Every transform holds a slot in one table of versions, whose entry is its Version as it grows, so that a walk
    // over many transforms that mostly stand reads a few lines of the table instead of a line of each. Reading the
    // entry does not clean the pose as Version does: an entry found at a version last read through Version has stood
    // clean since, and one found otherwise is read through Version before it is kept. The slot of a destroyed
    // transform goes to the next one made, which goes on from the version left there, so that an entry never shows a
    // version it showed before. The table moves when it grows, as transforms are made: read it again after that.
    std::uint32_t Slot() const { return slot_; }
    static const std::uint32_t* Versions() { return versions_; }

private:
    friend class SceneObject;
    friend class World;
    void Touch();
    void Detach();
    const Mat4& WorkOutWorld() const;

    // What a touch reads and writes first, together: a move touches every transform below the one moved, and a touch
    // of one whose world stands clean reads these and its children's list and nothing else of it.
    mutable bool dirty_ = true;
    bool changed_ = true;
    bool widget_ = false;
    bool eulerValid_ = true;
    std::uint16_t watchers_ = 0;
    std::uint32_t movedAt_ = 0; // its place on the list of the moved, plus one; 0 while it is not on it
    mutable std::uint32_t version_ = 1;
    std::uint32_t slot_ = 0;
    std::vector<Transform*> children_;
    // Then what working out the world pose reads.
    Transform* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    Vec3 localEuler_; // as last set, so that it reads back exactly
    mutable Mat4 world_;
    static inline std::uint32_t changeCount_ = 0;
    static inline std::uint64_t hierarchyChanges_ = 1;
    static inline std::uint64_t widgetMoves_ = 0;
    static inline std::uint64_t widgetPoses_ = 0;
    static inline std::vector<Transform*> moved_;
    static inline std::size_t movedGaps_ = 0;
    static inline std::uint32_t* versions_ = nullptr;
    void LeaveMoved();
};

} // namespace Mirrowen::Engine
