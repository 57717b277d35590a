// A canvas: the root of a tree of widgets, and how that tree meets the screen.
//
// An overlay canvas draws over everything, and its world positions are screen pixels (y up, origin lower left).
// A camera canvas stands in front of the game camera, so that its widgets cover the screen but sort among sprites;
// a world canvas is placed like any object. For the first two the canvas sets its own rectangle to the screen's
// size divided by its scale, which is constant or worked out from a reference resolution by matching width and
// height, expanding or shrinking. Drawing follows the canvas's enabled flag; touches follow the enabled flag of its
// CanvasHitTester, a component of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/live_list.hpp"
#include "engine/object/widget_trees.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class Graphic;
class CanvasHitTester;

// What the canvases need to know of the screen and of the game camera (orthographic). The app sets it each frame.
struct ScreenView {
    Vec2 size{1280, 720}; // pixels
    Vec3 cameraPosition{0, 3.84f, -10};
    float cameraHalfHeight = 3.84f; // world units from the screen's centre to its top
};

enum class CanvasMode : std::int32_t { Overlay, Camera, World };
enum class CanvasScaling : std::int32_t { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatch : std::int32_t { MatchWidthOrHeight, Expand, Shrink };

class Canvas final : public Behaviour, public LiveListed<Canvas> {
    // The switch on its object, as Get finds it, kept while no switch is made or freed and it is not destroyed.
    const CanvasHitTester* tester_ = nullptr;
    std::uint64_t testersSeen_ = ~std::uint64_t{0};

    // What a frame reads of a canvas that stands still lies on two lines of its own, the first of which the glance
    // starts: the glance and the settings, which a touch reads, and then what its last refresh was worked out from. The
    // glance is the box in the world that holds every graphic's widget's box of a root canvas, found by a test that
    // looked at all of them and changed nothing, so that a point outside it is in none of them, and whether the canvas
    // takes touches. Both stand while the number they were noted at is the canvas's (canvas.cpp), which grows when any
    // of what they are worked out from changes: the widgets' counts and poses, the graphics, canvases and switches
    // made, freed or switched, and the objects at or below it changed or switched on or off.
    alignas(64) std::uint64_t glanceAt_ = 0;
    RectTransform::WorldBox glanceBox_{};

public:
    CanvasMode mode = CanvasMode::Overlay;
    CanvasScaling scaling = CanvasScaling::ConstantPixelSize;
    float scaleFactor = 1;              // ConstantPixelSize
    Vec2 referenceResolution{800, 600}; // ScaleWithScreenSize
    ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // 0 matches the width, 1 the height
    float planeDistance = 10;     // Camera: how far in front of the camera
    int sortingOrder = 0;         // higher is drawn, and touched, first

private:
    bool glanceTakes_ = false, glanceBoxed_ = false;
    bool stillKept_ = false;                    // still_, below, holds
    CanvasMode seenMode_ = CanvasMode::Overlay; // as ModeChanges last looked
    // Grows whenever an object at or below it changes place or components or is switched on or off, as the object
    // layer tells it; a change that may concern any canvas is counted once for all of them (canvas.cpp), and this is
    // read with that count added.
    std::uint64_t tree_ = 0;
    // What the last refresh was worked out from, when it changed nothing, not even through a handler: while all of it
    // stands, a refresh would change nothing again, and the canvas's widget, transform and parent are left unread.
    // The transform's pose was read when it was noted, so that any change to it or above it is counted. What it was
    // worked out from in the world (the counts of widget changes, widget poses, layouts and canvases, and the screen)
    // is the same for every canvas, and is told by one number that grows whenever any of it is found changed; the
    // canvas's own settings are kept here, on the line after the fields they copy. What changed among the objects at
    // or below the canvas is told by its own count, added to the number, so that a change under one canvas leaves the
    // others still.
    struct Still {
        std::uint64_t world = 0;
        CanvasMode mode = CanvasMode::Overlay;
        CanvasScaling scaling = CanvasScaling::ConstantPixelSize;
        ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
        float scaleFactor = 0, matchWidthOrHeight = 0, planeDistance = 0;
        Vec2 referenceResolution;
    };
    Still still_;
    std::uint64_t passes_ = 0;

public:
    static void SetScreen(const ScreenView& view);
    static const ScreenView& Screen();

