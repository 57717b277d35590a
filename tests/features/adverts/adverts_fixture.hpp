// A world with the advert module reset: a fresh registry, no loaders, stand-in networks at their defaults, a screen
// of 1280 x 720 with touches and the interface's event system, and, when asked, the family's web host serving the
// repository's content/web on a free loopback port.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/ad_system_utils.hpp"
#include "features/adverts/basic_ad.hpp"
#include "features/adverts/dispatcher.hpp"
#include "features/adverts/load_ad_system.hpp"
#include "features/adverts/local_settings.hpp"
#include "features/adverts/standin/standin_network.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Ads::Testing {

class WebHost;

class AdvertsTest : public Mirrowen::Testing::WorldTest {
protected:
    AdvertsTest();
    ~AdvertsTest() override;

    static std::string ContentFolder();
    // Serves content/web (or another folder) on a free loopback port and points the game at it.
    void StartWebHost();
    void StartWebHost(const std::string& root);
    void StopWebHost();
    // Frames until the test holds, or until this much wall-clock time has gone (web answers come in real time).
    bool FramesUntil(const std::function<bool()>& test, double wallSeconds = 10);
    // One frame, then the notices that the networks' threads were given meanwhile are let to arrive, as the driver
    // does: the game's clock moves by frames, so a notice late on a busy machine would otherwise come frames late.
    void Frame();
    // A tap at a screen point, down for a few frames.
    void Tap(Engine::Vec2 pixels);
    // The first network answering in a twentieth of a second, with adverts of 2 s whose close button comes after 1 s.
    static void AnswerAdMobQuickly() {
        StandIn::NetworkSettings quick;
        quick.startLatency = 0.05f;
        quick.loadLatency = 0.05f;
        quick.closeButtonAfter = 1;
        quick.length = 2;
        StandIn::SetSettings("admob", quick);
    }

    Engine::EventSystem events;
    std::unique_ptr<WebHost> host;
    int HostRequests() const;
};

// A unit whose loads the test scripts: each request answers `next` after `frames` frames, or throws.
class FakeAd : public Core::BasicAd<Core::IRewardedAd> {
public:
    enum class Answer { Loaded, Failed, Throw, Never };
    Answer next = Answer::Loaded;
    int frames = 1;
    int requests = 0;
    std::string name = "fake";

    Engine::Task<Core::AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;
    std::string_view TypeName() const override { return name; }
    void Set(Core::AdLoadState state) { SetLoadStateNow(state); }
    // The state stored with its event still to come, as the networks that tell on the main thread leave it.
    void Store(Core::AdLoadState state) { StoreLoadState(state); }
};

class FakeBanner : public Core::BasicAd<Core::IBannerAd> {
public:
    Engine::Task<Core::AdLoadState> RequestAsync(Engine::CancellationToken) override;
    bool Show() override { return shown = CanBeDisplayed(); }
    void Hide() override { shown = false; }
    bool IsVisible() const override { return shown; }
    std::int32_t SizeInPixels() const override { return 50; }
    std::string_view TypeName() const override { return "fake banner"; }
    void Set(Core::AdLoadState state) { SetLoadStateNow(state); }
    bool shown = false;
};

} // namespace Mirrowen::Ads::Testing
