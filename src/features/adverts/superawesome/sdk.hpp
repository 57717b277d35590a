// The kid-safe advertising network's SDK as the game reaches it. The real SDK cannot be had on this desktop, so this
// stand-in answers with the operations and callbacks of the real one: a start, banner objects, and the static
// interstitial and video operations, each advert addressed by a numeric placement. Everything comes back through a
// callback that carries the placement and an event value: one per banner object, one for all interstitials and one
// for all videos, raised on the SDK's own thread one after another in the order things happen.
//
// It stands on the family's stand-in network under the name "super_awesome_ads": what each call answers (fill,
// failure codes, latency, an early close) comes from that network's settings. A video pays by playing to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Ads::SuperAwesomeSdk {

inline constexpr const char* NetworkName = "super_awesome_ads";

enum class SAEvent : std::int32_t {
    adLoaded = 0,
    adEmpty = 1,
    adFailedToLoad = 2,
    adAlreadyLoaded = 3,
    adShown = 4,
    adFailedToShow = 5,
    adClicked = 6,
    adEnded = 7,
    adClosed = 8,
    adPaused = 9,
    adPlaying = 10,
};
using Callback = std::function<void(std::int32_t placementId, SAEvent event)>;

enum class Orientation : std::uint8_t { Any, Portrait, Landscape };
enum class BannerPosition : std::uint8_t { Top, Bottom };

void Init(bool loggingEnabled);
bool Started();

// Settings of one kind of advert as the SDK holds them, for the game's own checks.
struct Settings {
    bool production = false, parentalGate = false, testMode = false, backButton = false, closeButton = false,
         closeButtonWarning = false, closeAtEnd = false, closeButtonNoDelay = false;
    Orientation orientation = Orientation::Any;
    BannerPosition position = BannerPosition::Bottom;
    int width = 320, height = 50;
};

class BannerAd {
public:
    BannerAd();
    ~BannerAd();
    void EnableParentalGate();
    void SetConfigurationProduction();
    void EnableTestMode();
    void DisableTestMode();
    void SetPositionTop();
    void SetPositionBottom();
    void SetSize(int width, int height);
    void SetCallback(Callback callback);
    void Load(std::int32_t placementId);
    void Play();
    void Close();

    const Settings& Current() const { return settings_; }
    bool Playing() const;
    int CloseCalls() const { return closeCalls_; }
    const std::shared_ptr<StandIn::Advert>& Advert() const { return advert_; }

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<StandIn::Advert> advert_;
    Settings settings_;
    int closeCalls_ = 0;
};

struct InterstitialAd {
    static void SetConfigurationProduction();
    static void EnableParentalGate();
    static void SetCallback(Callback callback);
    static void EnableTestMode();
    static void DisableTestMode();
    static void EnableBackButton();
    static void DisableBackButton();
    static void SetOrientation(Orientation orientation);
    static void Load(std::int32_t placementId);
    static bool HasAdAvailable(std::int32_t placementId);
    static void Play(std::int32_t placementId);
    static Settings Current();
};

struct VideoAd {
    static void SetConfigurationProduction();
    static void EnableParentalGate();
    static void SetCallback(Callback callback);
    static void EnableTestMode();
    static void DisableTestMode();
    static void EnableBackButton();
    static void DisableBackButton();
    static void EnableCloseButton();
    static void EnableCloseButtonWithWarning();
    static void DisableCloseButton();
    static void EnableCloseAtEnd();
    static void DisableCloseAtEnd();
    static void EnableCloseButtonNoDelay();
    static void Load(std::int32_t placementId);
    static bool HasAdAvailable(std::int32_t placementId);
    static void Play(std::int32_t placementId);
    static Settings Current();
};

// How often a placement was asked to load, and the stand-in advert of a full-screen placement (null before its
// first load).
int Loads(std::int32_t placementId);
enum class Kind : std::uint8_t { Interstitial, Video };
std::shared_ptr<StandIn::Advert> AdvertOf(Kind kind, std::int32_t placementId);
// A run starts afresh: no callbacks, no settings, nothing loaded.
void ResetForTests();
// Raises a callback as the SDK would, on its thread: for the checks of what the game does with odd answers.
void RaiseForTests(Kind kind, std::int32_t placementId, std::int32_t event);

} // namespace Mirrowen::Ads::SuperAwesomeSdk
