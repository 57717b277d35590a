// The controller pays rewards (twice under the pass), counts missions and refreshes its counter, and a run that
// earned nothing returns to the room at once.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/minigame_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Drives the reward path of MinigameController from both ends: AddReward on a controller wired by
// hand to a currency, an unlocked tag and a text counter, then StopGame on the shipped bug_finder
// scene. One AddReward call reaches the currency, the run's total, the mission count and the text,
// so all four are checked. StopGame reports its sum through CurrencyChanged, where a listener
// collects it.
TEST_F(MinigameTest, ARewardCountsTwiceUnderThePassAndAnEmptyOneOnlyCountsAMission) {
    CurrencyType& hearts = Currency(10);
    ObjectUniqueTag& pass = Tag(true);
    auto& o = Make("Game");
    auto& counterText = Make("Count", &o).Add<Engine::Text>();
    auto& counter = counterText.Owner().Add<MinigameDiamondCounter>();
    counter.text = Ref<Engine::Text>(&counterText);
    auto& game = o.Add<MinigameController>();
    game.heartsCurrency = Ref<CurrencyType>(&hearts);
    game.quillPassVIP = Ref<ObjectUniqueTag>(&pass);
    game.diamondCounter = Ref<MinigameDiamondCounter>(&counter);
    Frames(2);
    int changes = 0;
    // Subscribed after the two start-up frames, so the count covers what AddReward does and
    // nothing from the set-up.
    hearts.OnAmountChanged.Add(nullptr, [&] { ++changes; });

    game.AddReward(7);
    // The unlocked tag doubles 7 to 14: the currency goes from 10 to 24, while the run's total
    // holds the 14 alone.
    EXPECT_EQ(hearts.Amount(), 24);
    EXPECT_EQ(game.rewardsCollected, 14);
    EXPECT_EQ(game.missionCounter, 1);
    EXPECT_EQ(counterText.text, "14");

    game.AddReward(0);
    EXPECT_EQ(changes, 1) << "nothing paid, nothing changed";
    EXPECT_EQ(game.missionCounter, 2);
    EXPECT_EQ(game.rewardsCollected, 14);
}

TEST_F(MinigameTest, ARunThatEarnedNothingReportsNoughtAndReturnsAtOnce) {
    MinigameController& game = Open("overlays/bug_finder");
    std::vector<int> reported;
    game.CurrencyChanged.Add(nullptr, [&](Ref<CurrencyType>, int amount) { reported.push_back(amount); });
    game.StopGame();
    EXPECT_EQ(reported, std::vector<int>{0});
    RunFor(0.5f);
    EXPECT_FALSE(Open_("overlays/bug_finder"));
    EXPECT_FALSE(starter->HoldsInterface());
}

} // namespace
} // namespace Mirrowen::Features::Testing
