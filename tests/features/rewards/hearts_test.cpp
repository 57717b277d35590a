/*
 * Follows hearts from the room to the bar and on to the gifts they buy. Most tests load a small
 * room of hearts and hidden gifts through Build; hearts are shown by a generation, fly to the bar
 * when collected, raise its currency, and pay for a gift on the gift screen. MWEHeart holds its
 * shown and hidden hearts in two static lists, and the bar and the panel are reached through
 * static instances, so what one scene leaves behind can reach the next. Tests set the currency
 * directly when only the count matters. The last test stands apart and moves the end point of an
 * icon's path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/scene/assets.hpp"
#include "features/rewards/collectible_heart.hpp"
#include "features/rewards/gift_choice_screen.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "features/rewards/reward_icon_path.hpp"
#include "features/rewards/rewards_fixture.hpp"
#include "menus/interface/small_interface.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The hearts bar, the gift screen and the generator of the shipped location, some hearts and hidden gifts.
class HeartsTest : public RewardsTest {
protected:
    // Hearts are named from 1 and stand at x = 2 * i; the gifts are inactive, which is what makes
    // them hidden. Two frames pass before the bar is looked up, so that it has started. The method
    // returns void because ASSERT_NE needs that. It can be called again in one test once the old
    // roots are destroyed.
    void Build(int hearts, int gifts, bool barOn = true) {
        std::string yaml = "- {name: Hearts and gifts, use: rewards/hearts_and_gifts}\n- name: Room\n  children:\n";
        for (int i = 1; i <= hearts; ++i)
            yaml += "    - {name: Heart " + std::to_string(i) + ", use: rewards/heart, at: [" + std::to_string(i * 2) +
                    ", 3]}\n";
        for (int i = 1; i <= gifts; ++i)
            yaml +=
                "    - {name: Gift " + std::to_string(i) +
                ", active: false, at: [5, 1], SpriteRenderer: {sprite: \"emoji:🎁\"}, MWGiftItem: {type: Nothing}}\n";
        LoadScene(yaml);
        Frames(2);
        bar = MWHeartsUI::Instance.Get();
        ASSERT_NE(bar, nullptr);
        bar->SetStatusToHeartsUI(barOn);
        heartsCurrency = bar->heartCurrency.Get();
    }
    MWEHeart& Heart(int i) { return *Find("Room/Heart " + std::to_string(i)).Get<MWEHeart>(); }
    // Compares addresses, so it finds this very heart and not one that merely looks the same.
    static bool In(const std::vector<Ref<MWEHeart>>& list, const MWEHeart& heart) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<MWEHeart>& h) { return h.Get() == &heart; });
    }
    // The lists are static and outlive the scene. Emptied here, they let the next test count its
    // hearts from zero.
    void TearDown() override {
        MWEHeart::activeHearts.clear();
        MWEHeart::innactiveHearts.clear();
        RewardsTest::TearDown();
    }

    MWHeartsUI* bar = nullptr;
    CurrencyType* heartsCurrency = nullptr;
};

TEST_F(HeartsTest, AGenerationShowsUpToThreeHeartsAndNeverMoreThanFive) {
    struct Case {
        int shownBefore, hiddenGifts, shownAfter;
    };
    // A generation adds three hearts but stops at five: 0 becomes 3, 3 becomes 5 with only two
    // added, 4 becomes 5, and 5 stays. Without a hidden gift to save for, none appear.
    for (const Case c : {Case{0, 1, 3}, Case{3, 1, 5}, Case{4, 1, 5}, Case{5, 1, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.shownBefore) + " shown, " + std::to_string(c.hiddenGifts) + " gifts");
        Build(8, c.hiddenGifts);
        for (int i = 1; i <= c.shownBefore; ++i)
            Heart(i).EnableMe();
        MWEHeart::GenereateHearts();
        EXPECT_EQ(static_cast<int>(MWEHeart::activeHearts.size()), c.shownAfter);
        // A heart is in one list or the other, so the two sizes add up to the eight built; a heart
        // lost or listed twice would change the sum.
        EXPECT_EQ(MWEHeart::activeHearts.size() + MWEHeart::innactiveHearts.size(), 8u);
        // The old room has to go at once, or the next round would find two objects under the same
        // names. The lists are not cleared by hand here: the next sum of eight holds only if the
        // destroyed hearts are out of them.
        for (Engine::SceneObject* root : world.ActiveScene()->Roots())
            Engine::DestroyImmediate(*root);
        Engine::Assets::UnloadAll();
    }
}

TEST_F(HeartsTest, ACollectedHeartFliesToTheBarAndCountsOnceItArrives) {
    Build(1, 1);
    MWEHeart& heart = Heart(1);
    std::vector<int> told;
    // Collects the amounts and not just a count, so that a heart paid twice or paid as more than
    // one shows.
    heart.CurrencyChanged.Add(nullptr, [&](int amount) { told.push_back(amount); });
    heart.EnableMe();
    heart.SendToMenu();
    EXPECT_TRUE(bar->IsHeartBarOpened());
    EXPECT_EQ(heartsCurrency->Amount(), 0); // still in the air
    RunFor(2);
    EXPECT_EQ(heartsCurrency->Amount(), 1);
    EXPECT_EQ(told, std::vector<int>{1});
    EXPECT_TRUE(In(MWEHeart::innactiveHearts, heart));
    EXPECT_EQ(heart.GetTransform().LocalPosition().x, 2); // hidden again at its own place
    // The heart opened the bar by itself, so the bar also closes by itself; the half second is a
    // margin over its waiting time.
    RunFor(MWHeartsUI::AutoHideSeconds + 0.5f);
    EXPECT_FALSE(bar->IsHeartBarOpened());
}

// With the bar switched off the heart is not counted; it goes back among the hidden ones, so that it does not keep
// one of the five places for good.
TEST_F(HeartsTest, AHeartCollectedWithTheBarOffIsHiddenAgainUncounted) {
    Build(1, 1, false);
    MWEHeart& heart = Heart(1);
    heart.EnableMe();
    heart.SendToMenu();
    RunFor(1);
    EXPECT_EQ(heartsCurrency->Amount(), 0);
    EXPECT_FALSE(In(MWEHeart::activeHearts, heart));
    EXPECT_TRUE(In(MWEHeart::innactiveHearts, heart));
}

// Six hearts with three shown, so that both lists have something in them when the last gift is
// revealed. Hearts serve only to buy gifts, so after that all must go, and a later generation must
// find none to show.
TEST_F(HeartsTest, RevealingTheLastGiftTakesTheBarAndEveryHeartAway) {
    Build(6, 1);
    for (int i = 1; i <= 3; ++i)
        Heart(i).EnableMe();
    heartsCurrency->SetAmount(7);
    EXPECT_TRUE(bar->GiftBoxJiggling());
    Find("Room/Gift 1").Get<MWGiftItem>()->InstantUnlock();
    Frames(1);
    heartsCurrency->SetAmount(0);
    EXPECT_FALSE(bar->HeartBarState());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(Find("Room/Heart " + std::to_string(i)).ActiveSelf()) << i;
    EXPECT_TRUE(MWEHeart::activeHearts.empty());
    EXPECT_TRUE(MWEHeart::innactiveHearts.empty());
    MWEHeart::GenereateHearts();
    EXPECT_TRUE(MWEHeart::activeHearts.empty());
}

// The bar has seven slots, the price of a gift. A count of 12 therefore fills 7, and the box
// jiggles from 7 on. The zero comes last, so that slots filled before have to be emptied again.
TEST_F(HeartsTest, TheSlotsFollowTheCountAndTheBoxJigglesFromSeven) {
    Build(0, 1);
    struct Case {
        int hearts, filled;
        bool jiggles;
    };
    for (const Case c : {Case{3, 3, false}, Case{7, 7, true}, Case{12, 7, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.hearts);
        heartsCurrency->SetAmount(c.hearts);
        const auto filled = std::count_if(bar->Hearts.begin(), bar->Hearts.end(),
                                          [](const Ref<Engine::Image>& h) { return h->Enabled(); });
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(bar->GiftBoxJiggling(), c.jiggles);
    }
    // The next heart flies to the slot it fills: the first with none, the last when the bar is full.
    heartsCurrency->SetAmount(0);
    EXPECT_EQ(bar->GetNextPosition(), MWHeartsUI::WorldPointOf(bar->Hearts.front()->GetTransform()));
    heartsCurrency->SetAmount(9);
    EXPECT_EQ(bar->GetNextPosition(), MWHeartsUI::WorldPointOf(bar->Hearts.back()->GetTransform()));
}

TEST_F(HeartsTest, TheGiftScreenOffersTheSameGiftsUntilOneIsTaken) {
    Build(0, 2);
    GiftSystemPanel& panel = *GiftSystemPanel::Instance();
    EXPECT_TRUE(panel.ShowGiftScreen(3));
    // The screen is already up, so a second call changes nothing and says so.
    EXPECT_FALSE(panel.ShowGiftScreen(3));
    EXPECT_EQ(panel.Bubbles().size(), 2u);
    const std::vector<Ref<MWGiftItem>> first = panel.Offered();
    panel.Hide();
    EXPECT_FALSE(panel.IsVisible());
    Frames(1);
    ASSERT_TRUE(panel.ShowGiftScreen(3));
    // The offer has to survive hiding the screen; otherwise a player could close and open it until
    // a better gift came up.
    EXPECT_EQ(panel.Offered(), first);

    // Two presses on a bubble take its gift for 7 hearts.
    heartsCurrency->SetAmount(9);
    const Ref<MWGiftItem> chosen = panel.Offered()[0];
    auto& button = *panel.Bubbles()[0]->GetInChildren<Menus::MWInterfaceButton>(true);
    // The first press only picks the bubble and the screen stays. The second takes the gift,
    // closes the screen and pays: 9 - 7 leaves 2.
    button.pointerDown.Raise();
    EXPECT_TRUE(panel.IsVisible());
    button.pointerDown.Raise();
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(heartsCurrency->Amount(), 2);
    EXPECT_TRUE(chosen->Owner().ActiveSelf());
    Frames(1);
    // After a frame the gift's component is gone while its object remains in the room. The
    // reference turns false, so anything asked of the gift itself has to be asked before that
    // frame.
    EXPECT_FALSE(chosen);
    EXPECT_EQ(MWGiftItem::GetAllEnabledGifts().size(), 1u);
}

// A gift is remembered by its path in the scene, here "Room/Gift 2", so the rebuilt room must use
// the same names for it to be found again.
TEST_F(HeartsTest, ARevealedGiftIsRevealedAgainAfterALoadWithoutItsShow) {
    Build(0, 2);
    MWGiftItem& gift = *Find("Room/Gift 2").Get<MWGiftItem>();
    std::vector<bool> told;
    int global = 0;
    MWGiftItem::GlobalGiftUnlocked.Add(nullptr, [&] { ++global; });
    gift.Unlock(-1, {0, 0, 0});
    EXPECT_EQ(global, 1);
    const std::vector<std::string> kept = Find("Hearts and gifts/Gifts kept").Get<RevealedGiftsSaver>()->Remembered();
    EXPECT_EQ(kept, std::vector<std::string>{"Room/Gift 2"});

    // The same scene once more, as after a restart: the kept gift is revealed again, quietly.
    for (Engine::SceneObject* root : world.ActiveScene()->Roots())
        Engine::DestroyImmediate(*root);
    Build(0, 2);
    MWGiftItem& again = *Find("Room/Gift 2").Get<MWGiftItem>();
    // Listening starts before Loaded is raised, because the gift is revealed during that call. The
    // false it hears means without the show, and the global event stays at one: a gift brought
    // back is not a new one.
    again.GiftUnlocked.Add(nullptr, [&](bool animated) { told.push_back(animated); });
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(global, 1);
    EXPECT_TRUE(Find("Room/Gift 2").ActiveSelf());
    EXPECT_FALSE(Find("Room/Gift 1").ActiveSelf());
    // The event is static and its listener holds a reference to a local of this test, so it must
    // be removed before the test returns.
    MWGiftItem::GlobalGiftUnlocked.RemoveAll();
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The counter moves after the path has started. An end point copied at the start would stay at (4,
// 2); it has to be read again once the layout is done.
TEST_F(HeartsTest, TheIconsEndPointJoinsItsCounterOnceTheInterfaceIsLaidOut) {
    auto& counter = Make("Counter");
    counter.GetTransform().SetPosition({4, 2, 0});
    auto& end = Make("End");
    auto& path = Make("Path").Add<UISetPath>();
    path._endPoz = Ref<Engine::Transform>(&end.GetTransform());
    path.diamondBar = Ref<Engine::Transform>(&counter.GetTransform());
    Frames(1);
    counter.GetTransform().SetPosition({6, 3, 0}); // laid out after the start
    Frames(2);
    EXPECT_EQ(end.GetTransform().Position(), (Vec3{6, 3, 0}));
}

} // namespace
} // namespace Mirrowen::Features::Testing
