/*
 * Makes the network's banner, interstitial and rewarded units and takes each from load to show.
 * Create applies the configuration to the SDK; RequestAsync sets Loading, asks the SDK to load and
 * waits in WhileLoading. Events arrive in AdCallbacks, where Hear filters them and sets the load
 * state before the unit handles the rest. Full-screen shows are polled: Play starts the advert and
 * waits frame by frame until an event changes the state it watches. Full-screen settings belong to
 * a whole SDK kind, so units of one kind share them.
 */
#include "features/adverts/superawesome/units.hpp"

#include <stdexcept>
#include <utility>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;
using SuperAwesomeSdk::SAEvent;

namespace {

bool IsState(AdShowState s, AdShowState a, AdShowState b) {
    return s == a || s == b;
}

// The settings of the network's configuration, as its SDK takes them.
void ApplySettings(SuperAwesomeSdk::BannerAd& banner, const Config::SaBannerAdsConfig& c) {
    App::IsDebugBuild() ? banner.EnableTestMode() : banner.DisableTestMode();
    c.Position() == 0 ? banner.SetPositionTop() : banner.SetPositionBottom();
    switch (c.Size()) {
    case 0:
        return banner.SetSize(300, 50);
    case 1:
        return banner.SetSize(320, 50);
    case 2:
        return banner.SetSize(728, 90);
    case 3:
        return banner.SetSize(300, 250);
    default:
        // An unknown size, for example 4, still sets 300 by 50 and then throws, so
        // SaBannerAd::Create ends without a banner.
        banner.SetSize(300, 50);
        throw std::out_of_range(fmt::format("no banner size {}", c.Size()));
    }
}
void ApplySettings(const Config::SaInterstitialAdsConfig& c) {
    using SuperAwesomeSdk::InterstitialAd;
    // These are static SDK settings, so the last interstitial created decides them for every
    // interstitial placement.
    App::IsDebugBuild() ? InterstitialAd::EnableTestMode() : InterstitialAd::DisableTestMode();
    c.EnableBackButton() ? InterstitialAd::EnableBackButton() : InterstitialAd::DisableBackButton();
    // The desktop's screen does not turn: the way it stands now is its orientation.
    InterstitialAd::SetOrientation(Screen::Width() >= Screen::Height() ? SuperAwesomeSdk::Orientation::Landscape
                                                                       : SuperAwesomeSdk::Orientation::Portrait);
}
void ApplySettings(const Config::SaRewardedAdsConfig& c) {
    using SuperAwesomeSdk::VideoAd;
    App::IsDebugBuild() ? VideoAd::EnableTestMode() : VideoAd::DisableTestMode();
    c.EnableBackButton() ? VideoAd::EnableBackButton() : VideoAd::DisableBackButton();
    c.EnableCloseButton() ? VideoAd::EnableCloseButtonWithWarning() : VideoAd::DisableCloseButton();
    c.EnableCloseAtEnd() ? VideoAd::EnableCloseAtEnd() : VideoAd::DisableCloseAtEnd();
    // The SDK has no call that turns this off, so a false setting is simply not sent.
    if (c.EnableCloseButtonNoDelay())
        VideoAd::EnableCloseButtonNoDelay();
}

} // namespace

template <class Interface>
bool SaUnit<Interface>::Hear(std::int32_t placementId, SAEvent event) {
    // A full-screen kind has one callback for all its placements, so events of other placements
    // arrive here too and are passed over.
    if (placementId != placementId_)
        return false;
    // Values above adPlaying, which is 10, are logged and refused: 11 returns false and changes no
    // state.
    if (static_cast<std::int32_t>(event) > static_cast<std::int32_t>(SAEvent::adPlaying)) {
        LogError("Value unhandled {}", static_cast<std::int32_t>(event));
        return false;
    }
    const std::string_view name = this->TypeName();
    switch (event) {
    case SAEvent::adLoaded:
        LogInfo("{} AdReady", name);
        this->SetLoadState(AdLoadState::Loaded);
        break;
    case SAEvent::adEmpty:
        LogInfo("{} AdEmpty", name);
        this->SetLoadState(AdLoadState::None);
        break;
    case SAEvent::adFailedToLoad:
        LogInfo("{} AdFailedToLoad", name);
        this->SetLoadState(AdLoadState::FailedToLoad);
        break;
    case SAEvent::adAlreadyLoaded:
        // A request for an advert that is already ready counts as loaded, which takes the unit out
        // of Loading.
        this->SetLoadState(AdLoadState::Loaded);
        break;
    default:
        break;
    }
    return true;
}

// Banner

