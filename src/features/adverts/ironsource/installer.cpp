/*
 * Brings the mediation SDK up and turns the config into a list of advert units. Start loads the
 * config, hands the network settings over, registers the two start-up handlers, calls Init and
 * then polls until the dispatcher has delivered the success. A flag shared by the whole run makes
 * later starts skip all of that and only create units. StartReported wraps Start to print a
 * failure before passing it on.
 */
#include "features/adverts/ironsource/installer.hpp"

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/time/clock.hpp"
#include "features/adverts/ironsource/banner.hpp"
#include "features/adverts/ironsource/interstitial.hpp"
#include "features/adverts/ironsource/rewarded.hpp"
#include "features/adverts/ironsource/sdk.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

namespace {

// Written by the SDK's start-up handlers, which the SDK may call on any thread; read on the main thread.
std::atomic<bool> isIronSourceInitialized{false};

// What one start shares with the SDK's two start-up handlers. The handlers hand their news to the main thread,
// where the waiting start reads it.
struct StartUp {
    bool isInitialized = false;
    Stopwatch initTimer;
};

class StartTimedOut : public std::runtime_error {
public:
    // The 3 minutes in the text are TimeoutSeconds, 180 / 60, written out by hand: change both
    // together.
    StartTimedOut() : std::runtime_error("### IronSourceSDK initialization timed out after 3 minutes.") {}
};

Task<AdList> Start(CancellationToken cancel) {
    auto startUp = std::make_shared<StartUp>();
    if (cancel.IsCancelled())
        throw TaskCancelled();
    LogInfo("### IronSourceSDK start Initializing");
    // Loaded before the check for an earlier start, because the units are made from it on both
    // paths.
    Config::IronSourceAdsConfig* config = co_await Config::IronSourceAdsConfig::LoadAsync();
    startUp->isInitialized = false;
    startUp->initTimer.Restart();
    if (isIronSourceInitialized) {
        LogInfo("### IronSourceSDK is already initialized. Skipping initialization.");
        co_return IronSourceAdSystemInstaller::CreateAds(*config);
    }
    // The settings go to the SDK ahead of Init, so that they are in place when it starts.
    Config::IronSourceMediationNetworkIntegrationHelper(config->MediationNetworks())
        .Integrate(config->IsChildDirected(), IronSourceSdk::SetMetaData);
    LogInfo("### IronSourceSDK Init called");
    std::weak_ptr<StartUp> weak = startUp;
    IronSourceSdk::AddInitializationSucceeded([weak](const IronSourceSdk::Configuration&) {
        // Set outside the weak check: a success that arrives after this start timed out still lets
        // the next one skip Init.
        isIronSourceInitialized = true;
        Dispatcher::RunOnMainThread([weak] {
            if (auto s = weak.lock()) {
                s->isInitialized = true;
                s->initTimer.Stop();
                // The timer gives seconds, so 1.25 is logged as 1250ms; the cast drops any
                // fraction of a millisecond.
                LogInfo("### IronSourceSDK initialized in: {}ms",
                        static_cast<long long>(s->initTimer.ElapsedSeconds() * 1000));
            }
        });
    });
    IronSourceSdk::AddInitializationFailed([weak](const IronSourceSdk::Error& error) {
        isIronSourceInitialized = false;
        Dispatcher::RunOnMainThread([weak, error] {
            if (auto s = weak.lock()) {
                s->isInitialized = false;
                s->initTimer.Stop();
                LogInfo("### IronSourceSDK failed to initialize, reason: {}, error code {}", error.message, error.code);
            }
        });
    });
    IronSourceSdk::Init(config->Key());
    // Separate from initTimer, which the handlers stop; this one has to run on for as long as the
    // loop does.
    Stopwatch timeout;
    timeout.Start();
    // The flag is set by an action on the dispatcher, so the wait ends only if the dispatcher runs
    // its frames. Polling every 0.1 s can add about that much to the start.
    while (!startUp->isInitialized) {
        if (timeout.ElapsedSeconds() > IronSourceAdSystemInstaller::TimeoutSeconds) {
            startUp->initTimer.Stop();
            throw StartTimedOut();
        }
        if (cancel.IsCancelled())
            throw TaskCancelled();
        co_await RealSeconds(0.1f);
    }
    co_return IronSourceAdSystemInstaller::CreateAds(*config);
}

Task<AdList> StartReported(CancellationToken cancel) {
    try {
        co_return co_await Start(cancel);
    } catch (const std::exception& e) {
        std::printf("### IronSourceSDK exception %s\n", e.what());
        std::fflush(stdout);
        // Rethrown as it was, so the caller still sees the original exception type.
        throw;
    }
}

const DeclareAdSystem declared{AdSystemInitializerAttribute::Of<IronSourceAdSystemInstaller>(
    "IronSourceAdSystemInstaller", AdNetworkNames::IronSource, 1)};

} // namespace

bool IronSourceAdSystemInstaller::IsIronSourceInitialized() {
    return isIronSourceInitialized;
}

// Clears only the run's flag, so the next start goes through Init again; the SDK and the handlers
// already added are left alone.
void IronSourceAdSystemInstaller::ForgetStartForTests() {
    isIronSourceInitialized = false;
}

Task<AdList> IronSourceAdSystemInstaller::InitializeAsync(CancellationToken cancel) {
    return StartReported(cancel);
}

// Makes new units at each call, one for each kind the config enables; with all three off the list
// is empty.
AdList IronSourceAdSystemInstaller::CreateAds(const Config::IronSourceAdsConfig& config) {
    AdList ads;
    if (config.EnableRewarded())
        ads.push_back(IronSourceRewardedAd::Create(config.RewardedAdId()));
    if (config.EnableBanner())
        ads.push_back(IronSourceBannerAd::Create(config.BannerSize(), config.BannerPosition(),
                                                 config.CustomBannerSize(), config.BannerAdId()));
    if (config.EnableInterstitial())
        ads.push_back(IronSourceInterstitialAd::Create(config.InterstitialAdId()));
    return ads;
}

} // namespace Mirrowen::Ads::Core
