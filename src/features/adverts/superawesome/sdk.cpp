#include "features/adverts/superawesome/sdk.hpp"

#include <atomic>
#include <map>
#include <mutex>

namespace Mirrowen::Ads::SuperAwesomeSdk {

namespace {

// One kind of full-screen advert: its callback, settings and an advert per placement.
struct FullScreen {
    Callback callback;
    Settings settings;
    std::map<std::int32_t, std::shared_ptr<StandIn::Advert>> adverts;
};

struct Sdk {
    std::mutex mutex;
    bool started = false;
    FullScreen interstitial, video;
    // Counts load requests by placement alone, so banners, interstitials and videos with the same
    // number share a count.
    std::map<std::int32_t, int> loads;
};
Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}
std::shared_ptr<StandIn::Network> Network() {
    return StandIn::Network::Get(NetworkName);
}
FullScreen& Of(Kind kind) {
    return kind == Kind::Video ? TheSdk().video : TheSdk().interstitial;
}

// Turns the stand-in's notifications into the callback's events. `callback` answers the callback as it stands
// when the event is raised, on the SDK's thread.
void Connect(StandIn::Listener& l, std::int32_t placement, std::function<Callback()> callback) {
    // The getter is asked anew for each event, so a callback set after Load still receives events
    // and a cleared one drops them. The call goes through a local copy, after the getter has
    // released its lock.
    const auto raise = [callback, placement](SAEvent event) {
        if (Callback c = callback())
            c(placement, event);
    };
    l.loaded = [raise] { raise(SAEvent::adLoaded); };
    l.failedToLoad = [raise](StandIn::AdError e) {
        // Only a lack of fill counts as empty; other load errors are failures.
        raise(e.code == StandIn::ErrorCode::NoFill ? SAEvent::adEmpty : SAEvent::adFailedToLoad);
    };
    l.opened = [raise] { raise(SAEvent::adShown); };
    l.failedToShow = [raise](StandIn::AdError) { raise(SAEvent::adFailedToShow); };
    l.ended = [raise] { raise(SAEvent::adEnded); };
    l.closed = [raise] { raise(SAEvent::adClosed); };
    l.clicked = [raise] { raise(SAEvent::adClicked); };
}

std::function<Callback()> CallbackOf(Kind kind) {
    // The kind is captured rather than the callback, so a reset or a new SetCallback also applies
    // to events already waiting.
    return [kind] {
        std::lock_guard lock(TheSdk().mutex);
        return Of(kind).callback;
    };
}

void Load(Kind kind, std::int32_t placement) {
    std::shared_ptr<StandIn::Advert> advert;
    {
        std::lock_guard lock(TheSdk().mutex);
        // Counted before the checks below, so a request for an advert that is already ready counts
        // too.
        ++TheSdk().loads[placement];
        auto& slot = Of(kind).adverts[placement];
        // A placement keeps its advert between loads. Only a missing or destroyed one is replaced
        // and connected, since a kept advert already has its listener.
        if (!slot || slot->IsDestroyed()) {
            slot = StandIn::Advert::Create(
                Network(), kind == Kind::Video ? StandIn::AdvertKind::Rewarded : StandIn::AdvertKind::Interstitial,
                std::to_string(placement));
            Connect(slot->listener, placement, CallbackOf(kind));
        }
        advert = slot;
    }
    // The lock is released by now because events raised from here read the callback under the same
    // mutex. A ready advert is not loaded again: the answer is adAlreadyLoaded, queued through the
    // network.
    if (advert->IsReady()) {
        Network()->Raise([callback = CallbackOf(kind), placement] {
            if (Callback c = callback())
                c(placement, SAEvent::adAlreadyLoaded);
        });
        return;
    }
    advert->Load();
}

void Play(Kind kind, std::int32_t placement) {
    if (auto advert = AdvertOf(kind, placement)) {
        advert->Show();
        return;
    }
    // No Load has made an advert for this placement, so there is no listener to report through and
    // the failure is raised here.
    Network()->Raise([callback = CallbackOf(kind), placement] {
        if (Callback c = callback())
            c(placement, SAEvent::adFailedToShow);
    });
}

bool HasAd(Kind kind, std::int32_t placement) {
    auto advert = AdvertOf(kind, placement);
    return advert && advert->IsReady();
}

template <class F>
void Change(Kind kind, F f) {
    std::lock_guard lock(TheSdk().mutex);
    f(Of(kind).settings);
}

} // namespace

