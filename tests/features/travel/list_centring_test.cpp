// Centring an item of a scrolling list: at once, or gliding, with the operations named for the glide's start and end
// called on the parent; a list whose rows all fit does not move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "features/travel/map_slider.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using namespace Engine;

// Hears the operations the glide names.
class GlideHeard : public Behaviour {
public:
    std::vector<std::string> calls;
    void Started(std::string_view what) { calls.push_back("start " + std::string(what)); }
    void Ended(std::string_view what) { calls.push_back("end " + std::string(what)); }
};
MW_REGISTER(GlideHeard, Behaviour) {
    type.Operation<&GlideHeard::Started>("Started");
    type.Operation<&GlideHeard::Ended>("Ended");
}

struct ListCentring : Mirrowen::Testing::WorldTest {
    ListCentring() { Canvas::SetScreen({.size = {1280, 720}}); }
    ~ListCentring() override { Canvas::SetScreen({}); }

    RectTransform& Rect(std::string name, SceneObject* parent, Vec2 size) {
        auto& r = Make(std::move(name), parent).Add<RectTransform>();
        r.SetSizeDelta(size);
        return r;
    }
    // A list 300 high of `rows` rows 100 high, 10 apart and 10 from the ends, and the centring beside it.
    ScrollRectEnsureVisible& List(int rows) {
        auto& canvas = Make("Canvas");
        canvas.Add<Canvas>();
        heard = &canvas.Add<GlideHeard>();
        auto& view = Rect("List", &canvas, {400, 300});
        list = &view.Owner().Add<ScrollList>();
        list->spacing = 10;
        list->padding = 10;
        for (int i = 0; i < rows; ++i)
            row.push_back(Ref<RectTransform>(&Rect("Row " + std::to_string(i), &view.Owner(), {0, 100})));
        auto& centring = view.Owner().Add<ScrollRectEnsureVisible>();
        Frames(1);
        return centring;
    }
    // Where a row's middle stands below the view's top edge.
    float MiddleOf(int i) const { return -row[i]->AnchoredPosition().y + 50; }

    ScrollList* list = nullptr;
    GlideHeard* heard = nullptr;
    std::vector<Ref<RectTransform>> row;
};

TEST_F(ListCentring, AnItemComesToTheMiddleAtOnceOrGlidingAndTheGlideTellsItsStartAndEnd) {
    ScrollRectEnsureVisible& centring = List(8); // 10 + 8 × 110 = 890 high: 590 to scroll
    centring.CenterOnItem(row[4], 0);
    list->Rebuild();
    EXPECT_NEAR(MiddleOf(4), 150, 0.01f) << "time 0 jumps";
    EXPECT_FALSE(centring.IsGliding());

    centring.CenterOnItem(row[0], 0);
    EXPECT_FLOAT_EQ(centring.GetScrollPosition(), 0) << "the first row cannot come lower than the top";
    centring.CenterOnItem(row[7], 0);
    EXPECT_FLOAT_EQ(centring.GetScrollPosition(), 1) << "nor the last higher than the bottom";

    centring.CenterOnItem(row[2], 1, "Ended", "school", "Started", "school");
    EXPECT_EQ(heard->calls, std::vector<std::string>{"start school"});
    RunFor(0.5f);
    const float halfway = centring.GetScrollPosition();
    EXPECT_GT(halfway, 0.6f) << "an ease-in sine leaves slowly";
    EXPECT_LT(halfway, 1);
    RunFor(0.6f);
    list->Rebuild();
    EXPECT_NEAR(MiddleOf(2), 150, 0.01f);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"start school", "end school"}));

    // A new glide replaces a running one, whose end is never told; snap makes every move at once.
    centring.CenterOnItem(row[6], 1, "Ended", "first");
    RunFor(0.3f);
    centring.snap = true;
    centring.CenterOnItem(row[3], 1, "Ended", "second");
    list->Rebuild();
    EXPECT_NEAR(MiddleOf(3), 150, 0.01f);
    RunFor(1.2f);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"start school", "end school"}));
}

TEST_F(ListCentring, AListWhoseRowsAllFitStaysWhereItIs) {
    ScrollRectEnsureVisible& centring = List(2); // 230 high in a view of 300
    const float before = MiddleOf(1);
    centring.CenterOnItem(row[1], 0);
    list->Rebuild();
    EXPECT_FLOAT_EQ(MiddleOf(1), before);
    EXPECT_FLOAT_EQ(centring.GetScrollPosition(), 0);
}

} // namespace
} // namespace Mirrowen::Features
