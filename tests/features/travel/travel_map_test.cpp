#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/objects/sharing_hooks.hpp"
#include "engine/device/files.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/world_text.hpp"
#include "features/travel/roads.hpp"
#include "features/travel/town_drive.hpp"
#include "features/travel/travel_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using TravelMapTest = TravelTest;

// A tap on an installed app's pin draws the route segment by segment, "go" drives the marker along it, and at the
// end the visible car is handed to that app and the app is launched, once the game has saved and paused.
TEST_F(TravelMapTest, ARouteToAnInstalledAppIsDrawnDrivenAndHandsTheCarOver) {
    GPSMap& map = Map();
    EXPECT_EQ(map.ActiveGame()->gameName, "House");
    EXPECT_TRUE(Find("GPS/Content/Marker").GetTransform().Position() == Vec3(-4, 0, 0)) << "the car waits at home";
    Car().ShowCar();
    RunFor(4);
    ASSERT_TRUE(Car().IsVisible());

    Tap({4, -1});
    ASSERT_TRUE(map.ActiveAnimation());
    const auto& route = map.ActiveAnimation()->points;
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route[1]->Owner().Name(), "Middle");
    ASSERT_EQ(map.ActiveAnimation()->segments.size(), 2u);
    EXPECT_FALSE(Find("GPS/Go").ActiveSelf()) << "no go while drawing";
    EXPECT_TRUE(Find("GPS/Content/There").GetTransform().Position() == Vec3(4, 0, 0));
    RunFor(2);
    EXPECT_FALSE(map.IsDrawing());
    EXPECT_TRUE(Find("GPS/Go").ActiveSelf());
    for (const auto& segment : map.ActiveAnimation()->segments)
        EXPECT_NEAR(segment->GetTransform().LocalScale().x, 1, 1e-4) << "fully drawn";

    Tap({5.5f, -2.5f});
    EXPECT_TRUE(map.IsDriving());
    Tap({0, 3.3f}); // pins wait while the car drives
    EXPECT_EQ(map.ActiveAnimation()->game->gameName, "Trip town");
    RunFor(3);
    EXPECT_FALSE(map.IsDriving());
    EXPECT_EQ(launched, std::vector<std::string>{"trip_town"});
    EXPECT_TRUE(game->IsPaused);
    const auto record = GPSStateData::TryLoadStateData(*files, Share());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CarAppIdentifier, "org.mirrowen.triptown");
    EXPECT_EQ(record->Car, "Travel car");
    EXPECT_EQ(Car().targetFrontGame, "org.mirrowen.triptown");
    EXPECT_EQ(GPSAppHandler::CarSent(), "Travel car") << "the launch names the car";
    EXPECT_FALSE(map.ActiveAnimation()) << "back to idle";
    EXPECT_TRUE(Find("GPS/Content/Marker").GetTransform().Position() == Vec3(-4, 0, 0));
}

// Opened by a launch that names a car sent here, with no hand-over record for this app (no file service shares
// one), the car still drives into the car room, as this app last saw it; a record for another app changes nothing.
TEST_F(TravelMapTest, ALaunchThatNamesACarSentHereBringsItInWithoutARecord) {
    GPSStateData::SaveStateData(*files, Share(), {0, "org.mirrowen.triptown", "Travel car", ""});
    GPSAppHandler::SetArrivingCar("Travel car");
    Map("- {name: Loader, GPSRoomLoadBehavior: {}}\n");
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(GPSAppHandler::ArrivingCar(), "") << "it comes with the first load only";
    EXPECT_EQ(Core::MWCameraManager::Instance->CurrentRoom()->RoomName, "Kitchen") << "the car room";
    camera->GoToRoom("Kitchen", 0.5f, 0); // as the game enters the room it keeps as the last one after a load
    Frames(3);
    EXPECT_TRUE(Car().IsVisible()) << "the car drives in";
    EXPECT_EQ(Car().lastGame, "org.mirrowen.house");
    RunFor(6);
    EXPECT_NEAR(Car().WorldPositionX(), CameraX(), 0.11f);
}

// With no car in the car room nothing is written, and the app is still launched.
TEST_F(TravelMapTest, NoVisibleCarWritesNoRecordButStillLaunches) {
    GPSMap& map = Map();
    map.PressedOnGame(Find("GPS/Content/Trip town").Get<GPSMapGame>());
    RunFor(2);
    map.Navigate();
    RunFor(3);
    EXPECT_EQ(launched, std::vector<std::string>{"trip_town"});
    EXPECT_FALSE(GPSStateData::TryLoadStateData(*files, Share()));
}

// When nothing could be launched the game resumes as after a pause, so that its next pause saves again.
TEST_F(TravelMapTest, AFailedLaunchLeavesTheGameRunning) {
    UsePlatform(false);
    GPSMap& map = Map();
    map.PressedOnGame(Find("GPS/Content/Trip town").Get<GPSMapGame>());
    RunFor(2);
    map.Navigate();
    RunFor(3);
    EXPECT_EQ(launched, std::vector<std::string>{"trip_town"});
    EXPECT_FALSE(game->IsPaused);
}

