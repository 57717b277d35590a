#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/component_changes.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(RectTransform, Component) {
    type.Field<&RectTransform::anchorMin_, &RectTransform::SettingsWritten>("anchorMin").Private();
    type.Field<&RectTransform::anchorMax_, &RectTransform::SettingsWritten>("anchorMax").Private();
    type.Field<&RectTransform::pivot_, &RectTransform::SettingsWritten>("pivot").Private();
    type.Field<&RectTransform::anchoredPosition_, &RectTransform::SettingsWritten>("anchoredPosition").Private();
    type.Field<&RectTransform::sizeDelta_, &RectTransform::SettingsWritten>("sizeDelta").Private();
    type.Event<&RectTransform::SizeChanged>("SizeChanged");
    type.Event<&RectTransform::ParentChanged>("ParentChanged");
}

namespace {
Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

constexpr std::size_t FetchAhead = 8; // widgets

// An object's widget, as Get finds it, without a reference made and looked up again: a walk of a canvas meets every
// widget below it each frame, and the memory of any it reaches lasts to the frame's end.
RectTransform* WidgetOf(const SceneObject& o) {
    for (Component* c : o.Components())
        if (!c->IsDestroyed())
            if (auto* r = ComponentAs<RectTransform>(c))
                return r;
    return nullptr;
}
} // namespace

Ref<RectTransform> RectTransform::ParentRect() const {
    const Transform* p = GetTransform().Parent();
    return p ? p->Owner().Get<RectTransform>() : Ref<RectTransform>();
}

Vec2 RectTransform::ParentSize() {
    Ref<RectTransform> p = ParentRect();
    return p ? p->Size() : Vec2();
}

Vec2 RectTransform::AnchorReference() {
    Ref<RectTransform> p = ParentRect();
    if (!p)
        return {};
    const Rect r = p->LocalRect();
    return r.Min() + Scale(Lerp2(anchorMin_, anchorMax_, pivot_), Vec2(r.width, r.height));
}

RectTransform::RectTransform() {
    ++shapeChanges_;
    ++madeOrFreed_;
}

RectTransform::~RectTransform() {
    ++shapeChanges_;
    ++madeOrFreed_;
}

bool RectTransform::Settled() const {
    return synced_ && seenShapes_ == shapeChanges_ && seenHierarchy_ == Transform::HierarchyChangeCount() &&
           (seenMoves_ == Transform::WidgetMoveCount() || GetTransform().LocalPosition() == written_) &&
           Current() == applied_ &&
           (parentRect_.IsEmpty() ||
            (parentRectMade_ == madeOrFreed_ ? !parentRectAt_->IsDestroyed() : parentRect_.Live() != nullptr));
}

void RectTransform::Sync() {
    if (Settled()) {
        // Found where the layout put it at this count of widget moves: until another widget moves, the next pass
        // need not read its transform to know that.
        if (const std::uint64_t moves = Transform::WidgetMoveCount(); seenMoves_ != moves)
            seenMoves_ = moves;
        return;
    }
    // What the layout is worked out from is noted before it is read, so that a change made while it is worked out (by
    // a handler of SizeChanged) is seen at the next Sync.
    const std::uint64_t shapes = shapeChanges_, hierarchy = Transform::HierarchyChangeCount();
    Transform& t = GetTransform();
    const RefBase parent(t.Parent());
    if (synced_ && !(parent == parent_)) {
        parent_ = parent;
        anchoredPosition_ = t.LocalPosition().XY() - AnchorReference();
        Apply();
        seenShapes_ = shapes;
        seenHierarchy_ = hierarchy;
        ParentChanged.Raise();
        return;
    }
    parent_ = parent;
    if (synced_ && !(t.LocalPosition() == written_))
        anchoredPosition_ = t.LocalPosition().XY() - AnchorReference();
    Apply();
    seenShapes_ = shapes;
    seenHierarchy_ = hierarchy;
}

// Hidden widgets are laid out when they show: a getter syncs what it reads, and the next walk, at the latest before
// the next touch or draw, places the whole branch.
void RectTransform::SyncTree() {
    Sync();
    for (Transform* c : GetTransform().Children())
        if (c->Owner().ActiveSelf())
            if (RectTransform* r = WidgetOf(c->Owner()))
                r->SyncTree();
}

void RectTransform::Collect(std::vector<RectTransform*>& out, std::vector<const SceneObject*>& asleep) {
    out.push_back(this);
    for (Transform* c : GetTransform().Children()) {
        if (!c->Owner().ActiveSelf())
            asleep.push_back(&c->Owner());
        else if (RectTransform* r = WidgetOf(c->Owner()))
            r->Collect(out, asleep);
    }
}

