// The reward screen counts an amount into its currency's total: it slides in, counts (from half under the pass),
// counts the total up and the amount down, slides out and goes; a prize without an amount only waits.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_screens.hpp"

namespace Mirrowen::Features::Testing {
namespace {

struct RewardScreen : MinigameTest {
    RewardScreenAnimation* screen = nullptr;
    Engine::Text* amount = nullptr;
    Engine::Text* total = nullptr;
    // Tests false once the screen's object is destroyed, which is how the tests see that the
    // screen has gone; the raw text pointers above must not be read after that.
    Ref<Engine::SceneObject> root;

    // Builds the screen with its Timeline object inactive, fills in every field, and only then
    // activates it, so the animation starts with all its references in place. A null pass leaves
    // vipTag unset.
    void Show(int reward, CurrencyType& currency, ObjectUniqueTag* pass = nullptr, bool prize = false) {
        LoadScene(R"(
- name: Reward screen
  children:
    - {name: Start, at: [-20, 0]}
    - {name: Middle, at: [0, 0]}
    - {name: End, at: [20, 0]}
    - {name: Card, at: [-20, 0]}
    - {name: Amount, Text: {}}
    - {name: Total, Text: {}}
    - {name: Vip, active: false}
    - {name: Timeline, active: false}
)");
        root = Ref<Engine::SceneObject>(&Find("Reward screen"));
        auto& timeline = Find("Reward screen/Timeline");
        screen = &timeline.Add<RewardScreenAnimation>();
        screen->reward = Ref<Engine::SceneObject>(&Find("Reward screen/Card"));
        screen->startPosition = Ref<Engine::Transform>(&Find("Reward screen/Start").GetTransform());
        screen->middlePosition = Ref<Engine::Transform>(&Find("Reward screen/Middle").GetTransform());
        screen->endPosition = Ref<Engine::Transform>(&Find("Reward screen/End").GetTransform());
        amount = Find("Reward screen/Amount").Get<Engine::Text>().Get();
        total = Find("Reward screen/Total").Get<Engine::Text>().Get();
        screen->rewardedDiamond = Ref<Engine::Text>(amount);
        screen->totalDiamondGO = Ref<Engine::Text>(total);
        screen->rewardCurrency = Ref<CurrencyType>(&currency);
        screen->vipGO = Ref<Engine::SceneObject>(&Find("Reward screen/Vip"));
        if (pass)
            screen->vipTag = Ref<ObjectUniqueTag>(pass);
        screen->rewardAmount = reward;
        if (prize)
            screen->SetVipReward();
        timeline.SetActive(true);
        Frames(1);
    }
    float CardX() { return Find("Reward screen/Card").GetTransform().Position().x; }
};

TEST_F(RewardScreen, AnAmountSlidesInCountsIntoTheTotalAndTheScreenGoes) {
    CurrencyType& hearts = Currency(130); // the 30 are already paid in
    // The total opens at 130 - 30 = 100, the amount before the payment, and climbs back to 130
    // while the shown reward falls from 30 to 0.
    Show(30, hearts);
    EXPECT_EQ(amount->text, "30");
    EXPECT_EQ(total->text, "100");
    RunFor(0.55f);
    EXPECT_NEAR(CardX(), 0, 0.01f) << "arrived in 0.5 s";
    RunFor(2.1f); // 0.5 s, the diamonds, 0.5 s, then a second of counting
    EXPECT_EQ(total->text, "130");
    EXPECT_EQ(amount->text, "0");
    // The clock now stands at 0.55 + 2.1 + 0.8 = 3.45 s, just short of the 0.5 s slide plus 3 s of
    // rest. The 0.6 s that follow lead to 4.05 s, just past the end of the slide out at 4 s.
    RunFor(0.8f);
    EXPECT_NEAR(CardX(), 0, 0.01f) << "it rests 3 s";
    EXPECT_TRUE(root);
    RunFor(0.6f);
    EXPECT_FALSE(root) << "gone half a second after it began to leave";
    EXPECT_EQ(hearts.Amount(), 130) << "the screen pays nothing";
}

TEST_F(RewardScreen, UnderThePassTheAmountShowsHalfFirstAndCountsUp) {
    // An odd amount shows the rounding: half of 31 is shown as 15, yet the count must still end on
    // the full 31.
    CurrencyType& hearts = Currency(31);
    ObjectUniqueTag& pass = Tag(true);
    Show(31, hearts, &pass);
    EXPECT_EQ(amount->text, "15");
    EXPECT_TRUE(Find("Reward screen/Vip").ActiveSelf());
    RunFor(0.5f + 1.5f + 1.05f);
    EXPECT_EQ(amount->text, "31");
}

TEST_F(RewardScreen, APrizeWithoutAnAmountWaitsThreeSecondsAndNothingGoesAtOnce) {
    CurrencyType& hearts = Currency(5);
    Show(0, hearts, nullptr, true);
    // Stops at 3.45 s, before the card begins to leave; the next 0.7 s lead to 4.15 s, past the
    // slide out.
    RunFor(0.55f + 2.9f);
    EXPECT_TRUE(root);
    RunFor(0.7f);
    EXPECT_FALSE(root);

    // The amount is zero again, but this time SetVipReward is not called, so there is nothing to
    // wait for and two frames are enough.
    Show(0, hearts);
    Frames(2);
    EXPECT_FALSE(root) << "nothing to show: the screen goes at once";
}

} // namespace
} // namespace Mirrowen::Features::Testing
