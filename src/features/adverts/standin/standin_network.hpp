// The stand-in advertising SDK: what the game's networks are built against when their own SDKs cannot be had.
//
// Each network's wrapper (admob/admob_sdk.hpp and its siblings) gives the calls of its SDK the shapes that network
// uses and sits on this one base. A network starts, loads banners and full-screen adverts, shows them and closes them;
// every notification comes from the network's own notification thread, in order, as a real SDK's do, unless the
// network was told to raise them on the main thread. The adverts are the family's own pictures, fetched from the web
// host (Adverts/index.json names them); a banner sits at the top or bottom of the screen, a full-screen advert covers
// it with a close button after a few seconds, pays a rewarded advert's reward at its end, and holds the game still
// (paused and unfocused, as when another app comes in front) until it is closed.
//
// How each network answers is set in its NetworkSettings: fill, failures, latency, early close, late reward. Tests
// set them in code; the game and the driver read them from the data folder's adverts.json ("standIn").
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Engine {
class Texture;
}

namespace Mirrowen::Ads::StandIn {

// Error codes of every stand-in network.
enum class ErrorCode : std::int32_t {
    Internal = 0,
    InvalidRequest = 1,
    Network = 2,  // no connection, or the web host did not answer
    NoFill = 3,   // nothing to show
    NotReady = 4, // shown before it loaded, or after it was shown
    Timeout = 5,  // the start did not finish
};

struct AdError {
    ErrorCode code = ErrorCode::Internal;
    std::string message;
    std::string ToString() const;
};

// How one network answers.
struct NetworkSettings {
    bool fill = true;          // false: every load answers "no fill"
    int failureCode = -1;      // 0 or more: every load fails with this code
    float loadLatency = 0.5f;  // seconds from a load to its answer
    float startLatency = 0.2f; // seconds from the start to its answer
    bool startFails = false;   // the start answers with a failure
    bool startNeverAnswers = false;
    bool failToShow = false;       // showing fails at once
    float closeButtonAfter = 3;    // seconds until a full-screen advert's close button shows
    float length = 6;              // seconds until a full-screen advert has played to its end
    float closeEarlyAfter = -1;    // 0 or more: the player closes the advert that long after it opened
    bool closeAtEnd = false;       // the advert closes by itself at its end
    float rewardDelay = 0;         // seconds after the end that the reward comes
    bool rewardAfterClose = false; // the reward comes that long after the close instead
};

// Every network's settings. Reading and writing are for the main thread.
NetworkSettings Settings(std::string_view network);
void SetSettings(std::string_view network, NetworkSettings settings);
// Reads {"admob": {"fill": false, ...}, ...}; unknown keys and wrong types are logged and skipped.
void ReadSettings(const std::string& json);
// Forgets every network's settings and started state: for a new world.
void ResetAll();

// Notifications of one advert object. Each runs on the thread its network raises notifications on; what a
// notification carried (these handlers among it) is let go on the main thread.
struct Listener {
    std::function<void()> loaded;
    std::function<void(AdError)> failedToLoad;
    std::function<void()> opened; // full screen on screen, or banner shown
    std::function<void()> paid;   // the impression was counted, right after a full-screen advert opened
    std::function<void(AdError)> failedToShow;
    std::function<void()> rewarded;
    std::function<void()> ended; // played to its end
    std::function<void()> closed;
    std::function<void()> clicked;
};

// One network's SDK.
class Network : public std::enable_shared_from_this<Network> {
public:
    // The one stand-in of this name, made on first use.
    static std::shared_ptr<Network> Get(std::string_view name);

    const std::string& Name() const { return name_; }
    NetworkSettings Settings() const { return StandIn::Settings(name_); }

    // Starts; `done` hears whether it did (on the notification thread). A second start answers again.
    void Start(std::string appKey, std::function<void(bool ok, AdError error)> done);
    bool Started() const { return started_; }
    // The key the network was started with (never logged).
    std::string AppKey() const;
    int StartCount() const { return starts_; }

    // Where notifications are raised: the network's thread (the default) or the main thread.
    void RaiseOnMainThread(bool main) { onMain_ = main; }
    bool RaisesOnMainThread() const { return onMain_; }
    // Settings the game sends before it starts: consent, child-directed treatment and the like, recorded as sent.
    void SetValue(std::string key, std::string value);
    std::string Value(std::string_view key) const;
    std::map<std::string, std::string, std::less<>> Values() const;

    // Queues a notification on this network's thread (or the main thread); they run in the order queued.
    void Raise(std::function<void()> notification);
    // The number of notifications raised so far, and how many of them ran on the main thread.
    int RaisedCount() const { return raised_; }

    explicit Network(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string appKey_;
    std::atomic<bool> started_{false}, onMain_{false};
    std::atomic<int> raised_{0}, starts_{0};
};

enum class Anchor : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Centre = 6
};
enum class AdvertKind : std::int32_t { Banner, Interstitial, Rewarded };

// One advert of a network: a banner, or a full-screen interstitial or rewarded advert. Made, used and destroyed on
// the main thread; its listener hears the notifications.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    static std::shared_ptr<Advert> Create(std::shared_ptr<Network> network, AdvertKind kind, std::string unitId);
    ~Advert();

    Listener listener; // set before Load

    AdvertKind Kind() const { return kind_; }
    const std::string& UnitId() const { return unitId_; }
    // Fetches a picture; answers with loaded or failedToLoad after the network's latency.
    void Load();
    bool IsLoading() const { return loading_; }
    bool IsReady() const { return ready_; }
    // A full-screen advert covers the screen and answers opened (or failedToShow); a banner shows in its place.
    void Show();
    // A banner leaves the screen (it stays loaded).
    void Hide();
    bool IsShowing() const { return showing_; }
    // Ends it: no notification follows, its handlers, picture and view go. The world's end ends every advert.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Banners: the size in density-independent pixels (full width when x is 0) and where it sits.
    void SetBannerLayout(Engine::Vec2 sizeDp, Anchor anchor);
    // Its size on the screen in pixels; zero before it loaded.
    Engine::Vec2 SizeInPixels() const;
    // The picture it shows, once loaded.
    const std::string& Creative() const { return creative_; }

    // The player's close button, as a touch on it would press it: for the driver and tests that have no screen
    // point for it.
    void PressClose();

private:
    Advert(std::shared_ptr<Network> network, AdvertKind kind, std::string unitId);
    Engine::Task<void> LoadAsync(Engine::CancellationToken cancel);
    Engine::Task<void> PlayAsync();
    void Notify(std::function<void(Listener&)> call);
    void Close();
    void RemoveView();

    std::shared_ptr<Network> network_;
    AdvertKind kind_;
    std::string unitId_;
    std::string creative_;
    Engine::Ref<Engine::Texture> picture_;
    Engine::Ref<Engine::Object> view_; // the overlay's object while shown
    Engine::Vec2 sizeDp_{320, 50};
    Anchor anchor_ = Anchor::Bottom;
    Engine::CancellationSource life_;
    std::shared_ptr<std::atomic<bool>> gone_ = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> loading_{false}, ready_{false}, showing_{false}, destroyed_{false};
    bool closeShown_ = false, ended_ = false, closed_ = false;
    struct Still;
    std::unique_ptr<Still> still_;
};

// Every advert now on screen or loading: for tests and the driver.
std::vector<std::shared_ptr<Advert>> LiveAdverts();
// The full-screen advert on screen, if any.
std::shared_ptr<Advert> ShowingFullScreen();
// The screen density the stand-ins lay banners out at (dots per inch).
float Density();

} // namespace Mirrowen::Ads::StandIn
