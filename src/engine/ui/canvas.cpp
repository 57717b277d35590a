#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/plain_calls.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_ENUM(CanvasMode, Overlay, Camera, World);
MW_ENUM(CanvasScaling, ConstantPixelSize, ScaleWithScreenSize);
MW_ENUM(ScreenMatch, MatchWidthOrHeight, Expand, Shrink);
MW_REGISTER(Canvas, Behaviour) {
    MW_FIELDS(Canvas, mode, scaling, scaleFactor, referenceResolution, screenMatch, matchWidthOrHeight, planeDistance,
              sortingOrder)
    type.Requires<RectTransform>();
}
MW_REGISTER(CanvasHitTester, Behaviour) {
    type.Requires<Canvas>();
}

namespace {
ScreenView currentScreen;
} // namespace

void Canvas::SetScreen(const ScreenView& view) {
    currentScreen = view;
}
const ScreenView& Canvas::Screen() {
    return currentScreen;
}

float Canvas::ScaleFactor() const {
    if (scaling == CanvasScaling::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor;
    const float w = currentScreen.size.x / referenceResolution.x, h = currentScreen.size.y / referenceResolution.y;
    switch (screenMatch) {
    case ScreenMatch::Expand:
        return std::min(w, h);
    case ScreenMatch::Shrink:
        return std::max(w, h);
    case ScreenMatch::MatchWidthOrHeight:
        break;
    }
    // Asked of every root canvas at each layout pass and for every text drawn, and worked out from these alone: the
    // last few answers are kept with what they came from.
    struct Matched {
        float width, height, match, scale;
    };
    constexpr float none = std::numeric_limits<float>::quiet_NaN(); // equal to nothing
    static Matched kept[4] = {
        {none, none, none, 0}, {none, none, none, 0}, {none, none, none, 0}, {none, none, none, 0}};
    static unsigned next = 0;
    for (const Matched& m : kept)
        if (m.width == w && m.height == h && m.match == matchWidthOrHeight)
            return m.scale;
    const float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float scale = std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
    kept[next++ % 4] = {w, h, matchWidthOrHeight, scale};
    return scale;
}

namespace {
float UnitsPerPixel() {
    return currentScreen.size.y > 0 ? 2 * currentScreen.cameraHalfHeight / currentScreen.size.y : 0;
}

// Exactly equal: a refresh writes only what differs, so that a canvas standing still moves nothing below it.
bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}
bool Same(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

constexpr std::size_t TakersAhead = 6;

// Grows whenever a canvas is made, destroyed or freed, or joins or leaves the enabled ones (alone or with its objects):
// with the count of objects moved where a canvas may lie at or below them, what the list of root canvases is worked
// out from.
std::uint64_t canvasChanges = 0;
// Changes told by the object layer that may concern any canvas: every canvas's count of changes below it is read with
// this one added.
std::uint64_t everyTreeChanges = 0;
// Objects moved in the hierarchy where a canvas may lie at or below them, as the object layer tells them: with the
// count above and the canvases', what the list of root canvases and their order are worked out from.
std::uint64_t canvasPlaces = 0;
} // namespace

Vec3 Canvas::ScreenToWorld(Vec2 s) const {
    if (mode == CanvasMode::Overlay)
        return {s, 0};
    const Vec2 centre = currentScreen.cameraPosition.XY() + (s - currentScreen.size * 0.5f) * UnitsPerPixel();
    return {centre, GetTransform().Position().z};
}

bool Canvas::IsRoot() {
    if (!rooted_.kept || rooted_.hierarchy != Transform::HierarchyChangeCount() || rooted_.canvases != canvasChanges) {
        rooted_.root = !Owner().GetTransform().Parent() || RootOf(Owner()).Get() == this;
        rooted_.hierarchy = Transform::HierarchyChangeCount();
        rooted_.canvases = canvasChanges;
        rooted_.kept = true;
    }
    return rooted_.root;
}

std::uint64_t Canvas::TreeCount() const {
    return tree_ + everyTreeChanges;
}

void Canvas::TreeChanged(const Transform* changed, WidgetTrees::Change change) {
    if (change == WidgetTrees::Change::Order) {
        ++canvasPlaces;
        return;
    }
    if (!changed) {
        ++everyTreeChanges;
        return;
    }
    if (change == WidgetTrees::Change::Place)
        ++canvasPlaces;
    for (const Transform* t = changed; t; t = t->Parent())
        for (Component* c : t->Owner().Components())
            if (auto* canvas = ComponentAs<Canvas>(c))
                ++canvas->tree_;
}

const bool Canvas::listening_ = (WidgetTrees::Listen(&Canvas::TreeChanged), true);

namespace {
// Every count a canvas's refresh or glance is worked out from only grows, so that a sum of them stands exactly while
// each of them does. The hierarchy's, the components' and the active flags' counts are the whole world's: what of
// them a canvas reads is told by its own count instead.
std::uint64_t Sum(const RectTransform::Counts& c) {
    return c.shapes + c.moves + c.writes + c.made;
}

// What every canvas's refresh is worked out from in the world, as last looked at, and the number that tells it: it
// grows whenever a look finds any of it changed, exactly as a refresh compares it, so that a canvas that kept the
// number kept all of it as it stands now.
struct StillWorld {
    std::uint64_t counts = 0; // the sum of the counts of widget changes, widget poses, layouts and canvases
    ScreenView screen;
    std::uint64_t number = 0;
} stillWorld;

std::uint64_t StillWorldNow() {
    StillWorld& w = stillWorld;
    const std::uint64_t counts =
        Sum(RectTransform::CountsNow()) + Transform::WidgetPoseCount() + RectTransform::LayoutCount() + canvasChanges;
    if (!(counts == w.counts && Same(currentScreen.size, w.screen.size) &&
          Same(currentScreen.cameraPosition, w.screen.cameraPosition) &&
          currentScreen.cameraHalfHeight == w.screen.cameraHalfHeight)) {
        w.counts = counts;
        w.screen = currentScreen;
        ++w.number;
    }
    return w.number;
}

} // namespace

// The number a canvas's glance is noted at, the sum of what it is worked out from: the counts of widget changes and
// widget poses, of graphics, canvases and switches made, freed or switched, and of changes at or below the canvas. It
// is never 0, which a glance never noted holds.
std::uint64_t Canvas::GlanceNow() const {
    return Sum(RectTransform::CountsNow()) + Transform::WidgetPoseCount() + Graphic::MadeOrFreedCount() +
           canvasChanges + CanvasHitTester::MadeOrFreedCount() + CanvasHitTester::SwitchCount() + TreeCount();
}

void Canvas::Glance(std::uint64_t number) {
    if (glanceAt_ == number)
        return;
    if (testersSeen_ != CanvasHitTester::MadeOrFreedCount() || (tester_ && tester_->IsDestroyed())) {
        tester_ = Get<CanvasHitTester>().Get();
        testersSeen_ = CanvasHitTester::MadeOrFreedCount();
    }
    glanceTakes_ = tester_ && tester_->Enabled();
    glanceBoxed_ = false;
    glanceAt_ = number;
}

bool Canvas::BoxStands(std::uint64_t number) const {
    return glanceAt_ == number && glanceBoxed_;
}

bool Canvas::TakersStand() {
    if (!takers_.kept || takers_.hierarchy != Transform::HierarchyChangeCount() ||
        takers_.made != Graphic::MadeOrFreedCount() || takers_.rects != RectTransform::MadeOrFreedCount())
        return false;
    if (takers_.actives == SceneObject::ActiveSelfChangeCount())
        return true;
    // With the hierarchy as it was, no object the walk met has been freed, and only these flags decide the walk.
    for (const SceneObject* o : takers_.awake)
        if (!o->ActiveInHierarchy())
            return false;
    for (const SceneObject* o : takers_.asleep)
        if (o->ActiveInHierarchy())
            return false;
    takers_.actives = SceneObject::ActiveSelfChangeCount();
    return true;
}

Vec3 Canvas::GlancePoint(Vec2 s) const {
    if (mode == CanvasMode::Overlay)
        return {s, 0};
    return {currentScreen.cameraPosition.XY() + (s - currentScreen.size * 0.5f) * UnitsPerPixel(), 0};
}

Canvas::Still Canvas::StillNow() const {
    return {StillWorldNow() + TreeCount(),
            mode,
            scaling,
            screenMatch,
            scaleFactor,
            matchWidthOrHeight,
            planeDistance,
            referenceResolution};
}

// Exactly equal, as the refresh compares what it writes.
bool Canvas::Unchanged(const Still& a, const Still& b) {
    return a.world == b.world && a.mode == b.mode && a.scaling == b.scaling && a.screenMatch == b.screenMatch &&
           a.scaleFactor == b.scaleFactor && a.matchWidthOrHeight == b.matchWidthOrHeight &&
           a.planeDistance == b.planeDistance && Same(a.referenceResolution, b.referenceResolution);
}

void Canvas::Refresh() {
    const Still before = StillNow();
    if (stillKept_ && Unchanged(still_, before))
        return;
    stillKept_ = false;
    ++passes_;
    RefreshNow();
    // Nothing counted changed while it ran, so that it found everything as it would leave it.
    GetTransform().LocalToWorld();
    if (Unchanged(StillNow(), before)) {
        still_ = before;
        stillKept_ = true;
    }
}

void Canvas::RefreshNow() {
    if (!rect_)
        rect_ = Get<RectTransform>();
    RectTransform* rect = rect_.Get();
    if (!rect)
        return;
    if (IsRoot() && mode != CanvasMode::World) {
        const float scale = std::max(ScaleFactor(), 1e-6f);
        const float unit = mode == CanvasMode::Overlay ? 1 : UnitsPerPixel();
        Transform& t = GetTransform();
        if (const Vec3 s{scale * unit, scale * unit, 1}; !Same(t.LocalScale(), s))
            t.SetLocalScale(s);
        if (!Same(rect->AnchorMin(), {}) || !Same(rect->AnchorMax(), {}))
            rect->SetAnchors({}, {});
        if (!Same(rect->Pivot(), {0.5f, 0.5f}))
            rect->SetPivot({0.5f, 0.5f});
        if (const Vec2 size = currentScreen.size / scale; !Same(rect->SizeDelta(), size))
            rect->SetSizeDelta(size);
        const Vec2 at = mode == CanvasMode::Overlay ? currentScreen.size * 0.5f : currentScreen.cameraPosition.XY();
        const float z = mode == CanvasMode::Overlay ? 0 : currentScreen.cameraPosition.z + planeDistance;
        const Vec3 world{at, z};
        Vec3 local = world;
        if (const Transform* parent = t.Parent()) {
            const std::uint32_t version = parent->Version();
            if (placed_.parent != parent || placed_.version != version ||
                placed_.hierarchy != Transform::HierarchyChangeCount() || !Same(placed_.world, world))
                placed_ = {parent, version, Transform::HierarchyChangeCount(), world,
                           parent->InverseTransformPoint(world)};
            local = placed_.local;
        }
        if (!Same(t.LocalPosition(), local))
            t.SetLocalPosition(local);
        rect->Sync();
    }
    rect->SyncTree(widgets_);
}

Graphic* Canvas::TopTakerAt(Vec2 screen) {
    const auto fresh = [&] { return TakersStand(); };
    // The walk: the graphics of an active object in its components' order, then those below it, child by child.
    const auto walk = [](auto& self, const SceneObject& o, auto&& visit, auto&& met) -> void {
        met(o);
        if (!o.ActiveInHierarchy())
            return;
        for (Component* c : o.Components())
            if (auto* g = ComponentAs<Graphic>(c); g && !g->IsDestroyed())
                visit(*g);
        for (const Transform* t : o.GetTransform().Children())
            self(self, t->Owner(), visit, met);
    };
    const auto unnoted = [](const SceneObject&) {};
    const auto walked = [&] {
        Graphic* top = nullptr;
        walk(
            walk, Owner(),
            [&](Graphic& g) {
                if (!g.IsDestroyed() && g.TakesTouchAt(screen))
                    top = &g;
            },
            unnoted);
        return top;
    };
    // Outside the box of them all, the point is in no widget's box, and every test below would pass it by (also one
    // started from a handler of the test that holds the list: the box stands, so the widgets do).
    if (BoxStands(GlanceNow()) && !RectTransform::BoxMayContain(glanceBox_, GlancePoint(screen)))
        return nullptr;
    if (takers_.busy) // a test started from a handler of the test that holds the list
        return walked();
    if (!fresh()) {
        takers_.graphics.clear();
        takers_.awake.clear();
        takers_.asleep.clear();
        walk(
            walk, Owner(),
            [&](Graphic& g) {
                RectTransform* rect = nullptr;
                for (Component* c : g.Owner().Components())
                    if (!c->IsDestroyed())
                        if ((rect = ComponentAs<RectTransform>(c)))
                            break;
                takers_.graphics.push_back({&g, rect});
            },
            [&](const SceneObject& o) { (o.ActiveInHierarchy() ? takers_.awake : takers_.asleep).push_back(&o); });
        takers_.kept = true;
        takers_.hierarchy = Transform::HierarchyChangeCount();
        takers_.actives = SceneObject::ActiveSelfChangeCount();
        takers_.made = Graphic::MadeOrFreedCount();
        takers_.rects = RectTransform::MadeOrFreedCount();
    }
    // Where the point lies in the world, as every widget below works it out (all have this canvas's root above
    // them); worked out again after each exact test, whose layout may run handlers that move the canvas.
    bool placed = false;
    Vec3 world;
    const auto place = [&] {
        if (IsRoot()) {
            world = ScreenToWorld(screen);
        } else {
            const Ref<Canvas> root = RootOf(Owner());
            world = root ? root->ScreenToWorld(screen) : Vec3(screen);
        }
        placed = true;
    };
    const RectTransform::Counts counts = RectTransform::CountsNow();
    const std::uint64_t poses = Transform::WidgetPoseCount();
    constexpr float far = std::numeric_limits<float>::infinity();
    RectTransform::WorldBox all{far, -far, far, -far, 0};
    bool boxing = true;
    // A test lays its widget out first, and a handler of that may change the tree: then the walk itself is taken.
    Graphic* top = nullptr;
    takers_.busy = true;
    const std::vector<Taker>& takers = takers_.graphics;
    for (std::size_t i = 0; i < takers.size(); ++i) {
        if (!fresh()) {
            takers_.kept = takers_.busy = false;
            return walked();
        }
        // The graphics and their widgets lie apart in memory: asked for some places ahead, their reads overlap
        // instead of each waiting on memory in turn.
        if (i + TakersAhead < takers.size()) {
            __builtin_prefetch(takers[i + TakersAhead].graphic);
            __builtin_prefetch(takers[i + TakersAhead].rect);
        }
        const Taker& taker = takers[i];
        Graphic* g = taker.graphic;
        // A look at the widget's box, then the exact test's first questions, all of which read and change nothing:
        // the exact test, which may lay the widget out, is left to those that may take the touch. The box comes
        // first: the pass that laid the widgets out has just read them, and most are far from the point.
        RectTransform::WorldBox box;
        if (taker.rect && !taker.rect->IsDestroyed() && taker.rect->BoxInWorld(box)) {
            if (!placed)
                place();
            all = {std::min(all.lowX, box.lowX), std::max(all.highX, box.highX), std::min(all.lowY, box.lowY),
                   std::max(all.highY, box.highY), std::max(all.reach, box.reach)};
            if (!RectTransform::BoxMayContain(box, world))
                continue;
        } else {
            boxing = false;
        }
        if (g->IsDestroyed() || !g->raycastTarget || !g->IsActiveAndEnabled())
            continue;
        // The exact test runs no handler when its widget is laid out and no clip is there to be laid out.
        const bool still = taker.rect && !taker.rect->IsDestroyed() && taker.rect->Settled() && !ClipRect::AnyLive();
        if (g->TakesTouchAt(screen))
            top = g;
        placed = placed && still;
    }
    takers_.busy = false;
    // Every widget was boxed, and nothing the boxes are worked out from changed while they were. The point of a
    // canvas below another is placed by its root, which the glance does not follow.
    if (boxing && fresh() && RectTransform::CountsNow() == counts && Transform::WidgetPoseCount() == poses &&
        IsRoot()) {
        Glance(GlanceNow());
        glanceBoxed_ = true;
        glanceBox_ = all;
    }
    return top;
}

bool Canvas::TakesTouches() {
    Glance(GlanceNow());
    return glanceTakes_;
}

Graphic* Canvas::TakerAt(Vec2 screen) {
    const std::uint64_t number = GlanceNow();
    Glance(number);
    if (!glanceTakes_ || (BoxStands(number) && !RectTransform::BoxMayContain(glanceBox_, GlancePoint(screen))))
        return nullptr;
    return TopTakerAt(screen);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> found;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (Ref<Canvas> c = t->Owner().Get<Canvas>())
            found = c;
    return found;
}

namespace {

// Every enabled canvas: a frame asks for the root canvases twice, and walking the scenes for them would cost a look at
// every component of every object.
LiveList<Canvas>& LiveCanvases() {
    static LiveList<Canvas> list;
    return list;
}

// Whether a listed canvas is a root canvas now: the outermost at or above its object, none of whose objects is
// being destroyed.
bool IsLiveRoot(const Canvas& canvas) {
    if (canvas.IsDestroyed() || !canvas.IsActiveAndEnabled())
        return false;
    for (const Transform* t = &canvas.GetTransform(); t; t = t->Parent())
        if (t->Owner().IsDestroyed())
            return false;
    return Canvas::RootOf(canvas.Owner()).Get() == &canvas;
}

// Whether a comes before b in the scenes' order: loaded scenes in turn, each depth first from its roots.
bool InHierarchyBefore(const Canvas& a, const Canvas& b) {
    if (&a.Owner() == &b.Owner()) {
        for (const Component* c : a.Owner().Components())
            if (c == &a || c == &b)
                return c == &a;
        return false;
    }
    // The chains of objects from the roots down, side by side, to where they part.
    constexpr int Deepest = 64;
    const Transform* chainA[Deepest];
    const Transform* chainB[Deepest];
    int na = 0, nb = 0;
    for (const Transform* t = &a.GetTransform(); t && na < Deepest; t = t->Parent())
        chainA[na++] = t;
    for (const Transform* t = &b.GetTransform(); t && nb < Deepest; t = t->Parent())
        chainB[nb++] = t;
    int i = na - 1, j = nb - 1;
    if (chainA[i] != chainB[j]) { // different roots
        const Scene* sa = chainA[i]->Owner().GetScene();
        const Scene* sb = chainB[j]->Owner().GetScene();
        if (sa != sb) {
            bool before = false, seen = false;
            World::Current().ForEachScene([&](const Scene& s) {
                if (seen)
                    return;
                if (&s == sa || &s == sb) {
                    seen = true;
                    before = &s == sa;
                }
            });
            return before;
        }
        if (!sa)
            return false;
        for (const SceneObject* root : sa->Roots())
            if (root == &chainA[i]->Owner() || root == &chainB[j]->Owner())
                return root == &chainA[i]->Owner();
        return false;
    }
    while (i > 0 && j > 0 && chainA[i - 1] == chainB[j - 1]) {
        --i;
        --j;
    }
    if (i == 0) // a is above b
        return true;
    if (j == 0)
        return false;
    for (const Transform* child : chainA[i]->Children())
        if (child == chainA[i - 1] || child == chainB[j - 1])
            return child == chainA[i - 1];
    return false;
}

// Touched first: overlays, then by sorting order, highest first, then in the scenes' order.
bool KeyedBefore(const Canvas& a, const Canvas& b) {
    const bool ao = a.mode == CanvasMode::Overlay, bo = b.mode == CanvasMode::Overlay;
    if (ao != bo)
        return ao;
    return a.sortingOrder > b.sortingOrder;
}

// The list RefreshAll walks, kept so that a frame's refresh needs no memory of its own.
std::vector<Canvas*> refreshing;

// The root canvases in the scenes' order, kept while nothing they are worked out from has changed; and the same in
// touch order, with the key each was sorted by, kept while the list stands and every canvas's key reads as it did.
// Each is handed out by a reference made with the sort: while the list stands, none of them has been destroyed.
struct KeptRoots {
    std::vector<Canvas*> canvases;
    const World* world = nullptr;
    std::uint64_t changes = 0; // the sum of the counts it is worked out from
    bool kept = false;
    struct Keyed {
        Canvas* canvas;
        bool overlay;
        int order;
    };
    std::vector<Keyed> ordered;    // what every call reads
    std::vector<Ref<Canvas>> refs; // the same canvases, for the callers that keep them
    bool sorted = false;
};
KeptRoots keptRoots;

} // namespace

namespace {

// The root canvases in touch order, the kept list brought up to date.
const std::vector<KeptRoots::Keyed>* Ordered() {
    if (!World::Exists())
        return nullptr;
    KeptRoots& k = keptRoots;
    // Canvases switched on or off, with their objects or alone, are counted among the canvases' changes; objects
    // moved where no canvas may lie below them change neither which canvases are roots nor their order.
    const std::uint64_t changes = canvasChanges + canvasPlaces + everyTreeChanges;
    if (!k.kept || k.world != &World::Current() || k.changes != changes) {
        k.canvases.clear();
        for (Canvas* c : LiveCanvases().Items())
            if (IsLiveRoot(*c))
                k.canvases.push_back(c);
        // Insertion sorts: there are few canvases, and they need no buffer.
        for (std::size_t i = 1; i < k.canvases.size(); ++i)
            for (std::size_t j = i; j > 0 && InHierarchyBefore(*k.canvases[j], *k.canvases[j - 1]); --j)
                std::swap(k.canvases[j], k.canvases[j - 1]);
        k.kept = true;
        k.world = &World::Current();
        k.changes = changes;
        k.sorted = false;
    }
    // Modes and orders are plain fields, read afresh at every call: the order stands while each reads as it was.
    if (k.sorted)
        for (const KeptRoots::Keyed& e : k.ordered)
            if ((e.canvas->mode == CanvasMode::Overlay) != e.overlay || e.canvas->sortingOrder != e.order) {
                k.sorted = false;
                break;
            }
    if (!k.sorted) {
        // The sort is stable, so the scenes' order, the last key, stands among equals.
        k.ordered.clear();
        for (Canvas* c : k.canvases)
            k.ordered.push_back({c, c->mode == CanvasMode::Overlay, c->sortingOrder});
        for (std::size_t i = 1; i < k.ordered.size(); ++i)
            for (std::size_t j = i; j > 0 && KeyedBefore(*k.ordered[j].canvas, *k.ordered[j - 1].canvas); --j)
                std::swap(k.ordered[j], k.ordered[j - 1]);
        k.refs.clear();
        for (const KeptRoots::Keyed& e : k.ordered)
            k.refs.push_back(Ref<Canvas>(e.canvas));
        k.sorted = true;
    }
    return &k.ordered;
}

} // namespace

void Canvas::InTouchOrder(std::vector<Ref<Canvas>>& out) {
    out.clear();
    if (Ordered())
        for (const Ref<Canvas>& c : keptRoots.refs)
            out.push_back(c);
}

void Canvas::InTouchOrder(std::vector<Canvas*>& out) {
    out.clear();
    if (const std::vector<KeptRoots::Keyed>* ordered = Ordered())
        for (const KeptRoots::Keyed& e : *ordered)
            out.push_back(e.canvas);
}

std::uint64_t Canvas::Changes() {
    return canvasChanges;
}

std::vector<Ref<Canvas>> Canvas::InTouchOrder() {
    std::vector<Ref<Canvas>> out;
    InTouchOrder(out);
    return out;
}

void Canvas::RefreshAll() {
    std::vector<Canvas*> canvases = std::move(refreshing); // a refresh inside a refresh gets a list of its own
    InTouchOrder(canvases);
    const std::uint64_t changes = canvasChanges;
    for (Canvas* c : canvases)
        if (canvasChanges == changes || !c->IsDestroyed())
            c->Refresh();
    refreshing = std::move(canvases);
}

namespace {
std::uint64_t modeChanges = 0;
} // namespace

std::uint64_t Canvas::ModeChanges() {
    for (Canvas* c : LiveCanvases().Items())
        if (c->mode != c->seenMode_) {
            c->seenMode_ = c->mode;
            ++modeChanges;
        }
    return modeChanges;
}

void Canvas::WhenEnabled() {
    LiveCanvases().Join(*this);
    ++canvasChanges;
    if (mode != seenMode_) { // changed while off
        seenMode_ = mode;
        ++modeChanges;
    }
    Refresh();
}

void Canvas::WhenDisabled() {
    LiveCanvases().Leave(*this);
    ++canvasChanges;
}

void Canvas::WhenDestroyed() {
    ++canvasChanges;           // a canvas above another is found until it is destroyed, enabled or not
    NoteDrawStructureChange(); // and so is the root canvas above a widget
}

// Widgets keep the root canvas above them until the draw structure says it may have changed.
Canvas::Canvas() {
    NoteDrawStructureChange();
    ++canvasChanges;
}

Canvas::~Canvas() {
    LiveCanvases().Leave(*this);
    NoteDrawStructureChange();
    ++canvasChanges;
}

const std::uint8_t Canvas::plainLate_ =
    Detail::AddPlainLateCall(typeid(Canvas), [](Behaviour& b) { static_cast<Canvas&>(b).Canvas::LateInFrame(); });

void Canvas::LateInFrame() {
    Refresh();
}

CanvasHitTester::CanvasHitTester() {
    ++madeOrFreed_;
}

CanvasHitTester::~CanvasHitTester() {
    ++madeOrFreed_;
}

// Switched while its object is inactive, it is read again when the object's active flag is set.
void CanvasHitTester::WhenEnabled() {
    ++switches_;
}

void CanvasHitTester::WhenDisabled() {
    ++switches_;
}

} // namespace Mirrowen::Engine
