// The rectangle shorthands on a widget inside a 200 x 100 parent with its pivot in the middle.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_operations.hpp"
#include "engine/ui/rect_transform.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine::Testing {
namespace {

using namespace RectOperations;
using namespace RectOperations::RectTransformExtension;

// With the pivots in the middle, the parent's edges lie at 100 to either side and 50 up and down,
// and the child's own edges at 20 and 10 from its centre. The expected numbers below are sums of
// these.
struct RectOps : Mirrowen::Testing::WorldTest {
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
    RectOps() {
        auto& p = Make("Parent");
        parent = &p.Add<RectTransform>();
        parent->SetSizeDelta({200, 100});
        auto& c = Make("Child", &p);
        child = &c.Add<RectTransform>();
        child->SetSizeDelta({40, 20});
    }
};

TEST_F(RectOps, EdgeMovesPlaceTheWidgetAgainstItsParentsEdges) {
    struct Case {
        const char* what;
        void (*move)(RectTransform&, float);
        float distance;
        Vec2 expected; // the anchored position; the other axis stays 0
    };
    // A distance counts inwards from the parent's edge. Outside the bottom is -50 - 10 = -60, and
    // 5 further in is -55; inside it is -50 + 10 = -40. Plain left and right measure to the pivot
    // instead, so 10 from the left is -100 + 10 = -90, without the child's half width.
    const Case cases[] = {
        {"bottom outside", MoveBottomOutside, 0, {0, -60}}, // its top edge on the parent's bottom edge
        {"bottom inside", MoveBottomInside, 0, {0, -40}},
        {"bottom outside, 5 in", MoveBottomOutside, 5, {0, -55}},
        {"top outside", MoveTopOutside, 0, {0, 60}},
        {"top inside", MoveTopInside, 0, {0, 40}},
        {"left", MoveLeft, 10, {-90, 0}},
        {"right", MoveRight, 10, {90, 0}},
        {"left inside", MoveLeftInside, 0, {-80, 0}},
        {"right inside", MoveRightInside, 0, {80, 0}},
        {"left outside", MoveLeftOutside, 0, {-120, 0}},
        {"right outside", MoveRightOutside, 0, {120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each move changes one axis only, so without this reset the position from an earlier case
        // would remain on the other.
        child->SetAnchoredPosition({0, 0});
        c.move(*child, c.distance);
        EXPECT_EQ(child->AnchoredPosition(), c.expected);
        EXPECT_EQ(GetSize(*child), Vec2(40, 20)) << "a move keeps the size";
    }
    child->SetAnchoredPosition({0, 0});
    EXPECT_EQ(GetMoveRight(*child, 10), Vec2(90, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vec2(0, 0)) << "asking sets nothing";
    // Both distances count from the lower left corner to the pivot: -100 + 10 and -50 + 5.
    Move(*child, 10, 5);
    EXPECT_EQ(child->AnchoredPosition(), Vec2(-90, -45));
}

TEST_F(RectOps, EdgesAreSetAsDistancesInsideTheParent) {
    // With the anchors in the parent's corners, the offsets are the edge distances themselves,
    // negative at the right and top. The size is what remains: 200 - 10 - 20 by 100 - 5 - 15.
    SetAnchors(*child, Anchors::TrueStretch);
    Left(*child, 10);
    Right(*child, 20);
    Top(*child, 5);
    Bottom(*child, 15);
    EXPECT_EQ(child->OffsetMin(), Vec2(10, 15));
    EXPECT_EQ(child->OffsetMax(), Vec2(-20, -5));
    EXPECT_EQ(GetSize(*child), Vec2(170, 80));

    // Bottom(d) is SetBottom(d), whatever the anchors.
    SetAnchors(*child, Anchors::MiddleCenter);
    Bottom(*child, 5);
    const float bottom = child->OffsetMin().y;
    SetBottom(*child, 5);
    EXPECT_EQ(child->OffsetMin().y, bottom);
    EXPECT_EQ(bottom, -45) << "5 above the parent's bottom, from anchors in the middle";
}

TEST_F(RectOps, AnchorsClampAndSpacesConvert) {
    // Anchors are fractions of the parent, so -1 and 2 are held to 0 and 1.
    const MinMax m(-1, 0.5f, 2, 0.5f);
    EXPECT_EQ(m.min, Vec2(0, 0.5f));
    EXPECT_EQ(m.max, Vec2(1, 0.5f));
    // This preset spans the whole width at the bottom, and its origin is the middle of that span.
    EXPECT_EQ(AnchorOrigin(Anchors::BottomStretch), Vec2(0.5f, 0));
    EXPECT_EQ(AnchorToParentSpace(*child, 0.25f, 1), Vec2(50, 100));
    EXPECT_EQ(ParentToAnchorSpace(*child, 50, 25), Vec2(0.25f, 0.25f));
    SetAnchors(*child, Anchors::TopRight);
    // The target is 3, 4 from the lower left corner, but the position is stored from the anchors
    // at the top right: 3 - 200 and 4 - 100.
    MoveFrom(*child, Anchors::BottomLeft, 3, 4);
    EXPECT_EQ(child->AnchoredPosition(), Vec2(-197, -96));

    // Converting back divides by the parent's size, so a width of 0 needs its own answer, which is
    // 0.
    parent->SetSizeDelta({0, 100});
    EXPECT_EQ(ParentToAnchorSpace(*child, 50, 25).x, 0) << "a parent with no width";
}

TEST_F(RectOps, WithoutAParentWidgetNothingChangesAndCastsFindNone) {
    // Without a parent widget there are no edges to measure from, so the moves and setters return
    // with the position as it was.
    auto& lone = Make("Lone").Add<RectTransform>();
    lone.SetAnchoredPosition({7, 8});
    MoveBottomOutside(lone, 0);
    SetLeft(lone, 3);
    EXPECT_EQ(lone.AnchoredPosition(), Vec2(7, 8));
    EXPECT_EQ(AnchorToParentSpace(lone, 1, 1), Vec2(0, 0));
    EXPECT_FALSE(GetParent(lone));
    EXPECT_EQ(GetParent(*child).Get(), parent);

    auto& plain = Make("Plain");
    EXPECT_FALSE(Cast::RT(&plain));
    EXPECT_FALSE(Cast::RT(&plain.GetTransform()));
    // The casts here and below pick the overload, for a component or for an object; a null object
    // gives an empty reference.
    EXPECT_EQ(Cast::RT(static_cast<const Component*>(child)).Get(), child);
    EXPECT_FALSE(Cast::RT(static_cast<const SceneObject*>(nullptr)));
}

} // namespace
} // namespace Mirrowen::Engine::Testing

namespace Mirrowen::Engine::Testing {
namespace {

using namespace RectOperations::RectTransformExtension;

TEST_F(RectOps, OnAnOverlayCanvasTheScreenMeasuresAreInPixels) {
    Canvas::SetScreen({.size = {1280, 720}});
    auto& root = Make("Canvas");
    auto& canvas = root.Add<Canvas>();
    canvas.scaleFactor = 2;
    auto& widget = Make("Widget", &root);
    auto& rt = widget.Add<RectTransform>();
    rt.SetSizeDelta({40, 20});
    // Brings the canvas up to date at once, as no frame runs before the measuring.
    canvas.Refresh();
    EXPECT_EQ(GetRootCanvas(rt).Get(), &canvas);
    // The widget sits in the middle of the screen, 80 x 40 pixels at twice the canvas's units.
    EXPECT_EQ(GetPixelRect(rt, canvas), (Rect{600, 340, 80, 40}));
    // World y is 0 at the top of the screen and falls downwards, and a rectangle starts at its
    // lower edge: -360 - 20 = -380. Canvas units are these values divided by the scale of 2.
    EXPECT_EQ(GetWorldRect(rt), (Rect{600, -380, 80, 40}));
    EXPECT_EQ(GetCanvasRect(rt), (Rect{300, -190, 40, 20}));
}

} // namespace
} // namespace Mirrowen::Engine::Testing
