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

TEST_F(DayHeartTest, GoesAtOnceWhenThePlaceRunsAway) {
    RunFor(0.45f);
    ASSERT_TRUE(heart);
    box->GetTransform().SetPosition({30, 0, 0});
    Frames(2);
    EXPECT_FALSE(heart);
}

} // namespace
} // namespace Mirrowen::Features::Testing
