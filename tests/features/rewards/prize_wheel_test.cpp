// The wheels' pockets and payment: the fixed and the random layout, doubled amounts on a wheel with a pass tag, the
// jackpot's several currencies, and pockets laid out again after paying.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "features/rewards/wheel_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// On a fixed wheel, entry i goes to place i. The amounts differ, so a wrong order shows: place 2
// holds the third entry, and landing there pays and reports 30.
TEST_F(WheelTest, AFixedWheelLaysOutEachEntryAtItsPlaceAndPaysIt) {
    for (int i = 1; i <= 10; ++i)
        Add(CurrencyPocket(hearts, i * 10));
    Wheel();
    Frames(1);
    ASSERT_EQ(manager->totalPockets.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& pocket = manager->totalPockets[i];
        EXPECT_EQ(pocket->GetTransform().Parent(), manager->roulettePocketSpawnLocations[i].Get());
        EXPECT_EQ(pocket->RewardValue, (i + 1) * 10);
    }
    auto* amount = dynamic_cast<RouletteCurrencyPocketType*>(manager->totalPockets[2].Get());
    ASSERT_TRUE(amount && amount->rewardValueField);
    EXPECT_EQ(amount->rewardValueField->text, "30");

    manager->RewardPlayer(2);
    EXPECT_EQ(hearts->Amount(), 30);
    EXPECT_EQ(earned, (std::vector<std::pair<std::string, int>>{{"Hearts", 30}}));
}

// The doubling touches currency pockets and each part of the jackpot: 30 becomes 60, 5 becomes 10
// and 2 becomes 4, while the 3 power-ups stay 3. The tag is never unlocked here; that the wheel
// has one is enough.
TEST_F(WheelTest, APassTagDoublesCurrencyButNotPowerUps) {
    auto* powerUps = Currency("Power-ups");
    auto* power = new RoulettePowerUpReward();
    power->currencyType = Ref<CurrencyType>(powerUps);
    power->currencyRewardAmount = 3;
    auto* jackpotPrize = new RouletteCurrencyJackpotReward();
    jackpotPrize->rewards = {{5, Ref<CurrencyType>(hearts)}, {2, Ref<CurrencyType>(diamonds)}};
    auto* jackpot = new RouletteScriptableJackpotPocket();
    jackpot->pocketPrefab = Ref<Engine::SceneObject>(pocketTemplate);
    jackpot->currencyJackpotRewards = Ref<RouletteCurrencyJackpotReward>(jackpotPrize);
    jackpotPrize->eventPipe = Ref<Core::AnalyticEventPipe>(pipe);

    Add(CurrencyPocket(hearts, 30));
    Add(PocketOf<RouletteScriptableItemPocket>(power));
    Add(jackpot);
    // The tag is set before the first frame, so it is there when the pockets are laid out.
    Wheel().vipPassTag = Ref<ObjectUniqueTag>(new ObjectUniqueTag());
    Frames(1);

    manager->RewardPlayer(0);
    manager->RewardPlayer(1);
    manager->RewardPlayer(2);
    EXPECT_EQ(hearts->Amount(), 60 + 10);
    EXPECT_EQ(powerUps->Amount(), 3);
    EXPECT_EQ(diamonds->Amount(), 4);
    // The jackpot reports one entry for each of its currencies, with the doubled amounts; the
    // power-ups are not reported.
    EXPECT_EQ(earned, (std::vector<std::pair<std::string, int>>{{"Hearts", 60}, {"Hearts", 10}, {"Diamonds", 4}}));
}

TEST_F(WheelTest, ARandomWheelLaysTheJackpotFirstThenDistinctEntriesWithTheirAmounts) {
    for (int i = 1; i <= 12; ++i)
        Add(CurrencyPocket(hearts, i));
    // Ten places, two of them for the jackpots, which leaves eight to draw from twelve entries.
    auto& m = Wheel(10, true);
    m.jackpot = {Ref<RouletteScriptableBasePocket>(CurrencyPocket(diamonds, 100)),
                 Ref<RouletteScriptableBasePocket>(CurrencyPocket(diamonds, 200))};
    Frames(1);
    ASSERT_EQ(m.totalPockets.size(), 10u);
    EXPECT_EQ(m.totalPockets[0]->RewardValue, 100);
    EXPECT_EQ(m.totalPockets[1]->RewardValue, 200);
    ASSERT_EQ(m.randomNumbers.size(), 8u);
    // A set drops repeats, so eight members mean that no entry was drawn twice.
    EXPECT_EQ(std::set<int>(m.randomNumbers.begin(), m.randomNumbers.end()).size(), 8u);
    // A paid prize opens its reward screen with its amount, not with nothing.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(m.totalPockets[2 + k]->RewardValue, m.randomNumbers[k] + 1);
}

