// A small screen for trying the networks out by hand: show a banner, hide it, and show an interstitial, a rewarded
// advert and a rewarded interstitial. Each show button is there only while a unit of its kind is loaded, and a button
// whose advert is on screen takes no second tap.
#pragma once

#include <memory>

#include "engine/ui/rect_transform.hpp"
#include "features/adverts/ad_units.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Button;
class LayoutGroup;
} // namespace Mirrowen::Engine

namespace Mirrowen::Ads::Core {

class AdsUseExamples : public MWBehaviour {
public:
    Ref<Engine::Button> _showRewardedAdButton, _showBannerButton, _hideBannerButton, _showInterstitialButton,
        _showRewardedInterstitialButton;

    void RefreshState();
    void ShowBannerAdClicked();
    void HideBannerAdClicked();
    void ShowInterstitialAdClicked();
    void ShowRewardedAdClicked();
    void ShowRewardedInterstitialAdClicked();

    // The last answers of the rewarded buttons, for whoever watches the screen.
    int rewardsEarned = 0, rewardedShows = 0;

protected:
    void WhenStarted() override;

private:
    template <class T>
    Engine::Task<void> ShowFullScreen(Ref<Engine::Button> button, bool rewarded);

    std::shared_ptr<IBannerAd> _bannerAd;
};

// The defaults for fitting an interface layout around a banner.
class BannerUIElement : public MWBehaviour {
public:
    float _defaultCanvasHeight = 480;
    float _defaultValue = 42.2f;
    std::int32_t _iosBonus = 6;
    Ref<Engine::Component> _layoutElement;
    Ref<Engine::LayoutGroup> _layoutGroup;
    std::shared_ptr<IBannerAd> _bannerAd;

private:
    Required<Engine::RectTransform> rect{this};
};

} // namespace Mirrowen::Ads::Core