RectTransform::Counts RectTransform::CountsNow() {
    return {shapeChanges_,
            Transform::HierarchyChangeCount(),
            Transform::WidgetMoveCount(),
            settingsWrites_,
            ComponentChangeCount(),
            SceneObject::ActiveSelfChangeCount(),
            madeOrFreed_};
}

// The same walk as SyncTree's, over the list. Whatever a handler of a widget's layout changes in the shape of the
// tree sends the rest of the pass back to the walk itself, and has the list found again next time.
void RectTransform::SyncTree(Tree& kept) {
    const auto fresh = [&] {
        if (kept.root != this || kept.hierarchy != Transform::HierarchyChangeCount() || kept.made != madeOrFreed_)
            return false;
        if (kept.actives == SceneObject::ActiveSelfChangeCount())
            return true;
        // With the hierarchy as it was, no object of the list has been freed, and only these flags decide the walk.
        for (std::size_t i = 1; i < kept.widgets.size(); ++i)
            if (!kept.widgets[i]->Owner().ActiveSelf())
                return false;
        for (const SceneObject* o : kept.asleep)
            if (o->ActiveSelf())
                return false;
        kept.actives = SceneObject::ActiveSelfChangeCount();
        return true;
    };
    if (kept.busy) // a pass started from a handler of the pass that holds the list
        return SyncTree();
    // Settled reads, besides each widget's own settings, parent and place, only what these count: the settings written
    // past the setters, a widget moved, a size or pivot changed, a widget or component made, destroyed or freed, the
    // hierarchy changed, an object switched on or off.
    if (kept.still && kept.root == this) {
        const Counts now = CountsNow();
        if (kept.stillAt == now)
            return;
        // Only objects switched on or off since (anywhere in the world): while the list stands, every widget on it is
        // as laid out as it was, since nothing else a widget's layout reads has changed.
        Counts switched = kept.stillAt;
        switched.actives = now.actives;
        if (switched == now && fresh()) {
            kept.stillAt = now;
            return;
        }
    }
    kept.still = false;
    if (!fresh()) {
        kept.widgets.clear();
        kept.asleep.clear();
        Collect(kept.widgets, kept.asleep);
        kept.root = this;
        kept.hierarchy = Transform::HierarchyChangeCount();
        kept.actives = SceneObject::ActiveSelfChangeCount();
        kept.made = madeOrFreed_;
    }
    const Counts before = CountsNow();
    kept.busy = true;
    bool walk = false;
    const std::vector<RectTransform*>& widgets = kept.widgets;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // The widgets lie apart in memory and most are found settled: asked for some places ahead, their reads overlap
        // instead of each waiting on memory in turn.
        if (i + FetchAhead < widgets.size())
            for (std::size_t offset = 0; offset < sizeof(RectTransform); offset += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(widgets[i + FetchAhead]) + offset);
        RectTransform* r = widgets[i];
        // A widget destroyed and not yet freed is no longer reached by the walk, nor, maybe, are those below it.
        if (r->IsDestroyed() || !fresh()) {
            walk = true;
            break;
        }
        r->Sync();
    }
    kept.busy = false;
    if (walk || !fresh()) {
        kept.root = nullptr;
        SyncTree();
        return;
    }
    // Each widget was laid out when the pass reached it; with nothing counted changed since, each still is.
    if (CountsNow() == before) {
        kept.still = true;
        kept.stillAt = before;
    }
}

void RectTransform::Apply() {
    // A layout that finds everything as the last one left it (its settings, its parent's rectangle, its place and size)
    // changes nothing, and is not counted.
    bool changed = !synced_ || !(Current() == applied_);
    if (!synced_ || !(pivot_ == applied_.pivot))
        ++shapeChanges_; // the children's anchors are placed in this rectangle
    synced_ = true;
    Transform& t = GetTransform();
    t.MarkWidget();
    // The parent's rectangle, read once: reading it syncs the parent, and so on up.
    const Ref<RectTransform> p = ParentRect();
    const RefBase& parentRect = p;
    changed = changed || !(parentRect == parentRect_);
    parentRect_ = p;
    parentRectAt_ = p.Get();
    parentRectMade_ = madeOrFreed_;
    const Rect r = p ? p->LocalRect() : Rect{};
    const Vec2 parentSize(r.width, r.height);
    const Vec2 reference = p ? r.Min() + Scale(Lerp2(anchorMin_, anchorMax_, pivot_), parentSize) : Vec2();
    const Vec3 local(reference + anchoredPosition_, t.LocalPosition().z);
    if (!(t.LocalPosition() == local)) {
        t.SetLocalPosition(local);
        changed = true;
    }
    changed = changed || !(written_ == t.LocalPosition());
    written_ = t.LocalPosition();
    seenMoves_ = Transform::WidgetMoveCount();
    applied_ = Current();
    const Vec2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    if (changed || !(size == size_))
        ++layouts_;
    if (!(size == size_)) {
        size_ = size;
        ++shapeChanges_;
        ApplyChildren();
        SizeChanged.Raise();
    }
}

