// The shipped prize wheel's reward screen is the minigames' counting one: a currency prize counts into its own
// currency's total under its own picture (under the VIP pass, which every child has, from half the prize first, under
// the pass's crown), a pack shows its picture and no amount, and each screen goes by itself.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/image.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "features/rewards/prize_wheel.hpp"
#include "features/rewards/wheel_pockets.hpp"
#include "features/rewards/wheel_reward_screen.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class WheelRewardScreenTest : public PlacementTest {
protected:
    WheelRewardScreenTest() {
        std::ifstream in(ContentFolder() + "/overlays/prize_wheel.yaml");
        std::stringstream text;
        text << in.rdbuf();
        LoadScene(text.str(), "overlays/prize_wheel.yaml");
        manager = Find("Wheel stage/Prize wheel/Wheel").Get<RouletteManager>().Get();
        Frames(2);
    }
    // The first laid-out pocket that the test accepts.
    int Pocket(const std::function<bool(RouletteBasePocketType&)>& wanted) const {
        for (std::size_t i = 0; i < manager->totalPockets.size(); ++i)
            if (manager->totalPockets[i] && wanted(*manager->totalPockets[i]))
                return static_cast<int>(i);
        return -1;
    }
    RouletteRewardScreenAnimation* Won(int index) {
        manager->RewardPlayer(index);
        Frames(1);
        return Find("Wheel buttons/Reward spot").GetInChildren<RouletteRewardScreenAnimation>(true).Get();
    }

    RouletteManager* manager = nullptr;
};

TEST_F(WheelRewardScreenTest, ACurrencyPrizeCountsIntoItsOwnTotalAndTheScreenGoes) {
    RouletteCurrencyReward* paid = nullptr;
    Engine::Sprite* picture = nullptr;
    const int index = Pocket([&](RouletteBasePocketType& p) {
        auto* reward = dynamic_cast<RouletteCurrencyReward*>(p.Reward.Get());
        if (!reward || !reward->currencyType || reward->currencyType->Amount() != 0 || !p.pocketImage)
            return false;
        paid = reward;
        picture = dynamic_cast<Engine::Sprite*>(p.pocketImage->GetSprite().Get());
        return reward->currencyRewardAmount > 0;
    });
    ASSERT_GE(index, 0) << "the wheel lays out a currency pocket";
    paid->currencyType->SetAmount(10);
    const int won = paid->currencyRewardAmount;

    RouletteRewardScreenAnimation* screen = Won(index);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rewardAmount, won);
    EXPECT_EQ(screen->rewardCurrency.Get(), paid->currencyType.Get());
    EXPECT_EQ(screen->diamondReward->Get<Engine::Image>()->sprite.Get(), picture) << "the prize's own picture";
    EXPECT_EQ(screen->totalDiamondGO->text, std::to_string(10)) << "the total before the prize";
    EXPECT_TRUE(screen->vipGO->ActiveSelf()) << "the pass's crown";
    EXPECT_EQ(screen->rewardedDiamond->text, std::to_string(won / 2)) << "half the prize first, under the pass";
    Ref<Engine::SceneObject> root(&screen->GetTransform().Parent()->Owner());
    RunFor(3.1f);
    EXPECT_EQ(screen->rewardedDiamond->text, std::to_string(won)) << "the pass's sparkle brought it up to the whole";
    EXPECT_EQ(screen->totalDiamondGO->text, std::to_string(10));
    RunFor(2.5f);
    EXPECT_EQ(screen->totalDiamondGO->text, std::to_string(10 + won));
    EXPECT_EQ(screen->rewardedDiamond->text, "0");
    RunFor(1.5f);
    EXPECT_FALSE(root) << "the screen goes by itself";
    EXPECT_EQ(paid->currencyType->Amount(), 10 + won) << "paid once, by the wheel";
}

TEST_F(WheelRewardScreenTest, APackShowsItsPictureWithoutAnAmountForThreeSeconds) {
    // The shipped wheels hold no packs pocket: one is laid beside the others.
    manager->totalPockets.emplace_back(&Make("Packs pocket").Add<RouletteSpecialPocketType>());
    RouletteRewardScreenAnimation* screen = Won(static_cast<int>(manager->totalPockets.size()) - 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsSpecial());
    EXPECT_TRUE(screen->vipRewardIcon->ActiveSelf());
    EXPECT_FALSE(screen->diamondReward->ActiveSelf());
    EXPECT_FALSE(screen->rewardedDiamond->Owner().ActiveSelf());
    Ref<Engine::SceneObject> root(&screen->GetTransform().Parent()->Owner());
    RunFor(3);
    EXPECT_TRUE(root);
    RunFor(1.5f);
    EXPECT_FALSE(root);
}

} // namespace
} // namespace Mirrowen::Features::Testing
