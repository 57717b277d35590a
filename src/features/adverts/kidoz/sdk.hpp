// The children's advertising network's SDK as the game reaches it. The real SDK cannot be had on this desktop, so
// this stand-in answers with the operations and notifications of the real one: a start with the publisher's ids, a
// component on a scene object of its own, and static load, show and hide operations for one banner, one interstitial
// and one rewarded advert, whose outcomes come back as static notifications with a text argument. The notifications
// are raised on the SDK's own thread, one after another in the order they happen.
//
// It stands on the family's stand-in network under the name "kidoz": what each call answers (fill, failure codes,
// latency, an early close, a late reward) comes from that network's settings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Ads::KidozSdk {

inline constexpr const char* NetworkName = "kidoz";

using Notification = std::function<void(const std::string&)>;

// The static notifications, per kind. Subscriptions are made before the first load and kept.
struct Notifications {
    std::vector<Notification> bannerReady, bannerLoadFailed, bannerShown, bannerNoOffer, bannerClosed;
    std::vector<Notification> interstitialReady, interstitialLoadFailed, interstitialOpen, interstitialNoOffer,
        interstitialClose;
    std::vector<Notification> rewardedReady, rewardedLoadFailed, rewardedOpen, rewardedNoOffer, rewardedDone,
        rewardedClose;
};
void Subscribe(const std::function<void(Notifications&)>& add);

void Init(const std::string& developerId, const std::string& securityToken);
// True once the SDK has started: its start was called and its component is up.
bool IsInitialised();

int LoadBanner(bool autoShow, int position);
int ShowBanner();
int HideBanner();
int LoadInterstitialAd(bool autoShow);
int ShowInterstitial();
int LoadRewardedAd(bool autoShow);
int ShowRewarded();

// What the SDK has been told, for the game's own checks.
struct Calls {
    int init = 0, loadBanner = 0, showBanner = 0, hideBanner = 0, loadInterstitial = 0, showInterstitial = 0,
        loadRewarded = 0, showRewarded = 0;
    int bannerPosition = -1;
};
Calls CallsSoFar();
// The stand-in advert behind each kind: for the driver and tests (its close button, whether it shows).
std::shared_ptr<StandIn::Advert> BannerAdvert();
std::shared_ptr<StandIn::Advert> InterstitialAdvert();
std::shared_ptr<StandIn::Advert> RewardedAdvert();
// A run starts afresh: no subscriptions, nothing started, new adverts.
void ResetForTests();

// The SDK's component, which the game puts on a scene object of its own.
class KidozComponent : public Engine::Behaviour {
public:
    void SetIds(std::string developerId, std::string securityToken);

protected:
    void WhenEnabled() override;

private:
    std::string developerId_, securityToken_; // never stored in a scene or a save
};

} // namespace Mirrowen::Ads::KidozSdk
