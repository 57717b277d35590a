// The toolkit pieces of the slot screens: the element pool, the scrolling list, the text field and the window and
// button animations.
#include <gtest/gtest.h>

#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/element_pool.hpp"
#include "engine/ui/panel_animations.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Carries no data of its own: it gives the pool a component type to look for, and the tests tell
// rows apart by their object and name.
class Row : public Behaviour {};
MW_COMPONENT(Row, Behaviour);

// Writes down what the events it hears carry.
class Heard : public Behaviour {
public:
    std::vector<std::string> rows, texts;
    std::vector<float> values;
    void RowMade(Ref<Row> row) { rows.push_back(row->Owner().Name()); }
    void Text(std::string text) { texts.push_back(std::move(text)); }
    void Value(float value) { values.push_back(value); }
};
MW_COMPONENT(Heard, Behaviour);

// The screen is set through a static call and so outlives a test; the destructor puts the default
// back, so that the size does not leak into the tests that follow.
struct PanelWidgets : Testing::WorldTest {
    PanelWidgets() { Canvas::SetScreen({.size = {1280, 720}}); }
    ~PanelWidgets() override { Canvas::SetScreen({}); }

    // Both anchors sit on one point, the parent's middle, so the size delta is the widget's size
    // itself: {400, 50} gives 400 by 50 whatever the parent measures.
    RectTransform& Rect(std::string name, SceneObject* parent, Vec2 size) {
        auto& o = Make(std::move(name), parent);
        auto& r = o.Add<RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetSizeDelta(size);
        return r;
    }
};

TEST_F(PanelWidgets, APoolReusesReleasedElementsInOrderAndCopiesTheTemplateOnlyWhenAllAreInUse) {
    auto& canvas = Make("Canvas");
    canvas.Add<Canvas>();
    auto& list = Rect("List", &canvas, {400, 400});
    auto& first = Rect("Row", &list.Owner(), {400, 50});
    first.Owner().Add<Row>();
    // A scale other than 1 on the template shows whether a copy inherits it; the second element
    // must still come out at 1.
    first.Owner().GetTransform().SetLocalScale({2, 2, 2});
    ElementPool<Row> pool;
    auto& heard = Make("Listener").Add<Heard>();
    const std::vector<std::string>& created = heard.rows;
    // The listener has to be added before Init, because Init itself announces the element already
    // placed under the list.
    pool.CreatedInstance.Add<&Heard::RowMade>(&heard);
    pool.Init(Ref<RectTransform>(&list));
    EXPECT_EQ(created, std::vector<std::string>{"Row"}) << "the placed element is announced";
    EXPECT_FALSE(first.Owner().ActiveSelf()) << "and released";
    EXPECT_TRUE(pool.GetActiveItems().empty());

    Ref<Row> a = pool.GetInstance();
    Ref<Row> b = pool.GetInstance();
    ASSERT_TRUE(a && b);
    // The placed element was released by Init, so the first request takes it; the second finds
    // none free and has to make a copy, which gets the next number in its name.
    EXPECT_EQ(&a->Owner(), &first.Owner());
    EXPECT_EQ(b->Owner().GetTransform().LocalScale().x, 1.f) << "a copy is made at scale 1";
    EXPECT_EQ(b->Owner().Name(), "Row 2");
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(pool.GetActiveItems().size(), 2u);
    pool.ReleaseAll();
    EXPECT_TRUE(pool.GetActiveItems().empty());
    // Both elements are free here, so the answer shows the order: the pool starts again from its
    // first element, and its total stays at two.
    EXPECT_EQ(pool.GetInstance().Get(), a.Get()) << "released elements come back in pool order";
    EXPECT_EQ(pool.All().size(), 2u);

    ElementPool<Row> empty;
    empty.Init(Ref<RectTransform>(&Rect("Nothing", &canvas, {10, 10})));
    EXPECT_FALSE(empty.GetInstance()) << "no element and no template: nothing to copy";
}