    // Canvas units per screen pixel's worth of scale: the factor the widgets are drawn at.
    float ScaleFactor() const;
    // Where a screen point lies in the world on the canvas's plane.
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Places the canvas on the screen and lays out its widgets.
    void Refresh();
    // How many of its refreshes have placed it and walked its widgets, rather than finding them as the last one left
    // them.
    std::uint64_t Passes() const { return passes_; }
    // The graphic drawn on top of those below the canvas that take a touch at the screen point: the last one in
    // hierarchy order. Null when none does.
    Graphic* TopTakerAt(Vec2 screen);
    // Whether its CanvasHitTester is there and enabled: whether its widgets take touches at all.
    bool TakesTouches();
    // TopTakerAt for a canvas that takes touches, null for one that does not: what a touch asks of each canvas.
    Graphic* TakerAt(Vec2 screen);

    // The outermost canvas at or above an object.
    static Ref<Canvas> RootOf(const SceneObject& object);
    // Enabled canvases in active objects: overlays first, then by sorting order, highest first.
    static std::vector<Ref<Canvas>> InTouchOrder();
    // The same into a list of the caller's, emptied first, whose memory it reuses.
    static void InTouchOrder(std::vector<Ref<Canvas>>& out);
    // The same as plain pointers, for a walk within one call: while Changes() stands as it stood when the list was
    // filled, every canvas on it is live; after that, one may have been destroyed, which its own flag tells (its
    // memory lasts to the end of the next frame).
    static void InTouchOrder(std::vector<Canvas*>& out);
    // Grows whenever a canvas is enabled, disabled or destroyed.
    static std::uint64_t Changes();
    static void RefreshAll();
    // Grows whenever a canvas is found to have changed its mode since it was last looked at: what decides whether its
    // widgets are drawn by the cameras or over them, and a plain field. Each call looks at the enabled canvases; a
    // canvas switched on is looked at then.
    static std::uint64_t ModeChanges();

    Canvas();
    ~Canvas() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void LateInFrame() override;
    // The late list calls it without a look at the class table (plain_calls.hpp): a canvas that stands still reads
    // only the lines of itself that hold what its last refresh was worked out from.
    static const std::uint8_t plainLate_;

    // The graphics below the canvas in hierarchy order, objects active, each with the widget on its object, kept
    // while the hierarchy and the sets of graphics and widgets stand still. When only active flags have changed
    // (anywhere in the world), the list stands if the objects the walk went into are still active and those it left
    // out for being inactive still are.
    struct Taker {
        Graphic* graphic;
        RectTransform* rect;
    };
    struct Takers {
        std::uint64_t hierarchy = 0, actives = 0, made = 0, rects = 0;
        bool kept = false, busy = false;
        std::vector<Taker> graphics;
        std::vector<const SceneObject*> awake, asleep;
    };
    RectTransform::Tree widgets_;
    // Whether it is the outermost canvas at or above its object, kept while the hierarchy and the set of canvases
    // stand still: finding out walks every object above it.
    struct Rooted {
        std::uint64_t hierarchy = 0, canvases = 0;
        bool root = false, kept = false;
    };
    bool IsRoot();
    Ref<RectTransform> rect_; // its own widget, found again once it is gone
    // Where a root canvas's place on the screen lies in its parent's space, kept while the parent's pose and the
    // hierarchy stand still: working it out walks every object above.
    struct Placed {
        const Transform* parent = nullptr;
        std::uint32_t version = 0;
        std::uint64_t hierarchy = 0;
        Vec3 world, local;
    };
    Placed placed_;
    Still StillNow() const;
    // Brings the glance up to the canvas's number: TakesTouches' answer is found again and the box left out.
    void Glance(std::uint64_t number);
    // Whether the glance's box holds at the canvas's number.
    bool BoxStands(std::uint64_t number) const;
    // The number the glance is noted at.
    std::uint64_t GlanceNow() const;
    // Whether the kept list of graphics is the one a walk would find now.
    bool TakersStand();
    // Where a screen point lies in the world, x and y, for a root canvas: what BoxMayContain reads of it.
    Vec3 GlancePoint(Vec2 screen) const;
    static bool Unchanged(const Still& a, const Still& b);
    void RefreshNow();
    // Its count of changes at or below it, with the one for every canvas added.
    std::uint64_t TreeCount() const;
    // The object layer's listener: every canvas at or above the changed object has its count grow, or all of them.
    static void TreeChanged(const Transform* changed, WidgetTrees::Change change);
    static const bool listening_;
    Rooted rooted_;
    Takers takers_;
};

// The switch that lets a canvas take touches.
class CanvasHitTester : public Behaviour {
public:
    CanvasHitTester();
    ~CanvasHitTester() override;
    // Grows whenever a switch is made or freed.
    static std::uint64_t MadeOrFreedCount() { return madeOrFreed_; }
    // Grows whenever a switch in an active object is switched on or off.
    static std::uint64_t SwitchCount() { return switches_; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    static inline std::uint64_t madeOrFreed_ = 0;
    static inline std::uint64_t switches_ = 0;
};

} // namespace Mirrowen::Engine
