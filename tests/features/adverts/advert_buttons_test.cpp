// The advert buttons' screen (content/demos/adverts.yaml) played by real touches on the first network's stand-in:
// buttons that follow what is loaded and the priority lists, rewards only for adverts watched to their end, one
// advert for two taps, and a fixed wait after a failed load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "adverts_fixture.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/ui/button.hpp"
#include "features/adverts/ad_system_initializer.hpp"
#include "features/adverts/ads_use_examples.hpp"
#include "features/adverts/standin/advert_screen.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Engine::Vec2;

// The remote configuration's loader, as far as the advert start-up sees it.
class RemoteValues : public MWBehaviour, public Core::IRemoteValues {
public:
    bool valid = false;
    Engine::Event<> dataSet;
    bool HasValidRemoteData() const override { return valid; }
    Engine::Event<>& RemoteDataSet() override { return dataSet; }
};
MW_COMPONENT(RemoteValues, MWBehaviour);

constexpr Vec2 RewardedButton{1120, 260}, BannerButton{150, 620};

struct AdvertButtons : AdvertsTest {
    Core::AdsUseExamples* screen = nullptr;
    Core::AdSystemInitializer* start = nullptr;
    RemoteValues* remote = nullptr;

    AdvertButtons() {
        StartWebHost();
        AnswerAdMobQuickly();
        // The scene starts every network: only the first fills, so that what a button shows is always its advert.
        StandIn::NetworkSettings none;
        none.fill = false;
        for (const char* network : {"ironsource", "kidoz", "super_awesome_ads"})
            StandIn::SetSettings(network, none);
        std::ifstream file(ContentFolder() + "/demos/adverts.yaml");
        std::stringstream text;
        text << file.rdbuf();
        LoadScene(text.str(), "adverts.yaml");
        screen = Find("Interface").Get<Core::AdsUseExamples>().Get();
        start = Find("Adverts").Get<Core::AdSystemInitializer>().Get();
        remote = &Make("Remote values").Add<RemoteValues>();
        start->handler = Ref<Engine::Component>(remote);
        Frames(1); // the screen's and the start-up's starts
    }
    bool Shown(const char* button) { return Find(std::string("Interface/") + button).ActiveSelf(); }
    Ref<StandIn::AdvertScreen> Advert() {
        for (auto* root : world.PersistentScene().Roots())
            if (root->Name() == "Advert")
                return root->Get<StandIn::AdvertScreen>();
        return {};
    }
    // Taps the rewarded button and closes the advert by its button this long after it opened.
    void WatchFor(float seconds) {
        Tap(RewardedButton);
        ASSERT_TRUE(FramesUntil([&] { return Advert() != nullptr; }));
        const double opened = world.GetClock().realTime;
        FramesUntil([&] { return world.GetClock().realTime - opened >= seconds && Advert()->CloseButtonShown(); });
        Tap(Advert()->CloseButtonPoint());
        ASSERT_TRUE(FramesUntil([&] { return Advert() == nullptr && screen->_showRewardedAdButton->interactable; }));
    }
};

TEST_F(AdvertButtons, ButtonsFollowWhatIsLoadedAndTheRemotePriorityLists) {
    EXPECT_FALSE(Shown("Rewarded"));
    // Each unit loads on a thread of the network's own: all four come, in whatever order.
    ASSERT_TRUE(FramesUntil([&] {
        return Shown("Rewarded") && Shown("Show banner") && Shown("Interstitial") && Shown("Rewarded interstitial");
    }));

    // The remote values switch the network's rewarded units off and leave the other kinds alone.
    ASSERT_TRUE(start->rewarded->Overwrite(R"({"info": [{"priority": 5, "network": "admob", "enabled": false}]})"));
    remote->valid = true;
    remote->dataSet.Raise();
    EXPECT_FALSE(Shown("Rewarded"));
    EXPECT_FALSE(Shown("Rewarded interstitial"));
    EXPECT_TRUE(Shown("Interstitial"));
    for (const auto& ad : Core::AdSystem::Instance().Get<Core::IRewardedAd>(
             [](const Core::IRewardedAd& a) { return a.NetworkName() == "admob"; }))
        EXPECT_EQ(Core::AdSystem::Instance().GetPriority(ad.get()), 5);

    ASSERT_TRUE(start->rewarded->Overwrite(R"({"info": [{"priority": 1, "network": "admob", "enabled": true}]})"));
    remote->dataSet.Raise();
    ASSERT_TRUE(FramesUntil([&] { return Shown("Rewarded"); })) << "switched on again, it is loaded at once";
}

TEST_F(AdvertButtons, AStartUpOfALaterSceneAppliesTheListsAtOnceOnlyWhenRemoteValuesCame) {
    ASSERT_TRUE(FramesUntil([&] {
        return Core::AdSystem::Instance()
                   .Get<Core::IAd>([](const Core::IAd& a) { return a.NetworkName() == "admob"; })
                   .size() == 4;
    }));
    int orderings = 0;
    bool already = false;
    const int listener = Engine::AddLogListener([&](const Engine::LogEntry& e) {
        orderings += e.text == "### -------Start Ordering ADS--------";
        already |= e.text == "Already initialized";
    });
    for (const bool valid : {false, true}) {
        remote->valid = valid;
        auto& again = Make("Adverts again").Add<Core::AdSystemInitializer>();
        again.handler = Ref<Engine::Component>(remote);
        Frames(1);
        EXPECT_TRUE(already);
        EXPECT_EQ(orderings, valid ? 3 : 0) << "the three kinds, only with remote values";
    }
    Engine::RemoveLogListener(listener);
}

