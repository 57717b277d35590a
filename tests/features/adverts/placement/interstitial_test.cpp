/*
 * Moves the camera between two rooms by tapping arrows and checks when the count of room changes
 * leads to an interstitial. When the count reaches the interval, a cover goes up at once, the
 * count returns to zero and the advert follows within about a second. The end of the advert
 * removes the cover and releases the banner handle. Other tests check that arrows are followed
 * once each, where the interval comes from and which room names are special.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/camera/mw_camera_manager.hpp"
#include "features/adverts/placement/interstitial.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/services/web_host.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Arrows between the hall and the kitchen, one to the map, and the interstitial behind them.
class InterstitialTest : public PlacementTest {
protected:
    void Rooms(int interval) {
        banner = &Asset<Core::ScriptableHandle>("handles/banner", "ScriptableHandle: {}");
        LoadScene(R"(
- {name: To kitchen, use: rooms/arrow, at: [8, 1], with: {picture: art/ui/arrow_right, to: Kitchen}}
- {name: To map, use: rooms/arrow, at: [5, 1], with: {picture: art/ui/arrow_right, to: GPS map}}
- {name: To hall, use: rooms/arrow, at: [22, 1], with: {picture: art/ui/arrow_left, to: Hall}}
- name: Interstitial
  InterstitialAdsBehaviour: {_interstitialPrefabHolder: monetization/interstitial_cover}
  ShowInterstitialBehaviour: {_interstitialAdsBehaviour: .}
)");
        ads = Find("Interstitial").Get<InterstitialAdsBehaviour>().Get();
        counter = Find("Interstitial").Get<ShowInterstitialBehaviour>().Get();
        ads->_hideCounterBanner = Ref<Core::ScriptableHandle>(banner);
        counter->interstitialRoomCounter = interval;
        Frames(2);
    }
    // One room change by the arrow of the room the camera is in, and time enough not to be taken for a double tap.
    void ChangeRoom() {
        // Meant for the hall and the kitchen alone: any room other than the hall gets the tap at
        // 22, where the kitchen's arrow stands.
        const bool inHall = camera->CurrentRoom()->RoomName == "Hall";
        Tap(inHall ? Vec2{8, 1} : Vec2{22, 1});
        RunFor(1.2f);
    }
    bool Covered() const { return static_cast<bool>(ads->FakeLoadingScreen()); }

    Core::ScriptableHandle* banner = nullptr;
    InterstitialAdsBehaviour* ads = nullptr;
    ShowInterstitialBehaviour* counter = nullptr;
};

TEST_F(InterstitialTest, EveryThirdRoomChangeCoversTheScreenThenShowsTheAdvertWithoutTheBanner) {
    auto ad = Install(std::make_shared<FakeInterstitial>());
    Rooms(3);
    EXPECT_EQ(counter->Followed(), 2u) << "the arrow to the map is not followed";
    int closed = 0;
    ads->OnInterstitialClosed.Add(nullptr, [&] { ++closed; });

    ChangeRoom();
    ChangeRoom();
    EXPECT_EQ(counter->RoomCounter(), 2);
    EXPECT_FALSE(Covered());
    // The third change is a bare tap, because ChangeRoom() would run on for 1.2 seconds and the
    // advert would be up before the covered moment could be checked.
    Tap({8, 1});
    EXPECT_TRUE(Covered());
    EXPECT_EQ(counter->RoomCounter(), 0);
    EXPECT_EQ(ad->shows, 0);
    RunFor(1.1f);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(banner->Counter().RefCount(), 1u);
    RunFor(3); // the cover stays while the advert is up
    EXPECT_TRUE(Covered());

    ad->outcome = true;
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(banner->Counter().RefCount(), 0u);
}

TEST_F(InterstitialTest, QuickTapsCountOnceAndIntervalZeroNeverShows) {
    auto ad = Install(std::make_shared<FakeInterstitial>());
    Rooms(0);
    Tap({8, 1});
    RunFor(0.5f);
    // Half a second after the first tap this one is still taken for a double tap, so the count
    // stays at 1.
    Tap({22, 1});
    EXPECT_EQ(counter->RoomCounter(), 1);
    for (int i = 0; i < 6; ++i)
        ChangeRoom();
    // Longer than the 1.1 seconds within which an advert appears in the test above, so a late one
    // would be caught.
    RunFor(2);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_FALSE(Covered());
}

TEST_F(InterstitialTest, WithoutAnAdvertTheCountStepsBackAndTheNextChangeTriesAgain) {
    auto ad = Install(std::make_shared<FakeInterstitial>());
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Rooms(2);
    ChangeRoom();
    ChangeRoom();
    // The second change brings the count to the interval of 2, but offline there is nothing to
    // show, so it steps back to 1. The next change reaches 2 again and, with a network, raises the
    // cover and resets the count to 0.
    EXPECT_EQ(counter->RoomCounter(), 1);
    EXPECT_FALSE(Covered());
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    ChangeRoom();
    EXPECT_TRUE(Covered());
    EXPECT_EQ(counter->RoomCounter(), 0);
}

TEST_F(InterstitialTest, ArrowsMadeAnewByALoadAreFollowedEachOnce) {
    Install(std::make_shared<FakeInterstitial>());
    Rooms(5);
    // The hook meets the same two arrows a second time, so following them again must not make a
    // tap count twice.
    counter->CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_EQ(counter->Followed(), 2u);
    Tap({8, 1});
    EXPECT_EQ(counter->RoomCounter(), 1) << "an arrow followed twice would count twice";

    // The rooms' load replaces the kitchen's arrow.
    Engine::DestroyImmediate(Find("To hall"));
    LoadScene("- {name: To hall, use: rooms/arrow, at: [22, 1], with: {picture: art/ui/arrow_left, to: Hall}}",
              "again.yaml");
    counter->CallSaveHook(Engine::SaveMoment::Loaded);
    // Still two: the destroyed arrow no longer counts and the new one has taken its place.
    EXPECT_EQ(counter->Followed(), 2u);
    // Lets the double-tap time since the last tap run out, or the new arrow's tap might not be
    // counted.
    RunFor(1.2f);
    Tap({22, 1});
    EXPECT_EQ(counter->RoomCounter(), 2);
}

// The interval comes from the shipped feature data through the real web host; without it, the built-in one holds.
TEST_F(InterstitialTest, TheIntervalComesFromTheFeatureDataOrStaysTheDefault) {
    const std::filesystem::path content = Engine::Folders::DefaultContent();
    Engine::Folders::SetShippedAssets(content);
    Testing::WebHostProcess host(content / "web");
    host.Start();
    const std::string before = WebHostAddress();
    SetWebHostAddress(host.Address());
    // Seven differs from both answers expected below, so neither can be the value set up here.
    Rooms(7);
    auto& data = Find("Interstitial").Add<DownloadInterstitialData>();
    data._showInterstitialBehaviour = Ref<ShowInterstitialBehaviour>(counter);
    data._projectName = "Fennick";
    data._featureName = "InterstitialRoomCounter";
    // The host answers in real time from another process, so each turn runs a frame to move the
    // task on and then sleeps a millisecond. The ten-second limit keeps a silent host from holding
    // the loop forever.
    auto wait = [&](Engine::Task<int> task) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Result();
    };
    EXPECT_EQ(wait(data.DownloadInterstitialRoomCounter()), 3);
    data._featureName = "NoSuchFeature";
    EXPECT_EQ(wait(data.DownloadInterstitialRoomCounter()), 5);
    SetWebHostAddress(before);
}

TEST(InterstitialRooms, SpecialRoomsAreKnownByAPartOfTheirNameInAnyCase) {
    ShowInterstitialBehaviour b;
    for (const char* name : {"GPS", "gps map", "The MainMenu", "mainmenu"})
        EXPECT_TRUE(b.IsSpecialRoom(name)) << name;
    // "Main Menu" does not match because its space breaks up the part that "mainmenu" has in one
    // piece.
    for (const char* name : {"Kitchen", "Main Menu", ""})
        EXPECT_FALSE(b.IsSpecialRoom(name)) << name;
}

} // namespace
} // namespace Mirrowen::Features::Testing