// A published app that this build does not hold gets its route drawn and then the adults' gate: only a right answer
// opens its store page, and nothing is launched.
TEST_F(TravelMapTest, APinOfALocationNotBuiltOpensTheStoreBehindTheGate) {
    Gate();
    GPSMap& map = Map();
    Tap({0, 3.3f});
    RunFor(2);
    EXPECT_FALSE(map.ActiveAnimation());
    EXPECT_FALSE(Find("GPS/Go").ActiveSelf());
    EXPECT_TRUE(gate->Owner().ActiveSelf());
    EXPECT_TRUE(Opened().empty());
    Answer(false);
    EXPECT_TRUE(Opened().empty());
    Answer(true);
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=org.mirrowen.airport"});
    EXPECT_TRUE(launched.empty());
}

// Offline, the gate gives way to the connection message; an app the family's table does not hold gets no tap at all.
TEST_F(TravelMapTest, OfflineOrUnknownAppsOpenNothing) {
    Gate();
    GPSMap& map = Map();
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    map.PressedOnGame(Find("GPS/Content/Airport").Get<GPSMapGame>());
    RunFor(2);
    EXPECT_FALSE(gate->Owner().ActiveSelf());
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    Tap({-2, 3});
    RunFor(1);
    EXPECT_FALSE(map.ActiveAnimation());
    EXPECT_FALSE(Find("GPS/Content/Castle").GetInChildren<Engine::WorldText>(true)->Enabled());
    EXPECT_TRUE(Find("GPS/Content/Trip town").GetInChildren<Engine::WorldText>(true)->Enabled());
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(launched.empty());
}

// A place for the tests stands on the map only where the run reaches it, as the driver's do; the game's map holds
// no pin of it. A place on the store that is not built keeps its pin.
TEST_F(TravelMapTest, APlaceForTheTestsStandsOnTheMapOnlyWhereTheRunReachesIt) {
    Engine::Platform::Set(std::make_unique<FamilyPlatform>(std::vector<std::string>{"org.mirrowen.house"},
                                                           FamilyPlatform::Launcher{}, false));
    GPSMap& map = Map();
    EXPECT_FALSE(Find("GPS/Content/Trip town").ActiveSelf());
    EXPECT_TRUE(Find("GPS/Content/Airport").ActiveSelf());
    UsePlatform(true);
    map.UpdateGamesStatus();
    EXPECT_TRUE(Find("GPS/Content/Trip town").ActiveSelf());
    EXPECT_EQ(Find("GPS/Content/Trip town").Get<GPSMapGame>()->onPressed.Count(), 1u);
}

// Updating the pins twice hands each reachable pin one handler, not two.
TEST_F(TravelMapTest, PinsAreNeverSubscribedTwice) {
    GPSMap& map = Map();
    map.UpdateGamesStatus();
    map.UpdateGamesStatus();
    EXPECT_EQ(Find("GPS/Content/Trip town").Get<GPSMapGame>()->onPressed.Count(), 1u);
    EXPECT_EQ(Find("GPS/Content/Castle").Get<GPSMapGame>()->onPressed.Count(), 0u);
}

// Leaving the room while the car drives clears the route: the drive ends at its next step and hands nothing over.
TEST_F(TravelMapTest, LeavingTheMapDuringADriveHandsNothingOver) {
    GPSMap& map = Map();
    Car().ShowCar();
    RunFor(4);
    map.PressedOnGame(Find("GPS/Content/Trip town").Get<GPSMapGame>());
    RunFor(2);
    map.Navigate();
    Frames(3);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(3);
    EXPECT_FALSE(map.IsDriving());
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(GPSStateData::TryLoadStateData(*files, Share()));
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The spot of the town drive shows only where the content holds the drive's scene.
TEST_F(TravelMapTest, TheTownDriveShowsOnlyWhereItsSceneIsShipped) {
    Mirrowen::Testing::ScratchFolder content{"mw-town-drive"};
    std::filesystem::create_directories(content / "overlays");
    std::ofstream(content / "overlays" / "Town.yaml") << "- {name: Town}\n";
    const std::filesystem::path shipped = Engine::Folders::ShippedAssets();
    Engine::Folders::SetShippedAssets(content.Path());
    Room(R"(
- {name: Drive, GPSTownDrive: {sceneName: overlays/Town}}
- {name: Missing, GPSTownDrive: {sceneName: overlays/Nowhere}}
)");
    Frames(2);
    Engine::Folders::SetShippedAssets(shipped);
    EXPECT_TRUE(Find("Drive").ActiveSelf());
    EXPECT_FALSE(Find("Missing").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Features::Testing
