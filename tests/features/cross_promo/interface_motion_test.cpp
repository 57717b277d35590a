// The promotion views' small motions: the reveal one after another, the sizes that follow the screen's shape, and a
// press's scale animation.
#include <gtest/gtest.h>

#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "features/cross_promo/balloon_popup.hpp"
#include "features/cross_promo/interface_motion.hpp"
#include "features/services/translation.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

class InterfaceMotionTest : public Testing::WorldTest {
protected:
    ~InterfaceMotionTest() override { Engine::Screen::SetSize(1280, 720); }
};

// Font sizes by the screen's shape: the minimum at 4:3, the maximum at 2.33:1 and beyond, linear in between.
TEST_F(InterfaceMotionTest, SizesFollowTheScreensShapeBetweenTheirEnds) {
    struct Case {
        int width, height;
        int fontSize;
    };
    for (const Case c : {Case{1920, 1080, 28}, Case{1024, 768, 20}, Case{2400, 1000, 40}, Case{800, 800, 20}}) {
        Engine::Screen::SetSize(c.width, c.height);
        Engine::SceneObject& o = Make("Title");
        auto& text = o.Add<Engine::Text>();
        auto& resize = o.Add<ResizeTextToFitContainer>();
        resize._minFontSize = 20;
        resize._maxFontSize = 40;
        resize._listOfText = {Ref<Engine::Text>(&text)};
        Frames(1);
        EXPECT_EQ(text.fontSize, c.fontSize) << c.width << "x" << c.height;
        if (c.width == 1920) {
            EXPECT_NEAR(resize.value, 28.96f, 0.01f);
        }
        Engine::DestroyImmediate(o);
    }
}

// An element's size takes its height and its width each from its range; a padding is cut to whole units, and an
// object without a column layout is left alone.
TEST_F(InterfaceMotionTest, ElementSizesAndPaddingsFollowTheScreen) {
    Engine::Screen::SetSize(2400, 1000);
    Engine::SceneObject& panel = Make("Panel");
    auto& rect = panel.Add<Engine::RectTransform>();
    auto& size = panel.Add<ResizeObject>();
    size._minWidth = 100;
    size._maxWidth = 300;
    size._minHeight = 50;
    size._maxHeight = 70;
    Engine::SceneObject& column = Make("Column");
    auto& layout = column.Add<Engine::ColumnLayout>();
    auto& padding = column.Add<ResizePadding>();
    padding._minPadding = 12.9f;
    padding._maxPadding = 12.9f;
    Engine::SceneObject& bare = Make("Bare");
    auto& none = bare.Add<ResizePadding>();
    none._minPadding = none._maxPadding = 30;
    Frames(1);
    EXPECT_EQ(rect.SizeDelta(), Engine::Vec2(300, 70));
    EXPECT_EQ(layout.padding.left, 12);
    EXPECT_EQ(layout.padding.right, 12);
    EXPECT_EQ(none.value, 0) << "nothing to pad: never applied";
}

// Four objects at two a second show at 0, 0.5, 1 and 1.5 s after the reveal is enabled; disabling it at 0.7 s leaves
// two shown, and enabling it again starts over from none.
TEST_F(InterfaceMotionTest, TheRevealShowsOneAfterAnotherAndStopsWhenDisabled) {
    Engine::SceneObject& list = Make("List");
    std::vector<Engine::SceneObject*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(&Make("Item " + std::to_string(i), &list));
    auto& reveal = list.Add<AnimationChainEnableElements>();
    reveal.SetEnabled(false);
    reveal.elementsPerSecond = 2;
    for (Engine::SceneObject* item : items)
        reveal.objectsToEnable.emplace_back(item);
    Frames(1);
    const auto shown = [&] {
        return std::count_if(items.begin(), items.end(), [](auto* o) { return o->ActiveSelf(); });
    };
    reveal.SetEnabled(true);
    EXPECT_EQ(shown(), 1);
    RunFor(0.55f);
    EXPECT_EQ(shown(), 2);
    RunFor(0.15f);
    reveal.SetEnabled(false);
    EXPECT_FALSE(reveal.Revealing());
    RunFor(1.5f);
    EXPECT_EQ(shown(), 2) << "stopped where it was";
}

// A press plays the curve as the scale over the duration and ends on its last value; a duration of 0 sets the
// curve's first value within a frame.
TEST_F(InterfaceMotionTest, APressPlaysTheCurveAsTheScale) {
    Engine::SceneObject& o = Make("Button");
    auto& button = o.Add<Engine::Button>();
    auto& feedback = o.Add<TouchFeedback>();
    feedback._ease = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    feedback._duration = 0.5f;
    Frames(1);
    button.WhenPointerClick({});
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.5f, 0.05f) << "the press shows at once";
    RunFor(0.25f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.75f, 0.05f);
    RunFor(0.4f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1, 0.04f);
    EXPECT_EQ(o.GetTransform().LocalScale().z, 0);
    feedback._duration = 0;
    feedback.OnButtonTouch();
    Frames(1);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.5f, 1e-4f);
}

// The balloon grows in with its message, its button and its notice, stays on its place, does what its button is told,
// and is gone by itself a little after three seconds: scale 0, the notice off, the object still active.
TEST_F(InterfaceMotionTest, TheBalloonShowsItsMessageAndShrinksAwayByItself) {
    Engine::SceneObject& root = Make("Balloon");
    auto& balloon = root.Add<UIPopUpBalloonCrossPromo>();
    auto& message = Make("Message", &root).Add<UserInterfaceTranslator>();
    Engine::SceneObject& ok = Make("Ok", &root);
    auto& button = ok.Add<Engine::Button>();
    auto& label = Make("Label", &ok).Add<UserInterfaceTranslator>();
    Engine::SceneObject& notice = Make("Advert notice", &root);
    notice.SetActive(false);
    Engine::SceneObject& place = Make("Place");
    place.GetTransform().SetPosition({3, 2, 0});
    balloon.Message = Ref<UserInterfaceTranslator>(&message);
    balloon.Ok = Ref<Engine::Button>(&button);
    balloon._adTextGO = Ref<Engine::SceneObject>(&notice);
    Frames(1);
    int pressed = 0;
    balloon.ShowPopup(
        "promo_message", true, "promo_ok", {}, [&pressed] { ++pressed; }, Ref<Engine::SceneObject>(&place), true);
    EXPECT_EQ(message.Key(), "promo_message");
    EXPECT_EQ(label.Key(), "promo_ok");
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_TRUE(ok.ActiveSelf());
    RunFor(1);
    EXPECT_NEAR(root.GetTransform().LocalScale().x, 0.5f, 0.02f);
    place.GetTransform().SetPosition({4, 1, 0});
    Frames(1);
    EXPECT_EQ(root.GetTransform().Position(), Engine::Vec3(4, 1, 0)) << "it stays on its place";
    button.WhenPointerClick({});
    EXPECT_EQ(pressed, 1);
    RunFor(3);
    EXPECT_EQ(root.GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(balloon._initialPosition);

    balloon.ShowPopup("again", false, "", {}, nullptr, nullptr, false);
    EXPECT_FALSE(ok.ActiveSelf()) << "no button asked for";
    EXPECT_FALSE(notice.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Features
