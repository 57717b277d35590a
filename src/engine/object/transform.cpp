/*
 * Keeps each transform's local pose, derives its world matrix from it, and edits the tree of
 * parents and children. Pose setters write the local values and then call Touch, which marks the
 * transform and everything below it dirty; WorkOutWorld later rebuilds a matrix and clears the
 * mark. All transforms share one table of versions, reached by slot, and one list of watched
 * transforms that moved since the list was last forgotten. Changes of place go through Detach,
 * SetParent and SetSiblingIndex, which raise the shared hierarchy count and tell the widget
 * listener where it is concerned.
 */
#include "engine/object/transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/widget_trees.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

namespace {
WidgetTrees::Listener widgetTreeListener = nullptr;
} // namespace

// There is one listener at a time: a later call replaces it, and null turns the telling off.
void WidgetTrees::Listen(Listener listener) {
    widgetTreeListener = listener;
}

void WidgetTrees::Tell(const Transform* changed, Change change) {
    if (widgetTreeListener)
        widgetTreeListener(changed, change);
}

namespace {
// A zero scale gives 0 instead of infinity, so a flattened axis maps to 0 in SafeDivide.
float SafeInverse(float s) {
    return s == 0 ? 0 : 1 / s;
}
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    return {a.x * SafeInverse(b.x), a.y * SafeInverse(b.y), a.z * SafeInverse(b.z)};
}

// The table of versions' slots: how many were ever handed out, how many the table holds, and those given back. Never
// freed, so that a transform destroyed as the program ends still finds them.
struct Slots {
    std::uint32_t used = 0, capacity = 0;
    std::vector<std::uint32_t> free;
};
Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}
} // namespace

Transform::Transform() {
    Slots& slots = TheSlots();
    if (!slots.free.empty()) {
        slot_ = slots.free.back();
        slots.free.pop_back();
        // A reused slot carries on from its last owner's number, so a version remembered for the
        // old transform does not match the new one.
        version_ = versions_[slot_] + 1;
    } else {
        if (slots.used == slots.capacity) {
            // Grows from 1024 to 2048 and so on. The old table is deleted, so a pointer into it
            // does not outlive the making of another transform.
            const std::uint32_t capacity = slots.capacity ? slots.capacity * 2 : 1024;
            auto* table = new std::uint32_t[capacity]();
            std::copy(versions_, versions_ + slots.used, table);
            delete[] versions_;
            versions_ = table;
            slots.capacity = capacity;
        }
        slot_ = slots.used++;
    }
    versions_[slot_] = version_;
}

Transform::~Transform() {
    // Must come first, or the moved list would keep a pointer to a destroyed transform. The slot's
    // version stays in the table for the next owner to count on from.
    LeaveMoved();
    TheSlots().free.push_back(slot_);
}

// movedAt_ is the place in the list plus one, 0 meaning not listed: a value of 3 clears moved_[2].
// The entry is nulled and counted as a gap rather than erased, since erasing would shift the
// places the later transforms remember.
void Transform::LeaveMoved() {
    if (movedAt_ == 0)
        return;
    moved_[movedAt_ - 1] = nullptr;
    movedAt_ = 0;
    ++movedGaps_;
}

void Transform::Watch() {
    ++watchers_;
}

void Transform::Unwatch() {
    if (watchers_ > 0 && --watchers_ == 0)
        LeaveMoved();
}

// Each listed transform's place is reset before the list is emptied. Otherwise Touch would take it
// for listed and not enter it again, and LeaveMoved would write to a stale place.
void Transform::ForgetMoved() {
    for (Transform* t : moved_)
        if (t)
            t->movedAt_ = 0;
    moved_.clear();
    movedGaps_ = 0;
}

