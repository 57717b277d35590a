#include <gtest/gtest.h>

#include <stdexcept>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/travel/car_buttons.hpp"
#include "features/travel/car_container.hpp"
#include "features/travel/car_fittings.hpp"
#include "features/travel/car_room_only.hpp"
#include "features/travel/map_room_loading.hpp"
#include "features/travel/map_slider.hpp"
#include "features/travel/travel_fixture.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/interface/small_interface.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Extensions::MWECharacterController;

class TravelCarTest : public TravelTest {
protected:
    // The cars below a room "GPS", a doll standing in the first room, and the scene's other objects.
    void Cars(int count, std::string_view extra = {}) {
        std::string yaml = "- name: GPS\n  MWRoom: {RoomTag: {RoomName: GPS}, SaveHierarchy: ./Things}\n  children:\n"
                           "    - name: Things\n      children:\n";
        for (int i = 0; i < count; ++i)
            yaml += "        - {name: Car " + std::to_string(i) +
                    ", use: travel/travel_car, with: {id: " + std::to_string(4510 + 3 * i) +
                    ", front_seat: " + std::to_string(4511 + 3 * i) + ", back_seat: " + std::to_string(4512 + 3 * i) +
                    "}}\n";
        yaml += R"(
- name: Hall
  MWRoom: {RoomTag: {RoomName: Hall}, SaveHierarchy: ./Things}
  children:
    - name: Things
      children:
        - {name: Girl, use: characters/girl, at: [-4, -3.4], MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 77}}}
        - {name: Boy, use: characters/boy, at: [4, -3.4], MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 78}}}
)";
        yaml += extra;
        WakePoses();
        Room(yaml);
        RunFor(0.5f);
    }
    GPSMapCar& CarNumber(int i) { return *Find("GPS/Things/Car " + std::to_string(i)).Get<GPSMapCar>(); }
    // A doll by its name, wherever it sits now.
    Core::MWDraggableObject& Doll(const std::string& name) {
        for (const Ref<MWECharacterController>& c : MWECharacterController::characters)
            if (c && c->Owner().Name() == name)
                return *c->DraggableObject();
        throw std::runtime_error("no doll " + name);
    }
    Core::MWSocket& Seat(GPSMapCar& car, int i) { return *car.Sockets()[static_cast<std::size_t>(i)]; }
};

// A car that last stood in another app starts parked out of sight; called, it drives into the car room and stops at
// the camera; sent away, it drives out past the room's right edge.
TEST_F(TravelCarTest, ACarOfAnotherAppIsParkedAndDrivesInAndOutWhenCalled) {
    Cars(1);
    GPSMapCar& car = CarNumber(0);
    EXPECT_FALSE(car.IsVisible());
    EXPECT_NEAR(car.WorldPositionX(), GPSMapCar::ParkedX, 1e-4);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    car.ShowCar();
    EXPECT_TRUE(car.IsVisible());
    EXPECT_EQ(car.lastGame, "org.mirrowen.house");
    EXPECT_LT(car.WorldPositionX(), 20) << "it starts left of the car room";
    RunFor(6);
    EXPECT_NEAR(car.WorldPositionX(), CameraX(), 0.11f);
    EXPECT_NEAR(car.lastGamePosition, CameraX(), 1e-4);
    car.HideCar();
    EXPECT_FALSE(car.IsVisible());
    RunFor(6);
    EXPECT_GT(car.WorldPositionX(), 40) << "out past the car room";
}

// Two cars: calling the second through its button sends the first away, and the second waits until it has gone.
TEST_F(TravelCarTest, ACalledCarWaitsForTheVisibleOneToDriveOut) {
    Cars(2);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    CarNumber(0).ShowCar();
    RunFor(6);
    auto& button = Make("Button").Add<GPSCarButton>();
    button.SetCar(Ref<GPSMapCar>(&CarNumber(1)));
    button.ButtonPressed();
    EXPECT_FALSE(CarNumber(0).IsVisible());
    EXPECT_TRUE(CarNumber(1).IsVisible());
    RunFor(0.5f);
    EXPECT_LT(CarNumber(1).WorldPositionX(), 20) << "still waiting off the room";
    RunFor(10);
    EXPECT_GT(CarNumber(0).WorldPositionX(), 40);
    EXPECT_NEAR(CarNumber(1).WorldPositionX(), CameraX(), 0.11f);
    button.ButtonPressed();
    EXPECT_FALSE(CarNumber(1).IsVisible()) << "a tap on the visible car's button sends it away";
}