std::shared_ptr<SaBannerAd> SaBannerAd::Create(std::int32_t placementId, const Config::SaBannerAdsConfig& config) {
    auto ad = std::make_shared<SaBannerAd>(placementId);
    if (config.ParentalGate())
        ad->bannerAd_.EnableParentalGate();
    ad->bannerAd_.SetConfigurationProduction();
    ApplySettings(ad->bannerAd_, config);
    ad->bannerAd_.SetCallback(ad->OnMainThread<&SaBannerAd::AdCallbacks, SaBannerAd, std::int32_t, SAEvent>());
    return ad;
}

Task<AdLoadState> SaBannerAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<SaBannerAd>(), cancel);
}

// Static with a shared pointer by value: the coroutine frame keeps the unit alive until the wait
// ends. The other Load and Play coroutines do the same.
Task<AdLoadState> SaBannerAd::Load(std::shared_ptr<SaBannerAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error(fmt::format("{} Banner already loading!", Name));
    self->SetLoadState(AdLoadState::Loading);
    self->bannerAd_.Load(self->placementId_);
    co_return co_await WhileLoading(self, cancel);
}

void SaBannerAd::AdCallbacks(std::int32_t placementId, SAEvent event) {
    if (!Hear(placementId, event))
        return;
    switch (event) {
    case SAEvent::adLoaded:
        visible_ = false;
        // Hear has already stored Loaded; the banner is put away here so that it stays off screen
        // until Show plays it.
        bannerAd_.Close();
        break;
    case SAEvent::adShown:
        LogInfo("{} AdShown", Name);
        AdOpened.Raise();
        break;
    case SAEvent::adFailedToShow:
        SetLoadState(AdLoadState::None);
        break;
    case SAEvent::adEnded:
        LogInfo("{} AdEnded", Name);
        SetLoadState(AdLoadState::None);
        break;
    default:
        break;
    }
}

bool SaBannerAd::Show() {
    if (loadState_ != AdLoadState::Loaded || !enabled_) {
        LogInfo("{} Banner ad not yet ready", Name);
        return false;
    }
    bannerAd_.Play();
    visible_ = true;
    VisibleStateChanged.Raise(this, true);
    AdOpened.Raise();
    return true;
}

void SaBannerAd::Hide() {
    // A repeated call does nothing: VisibleStateChanged and AdClosed are raised here only for a
    // banner that Show made visible.
    if (!visible_)
        return;
    bannerAd_.Close();
    visible_ = false;
    VisibleStateChanged.Raise(this, false);
    AdClosed.Raise();
}

void SaBannerAd::AfterEnabledChanged(bool enabled) {
    if (!enabled && visible_)
        Hide();
}

// Interstitial

std::shared_ptr<SaInterstitialAd> SaInterstitialAd::Create(std::int32_t placementId,
                                                           const Config::SaInterstitialAdsConfig& config) {
    auto ad = std::make_shared<SaInterstitialAd>(placementId);
    SetUpFullScreen<SuperAwesomeSdk::InterstitialAd>(*ad, config.ParentalGate());
    ApplySettings(config);
    return ad;
}

Task<AdLoadState> SaInterstitialAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<SaInterstitialAd>(), cancel);
}

Task<AdLoadState> SaInterstitialAd::Load(std::shared_ptr<SaInterstitialAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error(fmt::format("{} Interstitial already loading.", Name));
    // The SDK may still hold a ready advert for this placement; then no load is sent and no event
    // is awaited.
    if (SuperAwesomeSdk::InterstitialAd::HasAdAvailable(self->placementId_)) {
        self->SetLoadState(AdLoadState::Loaded);
        co_return AdLoadState::Loaded;
    }
    self->SetLoadState(AdLoadState::Loading);
    SuperAwesomeSdk::InterstitialAd::Load(self->placementId_);
    co_return co_await WhileLoading(self, cancel);
}

void SaInterstitialAd::AdCallbacks(std::int32_t placementId, SAEvent event) {
    if (!Hear(placementId, event))
        return;
    switch (event) {
    case SAEvent::adShown:
        LogInfo("{} AdShown", Name);
        break;
    // A show's end comes as its end and then its close, from the network's thread: the second one may come after
    // the next load began, and must not empty the placement that load is filling.
    case SAEvent::adFailedToShow:
        // Only a show in progress may empty the placement here, and seen_ stays false, so Play
        // returns false.
        if (std::exchange(showing_, false))
            SetLoadState(AdLoadState::None);
        break;
    case SAEvent::adEnded:
    case SAEvent::adClosed:
        LogInfo("{} {}", Name, event == SAEvent::adEnded ? "AdEnded" : "AdClosed");
        // The first of the two events takes showing_ and marks the advert seen; the second finds
        // it false and changes nothing. If a new request came in between, the state stays Loading.
        if (std::exchange(showing_, false)) {
            seen_ = true;
            SetLoadState(AdLoadState::None);
        }
        break;
    default:
        break;
    }
}

