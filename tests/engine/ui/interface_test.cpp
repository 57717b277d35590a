/*
 * Builds small canvases in a test world and checks where widgets stand, which of them a touch
 * finds, and what buttons, toggles, sliders and fading images do in answer. The fixture holds the
 * event system and a log. Tests build a tree with MakeCanvas and Widget, change it, and then read
 * it back through WorldCorners, Hit or the log. Many tests run a table of named changes in order
 * on one tree, so a row may start from what the rows before it left behind. Whether a refresh or a
 * frame runs between a change and its check is part of what is tested: some changes must be seen
 * at once, others by the next pass. The screen given to the canvases is shared static state, so a
 * test sets it before relying on any position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using Phase = InterfaceTouch::Phase;

// Writes the pointer events it receives, with their pointer ids.
class PointerLog : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public PointerExitHandler,
                   public DragHandler {
public:
    // Not owned, and null until Logged points it at the fixture's list. Note follows it unchecked,
    // so a PointerLog must be wired up before an event reaches it.
    std::vector<std::string>* log = nullptr;
    // One entry reads like "Left down 3": the widget's name, the event and the pointer id. Tests
    // compare whole lists, so both the events and their order are held fixed.
    void Note(const char* what, const PointerEventData& e) {
        log->push_back(Owner().Name() + " " + what + " " + std::to_string(e.pointerId));
    }
    void WhenPointerDown(const PointerEventData& e) override { Note("down", e); }
    void WhenPointerUp(const PointerEventData& e) override { Note("up", e); }
    void WhenPointerClick(const PointerEventData& e) override { Note("click", e); }
    void WhenPointerExit(const PointerEventData& e) override { Note("exit", e); }
    void WhenBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void WhenDrag(const PointerEventData& e) override { Note("drag", e); }
    void WhenEndDrag(const PointerEventData& e) override { Note("end", e); }
};
MW_COMPONENT(PointerLog, Behaviour);

struct Interface : Testing::WorldTest {
    EventSystem events;
    std::vector<std::string> log;

    // Clears the screen an earlier test may have left, since it belongs to the Canvas class and
    // not to one world.
    Interface() { Canvas::SetScreen({}); }

    // Gives the canvas a hit tester as well, without which touches pass it by. Canvas brings its
    // own RectTransform, which the tests fetch with Get. A second call replaces the screen for the
    // canvases made before it too.
    Canvas& MakeCanvas(Vec2 screen) {
        Canvas::SetScreen({.size = screen});
        auto& o = Make("Canvas");
        auto& c = o.Add<Canvas>();
        o.Add<CanvasHitTester>();
        return c;
    }
    // A widget with an image, placed by its anchors, pivot, position and size.
    RectTransform& Widget(std::string name, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                          Vec2 position, Vec2 sizeDelta, bool image = true) {
        auto& o = Make(std::move(name), &parent);
        auto& r = o.Add<RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetPivot(pivot);
        r.SetSizeDelta(sizeDelta);
        r.SetAnchoredPosition(position);
        // The image is what a touch lands on. A widget made without one only lays out its
        // children, and lets touches through to what is behind it.
        if (image)
            o.Add<Image>();
        return r;
    }
    // Adds the log after the widget is built and returns it; the entries of several widgets go
    // into the same list, so their relative order shows.
    PointerLog& Logged(RectTransform& r) {
        auto& l = r.Owner().Add<PointerLog>();
        l.log = &log;
        return l;
    }
    // Hands over a single touch at once, with no frame run. Touches with different ids may be
    // interleaved by calling this in turn.
    void Touch(int id, Phase phase, Vec2 at) {
        const InterfaceTouch t{id, phase, at};
        events.Process({&t, 1});
    }
};

Vec2 XY(Vec3 v) {
    return v.XY();
}
// Within float noise at thousands of pixels.
::testing::AssertionResult Near(Vec2 a, Vec2 b) {
    // Compares each axis on its own, and on failure prints both points where a plain EXPECT_TRUE
    // would say only false.
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.x << "," << a.y << " is not " << b.x << "," << b.y;
}

TEST_F(Interface, RectanglesFollowTheScreenAt4By3And21By9) {
    struct Case {
        Vec2 screen;
        ScreenMatch match;
        float scale;
    };
    // Reference 1280x720, matched half way between width and height, or expanded, or shrunk.
    for (const Case& c :
         {Case{{1024, 768}, ScreenMatch::MatchWidthOrHeight, 0.9238f}, Case{{1024, 768}, ScreenMatch::Expand, 0.8f},
          Case{{1024, 768}, ScreenMatch::Shrink, 1.0667f}, Case{{2520, 1080}, ScreenMatch::MatchWidthOrHeight, 1.7183f},
          Case{{2520, 1080}, ScreenMatch::Expand, 1.5f}, Case{{2520, 1080}, ScreenMatch::Shrink, 1.9688f}}) {
        // The width ratio of 1024 x 768 is 0.8 and the height ratio 1.0667. Expand takes the
        // smaller, Shrink the larger, and a match of one half their geometric mean, the square
        // root of 0.8 x 1.0667, or 0.9238.
        Canvas& canvas = MakeCanvas(c.screen);
        canvas.scaling = CanvasScaling::ScaleWithScreenSize;
        canvas.referenceResolution = {1280, 720};
        canvas.screenMatch = c.match;
        canvas.matchWidthOrHeight = 0.5f;
        canvas.Refresh();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3f);
        auto& root = *canvas.Get<RectTransform>();
        // The root measures the screen in canvas units: at a scale of 0.8, 1024 x 768 pixels
        // become 1280 x 960 units.
        EXPECT_EQ(root.Size(), c.screen / canvas.ScaleFactor());

        // Stretched to the edges with a 10-unit margin: the corners are the screen's, 10 scaled units in.
        Vec3 corners[4];
        Widget("Panel", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}).WorldCorners(corners);
        // The margin in pixels. At a scale of 0.8 it is 8, so the panel runs from (8, 8) to (1016,
        // 760). Corner 0 is the lower left and corner 2 the upper right.
        const float m = 10 * canvas.ScaleFactor();
        EXPECT_TRUE(Near(XY(corners[0]), Vec2(m, m)));
        EXPECT_TRUE(Near(XY(corners[2]), Vec2(c.screen.x - m, c.screen.y - m)));

        // Held at the top right by its own top right corner.
        auto& badge = Widget("Badge", canvas.Owner(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
        // At the scale of 0.8 the badge's 100 x 50 units cover 80 x 40 pixels, which puts its
        // lower left corner at (936, 720) with its upper right at (1016, 760).
        badge.WorldCorners(corners);
        EXPECT_TRUE(Near(XY(corners[2]), Vec2(c.screen.x - m, c.screen.y - m)));
        EXPECT_TRUE(Near(XY(corners[0]), Vec2(c.screen.x - m - 100 * canvas.ScaleFactor(),
                                              c.screen.y - m - 50 * canvas.ScaleFactor())));
        // Each case gets a canvas of its own, so the panel and badge of one screen are gone before
        // the next is measured.
        World::Current().DestroyImmediate(canvas.Owner());
    }
}

TEST_F(Interface, AScaleFollowsEverySettingAndScreenItIsWorkedOutFrom) {
    Canvas& canvas = MakeCanvas({1280, 720});
    canvas.scaling = CanvasScaling::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    // Differs from the first canvas only in its reference width. It starts at a scale of 2, as
    // 1280 / 640, while the first starts at 1.
    Canvas& other = Make("Other").Add<Canvas>();
    other.scaling = CanvasScaling::ScaleWithScreenSize;
    other.referenceResolution = {640, 720};
    struct Case {
        const char* change;
        std::function<void()> make;
        float scale, otherScale;
    };
    // The rows build on each other: each scale follows from the settings left by the rows above,
    // and the second number shows whether a change to one canvas leaks into the other.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 1, 2},
        {"matched by height", [&] { canvas.matchWidthOrHeight = 1; }, 1, 2},
        {"a wider screen",
         [] {
             // Now the widths give 2 and 4. The first canvas is matched by height and stays at 720
             // / 720 = 1, while the other follows the width to 2560 / 640 = 4.
             Canvas::SetScreen({.size = {2560, 720}});
         },
         1, 4},
        {"matched half way", [&] { canvas.matchWidthOrHeight = 0.5f; }, std::sqrt(2.f), 4},
        {"the other matched half way too", [&] { other.matchWidthOrHeight = 0.5f; }, std::sqrt(2.f), std::sqrt(4.f)},
        {"a smaller reference",
         [&] {
             // The ratios are now 2560 / 640 = 4 and 720 / 360 = 2, and halfway between them lies
             // the square root of 8.
             canvas.referenceResolution = {640, 360};
         },
         std::sqrt(8.f), 2},
        {"the screen as it was",
         [] {
             // Both ratios of the first canvas become 2, so matching and expanding agree on it.
             // The other has 2 and 1, which gives the square root of 2.
             Canvas::SetScreen({.size = {1280, 720}});
         },
         2, std::sqrt(2.f)},
        {"expanded", [&] { canvas.screenMatch = ScreenMatch::Expand; }, 2, std::sqrt(2.f)},
        {"a constant size", [&] { canvas.scaling = CanvasScaling::ConstantPixelSize; }, 1, std::sqrt(2.f)},
        {"scaled to the screen again, matched by width",
         [&] {
             canvas.scaling = CanvasScaling::ScaleWithScreenSize;
             canvas.screenMatch = ScreenMatch::MatchWidthOrHeight;
             canvas.matchWidthOrHeight = 0;
         },
         2, std::sqrt(2.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(other.ScaleFactor(), c.otherScale, 1e-5f);
        // The other canvas was asked in between, so a scale remembered for one and handed to the
        // other would show here.
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << "asked again";
    }
}

// A refresh that found a root canvas placed for the screen passes it by until something it reads changes; each change
// below, none of them through the canvas, is undone by the next refresh.
TEST_F(Interface, ARootCanvasIsPlacedAgainAfterEachChangeOfWhatItIsPlacedFrom) {
    // A pixel is 2 x 3.6 / 720 = 0.01 world units at this camera height. With a scale factor of 2
    // the canvas must stand at a local scale of 0.02 and measure 640 x 360 units.
    const ScreenView screen{.size = {1280, 720}, .cameraPosition = {2, 3, -10}, .cameraHalfHeight = 3.6f};
    Canvas::SetScreen(screen);
    // A plain object above the canvas. It has no canvas itself, so the one below it is still a
    // root, but its moves and scales shift the canvas's place in the world.
    auto& holder = Make("Holder");
    auto& o = Make("Canvas", &holder);
    Canvas& canvas = o.Add<Canvas>();
    canvas.mode = CanvasMode::Camera;
    canvas.scaleFactor = 2;
    RectTransform& rect = *canvas.Get<RectTransform>();
    Transform& t = o.GetTransform();
    // Writes the value through the field's address, where no setter runs, and then reports it with
    // Wrote.
    const auto write = [&](const char* name, Vec2 v) {
        const FieldInfo* f = rect.Type().FindField(name);
        *static_cast<Vec2*>(f->In(&rect)) = v;
        f->Wrote(&rect);
    };
    // Where every refresh leaves it, from the canvas's settings and the screen as they are.
    const auto placed = [&] {
        // Works the expected place out afresh from the current settings, so one check serves all
        // the rows. The scale is compared with the parent's left out but the position in the
        // world, so a holder that has moved must be made up for by the canvas's own local
        // position.
        const ScreenView& s = Canvas::Screen();
        const bool overlay = canvas.mode == CanvasMode::Overlay;
        const float scale = canvas.ScaleFactor(), unit = overlay ? 1 : 2 * s.cameraHalfHeight / s.size.y;
        EXPECT_TRUE(Near(XY(t.LocalScale()), {scale * unit, scale * unit}));
        EXPECT_TRUE(Near(rect.AnchorMin(), {}));
        EXPECT_TRUE(Near(rect.AnchorMax(), {}));
        EXPECT_TRUE(Near(rect.Pivot(), {0.5f, 0.5f}));
        EXPECT_TRUE(Near(rect.SizeDelta(), s.size / scale));
        EXPECT_TRUE(Near(XY(t.Position()), overlay ? s.size * 0.5f : s.cameraPosition.XY()));
        // A camera canvas lies planeDistance in front of the camera along z, while an overlay lies
        // at z = 0.
        EXPECT_NEAR(t.Position().z, overlay ? 0 : s.cameraPosition.z + canvas.planeDistance, 1e-3f);
    };
    // Another root canvas, whose own refresh may be the first to find the world changed.
    Canvas& other = Make("Other").Add<Canvas>();
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The rows are cumulative: screens, scales and modes set by one stay for the next. The changes
    // to the rectangle and transform are wrong places that a refresh has to undo, and the changes
    // to settings move the right place itself.
    const std::vector<Case> cases = {
        {"its widget's anchors set, which moves nothing",
         [&] {
             rect.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
         }},
        {"its widget's pivot set",
         [&] {
             rect.SetPivot({0, 0});
         }},
        {"its widget's size written by its field",
         [&] {
             write("sizeDelta", {10, 10});
         }},
        {"its transform scaled",
         [&] {
             t.SetLocalScale({3, 3, 3});
         }},
        {"its transform scaled twice, unread between",
         [&] {
             // Two writes with nothing read between them: a single refresh must undo the last
             // value, even if the second write went by without a fresh notice.
             t.SetLocalScale({3, 3, 3});
             t.SetLocalScale({4, 4, 4});
         }},
        {"its transform scaled, placed again and scaled again, unread since",
         [&] {
             // The refresh in the middle puts the scale right again, and the next write must still
             // be noticed although nobody read the transform since.
             t.SetLocalScale({3, 3, 3});
             Canvas::RefreshAll();
             t.SetLocalScale({5, 5, 5});
         }},
        {"its transform moved",
         [&] {
             t.SetLocalPosition({7, 7, 7});
         }},
        {"the plain object above moved",
         [&] {
             holder.GetTransform().SetLocalPosition({5, -5, 1});
         }},
        {"the plain object above scaled",
         [&] {
             holder.GetTransform().SetLocalScale({2, 2, 2});
         }},
        {"a wider screen",
         [&] {
             Canvas::SetScreen({.size = {2560, 720}, .cameraPosition = {2, 3, -10}});
         }},
        {"the camera moved",
         [&] {
             Canvas::SetScreen({.size = {2560, 720}, .cameraPosition = {-4, 1, -10}});
         }},
        // What the canvases read of the world is the same for all: found changed by another one first, it still
        // tells this one to be placed again.
        {"a narrower screen, found first by another canvas",
         [&] {
             // The other canvas refreshes first and takes in the new screen. If that used up the
             // news for everyone, the canvas under test would stay at its old size.
             Canvas::SetScreen({.size = {1920, 720}, .cameraPosition = {-4, 1, -10}});
             other.Refresh();
         }},
        {"its transform scaled, found first by another canvas",
         [&] {
             t.SetLocalScale({6, 6, 6});
             other.Refresh();
         }},
        {"its transform scaled, found by another canvas and by itself, and scaled again",
         [&] {
             // This canvas is told twice by way of another: the first change is taken in by both,
             // and then the second must count as a new one.
             t.SetLocalScale({6, 6, 6});
             other.Refresh();
             Canvas::RefreshAll();
             t.SetLocalScale({7, 7, 7});
             other.Refresh();
         }},
        {"its plane written", [&] { canvas.planeDistance = 25; }},
        {"its scale written", [&] { canvas.scaleFactor = 0.5f; }},
        {"scaled to the screen",
         [&] {
             // The screen is 1920 x 720 by now. Matched by width the scale is 1920 / 640 = 3, and
             // matched by height, in the next row, it is 720 / 360 = 2.
             canvas.scaling = CanvasScaling::ScaleWithScreenSize;
             canvas.referenceResolution = {640, 360};
         }},
        {"matched by height", [&] { canvas.matchWidthOrHeight = 1; }},
        {"an overlay", [&] { canvas.mode = CanvasMode::Overlay; }},
        {"on the camera again", [&] { canvas.mode = CanvasMode::Camera; }},
        {"taken out of the plain object", [&] { t.SetParent(nullptr); }},
    };
    Canvas::RefreshAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The first of these settles whatever the previous row left, and the second finds nothing
        // to do. The change thus meets a canvas that would be passed by.
        Canvas::RefreshAll();
        Canvas::RefreshAll(); // found as it was left: passed by
        placed();
        c.make();
        Canvas::RefreshAll();
        placed();
    }
}

TEST_F(Interface, SizesFollowTheParentAndReparentingKeepsTheWorldPosition) {
    Canvas& canvas = MakeCanvas({1000, 500});
    auto& panel = Widget("Panel", canvas.Owner(), {0, 0}, {0.5f, 1}, {0, 0}, {}, {});
    auto& fill = Widget("Fill", panel.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    int resized = 0, moved = 0;
    fill.SizeChanged.Add(&fill, [&] { ++resized; });
    fill.ParentChanged.Add(&fill, [&] { ++moved; });
    // The panel takes half of the 1000-pixel width and all of the height, and the fill stretches
    // over it.
    EXPECT_EQ(fill.Size(), Vec2(500, 500));
    panel.SetAnchorMax({0.2f, 1});
    // The notice comes from within the setter, with no refresh or frame run. Narrowing the panel
    // from 500 to 200 counts as one change for the fill, not several.
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(fill.Size(), Vec2(200, 500));

    // The centre of the 200 x 500 panel, at (100, 250). The move to the canvas must leave the fill
    // there.
    const Vec3 before = fill.GetTransform().Position();
    fill.GetTransform().SetParent(&canvas.GetTransform());
    // The fill's anchors now span the canvas, so its place is counted from the canvas's centre:
    // (100, 250) less (500, 250) gives (-400, 0).
    EXPECT_EQ(fill.AnchoredPosition(), before.XY() - Vec2(500, 250) - Vec2(0, 0));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(fill.GetTransform().Position(), before);
    // A tween or code that writes the Transform is taken in.
    fill.GetTransform().SetLocalPosition({5, 6, 0});
    // The canvas's pivot is its centre, and so is the point the anchors give, so the local
    // position and the anchored one agree. The bracket writes out that difference, which is zero.
    EXPECT_EQ(fill.AnchoredPosition(), Vec2(5, 6) - (Vec2(500, 250) - Vec2(500, 250)));
}

// A laid-out widget is only worked out again when something it stands on changes; each change below reaches the
// badge by the next pass over the canvas, though none of them goes through a setter of the badge.
TEST_F(Interface, AWidgetFollowsEveryChangeItsPlaceIsWorkedOutFrom) {
    Canvas& canvas = MakeCanvas({1000, 500});
    // Written as loading, copies and animation write it: through its address, then told.
    const auto write = [](RectTransform& r, const char* name, Vec2 v) {
        const FieldInfo* f = r.Type().FindField(name);
        *static_cast<Vec2*>(f->In(&r)) = v;
        f->Wrote(&r);
    };
    struct Case {
        const char* change;
        std::function<void(RectTransform& panel, RectTransform& badge, SceneObject& holder)> make;
        Vec2 centre, size; // the badge's, in canvas pixels
    };
    // The panel spans (250, 125) to (750, 375). The badge is anchored to its upper right corner
    // and set off by (-100, -50), so it rests at (650, 325), and the rows give where each change
    // takes it from there.
    const std::vector<Case> cases = {
        {"nothing", [](auto&, auto&, auto&) {}, {650, 325}, {100, 50}},
        // The panel's rectangle stays where it is; its corner is now at another distance from its pivot.
        {"the panel's pivot",
         [](RectTransform& p, auto&, auto&) {
             p.SetPivot({0, 0});
         },
         {650, 325},
         {100, 50}},
        {"the panel's parent resized",
         [](auto&, auto&, SceneObject& holder) {
             // The holder shrinks to 800 wide about the same centre. The panel, half of that, ends
             // at 700 rather than 750, and the badge follows from 650 to 600.
             holder.Get<RectTransform>()->SetSizeDelta({-200, 0});
         },
         {600, 325},
         {100, 50}},
        {"the badge's size written to its field",
         [&](auto&, RectTransform& b, auto&) {
             write(b, "sizeDelta", {20, 10});
         },
         {650, 325},
         {20, 10}},
        {"the panel's place written to its field",
         [&](RectTransform& p, auto&, auto&) {
             write(p, "anchoredPosition", {-100, 0});
         },
         {550, 325},
         {100, 50}},
        // Found in place by a pass after another widget moved, then moved itself: the pass must not hide the move.
        {"the badge moved by its transform after a pass that followed another widget's move",
         [&](RectTransform& p, RectTransform& b, auto&) {
             // After this move and the pass, the badge stands at a place its panel gave it. The
             // world position written next must win over it, and the size must stay.
             p.GetTransform().SetLocalPosition({-100, 0, 0});
             Canvas::RefreshAll();
             b.GetTransform().SetPosition({300, 100, 0});
         },
         {300, 100},
         {100, 50}},
        // With no rectangle above it, the badge lays out in an empty one at the panel's origin, (500, 250).
        {"the panel's rectangle removed",
         [](RectTransform& p, auto&, auto&) { World::Current().DestroyImmediate(p); },
         {400, 200},
         {100, 50}},
        {"the panel's place written while it was hidden, then shown",
         [&](RectTransform& p, auto&, auto&) {
             // The write falls while the panel is hidden, with a pass before it and another after
             // it, neither of which walks the hidden branch. Showing the panel must therefore
             // bring the write along.
             p.Owner().SetActive(false);
             Canvas::RefreshAll();
             write(p, "anchoredPosition", {-100, 0});
             Canvas::RefreshAll();
             p.Owner().SetActive(true);
         },
         {550, 325},
         {100, 50}},
        {"the panel's place written after a pass that laid out a widget added beside it",
         [&](RectTransform& p, auto&, SceneObject& holder) {
             // A widget made beside the panel gives the pass something new to lay out. The panel's
             // own write comes after that pass and must reach the badge in the following one.
             Widget("Beside", holder, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
             Canvas::RefreshAll();
             write(p, "anchoredPosition", {0, -100});
         },
         {650, 225},
         {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The holder fills the canvas, the panel is centred in it at half its size, the badge sits in its upper
        // right corner.
        auto& holder = Widget("Holder", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, false);
        auto& panel = Widget("Panel", holder.Owner(), {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {}, {}, false);
        auto& badge = Widget("Badge", panel.Owner(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -50}, {100, 50});
        Canvas::RefreshAll();
        Vec3 corners[4];
        badge.WorldCorners(corners);
        // Checks the starting place in every row, so that a failure further down can be put down
        // to the change. The centre is the midpoint of two opposite corners, which holds whatever
        // the pivot is.
        ASSERT_TRUE(Near((XY(corners[0]) + XY(corners[2])) * 0.5f, Vec2(650, 325)));
        // A pass that finds every widget in place, so that the change meets the layout as a quiet frame leaves it.
        Canvas::RefreshAll();
        c.make(panel, badge, holder.Owner());
        Canvas::RefreshAll();
        const Vec2 size = badge.Size();
        badge.WorldCorners(corners);
        const Vec2 centre = (XY(corners[0]) + XY(corners[2])) * 0.5f;
        EXPECT_TRUE(Near(centre, c.centre)) << centre.x << " " << centre.y;
        EXPECT_EQ(size, c.size);
        // Removes the whole tree with the holder, since a row may have destroyed or moved parts of
        // it. The next row builds a fresh one on the same canvas.
        World::Current().DestroyImmediate(holder.Owner());
    }
}

// Hidden branches are not walked while hidden; shown again, they stand where the screen they show on puts them.
TEST_F(Interface, AHiddenPanelShowsPlacedForTheScreenAsItIsNow) {
    Canvas& canvas = MakeCanvas({1000, 500});
    auto& panel = Widget("Panel", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& badge = Widget("Badge", panel.Owner(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    // Hidden before the screen changes, so the refresh that takes in 800 x 600 does not reach the
    // badge.
    panel.Owner().SetActive(false);
    Canvas::SetScreen({.size = {800, 600}});
    Canvas::RefreshAll();
    panel.Owner().SetActive(true);
    Canvas::RefreshAll(); // the walk before the next touch or draw
    Vec3 corners[4];
    badge.WorldCorners(corners);
    // The badge's upper right corner is held 10 units in from the new screen's corner: (800 - 10,
    // 600 - 10). A badge left as it was would end at (990, 490).
    EXPECT_TRUE(Near(XY(corners[2]), Vec2(790, 590)));
    EXPECT_TRUE(Near(XY(corners[0]), Vec2(690, 540)));
}

TEST_F(Interface, RowsAndColumnsFlowFromSizesAndADisabledLayoutLeavesThem) {
    Canvas& canvas = MakeCanvas({1000, 500});
    struct Case {
        bool row;
        bool expand;
        std::vector<Vec2> lowerLefts; // of each child, in canvas pixels
    };
    // With expansion the 110 free units are shared out, 36.67 to each slot.
    // A 300x200 box at the lower left, padding 5, spacing 10, children 50x20, 80x40 and 30x30, from the top left.
    for (const Case& c :
         {Case{true, false, {{5, 175}, {65, 155}, {155, 165}}}, Case{false, false, {{5, 175}, {5, 125}, {5, 85}}},
          Case{true, true, {{5, 175}, {101.6667f, 155}, {228.3333f, 165}}}}) {
        auto& box = Widget("Box", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {}, {300, 200}, false);
        // The casts give both arms of the choice one type, since two references to different
        // layout classes have no common one.
        LayoutGroup& layout = c.row ? static_cast<LayoutGroup&>(box.Owner().Add<RowLayout>())
                                    : static_cast<LayoutGroup&>(box.Owner().Add<ColumnLayout>());
        layout.padding = {5, 5, 5, 5};
        layout.spacing = 10;
        // Expansion widens the slots and not the children: the first slot is 50 + 36.67 wide, so
        // the second child starts at 5 + 86.67 + 10 = 101.67. Each child keeps its size and the
        // upper left of its slot.
        layout.expandWidth = layout.expandHeight = c.expand;
        std::vector<RectTransform*> kids;
        for (Vec2 s : {Vec2(50, 20), Vec2(80, 40), Vec2(30, 30)})
            kids.push_back(&Widget("Kid", box.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, s));
        Frames(1);
        for (std::size_t i = 0; i < kids.size(); ++i) {
            Vec3 corners[4];
            kids[i]->WorldCorners(corners);
            EXPECT_TRUE(Near(XY(corners[0]), c.lowerLefts[i])) << c.row << c.expand << i;
        }
        // Once disabled, the layout must not pull the child back: the position written next has to
        // survive a frame.
        layout.SetEnabled(false);
        kids[0]->SetAnchoredPosition({1, 1});
        Frames(1);
        EXPECT_EQ(kids[0]->AnchoredPosition(), Vec2(1, 1));
        World::Current().DestroyImmediate(box.Owner());
    }
}

// The root canvases, as touches and layout take them: overlays first, then by sorting order, then in the scenes'
// order; a canvas below another, disabled, in an inactive object or destroyed is none of them.
TEST_F(Interface, RootCanvasesComeInTouchOrderAndFollowEnablingNestingAndDestruction) {
    // Joins the names of the root canvases in the order touches try them, so one string checks
    // both who is in the list and in what order.
    const auto names = [] {
        std::string out;
        for (const Ref<Canvas>& c : Canvas::InTouchOrder())
            out += (out.empty() ? "" : " ") + c->Owner().Name();
        return out;
    };
    const auto canvas = [&](const char* name, CanvasMode mode, int order, SceneObject* parent = nullptr) -> Canvas& {
        auto& c = Make(name, parent).Add<Canvas>();
        c.mode = mode;
        c.sortingOrder = order;
        return c;
    };
    // World and camera canvases are ranked together by sorting order, highest first, so this one
    // with 5 precedes those with 0. The overlay comes before it in spite of its -3.
    Canvas& placed = canvas("World", CanvasMode::World, 5);
    Canvas& low = canvas("Low", CanvasMode::Camera, 0);
    auto& holder = Make("Holder");
    Canvas& tied = canvas("Tied", CanvasMode::Camera, 0, &holder); // after Low in the scenes' order
    Canvas& hud = canvas("Hud", CanvasMode::Overlay, -3);
    // Has the highest order of all but lies below Hud, so it is no root and stays out of the list
    // until it is taken out.
    Canvas& inner = canvas("Inner", CanvasMode::Overlay, 9, &hud.Owner());
    world.SetActiveScene(world.CreateScene("Second"));
    canvas("Later", CanvasMode::Camera, 0); // a scene loaded later comes after
    EXPECT_EQ(names(), "Hud World Low Tied Later");

    // Two reasons for staying out at once. They are undone one after the other below, and the
    // canvas may come back only when both are gone.
    tied.SetEnabled(false);
    holder.SetActive(false);
    EXPECT_EQ(names(), "Hud World Low Later");
    tied.SetEnabled(true);
    EXPECT_EQ(names(), "Hud World Low Later") << "its object is still inactive";
    holder.SetActive(true);
    EXPECT_EQ(names(), "Hud World Low Tied Later");

    // An index far past the end places the object last among its siblings. Low still precedes
    // Later, which belongs to the second scene.
    low.Owner().GetTransform().SetSiblingIndex(1 << 30); // now after Tied's holder
    EXPECT_EQ(names(), "Hud World Tied Low Later");
    // The holder carries no canvas, yet moving it changes the order of the canvas below it. The
    // list must follow moves of plain objects too.
    holder.GetTransform().SetAsLastSibling(); // a plain object, with a canvas below it
    EXPECT_EQ(names(), "Hud World Low Tied Later");
    holder.GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "Hud World Tied Low Later");
    // Now a root, and an overlay with order 9 against Hud's -3, so it goes to the very front.
    inner.GetTransform().SetParent(nullptr, true);
    EXPECT_EQ(names(), "Inner Hud World Tied Low Later") << "taken out, it is a root of its own";
    // The reverse of the step above: a root put under Low stops being one, and its order of 5 no
    // longer counts.
    placed.GetTransform().SetParent(&low.GetTransform(), true);
    EXPECT_EQ(names(), "Inner Hud Tied Low Later") << "put under another canvas, it is none";
    World::Current().Destroy(hud.Owner());
    // Destroy leaves the object in place for the moment, so a frame runs before the list is read.
    Frames(1);
    EXPECT_EQ(names(), "Inner Tied Low Later") << "destroyed";
}

TEST_F(Interface, TouchOrderFollowsModesAndOrdersWrittenAsFields) {
    const auto names = [] {
        std::string out;
        for (const Ref<Canvas>& c : Canvas::InTouchOrder())
            out += (out.empty() ? "" : " ") + c->Owner().Name();
        return out;
    };
    Canvas& a = Make("A").Add<Canvas>();
    Canvas& b = Make("B").Add<Canvas>();
    Canvas& c = Make("C").Add<Canvas>();
    // Same mode and same order, so the starting list is decided by the order in which the three
    // were made.
    for (Canvas* canvas : {&a, &b, &c})
        canvas->mode = CanvasMode::Camera;
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* order;
    };
    // Plain field writes with no setter and no refresh after them. The list must be compared with
    // the fields when it is asked for, and each row starts from the values the previous one left.
    const std::vector<Case> cases = {
        {"nothing: the scenes' order", [] {}, "A B C"},
        {"C drawn higher", [&] { c.sortingOrder = 2; }, "C A B"},
        {"B higher still", [&] { b.sortingOrder = 3; }, "B C A"},
        {"A made an overlay", [&] { a.mode = CanvasMode::Overlay; }, "A B C"},
        {"A in the world again, B level with C",
         [&] {
             // B and C now both have 2, and the tie goes to B as the earlier in the scene. A keeps
             // its order of 0 and, no longer an overlay, falls to the end.
             a.mode = CanvasMode::World;
             b.sortingOrder = 2;
         },
         "B C A"},
        {"the orders lowered together, as they were", [&] { b.sortingOrder = c.sortingOrder = 0; }, "A B C"},
        {"asked again, nothing changed", [] {}, "A B C"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        k.make();
        EXPECT_EQ(names(), k.order);
        // The second answer may come from what the first one kept, and must be the same.
        EXPECT_EQ(names(), k.order) << "asked twice";
    }
}

TEST_F(Interface, AFlattenedWidgetIsNotTouched) {
    Canvas& canvas = MakeCanvas({800, 600});
    auto& back = Widget("Back", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& button = Widget("Button", canvas.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    const Vec2 centre{400, 300};
    struct Case {
        Vec3 scale;
        const char* hit;
    };
    // A scale of 0 in x or y leaves the widget no area, and the touch goes to what is behind. A
    // scale of 0 in z flattens nothing that shows, since the rectangle already lies in its own
    // plane.
    for (const Case& c :
         {Case{{1, 1, 1}, "Button"}, Case{{0, 1, 1}, "Back"}, Case{{1, 0, 1}, "Back"}, Case{{1, 1, 0}, "Button"}}) {
        button.GetTransform().SetLocalScale(c.scale);
        ASSERT_TRUE(events.Hit(centre)) << c.hit;
        EXPECT_EQ(events.Hit(centre)->Name(), c.hit);
    }
    // The canvas still draws, but without its hit tester it takes no touch at any point.
    canvas.Get<CanvasHitTester>()->SetEnabled(false);
    EXPECT_FALSE(events.Hit(centre));
    canvas.Get<CanvasHitTester>()->SetEnabled(true);
    // The back is now closed to touches in two ways, by its image and by its group, and the button
    // is flattened, so nothing is left at the point to take one.
    back.Get<Image>()->raycastTarget = false;
    back.Owner().Add<CanvasGroup>().blocksRaycasts = false;
    button.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(events.Hit(centre));
}

// Touches and layout keep what they walk from one frame to the next; each change below is taken in by the next touch,
// though none of them goes through the canvas.
TEST_F(Interface, TouchesAndLayoutFollowWidgetsMadeShownMovedAndRemoved) {
    Canvas& canvas = MakeCanvas({800, 600});
    Widget("Back", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& shelf = Widget("Shelf", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, false);
    const Vec2 centre{400, 300};
    struct Case {
        const char* change;
        std::function<void(RectTransform& shelf)> make;
        const char* hit;
    };
    // Filled in by the second row and used by those after it, which is why the rows can't be run
    // in another order.
    RectTransform* card = nullptr;
    const std::vector<Case> cases = {
        {"nothing", [](auto&) {}, "Back"},
        {"a card made on the shelf",
         [&](RectTransform& s) {
             card = &Widget("Card", s.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
         },
         "Card"},
        {"the card hidden", [&](auto&) { card->Owner().SetActive(false); }, "Back"},
        {"the card shown", [&](auto&) { card->Owner().SetActive(true); }, "Card"},
        {"the card moved away by its transform",
         [&](auto&) {
             // The card moves to a centre of 700 and spans 650 to 750, clear of the touch at 400.
             card->GetTransform().SetLocalPosition({300, 0, 0});
         },
         "Back"},
        {"the card placed back by its field",
         [&](auto&) { *static_cast<Vec2*>(card->Type().FindField("anchoredPosition")->In(card)) = {}; }, "Card"},
        {"the shelf narrowed to the right half, and the card with it",
         [](RectTransform& s) {
             // The shelf now covers 400 to 800, and its centre, with the card on it, moves to 600.
             // The card spans 550 to 650 and leaves the point to the back.
             s.SetAnchors({0.5f, 0}, {1, 1});
         },
         "Back"},
        {"the shelf widened again",
         [](RectTransform& s) {
             s.SetAnchors({0, 0}, {1, 1});
         },
         "Card"},
        {"the card's picture removed", [&](auto&) { World::Current().DestroyImmediate(*card->Get<Image>()); }, "Back"},
        {"a picture given to the card again", [&](auto&) { card->Owner().Add<Image>(); }, "Card"},
        {"the card put on the canvas before the back, which is then drawn over it",
         [&](auto&) {
             // Later siblings are drawn over earlier ones and are asked first. At index 0 the card
             // lies beneath the back, which fills the screen.
             card->GetTransform().SetParent(&canvas.GetTransform());
             card->GetTransform().SetSiblingIndex(0);
         },
         "Back"},
        {"the card destroyed", [&](auto&) { World::Current().Destroy(card->Owner()); }, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make(shelf);
        // One frame per row lets a pass over the layout run, and lets the Destroy in the last row
        // take effect.
        Frames(1);
        const Ref<SceneObject> hit = events.Hit(centre);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Name(), c.hit);
    }
}

// A touch looks only at the widgets whose box, as the pose last worked out has it, may hold the point, and keeps each
// canvas's switch: every change below is seen by the very next touch of the same frame, with no pass between.
TEST_F(Interface, ATouchSeesAWidgetAsItStandsAfterChangesMadeBetweenTwoTouches) {
    Canvas& canvas = MakeCanvas({800, 600});
    Widget("Back", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& shelf = Widget("Shelf", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, false);
    auto& card = Widget("Card", shelf.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    auto& lamp = Make("Lamp");
    // Hands out the field itself, so a row writes to it with neither a setter nor a Wrote. The
    // next touch has to find the new value by looking.
    const auto field = [&](const char* name) -> Vec2& {
        return *static_cast<Vec2*>(card.Type().FindField(name)->In(&card));
    };
    const Vec2 probe{470, 300}; // 70 pixels right of the card's centre, 20 beyond its edge
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* hit; // null: nothing
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, "Back"},
        {"the card widened by its field",
         [&] {
             // The card now spans 250 to 550, which takes in the point at 470. At its usual 100
             // units it spans 350 to 450.
             field("sizeDelta") = {300, 100};
         },
         "Card"},
        {"the card narrowed by its setter",
         [&] {
             card.SetSizeDelta({100, 100});
         },
         "Back"},
        {"the card moved by its transform",
         [&] {
             // Shifted by 60, the card spans 410 to 510.
             card.GetTransform().SetLocalPosition({60, 0, 0});
         },
         "Card"},
        {"the card placed back by its field", [&] { field("anchoredPosition") = {}; }, "Back"},
        {"the shelf stretched by its transform",
         [&] {
             // The stretch is about the shelf's centre, at 400, so the card doubles to 300 to 500.
             // Nothing on the card itself was written.
             shelf.GetTransform().SetLocalScale({2, 1, 1});
         },
         "Card"},
        {"the shelf's stretch undone",
         [&] {
             shelf.GetTransform().SetLocalScale({1, 1, 1});
         },
         "Back"},
        {"the card's pivot moved to its left edge",
         [&] {
             // The pivot stays at the anchor point, so the card now reaches from 400 to 500
             // instead of lying evenly about 400.
             card.SetPivot({0, 0.5f});
         },
         "Card"},
        {"the pivot back at the centre",
         [&] {
             card.SetPivot({0.5f, 0.5f});
         },
         "Back"},
        {"the card made tall and thin",
         [&] {
             // Only 390 to 410 wide, so the point is missed. The quarter turn in the next row
             // makes it 300 wide and 20 high, and the point is then inside.
             card.SetSizeDelta({20, 300});
         },
         "Back"},
        {"the card turned a quarter about z, now wide and low",
         [&] { card.GetTransform().SetLocalRotation(Quat::Euler(0, 0, 90)); }, "Card"},
        {"the card square again, turned about y: the touch is undone through the turn, past the drawn box",
         [&] {
             // Turned by 60 degrees the card is drawn half as wide, from 375 to 425. Carried back
             // through the turn, the point's offset of 70 becomes 70 x cos 60 = 35, which is
             // within the card's half-width of 50.
             card.SetSizeDelta({100, 100});
             card.GetTransform().SetLocalRotation(Quat::Euler(0, 60, 0));
         },
         "Card"},
        {"the card level again", [&] { card.GetTransform().SetLocalRotation(Quat::Identity()); }, "Back"},
        {"the card's picture grown by its field, then no longer touched",
         [&] {
             // Both writes come before one touch: the card now reaches the point but lets it
             // through to the back. The next row turns touches on again and finds the grown card.
             field("sizeDelta") = {300, 100};
             card.Get<Image>()->raycastTarget = false;
         },
         "Back"},
        {"touched again", [&] { card.Get<Image>()->raycastTarget = true; }, "Card"},
        {"a lamp elsewhere in the world switched off", [&] { lamp.SetActive(false); }, "Card"},
        {"the shelf hidden", [&] { shelf.Owner().SetActive(false); }, "Back"},
        {"the shelf shown", [&] { shelf.Owner().SetActive(true); }, "Card"},
        {"the card hidden while the shelf is, then the shelf shown",
         [&] {
             // The card is switched off while it is already out of sight. Showing the shelf must
             // not bring back a card that is inactive in its own right.
             shelf.Owner().SetActive(false);
             card.Owner().SetActive(false);
             shelf.Owner().SetActive(true);
         },
         "Back"},
        {"the card shown", [&] { card.Owner().SetActive(true); }, "Card"},
        {"the canvas's switch off", [&] { canvas.Get<CanvasHitTester>()->SetEnabled(false); }, nullptr},
        {"the switch on", [&] { canvas.Get<CanvasHitTester>()->SetEnabled(true); }, "Card"},
        {"the switch removed", [&] { World::Current().DestroyImmediate(*canvas.Get<CanvasHitTester>()); }, nullptr},
        {"a switch added", [&] { canvas.Owner().Add<CanvasHitTester>(); }, "Card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        const Ref<SceneObject> hit = events.Hit(probe);
        if (!c.hit) {
            // The name is read only if the check fails, since the streamed message is not
            // evaluated otherwise, so a null hit is never followed.
            EXPECT_FALSE(hit) << hit->Name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Name(), c.hit);
    }
}

// Two camera canvases, one over the other: the first that takes a touch at the point takes it, as each stands at the
// touch. Every change below comes after two touches, the second of which passed every canvas by on what it kept.
TEST_F(Interface, OfTwoCanvasesTheTopOneThatTakesTouchesTakesItAfterEachChange) {
    Canvas& under = MakeCanvas({800, 600});
    Canvas& top = MakeCanvas({800, 600});
    under.Owner().SetName("Under");
    top.Owner().SetName("Top");
    Widget("Back", under.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto& card = Widget("Card", top.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    for (Canvas* c : {&under, &top})
        c->mode = CanvasMode::Camera;
    // Puts the second canvas first in the touch order. With both at 0 the earlier one would come
    // first, and the back, which fills its canvas, would take every touch.
    top.sortingOrder = 1;
    // Looks the tester up anew on each use instead of keeping a pointer to it.
    const auto tester = [&] { return top.Get<CanvasHitTester>(); };
    const Vec2 centre{400, 300};
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* hit;
    };
    const std::vector<Case> cases = {
        {"nothing: the card, placed before the camera", [] {}, "Card"},
        {"the top's switch off while its object is hidden, then the object shown",
         [&] {
             // The switch is flipped while the object is hidden, when the canvas is out of the
             // touch order anyway. The change must still count once the object is shown.
             top.Owner().SetActive(false);
             tester()->SetEnabled(false);
             top.Owner().SetActive(true);
         },
         "Back"},
        {"the switch on", [&] { tester()->SetEnabled(true); }, "Card"},
        {"the top made an overlay, not yet placed again: the point is an overlay's",
         [&] { top.mode = CanvasMode::Overlay; }, "Back"},
        {"a camera canvas again", [&] { top.mode = CanvasMode::Camera; }, "Card"},
        {"the top ordered below", [&] { top.sortingOrder = -1; }, "Back"},
        {"ordered above again", [&] { top.sortingOrder = 1; }, "Card"},
        {"the top disabled", [&] { top.SetEnabled(false); }, "Back"},
        {"enabled", [&] { top.SetEnabled(true); }, "Card"},
        {"the card moved off the point",
         [&] {
             // The card goes to 550 to 650. The top canvas still comes first but has nothing at
             // the point, so the touch falls through to the one under it.
             card.SetAnchoredPosition({200, 0});
         },
         "Back"},
        {"the card back", [&] { card.SetAnchoredPosition({}); }, "Card"},
        {"the card hidden", [&] { card.Owner().SetActive(false); }, "Back"},
        {"the card shown", [&] { card.Owner().SetActive(true); }, "Card"},
    };
    Canvas::RefreshAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        // The first touch takes in the change, and the second may go by what the first kept. Both
        // must name the same widget.
        for (int i = 0; i < 2; ++i) {
            const Ref<SceneObject> hit = events.Hit(centre);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Name(), c.hit);
        }
        // At (700, 300), clear of the card both at its usual place and when it has been moved by
        // 200. The top canvas is left having just missed, which is the state the next change
        // starts from.
        events.Hit(centre + Vec2{300, 0}); // beside the card
    }
}

// Each canvas refreshes after a change at or below it, and one that nothing under it touched is passed by: changes
// to objects elsewhere, even many of them each frame, leave every canvas as it stands. Changes to widgets' layouts and
// poses, and canvases enabled or disabled, may refresh every canvas.
TEST_F(Interface, ACanvasRefreshesAfterAChangeUnderItAndOnlyThen) {
    Canvas& left = MakeCanvas({800, 600});
    Canvas& right = MakeCanvas({800, 600});
    left.Owner().SetName("Left");
    right.Owner().SetName("Right");
    auto& panel = Widget("Panel", left.Owner(), {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {}, false);
    auto& spot = Widget("Spot", panel.Owner(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}); // on its right edge
    auto& plain = Make("Plain", &panel.Owner()); // no widget on it: a graphic below it still takes touches
    // Its parent has no rectangle, so it is laid out from the panel's centre at (200, 300). The
    // offset of 200 puts it at (200, 500), and without an image it takes no touch yet.
    auto& dot = Widget("Dot", plain, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {40, 40}, false);
    auto& box = Widget("Box", right.Owner(), {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, false);
    auto& column = box.Owner().Add<ColumnLayout>();
    auto& cell = Widget("Cell", box.Owner(), {0, 1}, {0, 1}, {0, 1}, {}, {50, 50});
    auto& elsewhere = Make("Elsewhere");
    auto& aside = Make("Aside", &elsewhere);
    const Vec2 atSpot{400, 300}, atDot{200, 500};
    // Either stands for changes after which a needless refresh is allowed. Those rows still check
    // what the touches find.
    enum Refreshes { Stays, Refreshed, Either };
    struct Case {
        const char* change;
        std::function<void()> make;
        Refreshes left, right;
        const char* atSpot;
        const char* atDot;
        // Left empty where the spot is hidden and no place is promised for it. The rows that do
        // not name it expect the spot at its first place.
        std::optional<Vec2> spotAt = Vec2{400, 300}; // where its transform stands, as drawing reads it
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, Stays, Stays, "Spot", nullptr},
        {"an object elsewhere switched off and on",
         [&] {
             // Off and on again within one row, so the world has seen changes although it looks
             // the same. Neither canvas has this object under it, and neither may refresh.
             aside.SetActive(false);
             aside.SetActive(true);
         },
         Stays, Stays, "Spot", nullptr},
        {"an object elsewhere given a component and moved",
         [&] {
             aside.Add<PointerLog>();
             aside.GetTransform().SetParent(nullptr);
             aside.GetTransform().SetParent(&elsewhere.GetTransform());
         },
         Stays, Stays, "Spot", nullptr},
        {"a picture added below a plain object under the left", [&] { dot.Owner().Add<Image>(); }, Refreshed, Stays,
         "Spot", "Dot"},
        {"the plain object switched off", [&] { plain.SetActive(false); }, Refreshed, Stays, "Spot", nullptr},
        {"and on", [&] { plain.SetActive(true); }, Refreshed, Stays, "Spot", "Dot"},
        {"the spot put after the plain object among its siblings", [&] { spot.GetTransform().SetAsLastSibling(); },
         Refreshed, Stays, "Spot", "Dot"},
        {"the spot hidden, then its panel narrowed",
         [&] {
             // The panel narrows from 400 to 200 while the spot is hidden, so the spot's place is
             // out of date. The next row shows it and expects it on the panel's new right edge, at
             // (200, 300).
             spot.Owner().SetActive(false);
             Canvas::RefreshAll();
             panel.SetAnchors({0, 0}, {0.25f, 1});
         },
         Either, Either, nullptr, nullptr, std::nullopt},
        {"the spot shown: placed in the panel as it is now", [&] { spot.Owner().SetActive(true); }, Refreshed, Stays,
         nullptr, nullptr, Vec2{200, 300}},
        {"the panel widened again",
         [&] {
             panel.SetAnchors({0, 0}, {0.5f, 1});
         },
         Refreshed, Either, "Spot", "Dot"},
        {"the spot's picture removed", [&] { World::Current().DestroyImmediate(*spot.Owner().Get<Image>()); },
         Refreshed, Stays, nullptr, "Dot"},
        {"the dot moved to the right canvas, keeping its place",
         [&] { dot.GetTransform().SetParent(&box.GetTransform()); }, Refreshed, Refreshed, nullptr, "Dot"},
        {"the dot destroyed", [&] { World::Current().DestroyImmediate(dot.Owner()); }, Stays, Refreshed, nullptr,
         nullptr},
        {"the right's column reflowed",
         [&] {
             // Reflow asks the column to place its children again after the cell has grown. The
             // right canvas owns them and must refresh, while the left may or may not.
             cell.SetSizeDelta({60, 60});
             column.Reflow();
         },
         Either, Refreshed, nullptr, nullptr},
        {"the right disabled", [&] { right.SetEnabled(false); }, Either, Stays, nullptr, nullptr},
        {"the left moved under the right, which is enabled again",
         [&] {
             // The left is now nested and no longer a root, so it is reached in the second half of
             // the frame below and not by RefreshAll's walk over the roots.
             left.GetTransform().SetParent(&right.GetTransform());
             right.SetEnabled(true);
         },
         Refreshed, Refreshed, nullptr, nullptr},
    };
    // What a frame does: the root canvases first, then every canvas in the late pass.
    const auto frame = [&] {
        Canvas::RefreshAll();
        for (Canvas* c : {&left, &right})
            if (c->IsActiveAndEnabled())
                c->Refresh();
    };
    frame();
    // Without this second round, the first row could find a refresh still due from the building of
    // the trees and count it against a change that did nothing.
    frame(); // finds everything as the first left it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Passes counts a canvas's refreshes. It is read before the change as well as after the
        // frame, so a refresh set off by the change itself is counted too.
        const std::uint64_t passes[2] = {left.Passes(), right.Passes()};
        c.make();
        frame();
        const Refreshes expected[2] = {c.left, c.right};
        const std::uint64_t now[2] = {left.Passes(), right.Passes()};
        for (int i = 0; i < 2; ++i)
            if (expected[i] != Either) {
                // Asks whether the count rose and not by how much, so a canvas that refreshes
                // twice in one frame is still just refreshed.
                EXPECT_EQ(now[i] > passes[i], expected[i] == Refreshed) << (i ? "right" : "left");
            }
        const Ref<SceneObject> hitSpot = events.Hit(atSpot), hitDot = events.Hit(atDot);
        EXPECT_EQ(hitSpot ? hitSpot->Name() : "", c.atSpot ? c.atSpot : "");
        EXPECT_EQ(hitDot ? hitDot->Name() : "", c.atDot ? c.atDot : "");
        if (c.spotAt) {
            // Reads the transform directly. Corners could be right while the transform, which
            // drawing goes by, still held the former place.
            EXPECT_TRUE(Near(XY(spot.GetTransform().Position()), *c.spotAt));
        }
    }
}

// A touch beside every widget keeps the box that holds them all and passes by a point outside it; each change below
// brings a widget under the point, and the next touch must find it there.
TEST_F(Interface, ATouchBesideEveryWidgetSeesEachChangeThatBringsOneUnderIt) {
    Canvas& canvas = MakeCanvas({800, 600});
    // A plain object between the canvas and the widgets: its moves are no widget's writes.
    auto& holder = Make("Holder", &canvas.Owner());
    // Under a plain object there is no rectangle to stretch over, so the shelf is empty and sits
    // at the holder's origin, (400, 300). The card is centred on it.
    auto& shelf = Widget("Shelf", holder, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, false);
    auto& card = Widget("Card", shelf.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    const auto write = [&](const char* name, Vec2 v) {
        const FieldInfo* f = card.Type().FindField(name);
        *static_cast<Vec2*>(f->In(&card)) = v;
        f->Wrote(&card);
    };
    // Made afresh by each of the last two rows and destroyed by the same row's undo, so it must
    // not be used outside them.
    RectTransform* tag = nullptr;
    const Vec2 probe{600, 300}; // the card's centre is at (400, 300), its edge 150 pixels short of the point
    struct Case {
        const char* change;
        // The undo puts the tree back after the check, so unlike the tables above these rows do
        // not depend on one another.
        std::function<void()> ready, make, undo; // ready comes before the touch that passes the point by
        const char* hit;
    };
    const auto none = [] {};
    const std::vector<Case> cases = {
        {"the card widened by its field", none,
         [&] {
             // From 350 to 450 the card grows to 150 to 650, and the point at 600 is inside. The
             // box kept from the touches before is too small by then.
             write("sizeDelta", {500, 100});
         },
         [&] {
             card.SetSizeDelta({100, 100});
         },
         "Card"},
        {"the card moved by its field", none,
         [&] {
             write("anchoredPosition", {200, 0});
         },
         [&] { card.SetAnchoredPosition({}); }, "Card"},
        {"the card moved by its transform", none,
         [&] {
             card.GetTransform().SetLocalPosition({200, 0, 0});
         },
         [&] { card.SetAnchoredPosition({}); }, "Card"},
        {"the plain object above moved", none,
         [&] {
             // All the widgets move by 200 though none of their own fields change, and the card
             // then spans 550 to 650. The kept box must not outlive a move above it.
             holder.GetTransform().SetLocalPosition({200, 0, 0});
         },
         [&] { holder.GetTransform().SetLocalPosition({}); }, "Card"},
        {"the shelf stretched by its transform", none,
         [&] {
             // Five times as wide about 400, the card again reaches from 150 to 650.
             shelf.GetTransform().SetLocalScale({5, 1, 1});
         },
         [&] {
             shelf.GetTransform().SetLocalScale({1, 1, 1});
         },
         "Card"},
        // A flattened widget contains no point, however large it is: it is passed by until it is unflattened.
        {"the card, wide and flattened, unflattened by its own scale",
         [&] {
             // Already wide enough to hold the point but with no area, so the touches before the
             // change miss it. Its size does not change afterwards, only its scale.
             card.SetSizeDelta({500, 100});
             card.GetTransform().SetLocalScale({0, 1, 1});
         },
         [&] {
             card.GetTransform().SetLocalScale({1, 1, 1});
         },
         [&] {
             card.SetSizeDelta({100, 100});
         },
         "Card"},
        {"the card, wide, flattened by the shelf above and unflattened by it",
         [&] {
             card.SetSizeDelta({500, 100});
             shelf.GetTransform().SetLocalScale({1, 0, 1});
         },
         [&] {
             shelf.GetTransform().SetLocalScale({1, 1, 1});
         },
         [&] {
             card.SetSizeDelta({100, 100});
         },
         "Card"},
        {"the card, wide and flattened, unflattened by the plain object above",
         [&] {
             card.SetSizeDelta({500, 100});
             // The flattening sits two levels above the card, on an object that is no widget, and
             // so does the change that ends it.
             holder.GetTransform().SetLocalScale({0, 0, 1});
         },
         [&] {
             holder.GetTransform().SetLocalScale({1, 1, 1});
         },
         [&] {
             card.SetSizeDelta({100, 100});
         },
         "Card"},
        {"the card, tall and thin, turned a quarter about z",
         [&] {
             // Standing upright it spans 390 to 410, far from the point. Turned through its holder
             // it covers 150 to 650 across and 290 to 310 in height.
             card.SetSizeDelta({20, 500});
         },
         [&] { holder.GetTransform().SetLocalRotation(Quat::Euler(0, 0, 90)); },
         [&] {
             holder.GetTransform().SetLocalRotation(Quat::Identity());
             card.SetSizeDelta({100, 100});
         },
         "Card"},
        {"a hidden tag shown under the point",
         [&] {
             // Spans 590 to 610 around the point, but is inactive when the touches come. Only its
             // switch changes afterwards.
             tag = &Widget("Tag", shelf.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {20, 20});
             tag->Owner().SetActive(false);
         },
         [&] { tag->Owner().SetActive(true); }, [&] { World::Current().DestroyImmediate(tag->Owner()); }, "Tag"},
        {"a tag made under the point", none,
         [&] {
             tag = &Widget("Tag", shelf.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {20, 20});
         },
         [&] { World::Current().DestroyImmediate(tag->Owner()); }, "Tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.ready();
        Canvas::RefreshAll();
        // The first miss works the box out and the second goes by it, so the change below meets a
        // box that is in use.
        ASSERT_FALSE(events.Hit(probe));
        ASSERT_FALSE(events.Hit(probe)); // passed by on the box
        c.make();
        // No refresh runs between the change and this touch, so the touch itself has to find that
        // the box no longer holds.
        const Ref<SceneObject> hit = events.Hit(probe);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Name(), c.hit);
        c.undo();
    }
}

TEST_F(Interface, PointerEventsCarryTheirIds) {
    Canvas& canvas = MakeCanvas({800, 600});
    // The two widgets leave a gap from 100 to 200, where finger 7 is lifted over neither.
    auto& left = Widget("Left", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    auto& right = Widget("Right", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {200, 0}, {100, 100});
    Logged(left);
    Logged(right);
    auto& button = right.Owner().Add<Button>();
    int clicks = 0;
    button.OnClick.Add(&button, [&] { ++clicks; });
    Touch(3, Phase::Began, {50, 50});
    // Two fingers are down together, and each must keep its own pressed widget and its own drag.
    Touch(7, Phase::Began, {250, 50});
    Touch(3, Phase::Moved, {52, 52}); // below the drag threshold
    Touch(3, Phase::Ended, {52, 52});
    // Leaving the widget and passing the drag threshold happen in the same move, so the exit, the
    // start of the drag and the first drag come in that order. The release still goes to Right,
    // where the finger went down.
    Touch(7, Phase::Moved, {150, 50}); // slides off, and is lifted elsewhere: no click
    Touch(7, Phase::Ended, {150, 50});
    EXPECT_EQ(log,
              (std::vector<std::string>{"Left down 3", "Right down 7", "Left up 3", "Left click 3", "Left exit 3",
                                        "Right exit 7", "Right begin 7", "Right drag 7", "Right up 7", "Right end 7"}));
    EXPECT_EQ(clicks, 0);
    log.clear();
    // A negative id works like any other: pressed and released in place, it makes a click.
    Touch(-1, Phase::Began, {250, 50});
    Touch(-1, Phase::Ended, {250, 50});
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Touch(-1, Phase::Began, {250, 50});
    Touch(-1, Phase::Ended, {250, 50});
    // The button that is not interactable hears the same press and release and leaves the count as
    // it was.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AToggleSwitchesOnAClickAndShowsItsMark) {
    Canvas& canvas = MakeCanvas({800, 600});
    auto& area = Widget("Switch", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    auto& mark = Widget("Mark", area.Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    auto& toggle = area.Owner().Add<Toggle>();
    toggle.graphic = &mark.Owner();
    std::vector<bool> heard;
    toggle.OnValueChanged.Add(&toggle, [&](bool on) { heard.push_back(on); });
    // The toggle starts off, and the mark, which was made visible, is hidden after a frame.
    Frames(1);
    EXPECT_FALSE(mark.Owner().ActiveSelf()) << "off: no mark";
    // Clear of the mark, which covers just the lower left 20 x 20 of the switch.
    Touch(1, Phase::Began, {50, 50});
    Touch(1, Phase::Ended, {50, 50});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(mark.Owner().ActiveSelf());
    toggle.SetIsOn(true); // no change, no notice
    // Closes the toggle to touches but not to code: the press below is ignored, while
    // SetIsOn(false) still switches it off, hides the mark and gives notice.
    toggle.interactable = false;
    Touch(1, Phase::Began, {50, 50});
    Touch(1, Phase::Ended, {50, 50});
    EXPECT_TRUE(toggle.isOn);
    toggle.SetIsOn(false);
    EXPECT_FALSE(mark.Owner().ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Interface, ASliderTakesItsValueFromWhereItIsPressedAndDragged) {
    Canvas& canvas = MakeCanvas({800, 600});
    auto& bar = Widget("Bar", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
    // Made without an image, so the press lands on the bar and not on the knob lying over it.
    auto& knob = Widget("Knob", bar.Owner(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {20, 0}, false);
    auto& slider = bar.Owner().Add<Slider>();
    slider.minValue = 2;
    slider.maxValue = 10;
    slider.handle = &knob;
    std::vector<float> heard;
    slider.OnValueChanged.Add(&slider, [&](float v) { heard.push_back(v); });
    Touch(1, Phase::Began, {150, 120}); // a quarter of the way
    // The bar runs from 100 to 300, so a press at 150 is a quarter along it: 2 + 0.25 x (10 - 2) =
    // 4. The knob's anchor takes the fraction and not the value.
    EXPECT_FLOAT_EQ(slider.value, 4);
    EXPECT_FLOAT_EQ(knob.AnchorMin().x, 0.25f);
    Touch(1, Phase::Moved, {400, 120}); // dragged past its right end
    EXPECT_FLOAT_EQ(slider.value, 10);
    Touch(1, Phase::Ended, {400, 120});
    // Values from code are held to the range as well, so -5 becomes 2 and is heard as 2.
    slider.SetValue(-5);
    EXPECT_FLOAT_EQ(slider.value, 2);
    slider.SetValue(2); // no change, no notice
    slider.interactable = false;
    Touch(1, Phase::Began, {250, 120});
    Touch(1, Phase::Ended, {250, 120});
    EXPECT_FLOAT_EQ(slider.value, 2);
    // Three notices for three changes. The release at the right end repeats 10, and the second
    // SetValue repeats 2, so neither is heard, and the disabled slider ignores its press.
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 2}));
}

TEST_F(Interface, ADragSurvivesReparenting) {
    Canvas& canvas = MakeCanvas({800, 600});
    auto& shelf = Widget("Shelf", canvas.Owner(), {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 200});
    auto& card = Widget("Card", shelf.Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    Logged(card);
    Touch(1, Phase::Began, {50, 50});
    // Twenty pixels are past the drag threshold, so this single move both begins the drag and
    // reports it.
    Touch(1, Phase::Moved, {70, 50});
    // The card changes its parent in the middle of the drag. The pointer has to stay bound to the
    // card itself, since the moves after this are sent with the card no longer on the shelf.
    card.GetTransform().SetParent(&canvas.GetTransform()); // lifted off the shelf while held
    Touch(1, Phase::Moved, {300, 400});
    Touch(1, Phase::Ended, {300, 400});
    // The card is not made to follow the finger, so the pointer leaves it on the way to (300,
    // 400). It goes on getting the drag, the release and the end of the drag all the same.
    EXPECT_EQ(log, (std::vector<std::string>{"Card down 1", "Card begin 1", "Card drag 1", "Card exit 1", "Card drag 1",
                                             "Card up 1", "Card end 1"}));
}

// Asks in its frame hook whether the finger is over the interface.
class Asker : public Behaviour {
public:
    std::vector<bool> answers;
    // Needs a current event system, which the fixture's own one provides for as long as the test
    // runs.
    void EachFrame() override { answers.push_back(EventSystem::Current()->IsOverInterface(0)); }
};
MW_COMPONENT(Asker, Behaviour);

TEST_F(Interface, TheFingerIsOverTheInterfaceInItsFirstFrame) {
    Canvas& canvas = MakeCanvas({800, 600});
    Widget("Button", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    auto& asker = Make("Asker").Add<Asker>();
    Frames(1);
    // One entry is used per frame: pressed on the button, slid off to empty space, and lifted
    // there.
    std::vector<InterfaceTouch> script = {
        {0, Phase::Began, {50, 50}}, {0, Phase::Moved, {500, 50}}, {0, Phase::Ended, {500, 50}}};
    std::size_t next = 0;
    // As the input service does: the interface sees the frame's touches first, in the input phase.
    world.AddPhaseHandler(FramePhase::Input, [&] {
        if (next < script.size())
            events.Process({&script[next++], 1});
    });
    // Drops the answer from the frame run above, before there was any touch.
    asker.answers.clear();
    Frames(3);
    // The first answer is true because the input phase comes before the frame hooks. With the
    // order reversed, a script asking in the frame of the press would take the touch for the
    // world's.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false, false}));
    // Having taken the touch is settled where it began, so it still holds after the finger has
    // slid off and been lifted.
    EXPECT_TRUE(events.TookTouch(0));
}

TEST_F(Interface, AFrameWithAFingerMovingOverTheInterfaceAllocatesNothing) {
    Canvas& canvas = MakeCanvas({800, 600});
    RectTransform& panel = Widget("Panel", canvas.Owner(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < 4; ++i)
        Widget("Tile", panel.Owner(), {0, 0}, {0, 0}, {0, 0}, {100.f * i, 0}, {90, 90});
    Vec2 at{10, 40};
    world.AddPhaseHandler(FramePhase::Input, [&] {
        // Reads the position by reference, so the loop below moves the finger by changing it.
        const InterfaceTouch t{0, Phase::Moved, at};
        events.Process({&t, 1});
    });
    Touch(0, Phase::Began, at);
    // The first frames may still set up what later ones reuse, so they run before the counting
    // starts.
    Frames(3);
    Testing::AllocationWatch watch;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 7 take the finger from 10 to 80, so it moves in every frame and stays on
        // the first tile, which is 90 wide.
        at.x += 7;
        Frames(1);
    }
    EXPECT_EQ(watch.Count(), 0u);
    EXPECT_TRUE(events.TookTouch(0));
}

TEST_F(Interface, ImageFillIsClampedAndFadesRunOnUnscaledTime) {
    Canvas& canvas = MakeCanvas({800, 600});
    auto& image = *Widget("Picture", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {}, {10, 10}).Get<Image>();
    for (auto [in, out] : {std::pair{-0.5f, 0.f}, {0.25f, 0.25f}, {3.f, 1.f}}) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.FillAmount(), out);
    }
    canvas.Owner().Add<CanvasGroup>().alpha = 0.5f;
    // Stops scaled time, so the fade can only move on by the unscaled clock.
    world.GetClock().timeScale = 0;
    image.FadeAlpha(0, 0.5f);
    // Fifteen frames bring the fade halfway through its half second, and the twenty after them
    // carry it past the end, where it must stop at exactly 0.
    Frames(15);
    EXPECT_NEAR(image.FadedAlpha(), 0.5f, 0.05f);
    Frames(20);
    EXPECT_EQ(image.FadedAlpha(), 0);
    image.FadeAlpha(1, 0);
    // The image itself is back at 1, at once because the fade has no length. The group above it
    // has an alpha of 0.5, which enters Opacity but not FadedAlpha.
    EXPECT_EQ(image.Opacity(), 0.5f);
    // The reader is shared by all images. The call returns the one set before, which is put back
    // at the end so that other tests find it.
    const PictureSizeReader renderers = SetPictureSizeReader([](const Object&) { return Vec2(64, 32); });
    // Any object will do as a sprite here, as the reader ignores what it is given and answers 64 x
    // 32.
    image.sprite = &image;
    image.SetNativeSize();
    EXPECT_EQ(image.Get<RectTransform>()->Size(), Vec2(64, 32));
    SetPictureSizeReader(renderers);
}

// A graphic whose fade stands rests off the frame's work; every way a fade begins moves it again from where it stood.
TEST_F(Interface, AFadeBegunOnARestingGraphicMoves) {
    Canvas& canvas = MakeCanvas({800, 600});
    struct Case {
        const char* what;
        std::function<void(Image&)> begin;
        float after; // seconds
        float alpha;
    };
    // Each row has a picture of its own that starts fully visible. A fade to 0 over half a second
    // should have reached 0.5 after a quarter of a second.
    const std::vector<Case> cases = {
        {"begun while it rests", [](Image& i) { i.FadeAlpha(0, 0.5f); }, 0.25f, 0.5f},
        {"run to its end", [](Image& i) { i.FadeAlpha(0, 0.5f); }, 0.6f, 0},
        {"at once", [](Image& i) { i.FadeAlpha(0.2f, 0); }, 0, 0.2f},
        {"begun while switched off", [](Image& i) { i.SetEnabled(false), i.FadeAlpha(0, 0.5f), i.SetEnabled(true); },
         0.25f, 0.5f},
        {"begun while its object is inactive",
         [](Image& i) { i.Owner().SetActive(false), i.FadeAlpha(0, 0.5f), i.Owner().SetActive(true); }, 0.25f, 0.5f},
        {"turned back halfway", [&](Image& i) { i.FadeAlpha(0, 0.5f), RunFor(0.25f), i.FadeAlpha(1, 0.5f); }, 0.25f,
         0.75f},
        {"after one that ended", [&](Image& i) { i.FadeAlpha(0, 0.1f), RunFor(0.2f), Frames(2), i.FadeAlpha(1, 0.5f); },
         0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& image = *Widget("Picture", canvas.Owner(), {0, 0}, {0, 0}, {0, 0}, {}, {10, 10}).Get<Image>();
        // Gives the new image time to find that it has nothing to do and leave the frame's work,
        // so that the fade really begins on one at rest.
        Frames(2);
        EXPECT_TRUE(world.IsResting(image, World::HookList::Frame)) << "its fade stands";
        c.begin(image);
        RunFor(c.after);
        EXPECT_NEAR(image.FadedAlpha(), c.alpha, 0.05f);
        // Longer than any fade left running, the longest being half a second, so the image must be
        // at rest again whatever the row began.
        RunFor(0.6f);
        EXPECT_TRUE(world.IsResting(image, World::HookList::Frame)) << "its fade has ended";
        world.DestroyImmediate(image.Owner());
    }
}

} // namespace
} // namespace Mirrowen::Engine