// Seated dolls leave their seats for the first ordinary room at a save; the car remembers who sat where and seats
// them again when it starts; a seat index the car does not have falls back to its first empty seat.
TEST_F(TravelCarTest, ASaveUnseatsTheDollsAndTheStartSeatsThemAgain) {
    Cars(1);
    GPSMapCar& car = CarNumber(0);
    ASSERT_EQ(car.Sockets().size(), 2u);
    ASSERT_TRUE(Seat(car, 0).Receive(Doll("Girl"), false, true));
    ASSERT_TRUE(Seat(car, 1).Receive(Doll("Boy"), false, true));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(car.socketData, (std::vector<SocketData>{{0, 77}, {1, 78}}));
    EXPECT_EQ(Seat(car, 0).Count(), 0);
    EXPECT_EQ(Doll("Girl").Owner().GetTransform().Parent(), &Find("Hall/Things").GetTransform());

    // A car made again from the save, with a seat index from a car with more seats.
    car.socketData = {{1, 78}, {5, 77}, {0, 999}};
    Engine::SceneObject* again = Engine::SceneObject::Instantiate(car.Owner(), car.GetTransform().Parent());
    Engine::DestroyImmediate(car.Owner());
    Frames(2);
    GPSMapCar& rebuilt = *again->Get<GPSMapCar>();
    EXPECT_TRUE(Seat(rebuilt, 1).Contains(Doll("Boy")));
    EXPECT_TRUE(Seat(rebuilt, 0).Contains(Doll("Girl"))) << "no seat 5: the first empty seat";
}

// Only dolls are seated.
TEST_F(TravelCarTest, SeatsTakeOnlyDolls) {
    Cars(1);
    auto& ball = Make("Ball").Add<Core::MWDraggableObject>();
    Frames(1);
    EXPECT_TRUE(GPSMapCar::ShouldIgnoreDraggable(Ref<Core::MWDraggableObject>(&ball), {}));
    EXPECT_FALSE(GPSMapCar::ShouldIgnoreDraggable(Ref<Core::MWDraggableObject>(&Doll("Girl")), {}));
}

// A car waiting for the car room that is gone before the room changes leaves nothing behind that could call it.
TEST_F(TravelCarTest, ACarWaitingToArriveThatIsDestroyedIsForgotten) {
    Cars(1);
    const std::size_t before = camera->onRoomChanged.Count();
    CarNumber(0).WaitEnter();
    CarNumber(0).WaitEnter();
    EXPECT_EQ(camera->onRoomChanged.Count(), before + 1) << "subscribed once";
    Engine::DestroyImmediate(CarNumber(0).Owner());
    Frames(1);
    EXPECT_EQ(camera->onRoomChanged.Count(), before);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
}

// A car sent here by another app waits for the car room and drives in when the room is entered.
TEST_F(TravelCarTest, ACarSentHereArrivesWhenTheCarRoomIsEntered) {
    std::string map = std::string(TravelMap) + "- {name: Loader, GPSRoomLoadBehavior: {}}\n";
    Room(map);
    RunFor(0.2f);
    GPSMapCar& car = Car();
    car.WaitEnter();
    EXPECT_FALSE(car.IsVisible());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
    EXPECT_TRUE(car.IsVisible());
    EXPECT_EQ(car.lastGame, "org.mirrowen.house");
    RunFor(6);
    EXPECT_NEAR(car.WorldPositionX(), CameraX(), 0.11f);
}

// The hand-over record decides whether a location without a map loads its travel room: only with its own version.
TEST_F(TravelCarTest, TheTravelRoomLoadsWithAMapOrARecordOfItsVersion) {
    auto& loading = Make("Loader").Add<GPSRoomLoadBehavior>();
    Frames(1);
    EXPECT_FALSE(loading.ShouldLoad()) << "no map, no record";
    GPSStateData::SaveStateData(*files, Share(), {10, "", "", ""});
    EXPECT_TRUE(loading.ShouldLoad());
    loading._version = 11;
    EXPECT_FALSE(loading.ShouldLoad());
    EXPECT_TRUE(loading.ShouldLoad("Kitchen")) << "every other room loads";
    // The same answers through the sharing service's room filters, which forget the behaviour with its object.
    EXPECT_FALSE(Core::MWSharingHooks::ShouldLoadRoom("GPS"));
    EXPECT_TRUE(Core::MWSharingHooks::ShouldLoadRoom("Kitchen"));
    Engine::Device::SetMemoryMB(1024);
    loading._version = 10;
    EXPECT_FALSE(loading.ShouldLoad()) << "a low-end device never does";
    Engine::Device::SetMemoryMB(std::nullopt);
    Engine::DestroyImmediate(loading.Owner());
    EXPECT_TRUE(Core::MWSharingHooks::ShouldLoadRoom("GPS")) << "no filter is left once its behaviour has gone";
}