void Init(bool) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().started = true;
}
bool Started() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().started;
}

int Loads(std::int32_t placementId) {
    std::lock_guard lock(TheSdk().mutex);
    auto it = TheSdk().loads.find(placementId);
    return it == TheSdk().loads.end() ? 0 : it->second;
}

std::shared_ptr<StandIn::Advert> AdvertOf(Kind kind, std::int32_t placementId) {
    std::lock_guard lock(TheSdk().mutex);
    auto& adverts = Of(kind).adverts;
    auto it = adverts.find(placementId);
    return it == adverts.end() ? nullptr : it->second;
}

void ResetForTests() {
    // Adverts are gathered under the lock but destroyed after it, so an event that Destroy causes
    // can still take the mutex. The callbacks are cleared first, so such an event finds none.
    std::vector<std::shared_ptr<StandIn::Advert>> old;
    {
        std::lock_guard lock(TheSdk().mutex);
        Sdk& sdk = TheSdk();
        for (FullScreen* f : {&sdk.interstitial, &sdk.video})
            for (auto& [placement, advert] : f->adverts)
                old.push_back(advert);
        sdk.started = false;
        sdk.interstitial = {};
        sdk.video = {};
        sdk.loads.clear();
    }
    for (auto& a : old)
        a->Destroy();
}

void RaiseForTests(Kind kind, std::int32_t placementId, std::int32_t event) {
    Network()->Raise([callback = CallbackOf(kind), placementId, event] {
        // The cast does not check the value, so a number outside SAEvent, such as 11, reaches the
        // callback as it is.
        if (Callback c = callback())
            c(placementId, static_cast<SAEvent>(event));
    });
}

// Banner objects

struct BannerAd::Shared {
    // Kept apart from BannerAd so that the listener can watch it through a weak pointer.
    std::mutex mutex;
    Callback callback;
};

BannerAd::BannerAd() : shared_(std::make_shared<Shared>()) {
    advert_ = StandIn::Advert::Create(Network(), StandIn::AdvertKind::Banner, "banner");
}
BannerAd::~BannerAd() {
    advert_->Destroy();
}

void BannerAd::EnableParentalGate() {
    settings_.parentalGate = true;
}
void BannerAd::SetConfigurationProduction() {
    settings_.production = true;
}
void BannerAd::EnableTestMode() {
    settings_.testMode = true;
}
void BannerAd::DisableTestMode() {
    settings_.testMode = false;
}
void BannerAd::SetPositionTop() {
    settings_.position = BannerPosition::Top;
}
void BannerAd::SetPositionBottom() {
    settings_.position = BannerPosition::Bottom;
}
void BannerAd::SetSize(int width, int height) {
    settings_.width = width;
    settings_.height = height;
}
void BannerAd::SetCallback(Callback callback) {
    std::lock_guard lock(shared_->mutex);
    shared_->callback = std::move(callback);
}

void BannerAd::Load(std::int32_t placementId) {
    {
        std::lock_guard lock(TheSdk().mutex);
        ++TheSdk().loads[placementId];
    }
    // The layout is taken from the settings at load time, so a later SetSize or SetPositionTop
    // waits for the next Load.
    advert_->SetBannerLayout({static_cast<float>(settings_.width), static_cast<float>(settings_.height)},
                             settings_.position == BannerPosition::Top ? StandIn::Anchor::Top
                                                                       : StandIn::Anchor::Bottom);
    // Connected on every Load because the placement is fixed in the handlers: after Load(7) and
    // then Load(9), events carry 9. The weak pointer lets an event that arrives after the banner
    // is gone find no callback and end there.
    Connect(advert_->listener, placementId, [weak = std::weak_ptr<Shared>(shared_)]() -> Callback {
        auto s = weak.lock();
        if (!s)
            return {};
        std::lock_guard lock(s->mutex);
        return s->callback;
    });
    advert_->Load();
}

