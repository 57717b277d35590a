// The load loop in real frames: when a unit is asked for an advert again after a failure, a throw, an offline moment,
// a show and a switch.
#include <gtest/gtest.h>

#include "adverts_fixture.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Core::AdLoadState;
using Core::LoadAdSystem;

struct LoadLoop : AdvertsTest {
    std::shared_ptr<FakeAd> ad = std::make_shared<FakeAd>();
    Ref<LoadAdSystem> loader;

    void Start() {
        loader = LoadAdSystem::Initialize(ad);
        Frames(1); // the loader's start, and its first request in its first frame
    }
    // Seconds of real time until the next request, measured in frames.
    float UntilNextRequest(float limit = 200) {
        const int before = ad->requests;
        const double start = world.GetClock().unscaledTime;
        while (ad->requests == before && world.GetClock().unscaledTime - start < limit)
            Frames(1);
        return static_cast<float>(world.GetClock().unscaledTime - start);
    }
};

TEST_F(LoadLoop, RetriesAfterTheDelayAfterAFailureAndTwiceItAfterAThrowEvenWithTimeStopped) {
    AllowError("Exception during RequestAsync for ad fake");
    AllowError("the fake network broke");
    world.GetClock().timeScale = 0; // real time is what counts
    ad->next = FakeAd::Answer::Failed;
    Start();
    EXPECT_EQ(ad->requests, 1) << "the first request goes out in the loader's first frame";
    EXPECT_NEAR(UntilNextRequest(), 60, 0.1f);
    ad->next = FakeAd::Answer::Throw;
    EXPECT_NEAR(UntilNextRequest(), 60, 0.1f);
    ad->next = FakeAd::Answer::Loaded;
    EXPECT_NEAR(UntilNextRequest(), 120, 0.1f) << "a load that threw waits twice the delay";
    Frames(3);
    EXPECT_EQ(ad->LoadState(), AdLoadState::Loaded);
    EXPECT_FALSE(loader->Enabled()) << "a loaded unit's loader sleeps";
}

TEST_F(LoadLoop, AnAttemptDueOfflineWaitsAWholeDelayAndNothingIsAskedOffline) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Start();
    EXPECT_EQ(ad->requests, 0);
    Frames(1);
    Engine::Device::SetNetwork(Engine::NetworkKind::Carrier); // back a moment later
    EXPECT_NEAR(UntilNextRequest(), 60, 0.1f);
}

TEST_F(LoadLoop, ASwitchedOffUnitIsNeverAskedAndSwitchedOnItIsAskedAtOnce) {
    ad->SetEnabled(false);
    Start();
    Frames(120);
    EXPECT_EQ(ad->requests, 0);
    ad->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(ad->requests, 1);
}

TEST_F(LoadLoop, AShownAdvertIsReplacedAtTheNextFrameAndOneRequestRunsAtATime) {
    ad->frames = 30;
    Start();
    ad->Set(AdLoadState::None); // a state change while the request runs
    Frames(10);
    EXPECT_EQ(ad->requests, 1) << "no second request while one runs";
    Frames(25);
    ASSERT_EQ(ad->LoadState(), AdLoadState::Loaded);
    bool shown = false;
    auto show = [](std::shared_ptr<FakeAd> a, bool& out) -> Engine::Task<void> { out = co_await a->ShowAsync(); };
    show(ad, shown);
    Frames(2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ad->requests, 2) << "the consumed unit is asked again at once";
}

TEST_F(LoadLoop, AResetWakesOnlyTheLoadersOfItsKind) {
    auto banner = std::make_shared<FakeBanner>();
    ad->next = FakeAd::Answer::Failed;
    Start();
    auto bannerLoader = LoadAdSystem::Initialize(banner);
    Frames(5);
    const int before = ad->requests;
    LoadAdSystem::ResetAdSystemsRetryTimerValues<Core::IBannerAd>();
    Frames(2);
    EXPECT_EQ(ad->requests, before) << "the rewarded loader still waits its delay";
    EXPECT_FALSE(bannerLoader->Enabled()) << "an idle loader stays idle";
    LoadAdSystem::ResetAdSystemsRetryTimerValues<Core::IRewardedAd>();
    Frames(2);
    EXPECT_EQ(ad->requests, before + 1);
}

// A waiting loader looks at its unit's state each frame, however the state was set, and a unit that takes the place
// of one gone in the table of states its loader reads starts from its own state.
TEST_F(LoadLoop, AWaitingLoaderSleepsTheFrameAfterItsUnitIsLoadedHoweverTheStateWasSet) {
    const struct {
        const char* what;
        bool afterALoadedUnitWent;
        void (*set)(FakeAd&);
    } cases[] = {
        {"told at once", false, [](FakeAd& a) { a.Set(AdLoadState::Loaded); }},
        {"stored, told later", false, [](FakeAd& a) { a.Store(AdLoadState::Loaded); }},
        {"stored in the place of a loaded unit gone", true, [](FakeAd& a) { a.Store(AdLoadState::Loaded); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.afterALoadedUnitWent) {
            auto gone = std::make_shared<FakeAd>();
            Ref<LoadAdSystem> goneLoader = LoadAdSystem::Initialize(gone);
            Frames(3);
            ASSERT_EQ(gone->LoadState(), AdLoadState::Loaded);
            Engine::DestroyImmediate(goneLoader->Owner());
            gone.reset();
            Frames(3); // the loader's memory goes, and with it the last hold on its unit
        }
        auto unit = std::make_shared<FakeAd>();
        unit->next = FakeAd::Answer::Failed;
        Ref<LoadAdSystem> waiting = LoadAdSystem::Initialize(unit);
        Frames(3);
        ASSERT_EQ(unit->requests, 1) << "a unit that is not loaded is asked for an advert";
        ASSERT_TRUE(waiting->Enabled());
        ASSERT_LT(waiting->RetryTimer(), waiting->RetryDelay) << "the loader waits after a failure";
        c.set(*unit);
        Frames(1);
        EXPECT_FALSE(waiting->Enabled());
        Frames(5);
        EXPECT_EQ(unit->requests, 1);
        Engine::DestroyImmediate(waiting->Owner());
    }
}

TEST_F(LoadLoop, DestroyingTheLoaderCancelsItsRequest) {
    ad->next = FakeAd::Answer::Never;
    Start();
    ASSERT_EQ(ad->LoadState(), AdLoadState::Loading);
    Engine::DestroyImmediate(loader->Owner());
    Frames(2);
    EXPECT_EQ(ad->LoadState(), AdLoadState::LoadCanceled);
}

} // namespace
} // namespace Mirrowen::Ads::Testing
