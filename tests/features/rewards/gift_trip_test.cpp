// The gift trip: the road's path and car, the fuel button, and the starter that opens the road and closes it from
// every exit, with the trip's own scenes.
#include <gtest/gtest.h>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/gift_driving.hpp"
#include "features/rewards/gift_prizes.hpp"
#include "features/rewards/gift_trip.hpp"
#include "features/rewards/minigame_link.hpp"
#include "features/rewards/trip_fixture.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The four points make segments of 5, 0 and 3 units, 8 in all. The repeated point is there on
// purpose: a segment without length must add nothing and must not spoil the division that places a
// point within a segment.
TEST_F(TripTest, APathGivesThePointAtADistanceAlongItsSegments) {
    auto& path = Make("Path").Add<DrivingPath>();
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 4, 0}, Vec3{3, 4, 0}, Vec3{6, 4, 0}}) {
        auto& point = Make("Point");
        point.GetTransform().SetPosition(p);
        path._points.emplace_back(&point.GetTransform());
    }
    EXPECT_FLOAT_EQ(path.GetLength(), 8);
    struct Case {
        float distance;
        Vec3 point;
    };
    // A distance of 2.5 is half of the first segment, so it gives (1.5, 2). 5 falls exactly on the
    // repeated point, 6 is one unit into the last segment, and 20 is past the end, where the last
    // point is the answer.
    for (const Case& c :
         {Case{0, {0, 0, 0}}, Case{2.5f, {1.5f, 2, 0}}, Case{5, {3, 4, 0}}, Case{6, {4, 4, 0}}, Case{20, {6, 4, 0}}}) {
        const Vec3 at = path.GetPointOnDistance(c.distance);
        EXPECT_NEAR(at.x, c.point.x, 1e-4f) << c.distance;
        EXPECT_NEAR(at.y, c.point.y, 1e-4f) << c.distance;
    }
    // Half of the length is 4 units, which is 4/5 of the first segment, and 4/5 of its height of 4
    // is 3.2.
    EXPECT_NEAR(path.GetNormalizedPoint(0.5f).y, 3.2f, 1e-4f) << "half of 8 lies on the first segment";

    // With one point left there is no segment to walk, so both calls have to cope without one.
    path._points.resize(1);
    EXPECT_FLOAT_EQ(path.GetLength(), 0);
    EXPECT_FLOAT_EQ(path.GetPointOnDistance(3).x, 0) << "a single point, whatever the distance";
}

// A straight road of 100 units with a car, and a mark to stop at. The car stays where it is and
// the scenery slides; the mark is a child of the scenery and so comes towards the car with it. The
// markX given to Build is therefore the distance still to drive.
struct Road : TripTest {
    GiftDrivingMoveOnPath* mover = nullptr;
    Engine::SceneObject* car = nullptr;
    Engine::SceneObject* mark = nullptr;
    Engine::SceneObject* scenery = nullptr;
    int stopped = 0, arrived = 0;

    void Build(float markX) {
        auto& path = Make("Path").Add<DrivingPath>();
        for (float x : {0.f, 100.f}) {
            auto& point = Make("Point");
            point.GetTransform().SetPosition({x, 1, 0});
            path._points.emplace_back(&point.GetTransform());
        }
        car = &Make("Car");
        scenery = &Make("Scenery");
        mark = &Make("Mark", scenery);
        mark->GetTransform().SetPosition({markX, 1, 0});
        auto& o = Make("Drive");
        // The object stays inactive while its fields are filled, so that the mover first runs with
        // its path, car and mark in place.
        o.SetActive(false);
        mover = &o.Add<GiftDrivingMoveOnPath>();
        mover->_drivingPath = Ref<DrivingPath>(&path);
        mover->_car = Ref<Engine::Transform>(&car->GetTransform());
        mover->_destination = Ref<Engine::Transform>(&mark->GetTransform());
        mover->_moveThese = {Ref<Engine::Transform>(&scenery->GetTransform())};
        mover->_slowSpeed = 0.01f; // a unit a second
        // By the same measure this is five units a second.
        mover->_fastSpeed = 0.05f;
        mover->OnStopped.Add(nullptr, [this] { ++stopped; });
        mover->OnArrived.Add(nullptr, [this] { ++arrived; });
        o.SetActive(true);
        Frames(1);
    }
};

