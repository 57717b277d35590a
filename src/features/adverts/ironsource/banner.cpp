/*
 * Wraps one SDK banner as an advert unit. Create builds the unit and attaches its load handlers,
 * RequestAsync starts a load and waits for those handlers to move the load state, and Show and
 * Hide drive the SDK and tell listeners. The visible_ flag records what the game asked for, and
 * the first load uses it to decide whether the banner must be hidden again.
 */
#include "features/adverts/ironsource/banner.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

// The custom size counts in two cases only. With 320 by 50, Custom takes both numbers, while
// ADAPTIVE takes the width 320 and ignores the 50. A value without a case gets the standard size.
IronSourceSdk::BannerSize IronSourceBannerAd::CreateBannerSize(BannerSizes size, CustomBannerSize custom) {
    switch (size) {
    case BannerSizes::Custom:
        return IronSourceSdk::BannerSize::Custom(custom.width, custom.height);
    case BannerSizes::LARGE:
        return IronSourceSdk::BannerSize::Large();
    case BannerSizes::MEDIUM_RECTANGLE:
        return IronSourceSdk::BannerSize::MediumRectangle();
    case BannerSizes::ADAPTIVE:
        return IronSourceSdk::BannerSize::AdaptiveFor(custom.width);
    case BannerSizes::BANNER:
    default:
        return IronSourceSdk::BannerSize::Standard();
    }
}

IronSourceSdk::BannerPosition IronSourceBannerAd::CreateBannerPosition(BannerPositions position) {
    switch (position) {
    case BannerPositions::TopLeft:
        return IronSourceSdk::BannerPosition::TopLeft;
    case BannerPositions::TopRight:
        return IronSourceSdk::BannerPosition::TopRight;
    default:
        return IronSourceSdk::BannerPosition::TopCenter;
    }
}

IronSourceSdk::BannerConfig IronSourceBannerAd::CreateConfig(BannerSizes size, BannerPositions position,
                                                             CustomBannerSize customSize) {
    return {CreateBannerSize(size, customSize), CreateBannerPosition(position), false};
}

IronSourceBannerAd::IronSourceBannerAd(IronSourceSdk::BannerConfig config, std::string adUnitId)
    : banner_(std::make_unique<IronSourceSdk::BannerAd>(std::move(adUnitId), config)) {}

std::shared_ptr<IronSourceBannerAd> IronSourceBannerAd::Create(BannerSizes size, BannerPositions position,
                                                               CustomBannerSize customSize, std::string adUnitId) {
    auto ad = std::make_shared<IronSourceBannerAd>(CreateConfig(size, position, customSize), std::move(adUnitId));
    auto& n = ad->banner_->Notifications();
    n.loaded.push_back(
        ad->OnMainThread<&IronSourceBannerAd::HandleLoaded, IronSourceBannerAd, IronSourceSdk::AdInfo>());
    n.loadFailed.push_back(
        ad->OnMainThread<&IronSourceBannerAd::HandleLoadFailed, IronSourceBannerAd, IronSourceSdk::Error>());
    return ad;
}

Task<AdLoadState> IronSourceBannerAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<IronSourceBannerAd>(), cancel);
}

// Static and given a shared pointer, so the coroutine's frame keeps the unit alive while it waits.
Task<AdLoadState> IronSourceBannerAd::Load(std::shared_ptr<IronSourceBannerAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error("Banner already loading!");
    // Set before the SDK call, so that a second request is refused during the wait and an answer
    // cannot be overwritten by Loading.
    self->SetLoadState(AdLoadState::Loading);
    self->banner_->Load();
    co_return co_await WhileLoading(self, cancel);
}

void IronSourceBannerAd::HandleLoaded(const IronSourceSdk::AdInfo&) {
    SetLoadState(AdLoadState::Loaded);
    // Only the first load leads to the delayed hide; later loads leave the banner as it is.
    if (!firstEntry_)
        return;
    firstEntry_ = false;
    if (!visible_)
        DelayHideBanner(Self<IronSourceBannerAd>());
}

Task<void> IronSourceBannerAd::DelayHideBanner(std::shared_ptr<IronSourceBannerAd> self) {
    co_await RealSeconds(0.001f);
    // Checked again because the game may have called Show during the wait: the banner then stays
    // up. The SDK is called directly, since the unit's own Hide returns at once while visible_ is
    // false; no visibility event is raised.
    if (!self->visible_)
        self->banner_->Hide();
}

void IronSourceBannerAd::HandleLoadFailed(const IronSourceSdk::Error& error) {
    LogWarning("Banner ad: failed to load: {} ", error.message);
    SetLoadState(AdLoadState::FailedToLoad);
}

bool IronSourceBannerAd::Show() {
    if (loadState_ != AdLoadState::Loaded || !enabled_) {
        LogWarning("Banner ad not yet ready!");
        return false;
    }
    banner_->Show();
    // Changed before the event, so a listener that asks IsVisible already gets the new answer.
    visible_ = true;
    VisibleStateChanged.Raise(this, true);
    return true;
}

void IronSourceBannerAd::Hide() {
    if (!visible_)
        return;
    banner_->Hide();
    visible_ = false;
    VisibleStateChanged.Raise(this, false);
}

// Switching the unit off takes a visible banner down. Switching it on again does not bring it
// back; that needs a new Show.
void IronSourceBannerAd::AfterEnabledChanged(bool enabled) {
    if (!enabled && visible_)
        Hide();
}

} // namespace Mirrowen::Ads::Core
