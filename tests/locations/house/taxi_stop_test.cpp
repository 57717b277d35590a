// The taxi stop under real taps and frames, with a fixture scene standing in for the map: the call brings the car
// and seats the driver, the send-off drives it away and, after the save, opens the map in the location's place.
#include <gtest/gtest.h>

#include "core/runtime/game_services.hpp"
#include "core/scenes/build_scenes.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "house_fixture.hpp"
#include "locations/house/taxi_stop.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

// Notes what the taxi asks of the game around it.
struct Journal : Core::ISharingService {
    std::vector<std::string> log;
    void SetupSharing() override {}
    void Save() override { log.push_back("save"); }
    void Load() override {}
    void DeleteAllSavesOfGames() override {}
};

class Taxi : public HouseTest {
protected:
    Taxi() {
        WakePoses();
        Core::BuildScenes::Set({"boot", "locations/house/house", "fixtures/map"});
        Core::GameServices::sharing = &journal;
        Core::GameServices::reloadScene = [this](const std::string& scene) { journal.log.push_back("open " + scene); };
        Room(R"(
- name: Stop
  at: [0, 0]
  MWCHomeTaxiCall: {button: ./Button, car: /Car, rbellboy: /Driver, startoffset: -12, stopoffset: 2, startoffset2: 12,
                    speed: 0.5, mapDelay: 1, delay: 0.5, lightSprite: ./Light, sprite1: "emoji:🟡", sprite2: "emoji:⚪"}
  children:
    - {name: Light, at: [0, 3], SpriteRenderer: {sprite: "emoji:⚪"}}
    - {name: Button, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Car
  MWCHomeTaxiCar: {frontSeat: [./Seat], wheels: [./Front wheel, ./Back wheel], smokePart: ./Smoke}
  children:
    - {name: Seat, at: [0, -2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true},
       MWSocket: {socketTag: {name: Default\CharSitArea}}}
    - {name: Front wheel}
    - {name: Back wheel}
    - {name: Smoke, MWEInstantiateParticleSystem: {sprite: "emoji:✨", rate: 30}}
- {name: Driver, use: characters/man, at: [-6, -3.4]}
)");
        stop = Find("Stop").Get<MWCHomeTaxiCall>();
        car = Find("Car").Get<MWCHomeTaxiCar>();
    }
    ~Taxi() override {
        Core::GameServices::sharing = nullptr;
        Core::GameServices::reloadScene = nullptr;
        Core::BuildScenes::Set({});
    }
    float CarX() { return car->WorldPositionX(); }
    Journal journal;
    Ref<MWCHomeTaxiCall> stop;
    Ref<MWCHomeTaxiCar> car;
};

TEST_F(Taxi, ACallBringsTheCarWithItsDriverAndSteadyLight) {
    EXPECT_FLOAT_EQ(CarX(), -12) << "waiting out of view";
    Tap({-3, 0});
    EXPECT_TRUE(stop->carcalled);
    EXPECT_EQ(car->frontSeat[0]->Count(), 1) << "the driver takes the front seat";
    RunFor(1.f);
    EXPECT_GT(CarX(), -12);
    EXPECT_LT(CarX(), 2);
    EXPECT_FALSE(car->isRunning) << "the wheels turn only when it leaves";
    EXPECT_FLOAT_EQ(car->smokePart->ParticleSystem()->rateOverTime, 30);
    Tap({-3, 0}); // the button is off during the drive
    EXPECT_TRUE(stop->carcalled);
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(CarX(), 2) << "at the stop after about 2 s";
    EXPECT_EQ(Find("Stop/Light").Get<Engine::SpriteRenderer>()->GetSprite()->Name(), stop->sprite1->Name());
}

TEST_F(Taxi, SendingItOffSavesAndThenOpensTheMap) {
    Tap({-3, 0});
    RunFor(2.5f);
    Tap({-3, 0});
    EXPECT_FALSE(stop->carcalled);
    RunFor(0.3f);
    EXPECT_TRUE(car->isRunning);
    EXPECT_FLOAT_EQ(car->smokePart->ParticleSystem()->rateOverTime, 80);
    EXPECT_TRUE(journal.log.empty());
    RunFor(1.f);
    EXPECT_EQ(journal.log, (std::vector<std::string>{"save", "open fixtures/map"}));
}

// Where the location's rooms hold the travel map, the send-off leads to that room: nothing saves, no scene loads.
TEST_F(Taxi, SendingItOffInALocationWithAMapRoomGoesToThatRoom) {
    general->rooms.push_back(Core::Testing::CameraTest::Room("GPS", 70, 85));
    Tap({-3, 0});
    RunFor(2.5f);
    Tap({-3, 0});
    RunFor(1.5f);
    EXPECT_TRUE(journal.log.empty());
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "GPS");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
