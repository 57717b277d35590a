/*
 * Exercises the SuperAwesome installer and its rewarded, interstitial and banner units against an
 * SDK whose behaviour the tests set themselves. A test says through Answer how loads and shows
 * should end, creates a unit for a placement, loads and plays it, then reads results, states,
 * listener counts and the log. The SDK's state is reached through static functions and outlives a
 * test, so the fixture resets it before each one. Platform and system level are static overrides
 * too and are lifted after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/main_thread.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/networks_fixture.hpp"
#include "features/adverts/superawesome/installer.hpp"
#include "features/adverts/superawesome/sdk.hpp"
#include "features/adverts/superawesome/units.hpp"

namespace Mirrowen::Ads::Core {
namespace {

using namespace Engine;
using SuperAwesomeSdk::Kind;
using SuperAwesomeSdk::SAEvent;
using Testing::OneNetworkTest;

class SuperAwesomeTest : public OneNetworkTest {
protected:
    SuperAwesomeTest() : OneNetworkTest(SuperAwesomeSdk::NetworkName) {
        SuperAwesomeSdk::ResetForTests();
        Answer(Quick());
    }
    ~SuperAwesomeTest() override {
        // The destructor also runs when an ASSERT leaves a test body early, so an Android or level
        // 25 override cannot leak into the next test.
        App::SetPlatform(std::nullopt);
        Device::SetSystemLevel(std::nullopt);
    }
};

TEST_F(SuperAwesomeTest, TheNetworkIsLeftOutOnlyOnAndroidBelowLevel26) {
    SaAdSystemInstaller installer;
    EXPECT_TRUE(installer.ShouldUse());
    EXPECT_FALSE(Logged("this is the sdk level"));
    App::SetPlatform(PlatformKind::Android);
    Device::SetSystemLevel(25);
    EXPECT_FALSE(installer.ShouldUse());
    EXPECT_TRUE(Logged("this is the sdk level 25"));
    Device::SetSystemLevel(26);
    EXPECT_TRUE(installer.ShouldUse());
}

TEST_F(SuperAwesomeTest, TheStartMakesTheUnitsInTheirOrderOnTheLow32BitsOfTheirKeys) {
    // The installer is a temporary, destroyed at the end of this statement while the start is
    // still waited for below, so the rest of the start must not reach back into it.
    auto start = SaAdSystemInstaller().InitializeAsync({});
    ASSERT_TRUE(Finished(start));
    EXPECT_TRUE(SuperAwesomeSdk::Started());
    std::vector<std::string> names;
    std::vector<std::int32_t> placements;
    for (auto& ad : start.Result()) {
        names.emplace_back(ad->TypeName());
        // A cast to a reference throws std::bad_cast for a unit without a placement, so such a
        // unit fails the test instead of being skipped.
        placements.push_back(dynamic_cast<IPlacementId&>(*ad).PlacementId());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ads.Core.SaRewardedAd", "Ads.Core.SaBannerAd", "Ads.Core.SaInterstitialAd"}));
    EXPECT_EQ(placements, (std::vector<std::int32_t>{30001, 30003, 30002}));
    // Only the low 32 bits of a key count, read as a signed number: 0x1'0000'0005 loses its top
    // bit and gives 5, and 0xFFFF'FFFF has all 32 bits set and gives -1.
    EXPECT_EQ(SaAdSystemInstaller::PlacementOf(0x1'0000'0005LL), 5);
    EXPECT_EQ(SaAdSystemInstaller::PlacementOf(0xFFFF'FFFFLL), -1);
    EXPECT_TRUE(SuperAwesomeSdk::VideoAd::Current().parentalGate) << "as the shipped configuration asks";
    EXPECT_TRUE(SuperAwesomeSdk::VideoAd::Current().production);
}

TEST_F(SuperAwesomeTest, CallbacksForAnotherPlacementOrOfAnUnknownValueChangeNothing) {
    auto ad = SaRewardedAd::Create(7, {});
    SuperAwesomeSdk::RaiseForTests(Kind::Video, 8, static_cast<int>(SAEvent::adLoaded));
    AllowError("Value unhandled 11");
    SuperAwesomeSdk::RaiseForTests(Kind::Video, 7, 11);
    // Waiting for the log line and two more frames gives both callbacks time to arrive; without it
    // the state checks below could pass before anything was handled.
    ASSERT_TRUE(FramesUntil([&] { return Logged("Value unhandled 11"); }));
    Frames(2);
    EXPECT_EQ(ad->LoadState(), AdLoadState::None);
    EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);
}

TEST_F(SuperAwesomeTest, ARewardedVideoPaysWhenItPlayedToItsEnd) {
    struct Case {
        const char* name;
        void (*answer)(StandIn::NetworkSettings&);
        bool paid;
    };
    const Case cases[] = {
        {"ended, then closed", [](StandIn::NetworkSettings&) {}, true},
        {"closed before its end", [](StandIn::NetworkSettings& s) { s.closeEarlyAfter = 0.3f; }, false},
        {"failed to show", [](StandIn::NetworkSettings& s) { s.failToShow = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share placement 30001, so the SDK must forget what the case before left there.
        SuperAwesomeSdk::ResetForTests();
        auto ad = Loaded(SaRewardedAd::Create(30001, {}));
        // Set after the load, so that the case changes only how the show ends.
        Answer(c.answer);
        EXPECT_EQ(Watch(*ad), c.paid);
        EXPECT_EQ(ad->ShowState(), AdShowState::Waiting);
        EXPECT_EQ(ad->LoadState(), AdLoadState::None) << "the load loop loads the next one";
        Answer([](auto&) {});
    }
}

TEST_F(SuperAwesomeTest, ARewardedShowWhileOneRunsFailsAndAnUnloadedOneAnswersFalse) {
    auto ad = SaRewardedAd::Create(30001, {});
    auto early = ad->ShowAsync();
    ASSERT_TRUE(early.IsDone());
    EXPECT_FALSE(early.Result());
    Loaded(ad);
    auto first = ad->ShowAsync();
    EXPECT_FALSE(ad->CanBeDisplayed());
    // A second show does not throw here: its task is done at once and keeps the exception until
    // Result() is read, while the first show runs on and still pays.
    auto second = ad->ShowAsync();
    ASSERT_TRUE(second.IsDone());
    EXPECT_THROW(second.Result(), std::runtime_error);
    ASSERT_TRUE(Finished(first));
    EXPECT_TRUE(first.Result());
}

TEST_F(SuperAwesomeTest, AnInterstitialTheSdkHoldsIsLoadedAtOnceAndOneThatCannotShowAnswersFalse) {
    auto ad = Loaded(SaInterstitialAd::Create(30002, {}));
    // The count is taken before the second request; finding it unchanged afterwards shows that the
    // unit answered by itself without asking the SDK to load again.
    const int loads = SuperAwesomeSdk::Loads(30002);
    auto again = ad->RequestAsync({});
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), AdLoadState::Loaded);
    EXPECT_EQ(SuperAwesomeSdk::Loads(30002), loads);

    EXPECT_TRUE(Watch(*ad));
    EXPECT_EQ(ad->LoadState(), AdLoadState::None);
    Loaded(ad);
    Answer([](auto& s) { s.failToShow = true; });
    EXPECT_FALSE(Watch(*ad));
}

TEST_F(SuperAwesomeTest, ALoadWithoutFillEmptiesThePlacementAndAFailedOneFails) {
    Answer([](auto& s) { s.fill = false; });
    auto banner = SaBannerAd::Create(30003, {});
    auto empty = banner->RequestAsync({});
    ASSERT_TRUE(Finished(empty));
    EXPECT_EQ(empty.Result(), AdLoadState::None);
    EXPECT_TRUE(Logged("Ads.Core.SaBannerAd AdEmpty"));

    // The same banner is asked again after an empty answer and then after a failed one, so neither
    // state blocks a later load.
    Answer([](auto& s) { s.failureCode = 2; });
    auto failed = banner->RequestAsync({});
    ASSERT_TRUE(Finished(failed));
    EXPECT_EQ(failed.Result(), AdLoadState::FailedToLoad);

    CancellationSource cancel;
    auto cancelled = banner->RequestAsync(cancel.Token());
    // No frame passes between the two requests, so this one meets the first still running and is
    // refused; the cancel below then ends the first.
    auto twice = banner->RequestAsync({});
    ASSERT_TRUE(twice.IsDone());
    EXPECT_THROW(twice.Result(), std::runtime_error);
    cancel.Cancel();
    ASSERT_TRUE(Finished(cancelled));
    EXPECT_EQ(banner->LoadState(), AdLoadState::LoadCanceled);
}

TEST_F(SuperAwesomeTest, ABannerJustLoadedIsClosedOnTheSdkSideUntilItIsShown) {
    Config::SaBannerAdsConfig config;
    config._position = 0;
    config._size = 2;
    auto banner = Loaded(SaBannerAd::Create(30003, config));
    EXPECT_EQ(banner->Sdk().Current().position, SuperAwesomeSdk::BannerPosition::Top);
    EXPECT_EQ(banner->Sdk().Current().width, 728);
    EXPECT_EQ(banner->Sdk().CloseCalls(), 1);
    EXPECT_FALSE(banner->IsVisible());
    int opened = 0, closed = 0;
    banner->AdOpened.Add(&Make("Listener"), [&] { ++opened; });
    banner->AdClosed.Add(&Make("Listener"), [&] { ++closed; });
    ASSERT_TRUE(banner->Show());
    EXPECT_TRUE(banner->Sdk().Playing());
    ASSERT_TRUE(FramesUntil([&] { return opened == 2; })) << "once by the show, once when the SDK tells";
    banner->Hide();
    // Hiding a hidden banner must not raise AdClosed again: the count stays at 1.
    banner->Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(banner->Sdk().Playing());
}

TEST_F(SuperAwesomeTest, TheSettingsReachTheSdkAndAnUnknownBannerSizeIsRefused) {
    Config::SaBannerAdsConfig config;
    config._position = 7;
    config._size = 4;
    EXPECT_THROW(SaBannerAd::Create(30003, config), std::out_of_range);

    Config::SaRewardedAdsConfig rewarded;
    // This one setting turns on both the close button and its warning; the other settings stay
    // off.
    rewarded._enableCloseButton = true;
    SaRewardedAd::Create(30001, rewarded);
    const SuperAwesomeSdk::Settings video = SuperAwesomeSdk::VideoAd::Current();
    EXPECT_TRUE(video.closeButton && video.closeButtonWarning);
    EXPECT_FALSE(video.closeAtEnd);
    EXPECT_FALSE(video.parentalGate);

    // The screen is made upright before the unit is created, because the orientation is checked
    // right after creation: 720 wide by 1280 high gives Portrait.
    Screen::SetSize(720, 1280);
    SaInterstitialAd::Create(30002, {});
    EXPECT_EQ(SuperAwesomeSdk::InterstitialAd::Current().orientation, SuperAwesomeSdk::Orientation::Portrait);
    Screen::SetSize(1280, 720);
}

TEST_F(SuperAwesomeTest, TheSdksCallbacksReachTheUnitsOnTheMainThread) {
    auto ad = SaRewardedAd::Create(30001, {});
    bool offMain = false;
    int heard = 0;
    ad->LoadStateChanged.Add(&Make("Listener"), [&] {
        // One call off the main thread keeps offMain true, whatever calls follow. The count of at
        // least 3 below proves that the listener ran at all.
        ++heard;
        offMain = offMain || !IsMainThread();
    });
    Loaded(ad);
    EXPECT_TRUE(Watch(*ad));
    Frames(2);
    EXPECT_GE(heard, 3);
    EXPECT_FALSE(offMain);
}

TEST_F(SuperAwesomeTest, PlayedByTouchesTheBannerShowsAndARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    PlayBannerAndRewarded();
}

} // namespace
} // namespace Mirrowen::Ads::Core
