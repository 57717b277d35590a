// The first network's SDK as the game calls it: request settings, start-up with the adapters' states, banner views,
// and interstitial, rewarded and rewarded-interstitial adverts loaded with a callback. It sits on the stand-in
// network (standin/standin_network.hpp) under the name "admob".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Ads::Core::AdMobSdk {

struct RequestConfiguration {
    std::optional<bool> underAgeOfConsent;
    std::optional<bool> childDirectedTreatment;
    std::string maxAdContentRating;
};

struct AdRequest {
    std::set<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

struct ResponseInfo {
    std::string adapter, creative;
    std::string ToString() const { return adapter + " " + creative; }
};

struct Reward {
    std::string type = "reward";
    double amount = 1;
};

struct AdSize {
    int width = 320, height = 50; // density-independent; 0 wide is the full width, 0 high is adaptive
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    static AdSize AnchoredAdaptiveFullWidth() { return {0, 0}; }
};

// Adapter states in the start-up status.
enum class AdapterState : int { NotReady = 0, Ready = 1 };
struct InitializationStatus {
    std::map<std::string, AdapterState> adapters;
    std::string ToString() const;
};

// The SDK as a whole.
struct MobileAds {
    static void SetRequestConfiguration(RequestConfiguration configuration);
    static RequestConfiguration GetRequestConfiguration();
    static void SetRaiseEventsOnMainThread(bool main);
    static void Initialize(std::function<void(InitializationStatus)> done);
    // Consent values for the networks behind this one.
    static void SetMediationMetaData(const std::string& adapter, const std::string& key, const std::string& value);
    static void SetMediationPrivacyStatus(const std::string& adapter, bool ccpa);
    static std::shared_ptr<StandIn::Network> Network();
};

class BannerView {
public:
    BannerView(std::string adUnit, AdSize size, int position);
    ~BannerView();
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    std::string ToString() const;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(AdError)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;

private:
    std::shared_ptr<StandIn::Advert> advert_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A loaded full-screen advert of one kind.
class FullScreenAd {
public:
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    // Loads; `done` hears the advert or the error.
    static void Load(StandIn::AdvertKind kind, std::string adUnit, const AdRequest& request, Loaded done);
    ~FullScreenAd();

    void Show();
    // Rewarded kinds: the callback hears the reward when it is earned.
    void Show(std::function<void(Reward)> rewarded);
    void Destroy();
    ResponseInfo GetResponseInfo() const;
    bool Destroyed() const { return !advert_ || advert_->IsDestroyed(); }

    std::function<void()> OnAdFullScreenContentOpened, OnAdFullScreenContentClosed, OnAdPaid;
    std::function<void(AdError)> OnAdFullScreenContentFailed;

    const std::shared_ptr<StandIn::Advert>& Advert() const { return advert_; }

private:
    std::shared_ptr<StandIn::Advert> advert_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    void Wire();
};

} // namespace Mirrowen::Ads::Core::AdMobSdk