// A scene with a map stamps its version into the record after a save, keeping what the record held.
TEST_F(TravelCarTest, ASaveWithAMapStampsTheVersionAndKeepsTheRest) {
    GPSStateData::SaveStateData(*files, Share(), {3, "org.mirrowen.triptown", "Van", "theirs"});
    Map("- {name: Loader, GPSRoomLoadBehavior: {_version: 12}}\n");
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_EQ(GPSStateData::TryLoadStateData(*files, Share()),
              (GPSStateData{12, "org.mirrowen.triptown", "Van", "theirs"}));
}

// The car buttons keep to the car room.
TEST_F(TravelCarTest, TheCarButtonsShowInTheCarRoomOnly) {
    Room("- {name: Buttons, CarRoomOnly: {target: ./Cars}, children: [{name: Cars}]}\n");
    Frames(1);
    EXPECT_FALSE(Find("Buttons/Cars").ActiveSelf());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_TRUE(Find("Buttons/Cars").ActiveSelf());
    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(2);
    EXPECT_FALSE(Find("Buttons/Cars").ActiveSelf());
}

// The row of car buttons is built while the game opens away from the car room, its button switched off: it waits
// folded, a button per car of the map room, and only the car button in the car room folds it out and back.
TEST_F(TravelCarTest, TheCarRowBuiltAwayFromTheCarRoomWaitsFoldedForItsButton) {
    Cars(2, "- {name: Car buttons, use: travel/car_buttons}\n");
    const auto images = [this] {
        std::vector<Engine::Image*> shown;
        for (const Ref<Engine::RectTransform>& e :
             Find("Car buttons/Cars/Car list").Get<Menus::MWButtonListPopup>()->elements)
            shown.push_back(e->Owner().Get<Engine::Image>().Get());
        return shown;
    };
    ASSERT_EQ(images().size(), 2u);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(1);
    for (Engine::Image* image : images()) {
        EXPECT_FALSE(image->Enabled()) << "folded before a tap";
        EXPECT_EQ(image->Owner().Get<Engine::RectTransform>()->SizeDelta().x, 0);
    }
    Find("Car buttons/Cars").Get<Menus::MWInterfaceButton>()->pointerClick.Raise();
    RunFor(2);
    for (Engine::Image* image : images()) {
        EXPECT_TRUE(image->Enabled()) << "folded out";
        EXPECT_GT(image->Owner().Get<Engine::RectTransform>()->SizeDelta().x, 90);
    }
    Find("Car buttons/Cars").Get<Menus::MWInterfaceButton>()->pointerClick.Raise();
    RunFor(2);
    for (Engine::Image* image : images())
        EXPECT_FALSE(image->Enabled()) << "folded back";
}

// The siren shows its lights in turn, one step every `speed` seconds, and a tap switches them off.
TEST_F(TravelCarTest, TheSirenCyclesItsLights) {
    Room(R"(
- name: Siren
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  GPSMapCarSiren: {clickable: ., isOpen: true, speed: 0.5, objects: [./A, ./B, ./C]}
  children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}]
)");
    std::string seen;
    for (int step = 0; step < 4; ++step) {
        RunFor(0.5f);
        for (const char* light : {"A", "B", "C"})
            if (Find(std::string("Siren/") + light).ActiveSelf())
                seen += light;
    }
    EXPECT_EQ(seen.substr(0, 4), "ABCA");
    Tap({0, 0});
    RunFor(1);
    for (const char* light : {"A", "B", "C"})
        EXPECT_FALSE(Find(std::string("Siren/") + light).ActiveSelf());
}

// The bench lays what it holds out from its last one at x 0, and closes up when one leaves; a doll on it is not
// parked on the shelf while it sits there.
TEST_F(TravelCarTest, TheBenchLinesUpWhatItHolds) {
    WakePoses();
    Room(R"(
- name: Bench
  use: toys/socket
  with: {id: 4590, tag: Default\CharSitArea, size: [4, 1], capacity: 3, places: 3}
  GPSMapCarSocketOffseter: {socket: ., offsetPerItem: 1.5}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Boy, use: characters/boy, at: [4, -3.4]}
)");
    auto& bench = *Find("Bench").Get<Core::MWSocket>();
    for (const char* doll : {"Girl", "Boy"})
        ASSERT_TRUE(bench.Receive(Doll(doll), false, true));
    RunFor(0.5f);
    const auto x = [&](const char* doll) { return Doll(doll).Owner().GetTransform().LocalPosition().x; };
    EXPECT_NEAR(x("Boy"), 0, 1e-4) << "the last one at 0";
    EXPECT_NEAR(x("Girl"), 1.5f, 1e-4);
    EXPECT_FALSE(Doll("Girl").Get<MWECharacterController>()->addToMenu);
    bench.Remove(Doll("Boy"));
    EXPECT_NEAR(x("Girl"), 0, 1e-4) << "closed up";
    EXPECT_TRUE(Doll("Boy").Get<MWECharacterController>()->addToMenu);
}

