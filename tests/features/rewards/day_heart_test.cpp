// The flying day heart: it pops, flies to the hearts bar's next place and goes there, and goes at once when that
// place runs away from it.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/button.hpp"
#include "features/rewards/day_heart.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {
namespace {

struct DayHeartTest : Mirrowen::Testing::WorldTest {
    Engine::SceneObject* box = nullptr;
    Ref<MWEDayHeart> heart;

    DayHeartTest() {
        box = &Make("Gift box");
        box->GetTransform().SetPosition({3, 0, 0});
        auto& bar = Make("Hearts bar");
        bar.SetActive(false);
        auto& ui = bar.Add<MWHeartsUI>();
        ui.heartGiftBoxButton = Ref<Engine::Button>(&box->Add<Engine::Button>());
        MWHeartsUI::Instance = Ref<MWHeartsUI>(&ui);
        auto& h = Make("Heart");
        heart = Ref<MWEDayHeart>(&h.Add<MWEDayHeart>());
    }
    ~DayHeartTest() override { MWHeartsUI::Instance = {}; }
};

TEST_F(DayHeartTest, PopsFliesToTheBarAndGoesThere) {
    RunFor(0.25f); // shrinks and grows back where it was
    ASSERT_TRUE(heart);
    EXPECT_NEAR(heart->GetTransform().Position().x, 0, 1e-4);
    EXPECT_LT(heart->GetTransform().LocalScale().x, 1);
    RunFor(0.55f);
    ASSERT_TRUE(heart);
    EXPECT_GT(heart->GetTransform().Position().x, 1);
    RunFor(0.6f);
    EXPECT_FALSE(heart);
}

// Each phase takes its first step at once: the shrink in the heart's first frame, the growing back in the frame that
// finds it small, the flight in the frame that finds it grown. At 60 frames a second each scaling takes ten steps.
TEST_F(DayHeartTest, EachPhaseStepsInTheFrameThePhaseBeforeItEnds) {
    std::vector<float> scales, xs;
    while (heart && scales.size() < 40) {
        Frames(1);
        if (!heart)
            break;
        scales.push_back(heart->GetTransform().LocalScale().x);
        xs.push_back(heart->GetTransform().Position().x);
    }
    ASSERT_GE(scales.size(), 22u);
    EXPECT_NEAR(scales[0], 0.92f, 1e-4f) << "the shrink's first step comes in the heart's first frame";
    EXPECT_NEAR(scales[9], 0.2f, 1e-4f);
    EXPECT_NEAR(scales[10], 0.28f, 1e-4f) << "growing starts in the frame that finds it small";
    EXPECT_NEAR(scales[19], 1, 1e-4f);
    EXPECT_NEAR(xs[19], 0, 1e-4f);
    EXPECT_GT(xs[20], 0.05f) << "the flight starts in the frame that finds it grown";
}

TEST_F(DayHeartTest, GoesAtOnceWhenThePlaceRunsAway) {
    RunFor(0.45f);
    ASSERT_TRUE(heart);
    box->GetTransform().SetPosition({30, 0, 0});
    Frames(2);
    EXPECT_FALSE(heart);
}

} // namespace
} // namespace Mirrowen::Features::Testing
