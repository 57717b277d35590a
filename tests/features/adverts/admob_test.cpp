// The first network on its stand-in, fetching the family's pictures from a web host of the test's own: what the
// installer sends and makes, banners, and full-screen adverts watched to their end, closed early or failing.
#include <gtest/gtest.h>

#include <optional>

#include "adverts_fixture.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/assets.hpp"
#include "features/adverts/admob/admob_ad_system_installer.hpp"
#include "features/adverts/admob/admob_ads.hpp"
#include "features/adverts/standin/advert_screen.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Core::AdLoadState;
using Core::AdSystem;

// The unit is taken by value, so the coroutine frame keeps it alive through the show. `out` stays
// empty until ShowAsync answers, which tells "still showing" from "answered false"; the caller's
// optional must outlive the show.
Engine::Task<void> Show(std::shared_ptr<Core::IRewardedAd> ad, std::optional<bool>& out) {
    out = co_await ad->ShowAsync();
}
Engine::Task<void> Show(std::shared_ptr<Core::IInterstitialAd> ad, std::optional<bool>& out) {
    out = co_await ad->ShowAsync();
}

// Counts its frames: the game behind an advert.
class GameClock : public MWBehaviour {
public:
    // EachFrame is not called while the world is paused, so an unchanged count shows the game
    // standing still.
    int frames = 0;

protected:
    void EachFrame() override { ++frames; }
};
MW_COMPONENT(GameClock, MWBehaviour);

struct FirstNetwork : AdvertsTest {
    AdSystem& ads = AdSystem::Instance();
    std::vector<std::string> logged;
    int listener = 0;

    FirstNetwork() {
        StartWebHost();
        AnswerAdMobQuickly();
        listener = Engine::AddLogListener([this](const Engine::LogEntry& e) { logged.emplace_back(e.text); });
    }
    // The listener writes to `logged` through `this`, so it is taken off here, before the members
    // are destroyed.
    ~FirstNetwork() override { Engine::RemoveLogListener(listener); }

    // Starts only the network named "admob" and returns once its four units are registered, which
    // need not be loaded yet. A failed ASSERT_ leaves only this function, not the test that called
    // it.
    void Install() {
        std::vector<Core::AdSystemInitializerAttribute> admob;
        for (const auto& a : Core::DeclaredAdSystems())
            if (a.NetworkName == "admob")
                admob.push_back(a);
        ASSERT_EQ(admob.size(), 1u);
        ads.Initialize(admob, {});
        ASSERT_TRUE(FramesUntil([&] { return ads.Count() == 4; }));
    }
    // Asks for no load itself: it runs frames until the loaders have brought the unit to Loaded.
    // With two units of type T the last would be taken. EXPECT_ is used because ASSERT_ cannot
    // leave a function that returns a value; a missing unit fails at once, without the wait.
    template <class T>
    std::shared_ptr<T> Loaded() {
        std::shared_ptr<T> unit;
        for (const auto& u : ads.Get<T>())
            if (auto t = std::dynamic_pointer_cast<T>(u))
                unit = t;
        EXPECT_TRUE(unit && FramesUntil([&] { return unit->LoadState() == AdLoadState::Loaded; }));
        return unit;
    }
    // Looked up afresh at each call, since the advert's object comes and goes with its show; the
    // reference is empty when none is up.
    Ref<StandIn::AdvertScreen> Screen() {
        for (auto* root : world.PersistentScene().Roots())
            if (root->Name() == "Advert")
                return root->Get<StandIn::AdvertScreen>();
        return {};
    }
    // Taps the close button as soon as it shows.
    void TapClose() {
        ASSERT_TRUE(FramesUntil([&] { return Screen() && Screen()->CloseButtonShown(); }));
        Tap(Screen()->CloseButtonPoint());
    }
    // A full-screen advert shown by the unit, closed by a tap on its close button this long after it opened (never
    // when negative), with what the show answered.
    template <class Unit>
    std::optional<bool> Watch(std::shared_ptr<Unit> unit, float closeAfter) {
        std::optional<bool> answer;
        Show(unit, answer);
        // A negative time skips the tap, so only the unit itself can end the wait below, as a
        // failed show does.
        if (closeAfter >= 0) {
            // Measured on realTime, as the world is paused while the advert is up. With closeAfter
            // 2.2 the advert of 2 s has run out before the tap; with 1 the close button is just
            // due and about a second is left to play.
            const double opened = world.GetClock().realTime;
            FramesUntil([&] { return world.GetClock().realTime - opened >= closeAfter; });
            TapClose();
        }
        FramesUntil([&] { return answer.has_value(); });
        return answer;
    }
    bool Logged(std::string_view text) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(FirstNetwork, SendsTheChildDirectedSettingsStartsWithTheLocalKeyAndMakesItsUnitsInOrder) {
    SetLocalAdvertSettings(R"({"keys": {"admob": {"application": "local-app-key-7", "rewarded": "ca-rw-1"}}})");
    Install();
    Frames(2); // the loaders' first requests
    auto sdk = Core::AdMobSdk::MobileAds::Network();
    EXPECT_EQ(sdk->Value("under_age_of_consent"), "true");
    EXPECT_EQ(sdk->Value("child_directed_treatment"), "") << "left unset";
    EXPECT_EQ(sdk->Value("max_ad_content_rating"), "G");
    for (const char* key :
         {"ironsource.do_not_sell", "ironsource.is_deviceid_optout", "ironsource.is_child_directed", "partner.ccpa"})
        EXPECT_EQ(sdk->Value(key), "true") << key;
    EXPECT_TRUE(sdk->RaisesOnMainThread());
    EXPECT_EQ(sdk->AppKey(), "local-app-key-7");
    std::vector<std::string> kinds;
    for (const auto& ad : ads.Get())
        kinds.emplace_back(ad->TypeName());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Ads.Core.AdMobRewardedAd", "Ads.Core.AdMobRewardedInterstitialAd",
                                               "Ads.Core.AdMobBannerAd", "Ads.Core.AdMobInterstitialAd"}));
    const auto adverts = StandIn::LiveAdverts();
    EXPECT_TRUE(std::any_of(adverts.begin(), adverts.end(), [](const auto& a) { return a->UnitId() == "ca-rw-1"; }))
        << "the unit's id comes from this machine";
    EXPECT_FALSE(Logged("local-app-key-7") || Logged("ca-rw-1")) << "a key is never logged";
    EXPECT_THROW(Core::AdMobAdSystemInstaller::BannerSize(static_cast<Config::AdMobBannerAdsConfig::Type>(5)),
                 std::out_of_range);
}

