/*
 * Checks the Kidoz units and their installer against a simulated network, from the start over
 * loading to showing. The SDK raises its notices on a thread of its own, and the units hear them
 * on the main thread as frames run, so the tests run frames before they look at results. Unlike
 * the IronSource units, a rewarded one here counts only a reward that came before the close, and
 * its request is awaited until the load has answered. The SDK's state and call counts are static,
 * so they are cleared before a test, and some checks compare counts before and after a step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/main_thread.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/kidoz/installer.hpp"
#include "features/adverts/kidoz/sdk.hpp"
#include "features/adverts/kidoz/units.hpp"
#include "features/adverts/networks_fixture.hpp"

namespace Mirrowen::Ads::Core {
namespace {

using namespace Engine;
using Testing::OneNetworkTest;

class KidozTest : public OneNetworkTest {
protected:
    // Call counts and loaded adverts are static in the SDK; clearing them lets a test expect exact
    // numbers, such as one start call.
    KidozTest() : OneNetworkTest(KidozSdk::NetworkName) {
        KidozSdk::ResetForTests();
        Answer(Quick());
    }
};

TEST_F(KidozTest, TheStartPlacesTheSdksObjectAndWaitsForItAndTheUnitsComeInTheirOrder) {
    auto start = KidozAdSystemInstaller().InitializeAsync({});
    // Two frames are enough for the SDK's object to stand in the scene, but not for its answer, so
    // the start must still be open.
    Frames(2);
    EXPECT_FALSE(start.IsDone());
    ASSERT_NE(SceneObject::Find("KidozObject"), nullptr);
    EXPECT_TRUE(SceneObject::Find("KidozObject")->Get<KidozSdk::KidozComponent>());
    ASSERT_TRUE(Finished(start));
    std::vector<std::string> names;
    for (auto& ad : start.Result())
        names.emplace_back(ad->TypeName());
    EXPECT_EQ(names, (std::vector<std::string>{"Ads.Core.KidozRewardedAd", "Ads.Core.KidozBannerAd",
                                               "Ads.Core.KidozInterstitialAd"}));
    EXPECT_EQ(KidozSdk::CallsSoFar().init, 1);
}

TEST_F(KidozTest, AStartThatNeverFinishesTimesOutAfterThreeMinutesAndACancelEndsItsWait) {
    Answer([](auto& s) { s.startNeverAnswers = true; });
    auto start = KidozAdSystemInstaller().InitializeAsync({});
    // After 179 seconds the start still waits; 1.5 more make 180.5, just past the limit of three
    // minutes.
    RunRealFor(179);
    EXPECT_FALSE(start.IsDone());
    RunRealFor(1.5);
    ASSERT_TRUE(start.IsDone());
    EXPECT_THROW(start.Result(), std::runtime_error);

    CancellationSource cancel;
    auto cancelled = KidozAdSystemInstaller().InitializeAsync(cancel.Token());
    RunRealFor(1);
    cancel.Cancel();
    // The network still never answers, so only the cancel can end this start, and two frames must
    // be enough for it.
    Frames(2);
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_TRUE(cancelled.IsCancelled());
}

TEST_F(KidozTest, ASecondRequestWhileLoadingFailsWithTheUnitsName) {
    auto ad = KidozRewardedAd::Create();
    auto first = ad->RequestAsync({});
    // Refused at once because no frame has passed since the first request, which goes on and ends
    // as Loaded.
    auto second = ad->RequestAsync({});
    ASSERT_TRUE(second.IsDone());
    try {
        second.Result();
        ADD_FAILURE() << "the second request did not fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ads.Core.KidozRewardedAd Rewarded already loading!");
    }
    ASSERT_TRUE(Finished(first));
    EXPECT_EQ(first.Result(), AdLoadState::Loaded);
}

TEST_F(KidozTest, ALoadWithoutFillFailsAndACancelledOneIsCancelled) {
    Answer([](auto& s) { s.fill = false; });
    auto ad = KidozInterstitialAd::Create();
    auto failed = ad->RequestAsync({});
    ASSERT_TRUE(Finished(failed));
    EXPECT_EQ(failed.Result(), AdLoadState::FailedToLoad);
    EXPECT_TRUE(Logged("Ads.Core.KidozInterstitialAd AdLoadFail (code 3: no advert to show)"));

    CancellationSource cancel;
    auto cancelled = ad->RequestAsync(cancel.Token());
    // The same unit is asked again after its failed load, and the cancel comes before any frame,
    // so the state becomes LoadCanceled instead of a second FailedToLoad.
    cancel.Cancel();
    ASSERT_TRUE(Finished(cancelled));
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(ad->LoadState(), AdLoadState::LoadCanceled);
}

TEST_F(KidozTest, ARewardedAdvertPaysOnlyWhenItsRewardCameBeforeItsClose) {
    struct Case {
        const char* name;
        void (*answer)(StandIn::NetworkSettings&);
        bool paid;
    };
    // The order of reward and close decides, not the time between them: a reward only 0.2 seconds
    // after the close is too late.
    const Case cases[] = {
        {"rewarded at its end, then closed", [](StandIn::NetworkSettings&) {}, true},
        {"closed early", [](StandIn::NetworkSettings& s) { s.closeEarlyAfter = 0.3f; }, false},
        {"rewarded after its close",
         [](StandIn::NetworkSettings& s) {
             s.rewardAfterClose = true;
             s.rewardDelay = 0.2f;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = Loaded(KidozRewardedAd::Create());
        Answer(c.answer);
        // Taken before the show, so that the load started by the close shows as exactly one more.
        const int loads = KidozSdk::CallsSoFar().loadRewarded;
        EXPECT_EQ(Watch(*ad), c.paid);
        EXPECT_TRUE(FramesUntil([&] { return KidozSdk::CallsSoFar().loadRewarded == loads + 1; }))
            << "the close loads the next one";
        // Half a second outlasts the reward delay of 0.2, so late notices of this round arrive
        // before the SDK is reset and do not fall into the next case.
        RunRealFor(0.5);
        Answer([](auto&) {});
        KidozSdk::ResetForTests();
    }
}

TEST_F(KidozTest, AnInterstitialShowAnswersTrueAfterItsCloseAndFalseWhenItHadNoOffer) {
    auto ad = Loaded(KidozInterstitialAd::Create());
    int opened = 0, closed = 0;
    ad->AdOpened.Add(&Make("Listener"), [&] { ++opened; });
    ad->AdClosed.Add(&Make("Listener"), [&] { ++closed; });
    EXPECT_TRUE(Watch(*ad));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    // The next show must find a loaded advert, so that its false answer comes from the failure to
    // show and from nothing else.
    ASSERT_TRUE(FramesUntil([&] { return ad->CanBeDisplayed(); })) << "the close loaded the next one";
    Answer([](auto& s) { s.failToShow = true; });
    EXPECT_FALSE(Watch(*ad));
    EXPECT_TRUE(Logged("Ads.Core.KidozInterstitialAd AdNoOffer ("));
}

// A show that fails and a load that answers in the frame of the failure's notice leave the unit loaded when the show
// looks: the show must still end, unseen, and the advert that the load kept is there for the next show.
TEST_F(KidozTest, AShowThatFailedEndsEvenWhenALoadAnswersInTheFrameOfItsNotice) {
    auto ad = Loaded(KidozRewardedAd::Create());
    // The promise is the gate that holds the network's thread. Its future is shared so that the
    // listener holding it can be copied.
    auto release = std::make_shared<std::promise<void>>();
    auto heldUntil = release->get_future().share();
    // Set on the network's thread and read on this one, hence atomic; the shared pointer keeps it
    // alive for as long as the listener exists.
    auto readyHeard = std::make_shared<std::atomic<bool>>(false);
    // The network's thread raises its notices one after another: one held there holds all that come after it.
    KidozSdk::Subscribe([&](KidozSdk::Notifications& n) {
        n.interstitialNoOffer.push_back([heldUntil](const std::string&) { heldUntil.wait(); });
        n.rewardedReady.push_back([readyHeard](const std::string&) { *readyHeard = true; });
    });

    Answer([](auto& s) { s.failToShow = true; });
    KidozSdk::ShowInterstitial(); // nothing loaded: its failure holds the network's thread
    // The network's thread is already held, so the failure of this show and the answer to the load
    // below both queue up behind the gate.
    auto show = ad->ShowAsync();
    const int loads = KidozSdk::CallsSoFar().loadRewarded;
    KidozSdk::LoadRewardedAd(false);
    release->set_value();
    // This thread sleeps and runs no frames, so the failure and the load's answer are both raised
    // before the unit hears either. Running frames here would deliver them apart and the case
    // would not arise. The wait gives up after 500 * 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !*readyHeard; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(*readyHeard);

    ASSERT_TRUE(Finished(show));
    EXPECT_FALSE(show.Result());
    // Only the load made by the test is counted; the failed show has not started one of its own by
    // now.
    EXPECT_EQ(KidozSdk::CallsSoFar().loadRewarded, loads + 1);
    EXPECT_TRUE(KidozSdk::RewardedAdvert()->IsReady()) << "a load of a loaded advert keeps it";
    EXPECT_EQ(ad->LoadState(), AdLoadState::Loaded);
    // An empty change takes failToShow back, since Answer starts from the basic settings and not
    // from the last ones. The kept advert can then be shown and pays.
    Answer([](auto&) {});
    EXPECT_TRUE(Watch(*ad));
}

TEST_F(KidozTest, ABannerShowsOnTheGamesWordAndHidingAHiddenOneRaisesNothing) {
    auto banner = KidozBannerAd::Create(3);
    int opened = 0, closed = 0, visibility = 0;
    auto listener = &Make("Listener");
    banner->AdOpened.Add(listener, [&] { ++opened; });
    banner->AdClosed.Add(listener, [&] { ++closed; });
    banner->VisibleStateChanged.Add(listener, [&] { ++visibility; });
    // Nothing is visible yet, so hiding must be silent; otherwise listeners would hear a close
    // without an opening.
    banner->Hide();
    EXPECT_EQ(closed + visibility, 0);
    EXPECT_FALSE(banner->Show());

    Loaded(banner);
    // The number given to Create reaches the SDK as the banner's position. Loading alone does not
    // make the banner visible.
    EXPECT_EQ(KidozSdk::CallsSoFar().bannerPosition, 3);
    EXPECT_FALSE(banner->IsVisible());
    ASSERT_TRUE(banner->Show());
    EXPECT_TRUE(KidozSdk::BannerAdvert()->IsShowing());
    ASSERT_TRUE(FramesUntil([&] { return opened == 2; })) << "once by the show, once when the SDK tells";
    banner->SetEnabled(false);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FALSE(KidozSdk::BannerAdvert()->IsShowing());
    EXPECT_EQ(closed, 1);
    // One change for the show and one for the hiding by the switch; the SDK's own opened notice
    // adds none. The load survives the switch.
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(banner->LoadState(), AdLoadState::Loaded);
}

TEST_F(KidozTest, TheSdksNotificationsReachTheUnitsOnTheMainThread) {
    auto ad = KidozRewardedAd::Create();
    bool offMain = false;
    int heard = 0;
    auto listener = &Make("Listener");
    // One listener serves four events, so the thread is checked for loading, opening, reward and
    // close alike. The count below guards against passing merely because nothing was heard.
    const auto check = [&] {
        ++heard;
        offMain = offMain || !IsMainThread();
    };
    ad->LoadStateChanged.Add(listener, check);
    ad->AdOpened.Add(listener, check);
    ad->Rewarded.Add(listener, check);
    ad->AdClosed.Add(listener, check);
    Loaded(ad);
    EXPECT_TRUE(Watch(*ad));
    Frames(2);
    EXPECT_GE(heard, 6);
    EXPECT_FALSE(offMain);
}

TEST_F(KidozTest, PlayedByTouchesTheBannerShowsAndARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    PlayBannerAndRewarded();
}

} // namespace
} // namespace Mirrowen::Ads::Core