void Transform::Touch() {
    changed_ = true;
    if (dirty_)
        return; // its descendants are dirty already
    dirty_ = true;
    // The version rises once per clean-to-dirty step, not once per setter: two setters with no
    // matrix worked out between them raise it by one.
    versions_[slot_] = ++version_;
    ++changeCount_;
    if (widget_)
        ++widgetPoses_;
    // Only watched transforms are listed, and once each until the list is forgotten.
    if (watchers_ != 0 && movedAt_ == 0) {
        moved_.push_back(this);
        movedAt_ = static_cast<std::uint32_t>(moved_.size());
    }
    for (Transform* c : children_)
        c->Touch();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    if (widget_)
        ++widgetMoves_;
    Touch();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    eulerValid_ = false;
    Touch();
}

// Angles that were set are given back from what was stored, normalized, while no other rotation
// has replaced them; the quaternion alone could yield a different triple for the same turn.
Vec3 Transform::LocalEulerAngles() const {
    if (eulerValid_)
        return {NormalizeAngle(localEuler_.x), NormalizeAngle(localEuler_.y), NormalizeAngle(localEuler_.z)};
    return localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vec3 d) {
    localRotation_ = Quat::Euler(d);
    localEuler_ = d;
    eulerValid_ = true;
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

const Mat4& Transform::WorkOutWorld() const {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
    return world_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Level by level, so that a zero scale anywhere maps to 0 on that axis instead of inverting a singular matrix.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Takes off position, then rotation, then scale. With x position 1, no rotation and x scale 2,
    // an x of 5 in the parent gives (5 - 1) / 2 = 2.
    return SafeDivide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

std::uint32_t Transform::SetPose(Vec3 position, Quat rotation, unsigned parts) {
    if (parts == 0)
        return Version();
    // Neither part reads this transform's own pose, so both are set before the one change they make together.
    if (parts & PosePosition) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
        if (widget_)
            ++widgetMoves_;
    }
    if (parts & PoseRotation) {
        localRotation_ = parent_ ? parent_->Rotation().Inverse() * rotation : rotation;
        eulerValid_ = false;
    }
    Touch();
    // Working the matrix out now clears dirty_, so that the next pose raises the version again
    // instead of stopping early in Touch.
    WorkOutWorld();
    return version_;
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// The parent's turn is taken off on the left, because Rotation multiplies it back on from that
// side.
void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

Vec3 Transform::LossyScale() const {
    return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::SetRight(Vec3 direction) {
    const Vec3 d = direction.Normalized();
    if (d.SqrMagnitude() == 0)
        return;
    // The turn from the current right axis to the wanted one.
    const Vec3 r = Right();
    const Vec3 axis = Cross(r, d);
    // Rounding can push the dot just past 1, where acos would give NaN.
    const float dot = Clamp(Dot(r, d), -1.f, 1.f);
    // Parallel axes have no usable cross product. Pointing the same way needs no turn; pointing
    // the opposite way takes a half turn about the up axis.
    if (axis.SqrMagnitude() < 1e-12f) {
        if (dot < 0)
            SetRotation(Quat::AngleAxis(180, Up()) * Rotation());
        return;
    }
    SetRotation(Quat::AngleAxis(std::acos(dot) * Rad2Deg, axis) * Rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    SetRotation(Quat::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(Vec3 degrees, bool worldSpace) {
    const Quat q = Quat::Euler(degrees);
    // Multiplying on the left turns about the world's axes, on the right about the transform's
    // own.
    if (worldSpace)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat q = Quat::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: x 3 turned 180 degrees about z around x
    // 1 lands at 1 + (-2) = -1.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + TransformDirection(delta));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child " + std::to_string(index) + " of " + Owner().Path() + ", which has " +
                                std::to_string(ChildCount()));
    return children_[static_cast<std::size_t>(index)];
}

// A transform counts as a child of itself, which SetParent relies on to refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor)
            return true;
    return false;
}

// Takes the first child of a matching name at each level and does not go back: with two children
// "A", of which only the second holds "B", "A/B" gives null. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->Owner().Name() == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::SiblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i] == this)
                return static_cast<int>(i);
        return 0;
    }
    if (Scene* s = GetScene())
        for (std::size_t i = 0; i < s->roots_.size(); ++i)
            if (s->roots_[i] == &Owner())
                return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // Only a real move counts as a change of the hierarchy: what is kept from its shape stands when the place stays.
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        // The index is the final place, counted after the removal: in A B C, moving A to 2, or to
        // 10, gives B C A.
        const auto at = static_cast<std::size_t>(Clamp(index, 0, static_cast<int>(list.size()) - 1));
        if (at == static_cast<std::size_t>(it - list.begin()))
            return;
        list.erase(it);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
        ++hierarchyChanges_;
        if (WidgetTrees::UnderWidget(this, [](const Transform& x) { return x.widget_; }))
            WidgetTrees::Tell(this, WidgetTrees::Change::Place);
        else if (!children_.empty())
            WidgetTrees::Tell(nullptr, WidgetTrees::Change::Order);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* s = GetScene())
        move(s->roots_, &Owner());
    // Set even when the place stayed. The pose is the same, so Touch is not needed.
    changed_ = true;
}

void Transform::Detach() {
    ++hierarchyChanges_;
    // Told before the links are cut, while the climb to a widget can still go through the old
    // parent.
    if (WidgetTrees::UnderWidget(this, [](const Transform& x) { return x.widget_; }))
        WidgetTrees::Tell(this, WidgetTrees::Change::Place);
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* s = GetScene()) {
        std::erase(s->roots_, &Owner());
    }
}