// Ten places but only three entries. The draw has to stop when these are used up; looking for a
// fourth different number would never end.
TEST_F(WheelTest, ARandomWheelWithTooFewEntriesFillsWhatItCanAndSaysSo) {
    for (int i = 1; i <= 3; ++i)
        Add(CurrencyPocket(hearts, i));
    Wheel(10, true);
    Frames(1);
    EXPECT_EQ(manager->totalPockets.size(), 3u);
    EXPECT_EQ(manager->randomNumbers.size(), 3u);
}

TEST_F(WheelTest, APocketThatAsksForItIsLaidOutAgainInItsPlace) {
    auto* tag = new ObjectUniqueTag();
    auto* item = new RouletteItemReward();
    item->uniqueTag = Ref<ObjectUniqueTag>(tag);
    item->needsRespawn = true;
    std::vector<std::string> rewarded;
    // The listener is told the name of the tag, which is set just below, before the prize is paid.
    item->OnItemRewarded.Add(nullptr, [&](const std::string& name) { rewarded.push_back(name); });
    tag->SetName("Prize girl");
    Add(CurrencyPocket(hearts, 5));
    Add(PocketOf<RouletteScriptableItemPocket>(item));
    Wheel();
    Frames(1);
    // Kept to see the old pocket go: the reference turns false once the pocket is destroyed, which
    // tells a new pocket from the old one left in place.
    Ref<RouletteBasePocketType> before = manager->totalPockets[1];

    manager->RewardPlayer(1);
    Frames(1);
    EXPECT_TRUE(tag->IsUnlocked());
    EXPECT_EQ(rewarded, std::vector<std::string>{"Prize girl"});
    EXPECT_FALSE(before);
    // Still two pockets, with the same reward at the same place: the new one takes the old one's
    // position in the list and is not added at the end.
    ASSERT_EQ(manager->totalPockets.size(), 2u);
    EXPECT_EQ(manager->totalPockets[1]->Reward.Get(), item);
    EXPECT_EQ(manager->totalPockets[1]->GetTransform().Parent(), manager->roulettePocketSpawnLocations[1].Get());
}

// On a random wheel a place can lie past the database's end: it gets the pocket it had again.
TEST_F(WheelTest, ARandomWheelLaysAPlacePastTheDatabaseOutWithItsOwnPocket) {
    auto* item = new RouletteItemReward();
    item->uniqueTag = Ref<ObjectUniqueTag>(new ObjectUniqueTag());
    item->needsRespawn = true;
    Add(CurrencyPocket(hearts, 5));
    // The jackpots take places 0 and 1, and the only entry takes place 2. The database's one valid
    // position is 0, so place 1 cannot be used to look its pocket up there.
    auto& m = Wheel(3, true);
    auto* jackpot = PocketOf<RouletteScriptableItemPocket>(item);
    m.jackpot = {Ref<RouletteScriptableBasePocket>(CurrencyPocket(diamonds, 1)),
                 Ref<RouletteScriptableBasePocket>(jackpot)};
    Frames(1);
    ASSERT_EQ(m.totalPockets.size(), 3u);
    m.RewardPlayer(1);
    Frames(1);
    ASSERT_EQ(m.totalPockets.size(), 3u);
    EXPECT_EQ(m.totalPockets[1]->Reward.Get(), item);
}

// The prize asks to be laid out again, but without a tag nothing is paid, so nothing follows from
// it: the very same pocket must still be there a frame later.
TEST_F(WheelTest, AnItemPrizeWithoutATagPaysNothingAndStays) {
    auto* item = new RouletteItemReward();
    item->needsRespawn = true;
    Add(PocketOf<RouletteScriptableItemPocket>(item));
    Wheel();
    Frames(1);
    Ref<RouletteBasePocketType> pocket = manager->totalPockets[0];
    manager->RewardPlayer(0);
    Frames(1);
    EXPECT_TRUE(pocket);
}

// A pocket that names a game of a later part pays nothing until the game is there, and shows that it waits.
TEST_F(WheelTest, AGamePocketWaitsForItsGame) {
    // A child of the template, so the pocket made from it has its own sign to show while the game
    // is missing.
    Make("Not yet", pocketTemplate);
    auto* game = new RouletteGameReward();
    game->gameName = "minigame/paint";
    Add(PocketOf<RouletteScriptableItemPocket>(game));
    Wheel();
    Frames(1);
    auto& pocket = *manager->totalPockets[0];
    ASSERT_TRUE(pocket.notThereYet);
    EXPECT_TRUE(pocket.notThereYet->ActiveSelf());
    // Landing here before the game is registered must pass without effect; the count of one below
    // belongs to the second call.
    manager->RewardPlayer(0);

    int opened = 0;
    LaterGames::Register("minigame/paint", [&] { ++opened; });
    manager->RewardPlayer(0);
    // The registered call holds a reference to a local of this test, so it is taken out before the
    // test ends.
    LaterGames::Unregister("minigame/paint");
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace Mirrowen::Features::Testing