void BannerAd::Play() {
    advert_->Show();
}
void BannerAd::Close() {
    // Counts calls, even when nothing is showing.
    ++closeCalls_;
    advert_->Hide();
}
bool BannerAd::Playing() const {
    return advert_->IsShowing();
}

// Interstitials and videos

#define MW_SA_SETTING(Class, kind, Name, body)                                                                         \
    void Class::Name() {                                                                                               \
        Change(kind, [](Settings& s) { body; });                                                                       \
    }

// Each line edits the settings of its whole kind under the lock, not those of one placement.
// DisableCloseButton leaves closeButtonWarning as it was, so the two flags must be read together.
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, SetConfigurationProduction, s.production = true)
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, EnableParentalGate, s.parentalGate = true)
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, EnableTestMode, s.testMode = true)
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, DisableTestMode, s.testMode = false)
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, EnableBackButton, s.backButton = true)
MW_SA_SETTING(InterstitialAd, Kind::Interstitial, DisableBackButton, s.backButton = false)
MW_SA_SETTING(VideoAd, Kind::Video, SetConfigurationProduction, s.production = true)
MW_SA_SETTING(VideoAd, Kind::Video, EnableParentalGate, s.parentalGate = true)
MW_SA_SETTING(VideoAd, Kind::Video, EnableTestMode, s.testMode = true)
MW_SA_SETTING(VideoAd, Kind::Video, DisableTestMode, s.testMode = false)
MW_SA_SETTING(VideoAd, Kind::Video, EnableBackButton, s.backButton = true)
MW_SA_SETTING(VideoAd, Kind::Video, DisableBackButton, s.backButton = false)
MW_SA_SETTING(VideoAd, Kind::Video, EnableCloseButton, s.closeButton = true; s.closeButtonWarning = false)
MW_SA_SETTING(VideoAd, Kind::Video, EnableCloseButtonWithWarning, s.closeButton = true; s.closeButtonWarning = true)
MW_SA_SETTING(VideoAd, Kind::Video, DisableCloseButton, s.closeButton = false)
MW_SA_SETTING(VideoAd, Kind::Video, EnableCloseAtEnd, s.closeAtEnd = true)
MW_SA_SETTING(VideoAd, Kind::Video, DisableCloseAtEnd, s.closeAtEnd = false)
MW_SA_SETTING(VideoAd, Kind::Video, EnableCloseButtonNoDelay, s.closeButtonNoDelay = true)
#undef MW_SA_SETTING

void InterstitialAd::SetOrientation(Orientation orientation) {
    Change(Kind::Interstitial, [&](Settings& s) { s.orientation = orientation; });
}

void InterstitialAd::SetCallback(Callback callback) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().interstitial.callback = std::move(callback);
}
void VideoAd::SetCallback(Callback callback) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().video.callback = std::move(callback);
}

void InterstitialAd::Load(std::int32_t placementId) {
    // Qualified to reach the namespace's function, as the plain name would find this member.
    SuperAwesomeSdk::Load(Kind::Interstitial, placementId);
}
void VideoAd::Load(std::int32_t placementId) {
    SuperAwesomeSdk::Load(Kind::Video, placementId);
}
bool InterstitialAd::HasAdAvailable(std::int32_t placementId) {
    return HasAd(Kind::Interstitial, placementId);
}
bool VideoAd::HasAdAvailable(std::int32_t placementId) {
    return HasAd(Kind::Video, placementId);
}
void InterstitialAd::Play(std::int32_t placementId) {
    SuperAwesomeSdk::Play(Kind::Interstitial, placementId);
}
void VideoAd::Play(std::int32_t placementId) {
    SuperAwesomeSdk::Play(Kind::Video, placementId);
}
Settings InterstitialAd::Current() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().interstitial.settings;
}
Settings VideoAd::Current() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().video.settings;
}

} // namespace Mirrowen::Ads::SuperAwesomeSdk
