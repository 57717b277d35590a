// The prize wheel's spin: the weighted draw, the pocket under the arrow paid when the turn ends, the token taken when
// the spin time is over, the buttons a visit starts with, and what the reward screens show.
#include <gtest/gtest.h>

#include "engine/math/random.hpp"
#include "features/rewards/wheel_analytics.hpp"
#include "features/rewards/wheel_fixture.hpp"
#include "features/rewards/wheel_reward_screen.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Runs hand-built wheels through real frames and checks what reaches the currencies, the event
// pipe and the reward screens. Spinner() lays out hearts pockets, wires a spin behaviour to its
// four buttons and runs one frame, which decides the button a visit starts with, so the amounts
// that matter for that choice must be set before it. A press turns the wheel for two seconds, and
// the token goes only when that time is up. RewardScreenTest leaves the spin out and calls
// RewardPlayer() directly. The pocket database keeps its pockets until a test clears it.
struct SpinTest : WheelTest {
    CurrencyType* tokens = Currency("Spins");
    RouletteSpinBehaviour* spin = nullptr;
    Engine::Button *spinButton = nullptr, *heartButton = nullptr, *greyButton = nullptr, *closeButton = nullptr;

    // Pocket i pays i + 1 hearts, so the size of a payout tells which pocket it came from. Each
    // call adds ten more pockets to the database; a test that calls it again has to clear the
    // database first.
    void Spinner(bool pass = false) {
        for (int i = 1; i <= 10; ++i)
            Add(CurrencyPocket(hearts, i));
        Wheel();
        // The tag is set before the spin behaviour is made, so the behaviour finds the pass from
        // its first frame on.
        if (pass)
            manager->vipPassTag = Ref<ObjectUniqueTag>(new ObjectUniqueTag());
        auto& o = Make("Spin");
        spin = &o.Add<RouletteSpinBehaviour>();
        spin->rouletteManager = Ref<RouletteManager>(manager);
        spin->roulette = Ref<Engine::SceneObject>(wheel);
        spin->rouletteCurrency = Ref<CurrencyType>(tokens);
        spin->heartCurrency = Ref<CurrencyType>(hearts);
        spin->rouletteRotations = 3;
        spin->rouletteRotationTime = 2;
        // The buttons are children of the spin object, so destroying that object clears them away
        // too.
        auto button = [&](const char* name) {
            auto* b = &Make(name, &o).Add<Engine::Button>();
            return b;
        };
        spinButton = button("Spin button");
        heartButton = button("Heart button");
        greyButton = button("Grey button");
        closeButton = button("Close button");
        spin->spinButton = Ref<Engine::Button>(spinButton);
        spin->heartSpinButton = Ref<Engine::Button>(heartButton);
        spin->greyHeartSpinButton = Ref<Engine::Button>(greyButton);
        spin->closeButton = Ref<Engine::Button>(closeButton);
        Frames(1);
    }
};

TEST_F(SpinTest, TheDrawFollowsTheWeightsAndNeverLandsOnAnEmptyPocket) {
    Spinner();
    // These are weights out of a sum of 48: 0, 8, 6, 2, 8, 4, 8, 2, 6 and 4. Pocket 1, for
    // example, has 8 / 48 = 16.67 percent.
    const std::vector<float> expected{0, 16.67f, 12.5f, 4.17f, 16.67f, 8.33f, 16.67f, 4.17f, 12.5f, 8.33f};
    const auto shares = spin->Percentages();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shares[i], expected[i], 0.01f) << i;
    // A draw of exactly 0 goes to the first pocket that can win, not to the empty one before it.
    EXPECT_EQ(spin->PocketForDraw(0), 1);
    // 48 is the whole sum, the top end of the range, and must still fall to the last pocket and
    // not run past it.
    EXPECT_EQ(spin->PocketForDraw(48), 9);
    // Pocket 1 takes the draws up to 8 and pocket 2 the next 6, up to 14, so 8.5 belongs to pocket
    // 2.
    EXPECT_EQ(spin->PocketForDraw(8.5f), 2);

    std::vector<int> counts(10);
    // With 48,000 draws one unit of weight is worth about 1,000 hits, so weight 8 gives 8,000 and
    // weight 2 gives 2,000. The margins below are some five standard deviations wide, enough to
    // keep chance from failing the test.
    for (int i = 0; i < 48'000; ++i)
        ++counts[static_cast<std::size_t>(spin->GetRandomPocket())];
    // This one has no margin: a weight of 0 must never be drawn.
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 8000, 400);
    EXPECT_NEAR(counts[3], 2000, 250);
}