// True when the transform ends under the wanted parent, including when it was there already;
// false, with nothing changed, when that parent is itself or lies below it. Without keepWorldPose
// the local values stay and the world pose follows the new parent.
bool Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_)
        return true;
    if (parent && parent->IsChildOf(this))
        return false;
    // Read before Detach, since all of these depend on the old parent.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    const bool wasActive = Owner().ActiveInHierarchy();
    Detach();
    SceneObject& self = Owner();
    if (parent) {
        parent->children_.push_back(this);
        parent_ = parent;
        if (self.scene_ != parent->Owner().scene_) {
            // The whole subtree moves to the parent's scene.
            Scene* scene = parent->Owner().scene_;
            auto place = [&](auto& again, SceneObject* o) -> void {
                o->scene_ = scene;
                for (Transform* c : o->transform_->children_)
                    again(again, &c->Owner());
            };
            place(place, &self);
        }
    } else if (self.scene_) {
        self.scene_->roots_.push_back(&self);
    }
    if (keepWorldPose) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        if (widget_)
            ++widgetMoves_;
        localRotation_ = parent ? parent->Rotation().Inverse() * worldRot : worldRot;
        eulerValid_ = false;
        // Zero and negative scales survive: an axis the new parent flattens keeps the object's own scale.
        const Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = ps[i] == 0 ? localScale_[i] : worldScale[i] / ps[i];
    }
    // Cleared so that Touch runs in full: a transform already dirty would otherwise keep its old
    // version and stay off the moved list.
    dirty_ = false;
    Touch();
    ++hierarchyChanges_;
    // The tree it leaves was told by Detach. Objects below it may hold a canvas, which may now lie under another.
    if (WidgetTrees::UnderWidget(this, [](const Transform& x) { return x.widget_; }))
        WidgetTrees::Tell(this, WidgetTrees::Change::Place);
    if (!children_.empty())
        WidgetTrees::Tell(nullptr, WidgetTrees::Change::Place);
    // Objects below the new parent take part in its hierarchy's activity.
    const bool parentActive = !parent || parent->Owner().ActiveInHierarchy();
    // Runs only when the outcome differs: an active object put under an inactive parent goes from
    // true to false. It comes last, once parent, scene and pose are in place.
    if (self.scene_ && wasActive != (parentActive && self.activeSelf_))
        self.UpdateActive(parentActive);
    return true;
}

} // namespace Mirrowen::Engine
