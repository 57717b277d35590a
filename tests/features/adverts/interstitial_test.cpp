/*
 * Taps room arrows in a two-room scene and checks when the room counter brings up an interstitial.
 * A tap changes the room and raises the count; at the interval the cover appears and the count
 * returns to zero, then the advert is shown with a handle held on the banner counter. The end of
 * the advert removes the cover, gives the handle back and raises the closed event. The tests
 * install the fake advert before they build the scene, and depend on the camera starting in the
 * hall.
 */
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "features/adverts/placement/interstitial.hpp"
#include "features/adverts/placement_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Arrows between the hall and the kitchen, one to the map, and the interstitial behind them.
class InterstitialTest : public PlacementTest {
protected:
    // The interval is the number of counted room changes that leads to an advert; 0 switches
    // adverts off. It is set, like the banner counter, before the two frames run.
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
        // The arrow must be the one in the current room, since each test only knows how many
        // changes it wants, not where the camera stands.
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
    // After two changes the camera is back in the hall, so the arrow at 8 is the right one. A bare
    // Tap is used because ChangeRoom would run 1.2 seconds, and by 1.1 seconds the advert is
    // already up; here the covered state before the show is wanted.
    Tap({8, 1});
    EXPECT_TRUE(Covered());
    EXPECT_EQ(counter->RoomCounter(), 0);
    EXPECT_EQ(ad->shows, 0);
    RunFor(1.1f);
    EXPECT_EQ(ad->shows, 1);
    // The one handle on the banner counter is what keeps the banner away while the advert is up.
    EXPECT_EQ(banner->Counter().RefCount(), 1u);
    RunFor(3); // the cover stays while the advert is up
    EXPECT_TRUE(Covered());

    // Setting the outcome ends the fake show, and two frames are enough for the cover, the handle
    // and the closed event to follow.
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
    // Half a second after the first tap the second still belongs to it, so the count is 1 and not
    // 2.
    RunFor(0.5f);
    Tap({22, 1});
    EXPECT_EQ(counter->RoomCounter(), 1);
    // Six more counted changes would reach any small interval, so only the zero keeps the advert
    // away.
    for (int i = 0; i < 6; ++i)
        ChangeRoom();
    RunFor(2);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_FALSE(Covered());
}

TEST_F(InterstitialTest, WithoutAnAdvertTheCountStepsBackAndTheNextChangeTriesAgain) {
    auto ad = Install(std::make_shared<FakeInterstitial>());
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    // With an interval of 2 the second change reaches 2, finds no network and falls back to 1. The
    // next change, with the network there, reaches 2 again, covers the screen and resets the count
    // to 0.
    Rooms(2);
    ChangeRoom();
    ChangeRoom();
    EXPECT_EQ(counter->RoomCounter(), 1);
    EXPECT_FALSE(Covered());
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    ChangeRoom();
    EXPECT_TRUE(Covered());
    EXPECT_EQ(counter->RoomCounter(), 0);
}

TEST(InterstitialRooms, SpecialRoomsAreKnownByAPartOfTheirNameInAnyCase) {
    ShowInterstitialBehaviour b;
    for (const char* name : {"GPS", "gps map", "The MainMenu", "mainmenu"})
        EXPECT_TRUE(b.IsSpecialRoom(name)) << name;
    // A space breaks the match: Main Menu does not contain mainmenu. An empty name is not special
    // either.
    for (const char* name : {"Kitchen", "Main Menu", ""})
        EXPECT_FALSE(b.IsSpecialRoom(name)) << name;
}

} // namespace
} // namespace Mirrowen::Features::Testing