TEST_F(Road, ThePedalRampsToFullSpeedOverItsTimeAndBack) {
    // The mark is far out of reach: even at five units a second, the 2.2 seconds of this test
    // cannot bring it to the car, so no braking mixes with the ramp.
    Build(1000);
    EXPECT_FLOAT_EQ(mover->Speed(), 0.01f);
    mover->SetAcceleration(true);
    // Half a second falls inside the ramp, hence the two strict bounds. The 0.6 seconds that
    // follow bring the total to 1.1, past its end, where the speed must be exactly the full one
    // and not beyond it.
    RunFor(0.5f);
    EXPECT_GT(mover->Speed(), 0.01f);
    EXPECT_LT(mover->Speed(), 0.05f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(mover->Speed(), 0.05f);
    mover->SetAcceleration(false);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(mover->Speed(), 0.01f);
    // At the slow speed alone the scenery would slide 2.2 units in 2.2 seconds, so more than 3
    // shows that the pedal moves the road and does not only change the number Speed returns.
    EXPECT_LT(scenery->GetTransform().Position().x, -3) << "the road slid under the car";
}

// The mark is two units away and the car drives one unit a second, so it arrives after about two
// seconds. The rest of the five seconds is for braking, at the end of which the mover disables
// itself. Both counters must stand at one: arriving and stopping are separate events, and neither
// may repeat on later frames.
TEST_F(Road, AtTheMarkTheCarBrakesHalvingItsSpeedAndStopsOnce) {
    Build(2);
    RunFor(5);
    EXPECT_TRUE(mover->IsArrived());
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(mover->Enabled()) << "the speed came down to nothing";
    EXPECT_EQ(stopped, 1);
    const float at = mover->CurrentPoint();
    mover->SetAcceleration(true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(mover->CurrentPoint(), at) << "after arrival the pedal moves nothing";
}

// How far a layer slides depends on its depth against the farthest one: at z 0 it gets the whole
// speed, at z 5 of 10 half of it, at z 10 none. With no path set, _slowSpeed is in units a second,
// so one second moves the layers by 1, 0.5 and 0. The tolerance allows for a frame more or less,
// while the farthest layer is compared exactly.
TEST_F(TripTest, WithoutAPathFarLayersSlideSlowerAndTheFarthestStandsStill) {
    auto& o = Make("Drive");
    o.SetActive(false);
    auto& mover = o.Add<GiftDrivingMovements>();
    std::vector<Engine::SceneObject*> layers;
    for (float z : {0.f, 5.f, 10.f}) {
        auto& layer = Make("Layer");
        layer.GetTransform().SetPosition({0, 0, z});
        mover._moveThese.emplace_back(&layer.GetTransform());
        layers.push_back(&layer);
    }
    mover._slowSpeed = 1;
    o.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(layers[0]->GetTransform().Position().x, 1, 0.05f);
    EXPECT_NEAR(layers[1]->GetTransform().Position().x, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(layers[2]->GetTransform().Position().x, 0);
}

// The trip is started from the kitchen with 100 fuel, the price of one ride. The starter shares
// its object with the scene loader, and closings counts how often it says that the trip is over.
struct Trip : TripTest {
    GiftShopStarter* starter = nullptr;
    GiftShopButton* button = nullptr;
    CurrencyType* fuel = nullptr;
    int closings = 0;

    Trip() {
        fuel = &Currency(100);
        auto& s = Make("Gift trip");
        s.Add<Core::SupervisorSceneLoader>();
        starter = &s.Add<GiftShopStarter>();
        starter->OnShopClosed.Add(nullptr, [this] { ++closings; });
        auto& b = Make("Fuel");
        button = &b.Add<GiftShopButton>();
        button->fuelCurrency = Ref<CurrencyType>(fuel);
        Frames(1);
        // The room has to be current before the button is pressed: its slider flag is what the
        // trip changes, and it is where the camera returns.
        camera->GoToRoom("Kitchen", 0.5f, 0);
        Frames(2);
    }
    // Asks the world for the scene and not the starter for its state, so that a road left open
    // behind a finished trip is noticed.
    bool RoadOpen() { return world.FindScene(GiftShopStarter::_drivingSceneName) != nullptr; }
    float CameraX() { return camera->CameraTransform()->Position().x; }
};

// Opening the road changes three things besides the scene: the camera's place, the room's slider
// flag and the owner of the back key. Closing has to undo all three.
TEST_F(Trip, TheBackKeyClosesTheRoadAndBringsTheCameraBack) {
    button->OnButtonPressed();
    RunFor(1);
    ASSERT_TRUE(RoadOpen());
    EXPECT_FLOAT_EQ(CameraX(), GiftShopStarter::tripCameraX);
    EXPECT_TRUE(general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom);
    EXPECT_TRUE(starter->HandlesBack());

    Engine::TouchScript::Back();
    // Two frames are enough for the closing to be announced and the back key to be given up. That
    // the road is gone is checked only after another second, since it takes longer.
    Frames(2);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(starter->HandlesBack()) << "a second press walks the rooms again";
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
    EXPECT_FALSE(general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom);
    // The kitchen's camera range runs from 20 to 40.
    EXPECT_GE(CameraX(), 20);
    EXPECT_LE(CameraX(), 40);
    EXPECT_EQ(fuel->Amount(), 100) << "the fuel is paid at the shop's door only";
}

// The trip has to put back the flag it found. Simply clearing it at the end would let the camera
// slide in a room that is meant to hold it still.
TEST_F(Trip, ARoomWhoseCameraStandsStillKeepsItSoAfterTheTrip) {
    general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom = true; // as the start room
    button->OnButtonPressed();
    RunFor(1);
    starter->StopGiftShop("", 0, 0);
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
    EXPECT_TRUE(general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom);
}

// The close request comes while the road is still loading, when there is no scene to take away
// yet. It must be remembered until the load is done; if it were dropped, the road would open with
// nothing left to close it. Two seconds cover the load and the closing after it.
TEST_F(Trip, AClosingDuringTheLoadWaitsForItAndLeavesNothingOpen) {
    button->OnButtonPressed();
    button->OnButtonPressed(); // still loading: ignored
    starter->StartClosing("", 0, 0);
    RunFor(2);
    EXPECT_FALSE(RoadOpen());
    EXPECT_FALSE(starter->HandlesBack());
    EXPECT_FALSE(general->ReturnReferencedRoom("Kitchen")->DisableSliderInThisRoom);
    EXPECT_LE(CameraX(), 40) << "the camera came back once the road stood";
}

// The same pause and resume is played twice, and only listenToFocusUnfocus differs. The single
// closing at the end belongs to the second time.
TEST_F(Trip, APauseClosesTheTripUnlessTheGameIgnoresFocusWhichKeepsItsBackKey) {
    button->OnButtonPressed();
    RunFor(1);
    game->listenToFocusUnfocus = false; // a window of the store holds the focus
    world.SetPaused(true);
    world.SetPaused(false);
    // A wrong closing would show by now: in the back key's test HandlesBack is already false after
    // the same two frames.
    Frames(2);
    EXPECT_TRUE(RoadOpen());
    EXPECT_TRUE(starter->HandlesBack());

    game->listenToFocusUnfocus = true;
    world.SetPaused(true);
    world.SetPaused(false);
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
    EXPECT_EQ(closings, 1);
}

// Two measures are at work. The gauge fills against amountNeeded, here 50, while a ride costs 100
// whatever that field says. The tests use a different number for each, so that mixing them up
// shows.
TEST_F(Trip, TheFuelButtonShowsItsRidesAndNeedsAHundredFuelForARide) {
    auto& o = button->Owner();
    auto& gauge = Make("Gauge", &o).Add<Engine::Image>();
    auto& badge = Make("Rides", &o);
    auto& count = Make("Count", &badge).Add<Engine::Text>();
    auto& notice = Make("Notice");
    notice.SetActive(false);
    auto& popup = Make("Popup").Add<GenericPopupBehaviour>();
    popup.popup = Ref<Engine::SceneObject>(&notice);
    button->fuelFillImage = Ref<Engine::Image>(&gauge);
    button->avalabilRidesCounter = Ref<Engine::Text>(&count);
    button->avalabilRidesGameobject = Ref<Engine::SceneObject>(&badge);
    button->noFuelPopup = Ref<GenericPopupBehaviour>(&popup);
    button->amountNeeded = 50;
    struct Case {
        int fuel;
        bool rides;
        const char* count;
    };
    // The count is the fuel divided by 100, rounded down: 99 gives 0, 150 gives 1, 999 gives 9,
    // and from ten rides on it reads "9+". The gauge is full from 50 fuel.
    for (const Case& c : {Case{0, false, ""}, Case{99, true, "0"}, Case{150, true, "1"}, Case{999, true, "9"},
                          Case{1000, true, "9+"}}) {
        // Without fuel the badge is hidden and its text is left alone, so the text is emptied
        // first; an older count would otherwise be compared.
        count.text.clear();
        // No frame runs before the checks, so the button has to refresh as part of the change of
        // the amount.
        fuel->SetAmount(c.fuel);
        EXPECT_EQ(badge.ActiveSelf(), c.rides) << c.fuel;
        EXPECT_EQ(count.text, c.count) << c.fuel;
        EXPECT_FLOAT_EQ(gauge.FillAmount(), std::min(1.f, c.fuel / 50.f)) << c.fuel;
    }
    fuel->SetAmount(99);
    button->OnButtonPressed();
    EXPECT_TRUE(notice.ActiveSelf()) << "the press needs 100, whatever the gauge measures against";
    // The refused press must not have begun a trip either, or the back key would be taken.
    EXPECT_FALSE(starter->HandlesBack());
    popup.StartHidePopup();
    RunFor(0.35f);
    EXPECT_FALSE(notice.ActiveSelf());

    // The button's object is inactive in this room. Whatever switches it on again has to work
    // while it is inactive, so its own frame update cannot be the one to do it.
    general->rooms.push_back(CameraTest::Room("MainMenu", 70, 80));
    camera->GoToRoom("MainMenu", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(o.ActiveSelf());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_TRUE(o.ActiveSelf());
}

// The slot is made in the test's own scene and not in the road's, so that it outlives the closing
// and can be pressed again during the second trip.
TEST_F(Trip, TryNowLeadsToTheGiftsRoomOrBackAndAMinigameWithoutItsGameOnlyCloses) {
    auto& slot = Make("Slot").Add<FinalRewardScreenItem>();
    slot.thisGift.tryNowFunctionality = GiftDatabase::TryNowFunctionality::GoToRoom;
    slot.thisGift.roomName = "Attic";
    slot.numberOfGifts = 5;
    int opened = 0;
    // This listener takes the event's arguments: the slot's numberOfGifts has to travel through
    // the closing to whoever listens.
    starter->OnShopClosed.Add(nullptr, [&opened](int gifts, int) { opened = gifts; });
    button->OnButtonPressed();
    RunFor(1);
    slot.OnClick_TryNowButton();
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
    EXPECT_EQ(opened, 5);
    EXPECT_GE(CameraX(), 50) << "in the attic";

    auto* game = new MinigameData();
    assets.push_back(game);
    slot.thisGift.tryNowFunctionality = GiftDatabase::TryNowFunctionality::OpenMinigame;
    // A second trip on the same starter, which also shows that the first closing left it ready.
    // The fuel is still 100, so the press is accepted.
    button->OnButtonPressed();
    RunFor(1);
    slot.OnClick_TryNowButton(); // no minigame named: nothing
    RunFor(1);
    EXPECT_TRUE(RoadOpen());
    slot.thisGift.minigameData = Ref<MinigameData>(game);
    slot.OnClick_TryNowButton(); // named, its game not there yet: the trip closes, the log says so
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
}

TEST_F(Trip, TheShopsDoorPaysTheRideOnceAndSwapsTheRoadForTheShop) {
    button->OnButtonPressed();
    RunFor(1);
    // The door belongs to the road's scene and is found only once that is loaded, so the test must
    // stop here if it is not.
    ASSERT_TRUE(RoadOpen());
    auto& door = *Find("Scenery/Gift shop").Get<GiftDrivingNavigationButton>();
    door.fuelCurrency = Ref<CurrencyType>(fuel);
    int paid = 0;
    door.CurrencyChanged.Add(nullptr, [&paid](Ref<CurrencyType>, int amount) { paid += amount; });
    // The door is pressed twice before any frame runs, as by a quick double tap. One ride is paid,
    // told as -100, and the second press must not add another -100.
    door.Get<MWClickableObject>()->SimulatePointerDown({});
    door.Get<MWClickableObject>()->SimulatePointerDown({});
    EXPECT_EQ(paid, -100);
    EXPECT_EQ(fuel->Amount(), 0);
    RunFor(1);
    EXPECT_FALSE(RoadOpen());
    EXPECT_NE(world.FindScene(GiftShopStarter::_shoppingSceneName), nullptr);
    // The back key serves the shop as it serves the road: the starter has to close whichever of
    // its two scenes is open.
    Engine::TouchScript::Back();
    RunFor(1.5f);
    EXPECT_EQ(world.FindScene(GiftShopStarter::_shoppingSceneName), nullptr);
}

} // namespace
} // namespace Mirrowen::Features::Testing
