/*
 * Checks the IronSource units and their installer against a simulated network whose behaviour each
 * test sets through Answer. A start passes on the mediation flags, waits for the SDK and hands out
 * the enabled units; a unit is then requested, shown and asked for its states. Most waiting is
 * done by running frames until a task is finished or a condition holds, because the SDK's notices
 * reach the units on the main thread. SDK and installer keep static state, so the fixture clears
 * both before each test. The rewarded tests also measure real time, since a closed advert still
 * waits a while for its reward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/time/main_thread.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/ironsource/banner.hpp"
#include "features/adverts/ironsource/installer.hpp"
#include "features/adverts/ironsource/interstitial.hpp"
#include "features/adverts/ironsource/rewarded.hpp"
#include "features/adverts/ironsource/sdk.hpp"
#include "features/adverts/networks_fixture.hpp"

namespace Mirrowen::Ads::Core {
namespace {

using namespace Engine;
using Testing::OneNetworkTest;

class IronSourceTest : public OneNetworkTest {
protected:
    // The SDK's state and the installer's memory of an earlier start are static and outlive a
    // test, so both are cleared here. Without that a test could find the SDK already started, and
    // the counts of start calls would depend on the order of the tests.
    IronSourceTest() : OneNetworkTest(IronSourceSdk::NetworkName) {
        IronSourceSdk::ResetForTests();
        IronSourceAdSystemInstaller::ForgetStartForTests();
        Answer(Quick());
    }
};

TEST_F(IronSourceTest, AStartedSdkIsNotStartedAgainAndTheUnitsComeInTheirOrder) {
    // The installer is a temporary that is gone at the end of this statement, while its start is
    // still running; the start must not lean on the installer object.
    auto first = IronSourceAdSystemInstaller().InitializeAsync({});
    ASSERT_TRUE(Finished(first));
    AdList ads = first.Result();
    ASSERT_EQ(ads.size(), 3u);
    // The position in the list is part of the contract: rewarded, banner, interstitial. The casts
    // check the concrete type behind each shared pointer.
    EXPECT_NE(dynamic_cast<IronSourceRewardedAd*>(ads[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<IronSourceBannerAd*>(ads[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<IronSourceInterstitialAd*>(ads[2].get()), nullptr);
    EXPECT_TRUE(Logged("### IronSourceSDK initialized in: "));

    // The second start still yields a full set of three units, but the count of SDK start calls
    // stays at 1.
    auto second = IronSourceAdSystemInstaller().InitializeAsync({});
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(second.Result().size(), 3u);
    EXPECT_EQ(IronSourceSdk::InitCalls(), 1);
    EXPECT_TRUE(Logged("### IronSourceSDK is already initialized. Skipping initialization."));
}

TEST_F(IronSourceTest, TheModuleDeclaresItsFourNetworksInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& a : DeclaredAdSystems())
        names.push_back(a.NetworkName);
    // The whole list is compared, so a network added, removed or moved in the declarations fails
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"ironsource", "admob", "kidoz", "super_awesome_ads"}));
}

TEST_F(IronSourceTest, CreateAdsKeepsRewardedBannerInterstitialAndLeavesOutWhatIsOff) {
    struct Case {
        bool rewarded, banner, interstitial;
        std::vector<std::string> names;
    };
    // Each case leaves out at least one unit; the rest must close up without gaps or null entries
    // and keep their order. With all three off the list is empty, which is not an error.
    const Case cases[] = {
        {false, true, false, {"Ads.Core.IronSourceBannerAd"}},
        {true, false, true, {"Ads.Core.IronSourceRewardedAd", "Ads.Core.IronSourceInterstitialAd"}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        Config::IronSourceAdsConfig config;
        config._enableRewarded = c.rewarded;
        config._enableBanner = c.banner;
        config._enableInterstitial = c.interstitial;
        std::vector<std::string> names;
        for (auto& ad : IronSourceAdSystemInstaller::CreateAds(config))
            names.emplace_back(ad->TypeName());
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(IronSourceTest, AFailedStartWaitsForALaterSuccessAndTimesOutAfterThreeMinutes) {
    // A failure told by the SDK does not end the start, which goes on waiting in case a success
    // follows. After 170 seconds it is still open, and 11 more take it past the limit of 180.
    Answer([](auto& s) { s.startFails = true; });
    auto start = IronSourceAdSystemInstaller().InitializeAsync({});
    ASSERT_TRUE(FramesUntil([&] { return Logged("### IronSourceSDK failed to initialize, reason: "); }));
    RunRealFor(170);
    EXPECT_FALSE(start.IsDone());
    RunRealFor(11);
    ASSERT_TRUE(start.IsDone());
    EXPECT_FALSE(IronSourceAdSystemInstaller::IsIronSourceInitialized());
    try {
        // Result throws the error that ended the task, so reaching the next line means that the
        // start ended without one.
        start.Result();
        ADD_FAILURE() << "the start did not fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "### IronSourceSDK initialization timed out after 3 minutes.");
    }
}

TEST_F(IronSourceTest, CancellingTheStartEndsItsWaitAtTheNextStep) {
    Answer([](auto& s) { s.startFails = true; });
    CancellationSource cancel;
    // The failing start never succeeds, so the task is sure to be still waiting when the cancel
    // comes after one second.
    auto start = IronSourceAdSystemInstaller().InitializeAsync(cancel.Token());
    RunRealFor(1);
    cancel.Cancel();
    // The wait looks at its token in steps, so the cancel is not seen at once but must be within
    // 0.12 seconds. The task then ends as cancelled, not with the timeout error.
    RunRealFor(0.12);
    ASSERT_TRUE(start.IsDone());
    EXPECT_TRUE(start.IsCancelled());
}

TEST_F(IronSourceTest, MediationFlagsGoToTheSdkBeforeItStartsAndAnEmptyValueTakesTheChildDirectedSetting) {
    // The test changes the config that this load returns and the installer's start picks the
    // changes up, so both work on the same loaded object. The changes must be made before the
    // start, which reads them.
    auto load = Config::IronSourceAdsConfig::LoadAsync();
    ASSERT_TRUE(Finished(load));
    Config::IronSourceMediationNetwork network("family");
    // The empty value is filled from the child-directed setting, false below, while the text value
    // yes goes through unchanged.
    network.AddFlag("bool", "is_child_directed", "");
    network.AddFlag("text", "do_not_sell", "yes");
    load.Result()->SetMediationNetworks({network});
    load.Result()->SetIsChildDirected(false);

    auto start = IronSourceAdSystemInstaller().InitializeAsync({});
    ASSERT_TRUE(Finished(start));
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(IronSourceSdk::MetaData(), (std::vector<Pair>{{"is_child_directed", "false"}, {"do_not_sell", "yes"}}));
    // The flag must also have arrived at the network itself, not only in the SDK's own list.
    EXPECT_EQ(StandIn::Network::Get(IronSourceSdk::NetworkName)->Value("do_not_sell"), "yes");
}

TEST_F(IronSourceTest, ABannerLoadsHiddenOnceAndASecondRequestWhileLoadingFails) {
    auto banner = IronSourceBannerAd::Create(BannerSizes::BANNER, BannerPositions::TopCenter, {}, "banner");
    auto first = banner->RequestAsync({});
    // The second request is made with no frame in between, so the first is surely still loading.
    // It fails at once and leaves the first to finish normally.
    auto second = banner->RequestAsync({});
    ASSERT_TRUE(second.IsDone());
    // The inner catch checks the text and throws again, so that the outer check sees the type as
    // well.
    EXPECT_THROW(
        {
            try {
                second.Result();
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Banner already loading!");
                throw;
            }
        },
        std::runtime_error);
    ASSERT_TRUE(Finished(first));
    EXPECT_EQ(first.Result(), AdLoadState::Loaded);
    // These frames give the load's notices time to reach the unit before the hide calls are
    // counted.
    Frames(2);
    EXPECT_EQ(banner->Sdk().HideCalls(), 1) << "the first load is hidden again";

    auto again = banner->RequestAsync({});
    ASSERT_TRUE(Finished(again));
    Frames(2);
    EXPECT_EQ(banner->Sdk().HideCalls(), 1) << "later loads are not";
}

TEST_F(IronSourceTest, SwitchingAVisibleBannerOffTellsTheSwitchThenTheHiding) {
    auto banner = IronSourceBannerAd::Create(BannerSizes::BANNER, BannerPositions::TopCenter, {}, "banner");
    // A show before any load is refused with false and a log line, not with an exception.
    EXPECT_FALSE(banner->Show());
    EXPECT_TRUE(Logged("Banner ad not yet ready!"));
    auto load = banner->RequestAsync({});
    ASSERT_TRUE(Finished(load));
    ASSERT_TRUE(banner->Show());
    EXPECT_TRUE(banner->Sdk().Shown());

    std::vector<std::string> told;
    auto owner = &Make("Listener");
    banner->EnabledStateChanged.Add(owner, [&](bool on) { told.push_back(on ? "enabled" : "disabled"); });
    banner->VisibleStateChanged.Add(owner, [&](bool shown) { told.push_back(shown ? "shown" : "hidden"); });
    // Switching off tells the switch first and the hiding second. Switching on again does not
    // bring the banner back: no shown entry follows, and the game must call Show again. The loaded
    // advert is kept throughout.
    banner->SetEnabled(false);
    banner->SetEnabled(true);
    EXPECT_EQ(told, (std::vector<std::string>{"disabled", "hidden", "enabled"}));
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(banner->LoadState(), AdLoadState::Loaded);
}

TEST_F(IronSourceTest, ABannerWithoutFillFailsAndACancelledOneIsCancelled) {
    Answer([](auto& s) { s.fill = false; });
    auto banner = IronSourceBannerAd::Create(BannerSizes::LARGE, BannerPositions::TopLeft, {}, "banner");
    // A load without fill is an ordinary result, FailedToLoad, and throws nothing. It also leaves
    // the unit free for the next request, which the second half of the test relies on.
    auto failed = banner->RequestAsync({});
    ASSERT_TRUE(Finished(failed));
    EXPECT_EQ(failed.Result(), AdLoadState::FailedToLoad);
    EXPECT_TRUE(Logged("Banner ad: failed to load: no advert to show "));

    CancellationSource cancel;
    auto cancelled = banner->RequestAsync(cancel.Token());
    // The cancel comes before any frame has run, so it wins over the missing fill: the state ends
    // as LoadCanceled, not FailedToLoad.
    cancel.Cancel();
    ASSERT_TRUE(Finished(cancelled));
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(banner->LoadState(), AdLoadState::LoadCanceled);
}

TEST_F(IronSourceTest, BannerSizesAndPositions) {
    using Kind = IronSourceSdk::BannerSize::Kind;
    // Custom keeps the given size, and adaptive takes its width from it. The cast numbers 9 and 7
    // stand for values that may come from data: they give the plain banner and the top centre
    // instead of failing.
    EXPECT_EQ(IronSourceBannerAd::CreateBannerSize(BannerSizes::Custom, {200, 40}).kind, Kind::Custom);
    EXPECT_EQ(IronSourceBannerAd::CreateBannerSize(BannerSizes::Custom, {200, 40}).height, 40);
    EXPECT_EQ(IronSourceBannerAd::CreateBannerSize(BannerSizes::ADAPTIVE, {480, 0}).width, 480);
    EXPECT_EQ(IronSourceBannerAd::CreateBannerSize(static_cast<BannerSizes>(9), {}).kind, Kind::Banner);
    EXPECT_EQ(IronSourceBannerAd::CreateBannerPosition(static_cast<BannerPositions>(7)),
              IronSourceSdk::BannerPosition::TopCenter);
    EXPECT_EQ(IronSourceBannerAd::CreateBannerPosition(BannerPositions::TopRight),
              IronSourceSdk::BannerPosition::TopRight);
}

TEST_F(IronSourceTest, AnInterstitialSwitchedOnLaterIsToldAndOneTheSdkHoldsIsLoadedAtOnce) {
    auto ad = IronSourceInterstitialAd::Create("interstitial");
    // An interstitial starts switched off, unlike a unit that could be shown right after its
    // creation, so callers have to enable it first.
    EXPECT_FALSE(ad->Enabled());
    bool told = false;
    ad->EnabledStateChanged.Add(&Make("Listener"), [&](bool on) { told = on; });
    ad->SetEnabled(true);
    EXPECT_TRUE(told);

    auto load = ad->RequestAsync({});
    ASSERT_TRUE(Finished(load));
    EXPECT_EQ(load.Result(), AdLoadState::Loaded);
    EXPECT_EQ(ad->Sdk().LoadCalls(), 1);

    // The SDK already holds an advert, so this request is finished on return, without a frame, and
    // the SDK's load count stays at 1.
    auto again = ad->RequestAsync({});
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), AdLoadState::Loaded);
    EXPECT_EQ(ad->LoadState(), AdLoadState::Loaded) << "the answer is kept";
    EXPECT_TRUE(ad->CanBeDisplayed());
    EXPECT_EQ(ad->Sdk().LoadCalls(), 1);
}

TEST_F(IronSourceTest, AnInterstitialShowAnswersTrueAfterItsCloseAndFalseWhenItCannotShow) {
    Answer(Quick());
    auto ad = IronSourceInterstitialAd::Create("interstitial");
    ad->SetEnabled(true);
    ASSERT_TRUE(Finished(ad->RequestAsync({})));
    auto shown = ad->ShowAsync();
    ASSERT_TRUE(Finished(shown));
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);
    EXPECT_EQ(ad->LoadState(), AdLoadState::Loaded);
    // The first load is the request above, the second is started by the close of the advert.
    EXPECT_EQ(ad->Sdk().LoadCalls(), 2) << "the close loads the next one";

    Answer([](auto& s) { s.failToShow = true; });
    // Waiting for the next advert matters: without it the false answer could come from having
    // nothing loaded instead of from the failed display.
    ASSERT_TRUE(FramesUntil([&] { return ad->Sdk().IsAdReady(); }));
    auto failed = ad->ShowAsync();
    ASSERT_TRUE(Finished(failed));
    EXPECT_FALSE(failed.Result());
}

class IronSourceRewardedTest : public IronSourceTest {
protected:
    // A rewarded request is done on return with the state None, while the SDK goes on loading. The
    // only way to know that the advert is there is to ask CanBeDisplayed as frames pass, so this
    // helper polls it and hands out a unit ready to show.
    std::shared_ptr<IronSourceRewardedAd> Loaded() {
        auto ad = IronSourceRewardedAd::Create("rewarded");
        auto request = ad->RequestAsync({});
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result(), AdLoadState::None) << "the load is not awaited";
        EXPECT_TRUE(FramesUntil([&] { return ad->CanBeDisplayed(); }));
        return ad;
    }
    // Shows and tells how long after the show call the answer came, in seconds of real time.
    std::pair<bool, double> Watch(IronSourceRewardedAd& ad) {
        // The clock is read before the call, so the measured time covers the whole show, including
        // the wait for a reward after the close.
        const double from = world.GetClock().realTime;
        auto show = ad.ShowAsync();
        EXPECT_TRUE(Finished(show));
        return {show.Result(), world.GetClock().realTime - from};
    }
};

TEST_F(IronSourceRewardedTest, WatchedToItsEndItPaysAndClosedEarlyItDoesNot) {
    struct Case {
        const char* name;
        void (*answer)(StandIn::NetworkSettings&);
        bool paid;
        double atLeast, atMost;
    };
    // After a close or a failed display the unit waits about 3 seconds for a reward before it
    // answers no. Closed at 0.5 the answer comes at 0.5 + 3 = 3.5, and a failed display answers at
    // about 3. Watched to the end takes about 1 second; a reward 2 seconds after that close
    // arrives at 1 + 2 = 3, inside the wait, and still pays.
    const Case cases[] = {
        {"to the end", [](StandIn::NetworkSettings&) {}, true, 1, 1.5},
        {"reward 2 s after the close",
         [](StandIn::NetworkSettings& s) {
             s.rewardAfterClose = true;
             s.rewardDelay = 2;
         },
         true, 3, 3.5},
        {"closed early", [](StandIn::NetworkSettings& s) { s.closeEarlyAfter = 0.5f; }, false, 3.5, 4.0},
        {"display failed", [](StandIn::NetworkSettings& s) { s.failToShow = true; }, false, 3, 3.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = Loaded();
        // The case's answers are set after the load, so they shape only the show. Quick is put
        // back at the end of the round for the next load.
        Answer(c.answer);
        auto [paid, took] = Watch(*ad);
        EXPECT_EQ(paid, c.paid);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);
        Answer(Quick());
    }
}

TEST_F(IronSourceRewardedTest, ARewardAfterTheGraceIsIgnoredAndTheNextShowRuns) {
    auto ad = Loaded();
    // The reward comes 4 seconds after the close, one second after the grace of 3 has run out, so
    // the show has already answered false.
    Answer([](auto& s) {
        s.rewardAfterClose = true;
        s.rewardDelay = 4;
    });
    EXPECT_FALSE(Watch(*ad).first);
    EXPECT_TRUE(FramesUntil([&] { return Logged("IronsourceReward OnAdRewarded"); })) << "the late reward came";
    // The late reward must not touch the show state, or the next show would start from a wrong one
    // or be paid for the last.
    EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);

    Answer(Quick());
    ad->RequestAsync({});
    ASSERT_TRUE(FramesUntil([&] { return ad->CanBeDisplayed(); }));
    EXPECT_TRUE(Watch(*ad).first);
}

TEST_F(IronSourceRewardedTest, ACloseBeforeTheSdkSaidTheAdvertWasDisplayedEndsTheShow) {
    auto ad = Loaded();
    // With the displayed notice left out, a unit that waited for it before it looked for the close
    // would hang. Here the close at 0.2 plus the grace of 3 seconds gives about 3.2, under the
    // limit of 3.5.
    IronSourceSdk::LeaveOutDisplayedForTests(true);
    Answer([](auto& s) { s.closeEarlyAfter = 0.2f; });
    auto [paid, took] = Watch(*ad);
    EXPECT_FALSE(paid);
    EXPECT_LE(took, 3.5) << "the close ended the wait, and the reward grace ran out";
    EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);
}

TEST_F(IronSourceRewardedTest, TheSdksNotificationsReachTheUnitOnTheMainThreadInTheirOrder) {
    auto ad = Loaded();
    // Notices left over from the load are delivered before the listener is added, so the list
    // holds only what the show brings.
    Frames(2);
    std::vector<AdLoadState> states;
    bool offMain = false;
    ad->LoadStateChanged.Add(&Make("Listener"), [&](AdLoadState s) {
        states.push_back(s);
        // Once set the flag stays set, so a single notice on another thread is enough to fail the
        // test.
        offMain = offMain || !IsMainThread();
    });
    Answer(Quick());
    EXPECT_TRUE(Watch(*ad).first);
    Frames(2);
    EXPECT_FALSE(offMain);
    // The exact list also catches a notice that is lost or delivered twice.
    EXPECT_EQ(states, (std::vector<AdLoadState>{AdLoadState::None, AdLoadState::None}));
    EXPECT_TRUE(Logged("IronsourceReward OnAdDisplayed"));
}

TEST_F(IronSourceTest, PlayedByTouchesTheBannerShowsAndARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    PlayBannerAndRewarded();
}

} // namespace
} // namespace Mirrowen::Ads::Core
