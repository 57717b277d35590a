/*
 * Follows the offer of hearts for a watched advert from its opening to the end of the refill. The
 * tests change the heart currency or call Show(), press the watch button, and set the fake
 * advert's outcome to let it end. The pop-up and the refill manager work on the same currency
 * asset. The pop-up holds at most one banner handle, and the tests read that count to see whether
 * the banner was given back.
 */
#include <gtest/gtest.h>

#include "core/handles/ref_counter.hpp"
#include "features/adverts/placement/hearts_offer.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class HeartsOfferTest : public PlacementTest {
protected:
    HeartsOfferTest() {
        save = new Core::MWSaveManager();
        Core::MWSaveManager::Instance = Ref<Core::MWSaveManager>(save);
    }
    ~HeartsOfferTest() override {
        // Instance is cleared before the object goes, so code that looks through it during the
        // destruction finds null and not a dying manager.
        Core::MWSaveManager::Instance = nullptr;
        Engine::DestroyImmediate(*save);
    }
    void Offer(int hearts) {
        // The parameter hides the member of the same name: hearts is the starting number,
        // this->hearts the currency.
        this->hearts = &Currency("hearts", hearts);
        banner = &Asset<Core::ScriptableHandle>("handles/banner", "ScriptableHandle: {}");
        LoadScene(R"(
- name: Offer
  scale: 0
  UIPopUpRewardedVideo: {hasHearthReward: true, text: ./Panel/Count, myButton: ./Panel/Watch}
  RewardedHearthsManager: {heart: templates/toys/tappable, heartOrigin: ./Origin}
  children:
    - {name: Panel, children: [{name: Count, Text: {}}, {name: Watch, Button: {}}]}
    - {name: Thanks}
    - {name: Origin, at: [1, 2]}
)");
        popup = Find("Offer").Get<UIPopUpRewardedVideo>().Get();
        manager = Find("Offer").Get<RewardedHearthsManager>().Get();
        popup->sharedHeartCurrency = manager->sharedHeartCurrency = Ref<CurrencyType>(this->hearts);
        popup->_hideBanner = Ref<Core::ScriptableHandle>(banner);
        manager->previousNumberOfHearts = hearts;
        Frames(2);
    }
    std::string Shown() { return Find("Offer/Panel/Count").Get<Engine::Text>()->text; }
    // The scene starts the offer at scale 0, which is closed; scale 1 is open.
    bool Open() const { return popup->GetTransform().LocalScale().x == 1; }
    std::uint32_t BannerHandles() const { return banner->Counter().RefCount(); }
    void Watch() { Find("Offer/Panel/Watch").Get<Engine::Button>()->WhenPointerClick({}); }

    Core::MWSaveManager* save = nullptr;
    CurrencyType* hearts = nullptr;
    Core::ScriptableHandle* banner = nullptr;
    UIPopUpRewardedVideo* popup = nullptr;
    RewardedHearthsManager* manager = nullptr;
};

TEST_F(HeartsOfferTest, RisingToThreeOpensTheOfferOnceAndFallingToThreeDoesNot) {
    Offer(4);
    hearts->SetAmount(3);
    EXPECT_FALSE(Open());
    hearts->SetAmount(2);
    hearts->SetAmount(3);
    EXPECT_TRUE(Open());
    // The count offered is what is missing to seven: 7 - 3 = 4. For the 10 hearts below it would
    // be -3 and is held at zero.
    EXPECT_EQ(Shown(), "4x");
    EXPECT_EQ(BannerHandles(), 1u);
    popup->Show(); // a second show takes no second handle
    EXPECT_EQ(BannerHandles(), 1u);
    popup->Close();
    EXPECT_FALSE(Open());
    EXPECT_EQ(BannerHandles(), 0u);

    hearts->SetAmount(10);
    EXPECT_TRUE(Open()) << "a pop-up closed before opens seen again";
    EXPECT_EQ(Shown(), "0x") << "never below nothing";
}

TEST_F(HeartsOfferTest, AWatchedAdvertCountsHeartsInToSevenWithoutOfferingAgain) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    Offer(0);
    popup->Show();
    Watch();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(popup->isWatching);
    ad->outcome = true;
    Frames(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(BannerHandles(), 0u);
    EXPECT_TRUE(manager->Refilling());
    EXPECT_TRUE(Find("Offer/Origin").ActiveSelf());

    std::vector<int> counts;
    hearts->OnAmountChanged.Add(nullptr, [&](Ref<CurrencyType>, int n) { counts.push_back(n); });
    RunFor(4.3f);
    // Three is passed over: rising to it is what opens the offer in the test above. The refill
    // goes from 2 straight to 4 and reaches seven in six steps.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(manager->Refilling());
    EXPECT_FALSE(Find("Offer/Origin").ActiveSelf());

    manager->GetHeartsReward(); // at seven nothing more comes
    RunFor(1);
    EXPECT_EQ(hearts->Amount(), 7);
}

TEST_F(HeartsOfferTest, AnAdvertNotWatchedToTheEndLeavesTheOfferOpenWithTheBannerBack) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    Offer(3);
    popup->Show();
    Watch();
    ad->outcome = false;
    Frames(2);
    EXPECT_TRUE(Open());
    // Being open and holding a handle are separate states: the handle taken by Show() is gone once
    // the advert has ended, though the pop-up stays.
    EXPECT_EQ(BannerHandles(), 0u);
    EXPECT_EQ(hearts->Amount(), 3);
}

TEST_F(HeartsOfferTest, AnOfferThatGoesWhileOpenGivesTheBannerBack) {
    Offer(2);
    hearts->SetAmount(3);
    ASSERT_EQ(BannerHandles(), 1u);
    // After the frame below, popup and manager point to objects that are gone, so only the banner
    // asset may still be asked.
    Engine::Destroy(Find("Offer"));
    Frames(1);
    EXPECT_EQ(BannerHandles(), 0u);
}

TEST_F(HeartsOfferTest, AButtonElsewhereOpensTheShippedOfferOnceAndHidesIt) {
    // Offer() is not called, so the fixture's popup, manager and banner stay null and the checks
    // go through the returned reference.
    Currency("hearts", 5);
    LoadScene("- {name: Interface, Canvas: {}}");
    Engine::Transform& parent = Find("Interface").GetTransform();
    Ref<UIPopUpRewardedVideo> first = UIPopUpRewardedVideo::Show(parent);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(first->HidesBanner());
    EXPECT_EQ(UIPopUpRewardedVideo::Show(parent).Get(), first.Get()) << "made once";
    EXPECT_EQ(UIPopUpRewardedVideo::Hide().Get(), first.Get());
    EXPECT_EQ(first->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(first->HidesBanner());
    Engine::DestroyImmediate(first->Owner());
    // The reference behind Show() and Hide() must notice that its object was destroyed, or this
    // call would hand back a dead pop-up.
    EXPECT_FALSE(UIPopUpRewardedVideo::Hide());
}

} // namespace
} // namespace Mirrowen::Features::Testing
