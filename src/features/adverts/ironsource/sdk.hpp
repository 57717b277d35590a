// The mediation network's SDK as the game reaches it. The real SDK cannot be had on this desktop, so this stand-in
// answers with the operations, order and notifications of the real one: a start with an application key that reports
// success or failure, metadata flags, and banner, interstitial and rewarded objects that load, show and close.
// Every notification is raised on the SDK's own thread, as the real SDK raises them, one after another in the order
// they happen; whoever subscribes hands them on to the main thread.
//
// It stands on the family's stand-in network under the name "ironsource": what each call answers (fill, failure
// codes, latency, an early close, a late reward) comes from that network's settings, so that every branch of the
// units can be played.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Ads::IronSourceSdk {

struct Error {
    std::string message;
    int code = 0;
};
struct AdInfo {
    std::string adUnit;
    std::string network = "ironsource";
};
struct Reward {
    std::string name = "reward";
    int amount = 1;
};
struct Configuration {
    std::string appKey;
};

// The network's name in the test configuration.
inline constexpr const char* NetworkName = "ironsource";

// Start-up. Handlers are kept for the life of the process.
void AddInitializationSucceeded(std::function<void(const Configuration&)> handler);
void AddInitializationFailed(std::function<void(const Error&)> handler);
void Init(const std::string& appKey, std::optional<std::string> userId = std::nullopt);
void SetMetaData(const std::string& key, const std::string& value);
// What the SDK has been told, for the game's own checks.
std::vector<std::pair<std::string, std::string>> MetaData();
int InitCalls();
// A run starts afresh: no handlers and no metadata.
void ResetForTests();
// The SDK leaves out its displayed notification from now on, as it now and then does.
void LeaveOutDisplayedForTests(bool leaveOut);

struct BannerSize {
    enum class Kind : std::uint8_t { Banner, Large, MediumRectangle, Adaptive, Custom } kind = Kind::Banner;
    int width = 320;
    int height = 50;
    static BannerSize Standard() { return {Kind::Banner, 320, 50}; }
    static BannerSize Large() { return {Kind::Large, 320, 90}; }
    static BannerSize MediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
    static BannerSize Custom(int width, int height) { return {Kind::Custom, width, height}; }
    static BannerSize AdaptiveFor(int width) { return {Kind::Adaptive, width, 50}; }
};
enum class BannerPosition : std::uint8_t { TopLeft, TopCenter, TopRight };
struct BannerConfig {
    BannerSize size;
    BannerPosition position = BannerPosition::TopCenter;
    bool displayOnLoad = false;
};

// Notifications of an advert object. Each list is raised on the SDK's thread.
struct AdNotifications {
    std::vector<std::function<void(const AdInfo&)>> loaded;
    std::vector<std::function<void(const Error&)>> loadFailed;
    std::vector<std::function<void(const AdInfo&)>> displayed;
    std::vector<std::function<void(const Error&, const AdInfo&)>> displayFailed;
    std::vector<std::function<void(const AdInfo&)>> closed;
    std::vector<std::function<void(const Reward&, const AdInfo&)>> rewarded;
};

// Subscriptions are made before the first load; the lists are then only read, on the SDK's thread.
class AdObject {
public:
    virtual ~AdObject();
    AdNotifications& Notifications();
    const std::string& AdUnitId() const;
    void Load();
    int LoadCalls() const;
    // The stand-in advert behind the object: for the driver and tests (its close button, its creative).
    const std::shared_ptr<StandIn::Advert>& Advert() const { return advert_; }

    struct Shared;

protected:
    AdObject(std::string adUnitId, StandIn::AdvertKind kind);
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<StandIn::Advert> advert_;
};

class BannerAd : public AdObject {
public:
    BannerAd(std::string adUnitId, BannerConfig config);
    void Show();
    void Hide();
    const BannerConfig& Config() const { return config_; }
    // Whether the SDK draws the banner now, and how often it was told to hide it.
    bool Shown() const;
    int HideCalls() const { return hideCalls_; }

private:
    BannerConfig config_;
    int hideCalls_ = 0;
};

class InterstitialAd : public AdObject {
public:
    explicit InterstitialAd(std::string adUnitId);
    void Show(std::optional<std::string> placementName = std::nullopt);
    bool IsAdReady() const;
};

class RewardedAd : public AdObject {
public:
    explicit RewardedAd(std::string adUnitId);
    void Show(std::optional<std::string> placementName = std::nullopt);
    bool IsAdReady() const;
};

} // namespace Mirrowen::Ads::IronSourceSdk
