// The folding row of buttons under real frames: popping open, closing by itself, and rows that must close first.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

// Builds a closed row of three elements with its own button, the middle element switched off. The
// object stays inactive until the button and the elements are linked, and the row starts working
// only when it is switched on. The tests then let real time pass and read sizes and visibility.
struct ButtonRow : Mirrowen::Testing::WorldTest {
    MWButtonListPopup& Row(const char* name, std::vector<Engine::RectTransform*>* out = nullptr) {
        auto& o = Make(name);
        o.SetActive(false);
        auto& button = Make("Button", &o).Add<MWInterfaceButton>();
        auto& row = o.Add<MWButtonListPopup>();
        row._button = Ref<MWInterfaceButton>(&button);
        for (int i = 0; i < 3; ++i) {
            auto& e = Make("Element " + std::to_string(i), &o);
            auto& r = e.Add<Engine::RectTransform>();
            e.Add<Engine::Image>();
            e.SetActive(i != 1); // the middle one is switched off
            row.elements.emplace_back(&r);
            if (out)
                out->push_back(&r);
        }
        o.SetActive(true);
        Frames(1);
        return row;
    }
};

TEST_F(ButtonRow, ItsButtonFoldsItOutAndItClosesThirtySecondsAfterTheLastPress) {
    std::vector<Engine::RectTransform*> elements;
    MWButtonListPopup& row = Row("Characters", &elements);
    for (Engine::RectTransform* e : elements)
        EXPECT_FALSE(e->Owner().Get<Engine::Image>()->Enabled()) << "closed at creation";
    // Raises the button's own event instead of calling the row, so the link between the two is
    // tested as well.
    row._button->pointerClick.Raise();
    Frames(3);
    EXPECT_TRUE(row.IsVisible());
    EXPECT_TRUE(row.Animating());
    RunFor(2);
    EXPECT_FALSE(row.Animating());
    EXPECT_NEAR(elements[0]->SizeDelta().x, 140, 0.5f) << "popped past its size; only the last settles";
    EXPECT_NEAR(elements[1]->SizeDelta().x, 100, 0.5f) << "the switched-off one at once";
    EXPECT_NEAR(elements[2]->SizeDelta().x, 100, 0.5f);
    EXPECT_TRUE(elements[2]->Owner().Get<Engine::Image>()->Enabled());

    // The press comes about 22 s after opening. 25 s later the row has been open some 47 s, past
    // its 30, yet stays; 6 s more make 31 since the press, and it closes.
    RunFor(20);
    row.ChildPressed();
    RunFor(25);
    EXPECT_TRUE(row.IsVisible()) << "a press inside starts the 30 s again";
    RunFor(6);
    EXPECT_FALSE(row.IsVisible());
    RunFor(2);
    EXPECT_NEAR(elements[0]->SizeDelta().x, 0, 0.5f);
    EXPECT_EQ(elements[1]->SizeDelta().x, 0) << "the switched-off one at once";
}

TEST_F(ButtonRow, ARowThatMustCloseFirstHoldsTheOtherBack) {
    MWButtonListPopup& gifts = Row("Gifts");
    MWButtonListPopup& characters = Row("Characters");
    // The rule is one way: characters waits for gifts, while gifts knows nothing of characters.
    characters.mustBeClosed.emplace_back(&gifts);
    gifts.Show();
    RunFor(2);
    characters.Show();
    RunFor(2);
    EXPECT_FALSE(characters.IsVisible());
    // Takes effect within the call, so visibility is read without running a frame.
    gifts.HideInstant();
    EXPECT_FALSE(gifts.IsVisible());
    // Clicked works as a toggle: this one folds the row out, the next folds it in.
    characters.Clicked();
    RunFor(2);
    EXPECT_TRUE(characters.IsVisible());
    characters.Clicked();
    RunFor(2);
    EXPECT_FALSE(characters.IsVisible());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