TEST_F(FirstNetwork, ItsConfigurationChoosesTheKindsAndACancelledBannerLoadLeavesNoView) {
    Config::AdMobAdsConfig* config = Config::AdMobAdsConfig::Load();
    ASSERT_NE(config, nullptr);
    config->_enableBanner = false;
    EXPECT_EQ(Core::AdMobAdSystemInstaller::CreateAds(*config).size(), 3u);
    config->_enableBanner = true;

    // With the banner enabled again it comes third, after the two rewarded units, hence the index
    // 2. Install was not called, so no loader competes with the request below.
    auto banner = std::dynamic_pointer_cast<Core::AdMobBannerAd>(Core::AdMobAdSystemInstaller::CreateAds(*config)[2]);
    ASSERT_NE(banner, nullptr);
    Engine::CancellationSource cancel;
    bool cancelled = false;
    // Catches only the cancellation, so `out` stays false if the load ends another way. Unit and
    // token are parameters, which the coroutine frame holds across the wait.
    auto load = [](std::shared_ptr<Core::AdMobBannerAd> b, Engine::CancellationToken t,
                   bool& out) -> Engine::Task<void> {
        try {
            co_await b->RequestAsync(t);
        } catch (const Engine::TaskCancelled&) {
            out = true;
        }
    };
    load(banner, cancel.Token(), cancelled);
    // The load runs up to its first wait inside the call above, so the view exists already;
    // cancelling must take it away again.
    EXPECT_NE(banner->View(), nullptr);
    cancel.Cancel();
    Frames(2);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(banner->LoadState(), AdLoadState::LoadCanceled);
    EXPECT_EQ(banner->View(), nullptr);
    Engine::Assets::UnloadAll();
}

TEST_F(FirstNetwork, ABannerLoadsHiddenAndShowsOnlyWhenAsked) {
    Install();
    auto banner = std::dynamic_pointer_cast<Core::AdMobBannerAd>(ads.Get<Core::IBannerAd>().front());
    // Straight after Install the banner is registered but not loaded, so Show answers false and
    // logs why.
    EXPECT_FALSE(banner->Show());
    EXPECT_TRUE(Logged("Banner ad not yet ready!"));
    banner = Loaded<Core::AdMobBannerAd>();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(world.PersistentScene().Roots().end(),
              std::find_if(world.PersistentScene().Roots().begin(), world.PersistentScene().Roots().end(),
                           [](auto* r) { return r->Name() == "Advert banner"; }));
    int shows = 0;
    banner->VisibleStateChanged.Add(nullptr, [&](bool visible) { shows += visible ? 1 : -1; });
    EXPECT_TRUE(banner->Show());
    EXPECT_NO_THROW(Find("Advert banner/Banner"));
    std::pair<float, float> size;
    ASSERT_TRUE(banner->GetSizeInPixels(size));
    // At 160 dpi one density-independent unit is one pixel, so a banner of 320 x 50 keeps its
    // numbers.
    EXPECT_EQ(size, (std::pair<float, float>{50, 320})) << "height, then width, at 160 dpi";
    banner->SetEnabled(false);
    EXPECT_FALSE(banner->IsVisible()) << "switched off, it hides";
    // Already hidden, so this must raise nothing: the show gave +1 and the switching off -1, and a
    // second hide notice would leave -1.
    banner->Hide();
    EXPECT_EQ(shows, 0) << "one show, one hide";
}

