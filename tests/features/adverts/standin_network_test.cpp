// The stand-in network on its own: notifications in order from its own thread, settings read with care, and
// whatever the web host sends that is not a picture of its folder refused as a failed load.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "adverts_fixture.hpp"
#include "engine/object/world.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/standin/advert_screen.hpp"
#include "features/services/web_host.hpp"
#include "menus/widgets/canvases.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using StandIn::Advert;
using StandIn::AdvertKind;
using StandIn::ErrorCode;

struct StandInNetwork : AdvertsTest {
    std::shared_ptr<StandIn::Network> network = StandIn::Network::Get("mock");
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<bool> onMain;
    std::optional<StandIn::AdError> failure;

    StandInNetwork() {
        StandIn::NetworkSettings s;
        s.loadLatency = 0.05f;
        s.startLatency = 0.05f;
        s.closeButtonAfter = 0.2f;
        s.length = 0.4f;
        s.closeAtEnd = true;
        StandIn::SetSettings("mock", s);
    }
    void Hear(StandIn::Listener& l) {
        const auto note = [this](std::string what) {
            return [this, what] {
                std::lock_guard guard(mutex);
                heard.push_back(what);
                onMain.push_back(Engine::IsMainThread());
            };
        };
        l.loaded = note("loaded");
        l.opened = note("opened");
        l.paid = note("paid");
        l.rewarded = note("rewarded");
        l.ended = note("ended");
        l.closed = note("closed");
        l.failedToLoad = [this](StandIn::AdError e) {
            std::lock_guard guard(mutex);
            failure = e;
            heard.push_back("failed");
        };
    }
    bool Heard(std::string_view what) {
        std::lock_guard guard(mutex);
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }
};

TEST_F(StandInNetwork, RaisesEveryNotificationInOrderFromItsOwnThread) {
    StartWebHost();
    auto advert = Advert::Create(network, AdvertKind::Rewarded, "unit");
    Hear(advert->listener);
    advert->Load();
    ASSERT_TRUE(FramesUntil([&] { return Heard("loaded"); }));
    advert->Show();
    ASSERT_TRUE(FramesUntil([&] { return Heard("closed"); }));
    std::lock_guard guard(mutex);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "paid", "ended", "rewarded", "closed"}));
    EXPECT_TRUE(std::none_of(onMain.begin(), onMain.end(), [](bool b) { return b; }));
}

// A full-screen advert is another app's screen: over the game's topmost canvas too (the one that covers the screen
// before an interstitial), drawn last and touched first.
TEST_F(StandInNetwork, AFullScreenAdvertIsOverTheGamesTopmostCanvas) {
    StartWebHost();
    Engine::SceneObject& top = Make("Cover");
    auto& canvas = top.Add<Engine::Canvas>();
    canvas.mode = Engine::CanvasMode::Overlay;
    top.Add<Engine::CanvasHitTester>();
    top.Add<Menus::SharedGameCanvas>();
    auto& rect = top.Add<Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    top.Add<Engine::Image>();
    Frames(1);
    ASSERT_EQ(canvas.sortingOrder, 32767);

    auto advert = Advert::Create(network, AdvertKind::Interstitial, "unit");
    Hear(advert->listener);
    advert->Load();
    ASSERT_TRUE(FramesUntil([&] { return Heard("loaded"); }));
    advert->Show();
    Ref<StandIn::AdvertScreen> screen;
    ASSERT_TRUE(FramesUntil([&] {
        for (auto* root : world.PersistentScene().Roots())
            if (root->Name() == "Advert")
                screen = root->Get<StandIn::AdvertScreen>();
        return screen && screen->CloseButtonShown();
    }));
    const std::vector<Engine::Renderer*> drawn = Engine::OverlayOrder();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(Engine::Canvas::RootOf(drawn.back()->Owner()).Get(), screen->Get<Engine::Canvas>().Get());
    Tap(screen->CloseButtonPoint());
    EXPECT_TRUE(FramesUntil([&] { return Heard("closed"); })) << "the close button is under the cover";
}

TEST_F(StandInNetwork, WithNoHostOrOfflineALoadFailsAsANetworkError) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "no host");
        if (offline)
            Engine::Device::SetNetwork(Engine::NetworkKind::None);
        else
            Features::SetWebHostAddress("http://127.0.0.1:9"); // nothing answers there
        failure.reset();
        auto advert = Advert::Create(network, AdvertKind::Interstitial, "unit");
        Hear(advert->listener);
        advert->Load();
        ASSERT_TRUE(FramesUntil([&] { return Heard("failed") && failure; }));
        EXPECT_EQ(failure->code, ErrorCode::Network);
        std::lock_guard guard(mutex);
        heard.clear();
    }
}

TEST_F(StandInNetwork, ACreativeThatLeavesItsFolderOrIsNoPictureIsRefused) {
    Mirrowen::Testing::ScratchFolder root("mw-adverts");
    std::filesystem::create_directories(root / "Adverts");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / ("Adverts/" + name)) << text;
    };
    write("broken.png", "not a picture");
    std::ofstream(root / "secret.svg") << "<svg/>";
    StartWebHost(root.Path().string());
    AllowError("is not a picture that can be read");
    struct Case {
        const char* index;
        ErrorCode code;
    };
    for (const Case c : {Case{R"({"fullScreen": ["../secret.svg", "/etc/passwd", "file:x"]})", ErrorCode::NoFill},
                         Case{R"({"fullScreen": "farm.svg"})", ErrorCode::NoFill}, Case{"[", ErrorCode::NoFill},
                         Case{R"({"fullScreen": ["broken.png"]})", ErrorCode::Internal}}) {
        SCOPED_TRACE(c.index);
        write("index.json", c.index);
        failure.reset();
        auto advert = Advert::Create(network, AdvertKind::Interstitial, "unit");
        Hear(advert->listener);
        advert->Load();
        ASSERT_TRUE(FramesUntil([&] {
            std::lock_guard guard(mutex);
            return failure.has_value();
        }));
        EXPECT_EQ(failure->code, c.code);
        EXPECT_FALSE(advert->IsReady());
    }
}