TEST_F(SpinTest, APassTagGivesTheFirstPocketAChance) {
    Spinner(true);
    EXPECT_FLOAT_EQ(spin->pocketChances[0], 1);
    // The pass raises pocket 0 from weight 0 to 1 and the sum from 48 to 49, so its share is about
    // 2.04 percent.
    EXPECT_NEAR(spin->Percentages()[0], 100.f / 49, 0.01f);
}

TEST_F(SpinTest, ASpinPaysThePocketUnderTheArrowAndTakesItsToken) {
    Spinner();
    // Fixed seeds make the landings repeatable, and several of them keep one lucky stop from
    // passing the test.
    for (std::uint64_t seed : {3u, 17u, 40u}) {
        Engine::GameRandom().SetSeed(seed);
        tokens->SetAmount(1);
        // Hearts pile up from round to round, so only the difference is this spin's prize.
        const int before = hearts->Amount();
        spin->RouletteAdWatched("test"); // shows the spin button again
        RunFor(0.7f);                    // the idle turn goes on meanwhile
        spinButton->OnClick.Raise();
        EXPECT_FALSE(closeButton->interactable);
        // Just longer than the two seconds of rouletteRotationTime, so the turn has ended and the
        // prize is paid.
        RunFor(2.1f);
        const int paid = hearts->Amount() - before;
        // Ties the picture to the payout: the pocket seen under the arrow, by its index, must be
        // the one that paid index + 1 hearts.
        EXPECT_EQ(paid, UnderTheArrow() + 1) << "seed " << seed;
        EXPECT_EQ(tokens->Amount(), 0);
        EXPECT_FALSE(spinButton->Owner().ActiveSelf());
        EXPECT_TRUE(closeButton->interactable);
    }
    // One for each press; neither the idle turn nor the watched advert counts as a spin.
    EXPECT_EQ(spin->spinCounter, 3);
}