TEST_F(FirstNetwork, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* what;
        bool failToShow;
        float closeAfter;
        bool paid;
    };
    Install();
    // The close times lie on either side of the advert's end at 2 s: 2.2 is past it and pays, 1 is
    // before it and does not. The failing case has -1, as there is no advert to tap.
    for (const Case c : {Case{"watched to its end, then closed", false, 2.2f, true},
                         Case{"closed at its close button, before the end", false, 1.f, false},
                         Case{"failing to show", true, -1, false}}) {
        SCOPED_TRACE(c.what);
        // Taken as a copy, changed in one field and put back, so that the quick timings remain.
        StandIn::NetworkSettings s = StandIn::Settings("admob");
        s.failToShow = c.failToShow;
        StandIn::SetSettings("admob", s);
        auto rewarded = Loaded<Core::AdMobRewardedAd>();
        const std::optional<bool> paid = Watch<Core::IRewardedAd>(rewarded, c.closeAfter);
        ASSERT_TRUE(paid.has_value());
        EXPECT_EQ(*paid, c.paid);
        EXPECT_FALSE(StandIn::ShowingFullScreen());
    }
}

TEST_F(FirstNetwork, TheGameStandsStillBehindAFullScreenAdvertAndHasItsFocusBackAfter) {
    auto& game = Make("Game").Add<GameClock>();
    Install();
    auto rewarded = Loaded<Core::AdMobRewardedAd>();
    std::optional<bool> paid;
    Show(std::shared_ptr<Core::IRewardedAd>(rewarded), paid);
    ASSERT_TRUE(FramesUntil([&] { return Screen() != nullptr; }));
    // Read once the advert is on screen, since the game may still run for some frames before that.
    const int before = game.frames;
    EXPECT_TRUE(world.IsPaused());
    Frames(30);
    EXPECT_EQ(game.frames, before);
    TapClose();
    ASSERT_TRUE(FramesUntil([&] { return paid.has_value(); }));
    EXPECT_FALSE(world.IsPaused());
    EXPECT_FALSE(world.StandingStill());
    Frames(1);
    EXPECT_GT(game.frames, before);
}

TEST_F(FirstNetwork, AnInterstitialThatFailsToShowAnswersFalseAndIsLoadedAgain) {
    Install();
    auto interstitial = Loaded<Core::AdMobInterstitialAd>();
    StandIn::NetworkSettings s = StandIn::Settings("admob");
    s.failToShow = true;
    StandIn::SetSettings("admob", s);
    const std::optional<bool> shown = Watch<Core::IInterstitialAd>(interstitial, -1);
    ASSERT_TRUE(shown.has_value()) << "a failed show ends the wait";
    EXPECT_FALSE(*shown);
    EXPECT_FALSE(interstitial->HasAdvert());
    s.failToShow = false;
    StandIn::SetSettings("admob", s);
    int closes = 0;
    // Added only after the failed show, so that the count covers just the advert closed below.
    interstitial->AdClosed.Add(nullptr, [&] { ++closes; });
    interstitial = Loaded<Core::AdMobInterstitialAd>();
    // Closed after 1 s of its 2, it still answers true, where a rewarded advert closed at that
    // point answers false.
    EXPECT_EQ(Watch<Core::IInterstitialAd>(interstitial, 1.f), std::optional<bool>(true));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(interstitial->HasAdvert());
}

TEST_F(FirstNetwork, ARewardedAdvertOnScreenOutlivesTheNextLoadAndItsCloseStillEndsTheShow) {
    Install();
    auto rewarded = Loaded<Core::AdMobRewardedAd>();
    std::optional<bool> paid;
    Show(std::shared_ptr<Core::IRewardedAd>(rewarded), paid);
    // The paid notification comes as the advert opens and frees the unit: a request for the next one (the game
    // stands still meanwhile, so here it is the test's) must not take the advert on screen with it.
    ASSERT_TRUE(FramesUntil([&] { return Logged("Rewarded ad: user earned reward"); }));
    EXPECT_EQ(rewarded->LoadState(), AdLoadState::None);
    auto next = [](std::shared_ptr<Core::AdMobRewardedAd> unit) -> Engine::Task<void> {
        co_await unit->RequestAsync({});
    };
    next(rewarded);
    ASSERT_TRUE(FramesUntil([&] { return rewarded->LoadState() == AdLoadState::Loaded; }))
        << "the next advert loads while this one plays";
    EXPECT_NE(StandIn::ShowingFullScreen(), nullptr) << "the advert on screen is left alone";
    // Timed from after the second load, so the advert on screen has played for more than 2.2 s,
    // past its end, when it is closed.
    const double opened = world.GetClock().realTime;
    FramesUntil([&] { return world.GetClock().realTime - opened >= 2.2; });
    TapClose();
    ASSERT_TRUE(FramesUntil([&] { return paid.has_value(); }));
    EXPECT_TRUE(*paid);
    // The close belongs to the first advert and must leave the state of the second as it is.
    EXPECT_EQ(rewarded->LoadState(), AdLoadState::Loaded) << "the next advert is still ready";
}