Task<bool> SaInterstitialAd::ShowAsync() {
    return Play(Self<SaInterstitialAd>());
}

Task<bool> SaInterstitialAd::Play(std::shared_ptr<SaInterstitialAd> self) {
    if (self->loadState_ != AdLoadState::Loaded || !self->enabled_) {
        LogWarning("{} Interstitial ad not yet ready!", Name);
        co_return false;
    }
    // Both flags are set before the SDK call, as the events it causes test showing_ and write
    // seen_.
    self->seen_ = false;
    self->showing_ = true;
    SuperAwesomeSdk::InterstitialAd::Play(self->placementId_);
    while (self->loadState_ == AdLoadState::Loaded)
        co_await NextFrame();
    // Shown only when the advert ended or was closed: a failure to show or an emptied placement ended it unseen.
    co_return std::exchange(self->seen_, false);
}

// Rewarded

std::shared_ptr<SaRewardedAd> SaRewardedAd::Create(std::int32_t placementId,
                                                   const Config::SaRewardedAdsConfig& config) {
    auto ad = std::make_shared<SaRewardedAd>(placementId);
    SetUpFullScreen<SuperAwesomeSdk::VideoAd>(*ad, config.ParentalGate());
    ApplySettings(config);
    return ad;
}

bool SaRewardedAd::CanBeDisplayed() const {
    // Waiting is checked too, since the load state is still Loaded while a show is opening.
    return loadState_ == AdLoadState::Loaded && enabled_ && showState_ == AdShowState::Waiting;
}

Task<AdLoadState> SaRewardedAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<SaRewardedAd>(), cancel);
}

Task<AdLoadState> SaRewardedAd::Load(std::shared_ptr<SaRewardedAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error(fmt::format("{} Rewarded already loading.", Name));
    self->SetLoadState(AdLoadState::Loading);
    // There is no HasAdAvailable check as for interstitials: a ready video answers with
    // adAlreadyLoaded, which Hear turns into Loaded.
    SuperAwesomeSdk::VideoAd::Load(self->placementId_);
    co_return co_await WhileLoading(self, cancel);
}

void SaRewardedAd::AdCallbacks(std::int32_t placementId, SAEvent event) {
    if (!Hear(placementId, event))
        return;
    switch (event) {
    case SAEvent::adShown:
        LogInfo("{} AdShown", Name);
        showState_ = AdShowState::Showing;
        break;
    case SAEvent::adFailedToShow:
        LogInfo("{} Failed to show", Name);
        SetLoadState(AdLoadState::None);
        showState_ = AdShowState::FailedToShow;
        break;
    case SAEvent::adEnded:
        LogInfo("{} AdEnded", Name);
        SetLoadState(AdLoadState::None);
        // Only an active show can become Shown, so an end that arrives after the close has set
        // Closed does not turn it into a paid one.
        if (IsState(showState_, AdShowState::Opening, AdShowState::Showing))
            showState_ = AdShowState::Shown;
        break;
    case SAEvent::adClosed:
        LogInfo("{} AdClosed", Name);
        SetLoadState(AdLoadState::None);
        // A close after the end finds Shown and leaves it, so the show still pays; a close without
        // an end gives Closed, and ShowAsync yields false.
        if (IsState(showState_, AdShowState::Opening, AdShowState::Showing))
            showState_ = AdShowState::Closed;
        break;
    default:
        break;
    }
}

Task<bool> SaRewardedAd::ShowAsync() {
    return Play(Self<SaRewardedAd>());
}

Task<bool> SaRewardedAd::Play(std::shared_ptr<SaRewardedAd> self) {
    // Checked first, so a second show during a first one throws, while a unit that is merely not
    // loaded returns false.
    if (self->showState_ != AdShowState::Waiting)
        throw std::runtime_error("Already showing a Rewarded!");
    if (self->loadState_ != AdLoadState::Loaded || !self->enabled_) {
        LogWarning("{} Rewarded ad not yet ready!", Name);
        co_return false;
    }
    // Set before the SDK call, so the loop below already has a state to wait on before adShown
    // arrives.
    self->showState_ = AdShowState::Opening;
    SuperAwesomeSdk::VideoAd::Play(self->placementId_);
    while (IsState(self->showState_, AdShowState::Opening, AdShowState::Showing))
        co_await NextFrame();
    const AdShowState final = self->showState_;
    // Back to Waiting whatever the outcome, or the next ShowAsync would throw. The result is
    // copied first, and only Shown counts as true.
    self->showState_ = AdShowState::Waiting;
    co_return final == AdShowState::Shown;
}

} // namespace Mirrowen::Ads::Core