void RectTransform::ApplyChildren() {
    for (Transform* c : GetTransform().Children())
        if (Ref<RectTransform> r = c->Owner().Get<RectTransform>())
            r->Sync();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    Sync();
    pivot_ = v;
    Apply();
}
Vec2 RectTransform::AnchoredPosition() {
    Sync();
    return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    Sync();
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    sizeDelta_ = v;
    Apply();
}

Vec2 RectTransform::Size() {
    Sync();
    return size_;
}

void RectTransform::SetSize(Vec2 size) {
    Sync();
    sizeDelta_ = size - Scale(ParentSize(), anchorMax_ - anchorMin_);
    Apply();
}

Vec2 RectTransform::OffsetMin() {
    Sync();
    return anchoredPosition_ - Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() {
    Sync();
    return anchoredPosition_ + Scale(sizeDelta_, Vec2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 change = v - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Scale(change, Vec2::One() - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 change = v - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Scale(change, pivot_);
    Apply();
}

Rect RectTransform::LocalRect() {
    const Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::WorldCorners(Vec3 out[4]) {
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::SetWorldPosition(Vec3 p) {
    Sync();
    GetTransform().SetPosition(p);
    Sync();
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) {
    Sync();
    const Vec3 s = GetTransform().LossyScale();
    if (s.x == 0 || s.y == 0)
        return false;
    Ref<Canvas> canvas = Canvas::RootOf(Owner());
    const Vec3 world = canvas ? canvas->ScreenToWorld(screen) : Vec3(screen);
    local = GetTransform().InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::MayContainWorldPoint(Vec3 world) const {
    WorldBox box;
    return !BoxInWorld(box) || BoxMayContain(box, world);
}

bool RectTransform::BoxInWorld(WorldBox& box) const {
    if (!Settled())
        return false;
    // When the pose keeps x and y apart from z both ways and can be undone, ScreenToLocal's level-by-level inverse is
    // that of the world matrix, so a point in the rectangle lies in the parallelogram of its corners in the world. A
    // turn about x or y, a z scale of 0 or a NaN leaves it to the exact test, as does a point near the box's edge.
    constexpr float far = std::numeric_limits<float>::infinity();
    const float* m = GetTransform().LocalToWorld().m;
    const float det = m[0] * m[5] - m[4] * m[1];
    if (m[8] != 0 || m[9] != 0 || m[2] != 0 || m[6] != 0 || !(m[10] != 0) || !(det != 0) || !std::isfinite(det)) {
        // A widget flattened in x or y, as a hidden panel is by a scale of 0, contains no screen point at all: the
        // box of nothing, which every box that holds it leaves as it is.
        const Vec3 s = GetTransform().LossyScale();
        if (s.x != 0 && s.y != 0)
            return false;
        box = {far, -far, far, -far, 0};
        return true;
    }
    const float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y, x1 = x0 + size_.x, y1 = y0 + size_.y;
    float lowX = far, highX = -far, lowY = far, highY = -far;
    for (const Vec2 c : {Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y0}, Vec2{x1, y1}}) {
        const float x = m[0] * c.x + m[4] * c.y + m[12], y = m[1] * c.x + m[5] * c.y + m[13];
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
    }
    box = {lowX, highX, lowY, highY, std::fabs(lowX) + std::fabs(highX) + std::fabs(lowY) + std::fabs(highY)};
    return true;
}

bool RectTransform::BoxMayContain(const WorldBox& box, Vec3 world) {
    // Rounding, either way of working it out, stays far below a ten-thousandth of the sizes involved. Rounding keeps
    // order, so a larger reach and a larger box give a margin and bounds at least as wide as each one's.
    const float margin = 1e-4f * (box.reach + std::fabs(world.x) + std::fabs(world.y)) + 1e-4f;
    if (!std::isfinite(margin))
        return true;
    return world.x >= box.lowX - margin && world.x <= box.highX + margin && world.y >= box.lowY - margin &&
           world.y <= box.highY + margin;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
    Vec2 local;
    if (!ScreenToLocal(screen, local))
        return false;
    const Rect r = LocalRect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

} // namespace Mirrowen::Engine