TEST_F(FirstNetwork, ARewardedInterstitialCountsARewardUpToThreeSecondsAfterItsClose) {
    struct Case {
        float rewardDelay;
        bool paid;
    };
    Install();
    // A reward 2 s after the close falls inside the three seconds and is paid; one after 4 s comes
    // too late. Both adverts are watched past their end, so only the delay decides.
    for (const Case c : {Case{2, true}, Case{4, false}}) {
        SCOPED_TRACE(c.rewardDelay);
        StandIn::NetworkSettings s = StandIn::Settings("admob");
        s.rewardAfterClose = true;
        s.rewardDelay = c.rewardDelay;
        StandIn::SetSettings("admob", s);
        auto unit = Loaded<Core::AdMobRewardedInterstitialAd>();
        EXPECT_EQ(Watch<Core::IRewardedAd>(unit, 2.2f), std::optional<bool>(c.paid));
    }
}

TEST_F(FirstNetwork, ARewardedInterstitialLoadOvertakenByTheNextNeverReplacesItsAdvert) {
    Install();
    auto unit = Loaded<Core::AdMobRewardedInterstitialAd>();
    auto request = [](std::shared_ptr<Core::AdMobRewardedInterstitialAd> u) -> Engine::Task<void> {
        co_await u->RequestAsync({});
    };
    // The first load answers at once and the second a second later: only the second may count, or its late
    // answer would take the place of the advert already on screen.
    request(unit);
    StandIn::NetworkSettings s = StandIn::Settings("admob");
    // Changed only after the first request has gone out at the fixture's 0.05 s, so that the two
    // requests have different latencies.
    s.loadLatency = 1;
    StandIn::SetSettings("admob", s);
    const double asked = world.GetClock().realTime;
    request(unit);
    // The unit was Loaded before these requests. The wait works only because a request leaves that
    // state before it first suspends; otherwise it would end at once, with no second gone by.
    ASSERT_TRUE(FramesUntil([&] { return unit->LoadState() == AdLoadState::Loaded; }));
    EXPECT_GE(world.GetClock().realTime - asked, 1.0) << "the overtaken load's answer was taken";
    EXPECT_EQ(Watch<Core::IRewardedAd>(unit, 2.2f), std::optional<bool>(true));
}

TEST_F(FirstNetwork, NothingIsAskedOfTheWebHostOffline) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    std::vector<Core::AdSystemInitializerAttribute> admob;
    for (const auto& a : Core::DeclaredAdSystems())
        if (a.NetworkName == "admob")
            admob.push_back(a);
    ads.Initialize(admob, {});
    ASSERT_TRUE(FramesUntil([&] { return ads.Count() == 4; }));
    // The units are registered even offline, and 300 frames give their loaders time to ask. The
    // state None below then shows that no load was begun, rather than one begun and failed.
    Frames(300);
    EXPECT_EQ(HostRequests(), 0);
    for (const auto& ad : ads.Get())
        EXPECT_EQ(ad->LoadState(), AdLoadState::None);
}

TEST_F(FirstNetwork, NotificationsRaisedOnTheNetworksThreadReachTheUnitOnTheMainThread) {
    Install();
    auto sdk = Core::AdMobSdk::MobileAds::Network();
    // Comes after Install, which turns raising on the main thread on and would undo an earlier
    // call.
    sdk->RaiseOnMainThread(false);
    auto interstitial = ads.Get<Core::IInterstitialAd>().front();
    std::vector<bool> onMain;
    interstitial->LoadStateChanged.Add(nullptr, [&] { onMain.push_back(Engine::IsMainThread()); });
    Loaded<Core::AdMobInterstitialAd>();
    // all_of holds for an empty list, so it must first be sure that a notice came at all.
    ASSERT_FALSE(onMain.empty());
    EXPECT_TRUE(std::all_of(onMain.begin(), onMain.end(), [](bool b) { return b; }));
}

} // namespace
} // namespace Mirrowen::Ads::Testing
