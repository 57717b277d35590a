// The advert world of the networks' tests, with the family's web host serving the creatives and the networks
// answering quickly. The stand-in SDKs answer from their own threads, so a test runs frames until what it waits for
// has come back to the main thread.
#pragma once

#include <chrono>
#include <thread>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adverts_fixture.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/standin/advert_screen.hpp"

namespace Mirrowen::Ads::Testing {

class NetworksTest : public AdvertsTest {
protected:
    NetworksTest() {
        StartWebHost();
        Core::Dispatcher::Create();
    }

    // How a network answers; quick unless a test says otherwise.
    static StandIn::NetworkSettings Quick() {
        StandIn::NetworkSettings s;
        s.loadLatency = 0.1f;
        s.startLatency = 0.1f;
        s.closeButtonAfter = 0.5f;
        s.length = 1;
        s.closeAtEnd = true;
        return s;
    }
    template <class T>
    bool Finished(const Engine::Task<T>& task) {
        return FramesUntil([&] { return task.IsDone(); });
    }
    // Starts one network through the registry, whose loaders then load its units.
    void StartNetwork(std::string_view name) {
        std::vector<Core::AdSystemInitializerAttribute> one;
        for (const auto& a : Core::DeclaredAdSystems())
            if (a.NetworkName == name)
                one.push_back(a);
        ASSERT_EQ(one.size(), 1u);
        Core::AdSystem::Instance().Initialize(one, {});
    }

    // A scene with a rewarded button over the game: a tap shows the best loaded rewarded advert, unless one is on
    // screen already, and keeps what it answered.
    static constexpr Engine::Vec2 WatchButton{640, 200};
    void MakeRewardedButton() {
        auto& canvas = Make("Interface");
        canvas.Add<Engine::Canvas>();
        canvas.Add<Engine::CanvasHitTester>();
        auto& button = Make("Watch", &canvas);
        auto& r = button.Add<Engine::RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetAnchoredPosition(WatchButton);
        r.SetSizeDelta({240, 120});
        button.Add<Engine::Image>();
        button.Add<Engine::Button>().OnClick.Add(&button, [this] {
            std::shared_ptr<Core::IRewardedAd> ad;
            if (showing || !Core::AdSystem::Instance().TryGetLoaded(ad))
                return;
            ++shows;
            paid.reset();
            showing = true;
            show = Watch(ad, this);
        });
        Frames(2);
    }
    static Engine::Task<void> Watch(std::shared_ptr<Core::IRewardedAd> ad, NetworksTest* test) {
        Engine::Task<bool> shown = ad->ShowAsync();
        const bool answer = co_await shown;
        test->paid = answer;
        test->showing = false;
    }
    // The full-screen advert's view, while one is on screen.
    Ref<StandIn::AdvertScreen> FullScreen() {
        for (auto* root : world.PersistentScene().Roots())
            if (root->Name() == "Advert")
                if (auto screen = root->Get<StandIn::AdvertScreen>())
                    return screen;
        return {};
    }
    // Taps the advert's close button once it shows and this much real time has passed since the advert opened.
    void TapCloseAfter(double seconds) {
        const double opened = world.GetClock().realTime;
        ASSERT_TRUE(FramesUntil([&] { return FullScreen() && FullScreen()->CloseButtonShown(); }));
        FramesUntil([&] { return world.GetClock().realTime - opened >= seconds; });
        Tap(FullScreen()->CloseButtonPoint());
    }
    // Plays the scene as a child does: the banner shown, a tap on the button, two more while the advert runs, and a
    // tap on its close button this long after it opened. Answers whether it paid.
    std::optional<bool> PlayRewarded(double closeAfter) {
        [&] { ASSERT_TRUE(FramesUntil([&] { return HasLoaded<Core::IRewardedAd>(); })); }();
        const int before = shows;
        Tap(WatchButton);
        EXPECT_EQ(shows, before + 1);
        EXPECT_TRUE(FramesUntil([&] { return bool(FullScreen()); }));
        Tap(WatchButton);
        Tap(WatchButton);
        EXPECT_EQ(shows, before + 1) << "two taps never show two adverts";
        TapCloseAfter(closeAfter);
        FramesUntil([&] { return paid.has_value(); });
        return paid;
    }
    template <class T>
    bool HasLoaded() {
        std::shared_ptr<T> ad;
        return Core::AdSystem::Instance().TryGetLoaded(ad);
    }

    std::optional<bool> paid;
    int shows = 0;
    bool showing = false;
    Engine::Task<void> show;

    // Runs frames over this much of the game's real time.
    void RunRealFor(double seconds) {
        const double until = world.GetClock().realTime + seconds;
        while (world.GetClock().realTime < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
};

// The tests of one network: it answers quickly unless a test says otherwise, and what the game logs is kept.
class OneNetworkTest : public NetworksTest {
protected:
    explicit OneNetworkTest(std::string_view network) : network_(network) {
        logToken_ = Engine::AddLogListener([this](const Engine::LogEntry& e) { log.emplace_back(e.text); });
    }
    ~OneNetworkTest() override { Engine::RemoveLogListener(logToken_); }

    void Answer(StandIn::NetworkSettings s) { StandIn::SetSettings(network_, s); }
    template <class Change>
    void Answer(Change change) {
        StandIn::NetworkSettings s = Quick();
        change(s);
        Answer(s);
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    template <class Unit>
    std::shared_ptr<Unit> Loaded(std::shared_ptr<Unit> ad) {
        auto load = ad->RequestAsync({});
        EXPECT_TRUE(Finished(load));
        EXPECT_EQ(load.Result(), Core::AdLoadState::Loaded);
        return ad;
    }
    template <class Unit>
    bool Watch(Unit& ad) {
        auto show = ad.ShowAsync();
        EXPECT_TRUE(Finished(show));
        return show.IsDone() && show.Result();
    }

    // The network started through the registry and played by touches: its banner shows, and a rewarded advert
    // closed after its end pays while one closed as soon as it could be does not.
    void PlayBannerAndRewarded() {
        Answer([](auto& s) { s.closeAtEnd = false; });
        StartNetwork(network_);
        MakeRewardedButton();
        ASSERT_TRUE(FramesUntil([&] { return HasLoaded<Core::IBannerAd>(); }));
        std::shared_ptr<Core::IBannerAd> banner;
        ASSERT_TRUE(Core::AdSystem::Instance().TryGetLoaded(banner));
        ASSERT_TRUE(banner->Show());
        EXPECT_EQ(banner->NetworkName(), network_);

        EXPECT_EQ(PlayRewarded(1.2), std::optional<bool>(true)) << "closed after its end";
        EXPECT_EQ(PlayRewarded(0), std::optional<bool>(false)) << "closed as soon as it could be";
        EXPECT_TRUE(banner->IsVisible());
        EXPECT_FALSE(FullScreen());
    }

    std::vector<std::string> log;

private:
    std::string network_;
    int logToken_ = 0;
};

} // namespace Mirrowen::Ads::Testing