TEST_F(StandInNetwork, SettingsOfWrongTypesAreLoggedAndTheRestTaken) {
    AllowError("advert stand-ins: mock.fill takes true or false");
    AllowError("advert stand-ins: mock has no setting colour");
    AllowError("advert stand-ins: the settings of other are not an object");
    StandIn::ReadSettings(R"({"mock": {"fill": "no", "colour": 1, "loadLatency": 2, "rewardAfterClose": true},
                              "other": 3})");
    const StandIn::NetworkSettings s = StandIn::Settings("mock");
    EXPECT_TRUE(s.fill);
    EXPECT_FLOAT_EQ(s.loadLatency, 2);
    EXPECT_TRUE(s.rewardAfterClose);
}

// A wrapper's handlers may hold the advert they hear (a load waiting for its answer). When the advert is destroyed
// with a notification of it still queued, that notification is the advert's last holder: the advert and its handlers
// must still go on the main thread, where the game's objects live, and not on the network's thread.
TEST_F(StandInNetwork, WhatASkippedNotificationHeldGoesOnTheMainThread) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None); // the load fails, which is a notification too
    enum Where { Held, Main, Elsewhere };
    struct Witness {
        std::atomic<Where>& where;
        ~Witness() { where = Engine::IsMainThread() ? Main : Elsewhere; }
    };
    std::atomic<Where> where = Held;
    std::atomic<bool> release = false, drained = false;
    struct Unblock {
        std::atomic<bool>& release;
        ~Unblock() { release = true; } // a failed assertion leaves no thread held
    } unblock{release};
    std::weak_ptr<Advert> gone;
    {
        network->Raise([&] { // holds the network's thread until the advert is destroyed
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        auto advert = Advert::Create(network, AdvertKind::Interstitial, "unit");
        auto witness = std::make_shared<Witness>(where);
        advert->listener.failedToLoad = [advert, witness](StandIn::AdError) {};
        advert->Load();
        ASSERT_TRUE(FramesUntil([&] { return !advert->IsLoading(); })); // its failure is queued
        advert->Destroy();
        gone = advert;
    }
    ASSERT_FALSE(gone.expired()) << "the queued notification holds it";
    release = true;
    network->Raise([&] { drained = true; });
    for (int i = 0; i < 5000 && !drained; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(drained);
    EXPECT_EQ(where, Held) << "let go on the network's thread";
    Frames(1);
    EXPECT_EQ(where, Main);
    EXPECT_TRUE(gone.expired());
}

// A notification counts as a thread's job from its queueing until it has run and posted what it posts, so that a
// runner pacing the frames can let it arrive in the next frame however slow its thread is.
TEST_F(StandInNetwork, ANotificationCountsUntilItHasRunAndPosted) {
    ASSERT_EQ(Engine::ThreadJobsInFlight(), 0);
    std::atomic<bool> release = false, ran = false, posted = false;
    struct Unblock {
        std::atomic<bool>& release;
        ~Unblock() { release = true; }
    } unblock{release};
    network->Raise([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    network->Raise([&] {
        ran = true;
        Engine::PostToMainThread([&] { posted = true; });
    });
    EXPECT_EQ(Engine::ThreadJobsInFlight(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Engine::ThreadJobsInFlight(), 2) << "held, not done";
    EXPECT_FALSE(ran);
    release = true;
    for (int i = 0; i < 5000 && Engine::ThreadJobsInFlight() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Engine::ThreadJobsInFlight(), 0);
    EXPECT_TRUE(ran);
    Engine::RunMainThreadPosts();
    EXPECT_TRUE(posted) << "what the job posted was queued before it counted as done";
}

// A network's wrapper waiting for a load's answer holds the advert from the advert's own handlers. A load that never
// answers, because its advert was destroyed or its world ended under it, must still let go of both.
TEST(StandInAdverts, ALoadThatNeverAnswersLetsGoOfItsAdvertAndWhatItsHandlersHold) {
    for (const bool worldEnds : {true, false}) {
        SCOPED_TRACE(worldEnds ? "the world ends" : "the advert is destroyed");
        std::weak_ptr<Advert> advert;
        std::weak_ptr<int> held;
        {
            Engine::World world;
            StandIn::NetworkSettings slow;
            slow.loadLatency = 60;
            StandIn::SetSettings("slow", slow);
            auto made = Advert::Create(StandIn::Network::Get("slow"), AdvertKind::Interstitial, "unit");
            auto thing = std::make_shared<int>(0);
            made->listener.loaded = [made, thing] {};
            made->Load();
            world.Step();
            advert = made;
            held = thing;
            made.reset();
            thing.reset();
            ASSERT_FALSE(advert.expired()) << "the load keeps it while it runs";
            if (!worldEnds) {
                advert.lock()->Destroy();
                world.Step();
                EXPECT_TRUE(advert.expired());
            }
        }
        EXPECT_TRUE(advert.expired());
        EXPECT_TRUE(held.expired());
        StandIn::ResetAll();
    }
}

} // namespace
} // namespace Mirrowen::Ads::Testing