TEST_F(AdvertButtons, ABannerShowsAtTheFootOfTheScreenAndHidesAgain) {
    ASSERT_TRUE(FramesUntil([&] { return Shown("Show banner"); }));
    Tap(BannerButton);
    EXPECT_NO_THROW(Find("Advert banner/Banner"));
    EXPECT_TRUE(Shown("Hide banner"));
    Tap(BannerButton); // the hide button stands where the show button was
    EXPECT_THROW(Find("Advert banner"), std::runtime_error);
    EXPECT_TRUE(Shown("Show banner"));
    screen->ShowBannerAdClicked();
    screen->ShowBannerAdClicked();
    int banners = 0;
    for (auto* root : world.PersistentScene().Roots())
        banners += root->Name() == "Advert banner" && !root->IsDestroyPending();
    EXPECT_EQ(banners, 1) << "the first is hidden before the second is taken";
}

TEST_F(AdvertButtons, ARewardedAdvertPaysWhenWatchedToItsEndAndNotWhenClosedEarly) {
    AllowError("Sharing could not be set up");
    auto& game = Make("Game").Add<Mirrowen::Core::MWGameManager>();
    ASSERT_TRUE(FramesUntil([&] { return Shown("Rewarded"); }));
    bool savedOnPause = true;
    Tap(RewardedButton);
    ASSERT_TRUE(FramesUntil([&] { return Advert() != nullptr; }));
    savedOnPause = game.listenToFocusUnfocus;
    Tap(Advert() ? Vec2{640, 360} : Vec2{}); // a tap on the picture does nothing
    const double opened = world.GetClock().realTime;
    FramesUntil([&] { return world.GetClock().realTime - opened >= 2.2; });
    Tap(Advert()->CloseButtonPoint());
    ASSERT_TRUE(FramesUntil([&] { return screen->rewardedShows == 1; }));
    EXPECT_EQ(screen->rewardsEarned, 1);
    EXPECT_FALSE(savedOnPause) << "no pause save while the advert runs";
    EXPECT_TRUE(game.listenToFocusUnfocus) << "and the game listens again after it";

    ASSERT_TRUE(FramesUntil([&] { return Shown("Rewarded"); }));
    WatchFor(1);
    EXPECT_EQ(screen->rewardedShows, 2);
    EXPECT_EQ(screen->rewardsEarned, 1) << "closed at its close button, before its end";
}

TEST_F(AdvertButtons, TwoTapsNeverShowTwoAdverts) {
    ASSERT_TRUE(FramesUntil([&] { return Shown("Rewarded"); }));
    Engine::TouchScript::Down(1, RewardedButton);
    Engine::TouchScript::Up(1, RewardedButton);
    Engine::TouchScript::Down(2, RewardedButton);
    Engine::TouchScript::Up(2, RewardedButton);
    Frames(3);
    Tap(RewardedButton); // and one more, over the advert
    ASSERT_TRUE(FramesUntil([&] { return Advert() != nullptr; }));
    int adverts = 0;
    for (auto* root : world.PersistentScene().Roots())
        adverts += root->Name() == "Advert";
    EXPECT_EQ(adverts, 1);
    const double opened = world.GetClock().realTime;
    FramesUntil([&] { return world.GetClock().realTime - opened >= 2.2; });
    Tap(Advert()->CloseButtonPoint());
    ASSERT_TRUE(FramesUntil([&] { return Advert() == nullptr; }));
    Frames(10);
    EXPECT_EQ(screen->rewardedShows, 1);
    EXPECT_EQ(Advert(), nullptr);
}

TEST_F(AdvertButtons, AFailedLoadIsTriedAgainAfterItsFixedDelay) {
    StandIn::NetworkSettings s = StandIn::Settings("admob");
    s.fill = false;
    StandIn::SetSettings("admob", s);
    std::vector<double> failures, requests;
    const int listener = Engine::AddLogListener([&](const Engine::LogEntry& e) {
        const std::string_view text = e.text;
        if (text.starts_with("Rewarded ad: failed to load"))
            failures.push_back(world.GetClock().unscaledTime);
        else if (text == "Loading the rewarded ad." && !failures.empty())
            requests.push_back(world.GetClock().unscaledTime);
    });
    ASSERT_TRUE(FramesUntil([&] { return failures.size() == 1; }));
    s.fill = true;
    StandIn::SetSettings("admob", s);
    ASSERT_TRUE(FramesUntil([&] { return Shown("Rewarded"); }, 30));
    Engine::RemoveLogListener(listener);
    // The next request left 60 s after the failure (the answer's own time depends on the web host's pace).
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NEAR(requests[0] - failures[0], 60, 0.1);
}

} // namespace
} // namespace Mirrowen::Ads::Testing