TEST_F(PanelWidgets, AListStacksItsRowsScrollsWithinTheirExtentAndHidesWhatIsOutOfView) {
    auto& canvas = Make("Canvas");
    canvas.Add<Canvas>();
    auto& view = Rect("List", &canvas, {400, 300});
    auto& list = view.Owner().Add<ScrollList>();
    list.spacing = 10;
    list.padding = 10;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(&Rect("Row " + std::to_string(i), &view.Owner(), {0, 100}));
    // Switched off before the first layout, so the rows below it close up: row 2 starts at 10 +
    // 100 + 10 = 120, and row 4 at 10 + 3 * 110 = 340.
    rows[1]->Owner().SetActive(false);
    Frames(1);
    // 10 + 100 + 10 + 100 + 10 + 100 + 10 + 100 + 10 = 450 high for four active rows: 150 to scroll.
    EXPECT_FLOAT_EQ(rows[0]->AnchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(rows[2]->AnchoredPosition().y, -120) << "an inactive row takes no room";
    EXPECT_FLOAT_EQ(rows[4]->AnchoredPosition().y, -340);
    // Rows out of view are hidden by a scale of 0 and not by switching them off, since an inactive
    // row would drop out of the extent. The view ends at 300: row 3 spans 230 to 330 and is cut,
    // row 4 starts at 340.
    EXPECT_EQ(rows[4]->Owner().GetTransform().LocalScale().y, 0.f) << "below the view";
    EXPECT_EQ(rows[3]->Owner().GetTransform().LocalScale().y, 1.f) << "partly in view";

    auto& heard = Make("Listener").Add<Heard>();
    list.OnValueChanged.Add<&Heard::Value>(&heard);
    // A position of 2 is held to 1, and listeners hear the held value. At offset 150, row 0 (10 to
    // 110) is above the view and row 4 (340 to 440) shows at 190 to 290.
    list.SetNormalizedPosition(2);
    EXPECT_FLOAT_EQ(list.Offset(), 150) << "never past the end";
    ASSERT_FALSE(heard.values.empty());
    EXPECT_FLOAT_EQ(heard.values.back(), 1);
    EXPECT_EQ(rows[0]->Owner().GetTransform().LocalScale().y, 0.f) << "scrolled out at the top";
    EXPECT_EQ(rows[4]->Owner().GetTransform().LocalScale().y, 1.f);

    PointerEventData drag;
    // Far more than the 150 there is to scroll, so the offset would fall below 0 if it were not
    // clamped. A negative y is a drag downwards.
    drag.delta = {0, -500};
    list.WhenBeginDrag(drag);
    EXPECT_TRUE(list.Dragging());
    list.WhenDrag(drag);
    list.WhenEndDrag(drag);
    EXPECT_FALSE(list.Dragging());
    EXPECT_FLOAT_EQ(list.Offset(), 0) << "a drag down goes back to the top, and no farther";
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(PanelWidgets, AHorizontalListLaysItsColumnsFromTheLeftAndScrollsSideways) {
    auto& canvas = Make("Canvas");
    canvas.Add<Canvas>();
    auto& view = Rect("Strip", &canvas, {300, 200});
    auto& list = view.Owner().Add<ScrollList>();
    list.horizontal = true;
    list.spacing = 0;
    list.padding = 0;
    std::vector<RectTransform*> columns;
    // The height is given as 0 because the list sets the size across its direction of scrolling;
    // only the width of 100 counts for the layout.
    for (int i = 0; i < 5; ++i)
        columns.push_back(&Rect("Column " + std::to_string(i), &view.Owner(), {100, 0}));
    Frames(1);
    // Five columns of 100 in a view of 300: 200 to scroll.
    EXPECT_FLOAT_EQ(columns[1]->AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(columns[4]->AnchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(columns[2]->Size().y, 200) << "as tall as the list";
    // Column 3 starts at exactly 300, the right edge of the view, so merely touching the edge
    // counts as out. Only the scale along the scrolling axis is set to 0; the other stays 1.
    EXPECT_EQ(columns[3]->Owner().GetTransform().LocalScale().x, 0.f) << "right of the view";
    EXPECT_EQ(columns[3]->Owner().GetTransform().LocalScale().y, 1.f);
    // Half of 200 moves everything 100 to the left: column 0 ends on the left edge and is hidden,
    // while column 3 now spans 200 to 300 and is back.
    list.SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(list.Offset(), 100);
    EXPECT_FLOAT_EQ(columns[1]->AnchoredPosition().x, 0);
    EXPECT_EQ(columns[0]->Owner().GetTransform().LocalScale().x, 0.f) << "scrolled out at the left";
    EXPECT_EQ(columns[3]->Owner().GetTransform().LocalScale().x, 1.f);

    PointerEventData drag;
    drag.delta = {-500, 30};
    list.WhenBeginDrag(drag);
    list.WhenDrag(drag);
    list.WhenEndDrag(drag);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1) << "a drag to the left goes to the right end, and no farther";
}

TEST_F(PanelWidgets, ATextFieldTakesTypingOnlyWhileItHasTheKeyboardAndTellsEveryChange) {
    std::vector<bool> keyboard;
    // The hook is shared by all text fields and holds a reference to this local vector, so it must
    // be cleared before the test returns, or a later call would write to a vector that is gone.
    TextField::KeyboardHook() = [&keyboard](bool shown) { keyboard.push_back(shown); };
    auto& o = Make("Name");
    auto& shown = Make("Text", &o).Add<Text>();
    auto& field = o.Add<TextField>();
    field.textComponent = Ref<Text>(&shown);
    field.characterLimit = 5;
    auto& heard = Make("Listener").Add<Heard>();
    const std::vector<std::string>& changes = heard.texts;
    field.OnValueChanged.Add<&Heard::Text>(&heard);

    // Typing is a static call that goes to whichever field has the keyboard; with none focused,
    // the text is dropped.
    TextField::Type("ignored");
    EXPECT_EQ(field.text, "") << "no field has the keyboard yet";
    field.SetText("Mia");
    field.SetText("Mia");
    EXPECT_EQ(changes, std::vector<std::string>{"Mia"}) << "setting the same text again is no change";
    field.WhenPointerClick({});
    EXPECT_TRUE(field.IsFocused());
    // "Mia" leaves room for two characters, which é and the emoji fill, so "xyz" is cut. In UTF-8
    // the result is 3 + 2 + 4 = 9 bytes, which a limit counted in bytes would refuse.
    TextField::Type("\né😀xyz"); // a line break is dropped, and the limit counts characters, not bytes
    EXPECT_EQ(field.text, "Miaé😀");
    EXPECT_EQ(shown.text, "Miaé😀");
    TextField::Backspace();
    EXPECT_EQ(field.text, "Miaé") << "a backspace takes one whole character";
    o.SetActive(false);
    EXPECT_FALSE(field.IsFocused()) << "a hidden field gives the keyboard back";
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    EXPECT_EQ(changes.back(), "Miaé");
    TextField::KeyboardHook() = nullptr;
}

TEST_F(PanelWidgets, AWindowSlidesUpWithAPopAndAButtonPunchEndsAtRest) {
    auto& canvas = Make("Canvas");
    canvas.Add<Canvas>();
    auto& window = Rect("Window", &canvas, {400, 300});
    // The window is off while the component is added and its duration set, because switching it on
    // is what starts the slide; the start pose is checked before any frame has run.
    window.Owner().SetActive(false);
    auto& slide = window.Owner().Add<AnimateRectFromBottom>();
    slide._moveDuration = 0.5f;
    window.Owner().SetActive(true);
    EXPECT_LT(window.AnchoredPosition().y, -300) << "it starts below its parent's lower edge";
    EXPECT_FLOAT_EQ(window.Owner().GetTransform().LocalScale().x, 0.4f);
    // Longer than the half second of the slide, so that the pop after it has ended too.
    RunFor(1.2f);
    EXPECT_NEAR(window.AnchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(window.Owner().GetTransform().LocalScale().x, 1, 1e-3) << "grown, popped and at rest";

    auto& o = Make("Button");
    auto& button = o.Add<Button>();
    auto& punch = o.Add<ButtonClickAnimate>();
    punch._punch = {0.2f, 0.2f, 0};
    punch._duration = 0.4f;
    button.WhenPointerClick({});
    Frames(5);
    EXPECT_NE(o.GetTransform().LocalScale().x, 1.f);
    // The second click comes while the scale is away from 1. If that scale were taken as the rest
    // pose, the button would end too large or too small; 0.6 seconds outlasts the 0.4 of the new
    // punch.
    button.WhenPointerClick({}); // again while the first still swings
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.f);
}

} // namespace
} // namespace Mirrowen::Engine
