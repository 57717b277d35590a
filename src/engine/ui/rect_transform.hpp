// The rectangle of an interface widget, laid out in its parent widget's rectangle. It sits beside the object's
// Transform and drives that Transform's local position (x, y; z is left alone), so that everything reading positions
// sees widgets where they are.
//
// Units are the canvas's units (pixels divided by the canvas's scale). The rectangle's size is the parent's size
// times (anchorMax - anchorMin) plus sizeDelta; the pivot, in 0..1 of the rectangle, sits at the anchors' reference
// point plus anchoredPosition. A widget with no widget above it lays out in an empty rectangle at its parent's origin.
//
// A position written to the Transform directly (a tween, a reparenting that keeps the world pose) is taken back
// into anchoredPosition when the widget is next read or at the canvas's next pass, which is also when a change of
// parent is noticed and ParentChanged raised. SizeChanged is raised within the call that changes a size, for the
// widget and for those below it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    // Both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 v);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // The edges' distances from their anchors: lower left and upper right.
    Vec2 OffsetMin();
    void SetOffsetMin(Vec2 v);
    Vec2 OffsetMax();
    void SetOffsetMax(Vec2 v);
    // The rectangle's size; setting it keeps the anchors and changes sizeDelta.
    Vec2 Size();
    void SetSize(Vec2 size);

    // The rectangle in local space, the pivot at the origin.
    Rect LocalRect();
    // Lower left, upper left, upper right, lower right, in world space.
    void WorldCorners(Vec3 out[4]);
    void SetWorldPosition(Vec3 p);
    // A screen point (pixels, y up) in local space; false when the widget is flattened (an x or y scale of 0).
    bool ScreenToLocal(Vec2 screen, Vec2& local);
    // Whether the screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vec2 screen);
    // False only when ContainsScreenPoint would surely be false for a screen point that ScreenToLocal takes to this
    // world point, and Sync would change nothing: a quick look from the pose worked out for drawing, which touches
    // nothing, before the exact test. True whenever it cannot tell (a widget to be laid out again, a turn about x or
    // y).
    bool MayContainWorldPoint(Vec3 world) const;
    // The box in the world that MayContainWorldPoint tests against, and the sum of its edges' sizes that the test's
    // margin is worked out from; false when the test cannot tell and answers true. A widget flattened in x or y has
    // the empty box, low edges above high ones.
    struct WorldBox {
        float lowX, highX, lowY, highY, reach;
    };
    bool BoxInWorld(WorldBox& box) const;
    // MayContainWorldPoint's answer from the box of BoxInWorld; for a box that holds several, with the largest of
    // their reaches, false only when it is false for each of them.
    static bool BoxMayContain(const WorldBox& box, Vec3 world);
    // Whether nothing the layout depends on has changed since the last Sync, which then changes nothing: its own
    // settings and place, its parent and the widget on it, and every widget's size and pivot.
    bool Settled() const;

    // The widget above, if any.
    Ref<RectTransform> ParentRect() const;
    // Takes in changes made through the Transform and lays out again; what every read does first.
    void Sync();
    // Sync for this widget and every one below it.
    void SyncTree();
    // The widgets a SyncTree reaches, in the order it reaches them: what a canvas keeps from one pass to the next, and
    // finds again only when the hierarchy or the set of widgets has changed. When only active flags have (anywhere in
    // the world), the list stands if the objects of the widgets it holds are still active and the children it left
    // out for being inactive still are.
    //
    // A pass that found every widget laid out, with nothing it depends on changed while it ran, notes the counts of
    // what a widget's layout is worked out from; while they all stand, every widget is still laid out and the next
    // pass, which would read each one to find that, is skipped.
    struct Counts {
        std::uint64_t shapes = 0, hierarchy = 0, moves = 0, writes = 0, components = 0, actives = 0, made = 0;
        bool operator==(const Counts&) const = default;
    };
    struct Tree {
        std::vector<RectTransform*> widgets;
        std::vector<const SceneObject*> asleep;
        const RectTransform* root = nullptr;
        std::uint64_t hierarchy = 0, actives = 0, made = 0;
        bool busy = false;
        bool still = false;
        Counts stillAt;
    };
    // SyncTree over a kept list of the widgets, which it brings up to date first when it must.
    void SyncTree(Tree& kept);

    // Grows whenever a widget is made or freed, so that lists of them can be kept while none is.
    static std::uint64_t MadeOrFreedCount() { return madeOrFreed_; }
    // The counts a kept pass is skipped by, as they stand now.
    static Counts CountsNow();
    // Grows whenever a widget is laid out, by a setter or by a pass, and the layout changes something: its settings
    // since the last one, the widget above it, its place or its size. A setting set to the value it holds is not.
    static std::uint64_t LayoutCount() { return layouts_; }

    Event<> SizeChanged;
    Event<> ParentChanged;

    RectTransform();
    ~RectTransform() override;

private:
    MW_REFLECTED(RectTransform);
    // The settings a layout was worked out from, to tell when they were written behind the setters' backs.
    struct Settings {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_}; }
    Vec2 AnchorReference();
    Vec2 ParentSize();
    void Apply();
    void ApplyChildren();
    void Collect(std::vector<RectTransform*>& out, std::vector<const SceneObject*>& asleep);
    // Told by the registry after one of the settings was written past the setters (loading, copies, animation).
    void SettingsWritten() { ++settingsWrites_; }

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};

    bool synced_ = false;
    RefBase parent_;
    Vec3 written_;
    Vec2 size_;
    Settings applied_{};
    RefBase parentRect_; // the widget above at the last Sync, if any
    // The same as a pointer, and madeOrFreed_ when it was taken: while that stands its memory does, and whether it is
    // destroyed is read from the widget itself, which a pass has just laid out, rather than from the object table.
    const RectTransform* parentRectAt_ = nullptr;
    std::uint64_t parentRectMade_ = 0;
    std::uint64_t seenShapes_ = 0, seenHierarchy_ = 0;
    // Transform::WidgetMoveCount() when written_ was taken: while it stands, no widget was moved, so the transform's
    // position need not be read to know it is still where the layout put it.
    std::uint64_t seenMoves_ = ~std::uint64_t{0};
    // Grows whenever a widget's size or pivot changes, or a widget comes or goes: what a child's place is worked out
    // from. While it and the hierarchy stand still, a widget whose own settings and place are unchanged is laid out.
    static inline std::uint64_t shapeChanges_ = 1;
    // Grows whenever a widget is made or freed.
    static inline std::uint64_t madeOrFreed_ = 0;
    static inline std::uint64_t layouts_ = 0;
    // Grows whenever a widget's settings are written past its setters, which lay it out themselves.
    static inline std::uint64_t settingsWrites_ = 0;
};

} // namespace Mirrowen::Engine