TEST_F(SpinTest, LeavingDuringASpinTakesNoToken) {
    Spinner();
    tokens->SetAmount(1);
    int finished = 0;
    spin->OnRouletteFinished.Add(nullptr, [&] { ++finished; });
    spinButton->OnClick.Raise();
    // A quarter of the turn. The two seconds run after the destruction would cover the remaining
    // 1.5, so a spin that lived on would take the token and raise the finish.
    RunFor(0.5f);
    Engine::Destroy(spin->Owner());
    RunFor(2);
    EXPECT_EQ(tokens->Amount(), 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(SpinTest, AVisitStartsWithTheButtonItCanPayFor) {
    struct Case {
        int tokens, hearts;
        const char* shown;
    };
    // A token comes first; without one, 100 hearts are just enough for the heart button and 99
    // leave the grey one.
    for (const Case& c : {Case{1, 0, "Spin button"}, Case{0, 100, "Heart button"}, Case{0, 99, "Grey button"}}) {
        tokens->SetAmount(c.tokens);
        hearts->SetAmount(c.hearts);
        // Without this the second round would lay out twenty pockets and the third thirty.
        database->rouletteScriptablePockets.clear();
        Spinner();
        for (Engine::Button* b : {spinButton, heartButton, greyButton})
            EXPECT_EQ(b->Owner().ActiveSelf(), b->Owner().Name() == c.shown) << c.shown << ": " << b->Owner().Name();
        Engine::Destroy(spin->Owner());
        Engine::Destroy(*wheel);
        Frames(1);
    }
}

TEST_F(SpinTest, LeavingTheWheelReportsWhyAndHowManySpins) {
    for (const bool paused : {false, true}) {
        Spinner();
        std::vector<std::string> sent;
        pipe->OnInvokedCustomEvent.Add(nullptr,
                                       [&](const std::string& name, const Core::AnalyticEventPipe::Parameters& p) {
                                           if (name == "roulette_leave")
                                               sent = {*p[0].stringValue, *p[1].stringValue};
                                       });
        auto& o = Make("Leave");
        auto& pause = o.Add<Core::PauseLeaveSceneBehaviour>();
        auto& leave = o.Add<RouletteLeaveEvent>();
        leave.eventPipe = Ref<Core::AnalyticEventPipe>(pipe);
        leave.rouletteSpinBehaviour = Ref<RouletteSpinBehaviour>(spin);
        leave.pauseLeaveSceneBehaviour = Ref<Core::PauseLeaveSceneBehaviour>(&pause);
        leave.spinCounterEventName = "roulette_leave";
        Frames(1);
        tokens->SetAmount(1);
        spinButton->OnClick.Raise();
        // Set before the object is destroyed, because the reason is reported as it goes.
        pause.SetLeavingSceneTriggered(paused);
        Engine::Destroy(o);
        Frames(1);
        // The count is already 1 although the two-second turn has hardly begun, so a spin is
        // counted at its start and not at its payout.
        EXPECT_EQ(sent, (std::vector<std::string>{paused ? "unfocused" : "unknown", "1"}));
        Engine::Destroy(spin->Owner());
        Engine::Destroy(*wheel);
        database->rouletteScriptablePockets.clear();
        Frames(1);
    }
}

struct RewardScreenTest : WheelTest {
    Engine::SceneObject* screenTemplate = nullptr;
    Engine::SceneObject* spawn = nullptr;

    RewardScreenTest() {
        screenTemplate = &Make("Screen template");
        screenTemplate->Add<RouletteRewardScreenAnimation>();
        screenTemplate->SetActive(false);
        spawn = &Make("Screens");
    }
    // Looks for the screen with no frame in between, so the presenter has to make it during
    // RewardPlayer() itself.
    RouletteRewardScreenAnimation* Won(int index) {
        manager->RewardPlayer(index);
        return spawn->GetInChildren<RouletteRewardScreenAnimation>(true).Get();
    }
    void Presenter() {
        auto& r = wheel->Add<RouletteRewardScreen>();
        r.rouletteManager = Ref<RouletteManager>(manager);
        r.rewardScreen = Ref<Engine::SceneObject>(screenTemplate);
        r.rewardSpawnLocation = Ref<Engine::SceneObject>(spawn);
    }
};

TEST_F(RewardScreenTest, TheScreenShowsTheAmountWonOrThePacksView) {
    Add(CurrencyPocket(hearts, 30));
    auto* pack = new RouletteScriptablePacksPocket();
    pack->pocketPrefab = Ref<Engine::SceneObject>(pocketTemplate);
    Add(pack);
    Wheel().vipPassTag = Ref<ObjectUniqueTag>(new ObjectUniqueTag());
    Presenter();
    Frames(1);

    RouletteRewardScreenAnimation* screen = Won(0);
    ASSERT_NE(screen, nullptr);
    // The pocket holds 30 and the pass doubles it, and the screen must show what was really won.
    EXPECT_EQ(screen->rewardAmount, 60);
    EXPECT_FALSE(screen->IsSpecial());
    // Won() takes the first screen it finds under the spawn object, so the old one must be gone
    // before the next prize.
    Engine::Destroy(screen->Owner());
    Frames(1);

    screen = Won(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsSpecial());
}

TEST_F(RewardScreenTest, DiamondsWonAreRemembered) {
    auto* flag = new Core::ScriptableBoolValue();
    Add(CurrencyPocket(hearts, 30));
    Add(CurrencyPocket(diamonds, 2));
    Wheel();
    auto& marker = wheel->Add<RouletteDiamondsMarker>();
    marker.rouletteManager = Ref<RouletteManager>(manager);
    marker.receivedDiamonds = Ref<Core::ScriptableBoolValue>(flag);
    marker.diamonds = Ref<CurrencyType>(diamonds);
    Frames(1);
    manager->RewardPlayer(0);
    // A hearts prize goes first to show that the marker looks at the currency and not just at a
    // win.
    EXPECT_FALSE(flag->Value());
    manager->RewardPlayer(1);
    EXPECT_TRUE(flag->Value());
}

TEST_F(RewardScreenTest, TheWinningFrameBlinksSixTimes) {
    Add(CurrencyPocket(hearts, 30));
    Wheel();
    Frames(1);
    auto& frame = *manager->totalPockets[0]->winningFrame;
    int blinks = 0;
    bool lit = false;
    manager->RewardPlayer(0);
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        // Counts only the change from dark to lit, so a blink that stays bright over several
        // frames counts once.
        if (frame.Alpha() > 0.5f && !lit)
            ++blinks;
        lit = frame.Alpha() > 0.5f;
    }
    EXPECT_EQ(blinks, 6);
}

} // namespace
} // namespace Mirrowen::Features::Testing