// The slider keeps a larger content covering the view and never moves a smaller one on that axis.
TEST_F(TravelCarTest, TheSliderKeepsTheContentOverTheView) {
    auto& content = Make("Content");
    auto& slider = Make("Slider").Add<GPSMapSlider>();
    slider.content = Ref<Engine::SceneObject>(&content);
    slider._bounds = {{0, 0, 0}, {5, 3, 0}};
    slider.contentSize = {20, 4};
    slider.TryToMove({100, 100});
    EXPECT_NEAR(content.GetTransform().Position().x, 5, 1e-4) << "its left edge at the view's left edge";
    EXPECT_NEAR(content.GetTransform().Position().y, 100, 1e-4) << "lower than the view: not corrected";
    slider.TryToMove({-100, 0});
    EXPECT_NEAR(content.GetTransform().Position().x, -5, 1e-4);
    slider.TryToMove({2, 0});
    EXPECT_NEAR(content.GetTransform().Position().x, 2, 1e-4) << "already covering: left as it is";
}

TEST(ScrollCentringTest, CentresTheItemAndLeavesAnAxisThatCannotScroll) {
    struct Case {
        const char* name;
        Vec2 current, item, view, content, size;
        ScrollAxes axes;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"moves right", {0.5f, 0.5f}, {100, 0}, {0, 0}, {600, 400}, {400, 400}, {}, {1, 0.5f}},
        {"clamped", {0.9f, 0.5f}, {100, 0}, {0, 0}, {600, 400}, {400, 400}, {}, {1, 0.5f}},
        {"unrestricted", {0.9f, 0.5f}, {100, 0}, {0, 0}, {600, 400}, {400, 400}, {true, true, true}, {1.4f, 0.5f}},
        {"content as large as the view", {0.3f, 0.7f}, {100, 80}, {0, 0}, {400, 400}, {400, 400}, {}, {0.3f, 0.7f}},
        {"content smaller than the view", {0.3f, 0.7f}, {100, 80}, {0, 0}, {300, 200}, {400, 400}, {}, {0.3f, 0.7f}},
        {"no vertical scrolling",
         {0.5f, 0.2f},
         {0, -50},
         {0, 0},
         {400, 800},
         {400, 400},
         {true, false, false},
         {0.5f, 0.2f}},
        {"down", {0.5f, 0.5f}, {0, -100}, {0, 0}, {400, 800}, {400, 400}, {}, {0.5f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 got = CenteredScrollPosition(c.current, c.item, c.view, c.content, c.size, c.axes);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5);
    }
}

// The older car container pairs ids and seat names by place: an id past the names has no seat and is skipped.
TEST_F(TravelCarTest, TheCarContainerSkipsIdsWithoutASeatName) {
    WakePoses();
    Room(R"(
- name: Van
  CarContainer: {}
  children:
    - {name: Seat A, use: toys/socket, at: [-1, 0], with: {id: 4595, tag: Default\CharSitArea, size: [1.2, 1.2]}}
    - {name: Seat B, use: toys/socket, at: [1, 0], with: {id: 4596, tag: Default\CharSitArea, size: [1.2, 1.2]}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 77}}}
- {name: Boy, use: characters/boy, at: [4, -3.4], MWShareItem: {shareInformations: {originGame: house, currentGame: house, objectID: 78}}}
)");
    auto& van = *Find("Van").Get<CarContainer>();
    van.charactersIDs = {78, 77};
    van.socketNames = {"Seat B"};
    van.MoveCharactersIn();
    RunFor(0.5f);
    EXPECT_TRUE(van.GetSocket("Seat B")->Contains(Doll("Boy")));
    EXPECT_EQ(van.GetSocket("Seat A")->Count(), 0);
    EXPECT_EQ(Doll("Girl").CurrentSocketParent(), Ref<Core::MWSocket>());
}

} // namespace
} // namespace Mirrowen::Features::Testing
