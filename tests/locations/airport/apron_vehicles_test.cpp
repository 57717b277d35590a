// The apron's service vehicles: the fuel truck's hose and gauge, the belt loader between the hold and the ground,
// and the car screen that sends them to the aeroplane and away again.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scripted_draws.hpp"
#include "locations/airport/apron/belt_loader.hpp"
#include "locations/airport/apron/car_changer.hpp"
#include "locations/airport/apron/fuel_truck.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class Vehicles : public AirportTest {
protected:
    void SetUp() override {
        Room(R"(
- name: Fuel truck
  at: [6, -3]
  MWCAirportFuelTruck:
    lever: /Lever
    hose: ./Hose
    hoseOut: [-2, 0, 0]
    fuelGaugeSmall: [./G0, ./G1, ./G2, ./G3, ./G4]
  children: [{name: Wheel R}, {name: Wheel L}, {name: Hose}, {name: G0}, {name: G1}, {name: G2}, {name: G3}, {name: G4}]
- {name: Lever, at: [-6, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Loader
  at: [12, -3]
  MWCAirportConveyorCar:
    spawnHere: [3, 1, 0]
    goLeft: [-2, 2, 0]
    goRight: [2, -2, 0]
    minPosY: -2
    maxPosY: 1.5
    arrowR: /Down
    arrowL: /Up
    socket: /Belt
    poolSocket: /Hold
  children: [{name: Wheel R}, {name: Wheel L}]
- {name: Down, at: [-4, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Up, at: [-3, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Belt, use: toys/socket, at: [3, 0], with: {id: 22950, tag: Airport\Luggage, size: [4, 3], capacity: -1}}
- name: Hold
  use: toys/socket
  at: [-3, -1]
  with: {id: 22951, tag: Airport\Luggage, size: [2, 2], capacity: -1}
  children:
    - {name: Bag 1, use: toys/draggable, with: {id: 22952, picture: "emoji:🧳", tags: [{socketTag: {name: Airport\Luggage}}]}}
    - {name: Bag 2, use: toys/draggable, with: {id: 22953, picture: "emoji:🧳", tags: [{socketTag: {name: Airport\Luggage}}]}}
- name: Machine
  MWCAirportCarChanger:
    car1: /Loader
    car2: /Fuel truck
    carScreen1: /Screen/Loader picture
    carScreen2: /Screen/Truck picture
    greenButton: /Go
    rightArrow: /Next
    carGoToHere: 0
    carGoToThere: 12
    airplaneInside: /Open hold
    fuelTruck: /Fuel truck
    conveyorCar: /Loader
- name: Screen
  children: [{name: Loader picture}, {name: Truck picture}]
- {name: Go, at: [0, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Next, at: [1, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Open hold, active: false}
)");
    }
    MWCAirportFuelTruck& Truck() { return Component<MWCAirportFuelTruck>("Fuel truck"); }
    MWCAirportCarChanger& Changer() { return Component<MWCAirportCarChanger>("Machine"); }
    float X(const char* name) { return Find(name).GetTransform().Position().x; }
};

TEST_F(Vehicles, TheHosePumpsOnceAfterEachArrival) {
    Tap({-6, 3});
    EXPECT_FALSE(Truck().goOut);
    RunFor(1.6f);
    EXPECT_NEAR(Find("Fuel truck/Hose").GetTransform().LocalPosition().x, -2, 1e-3f);
    RunFor(2.1f);
    EXPECT_FALSE(Find("Fuel truck/G1").ActiveSelf());
    EXPECT_TRUE(Find("Fuel truck/G2").ActiveSelf());
    RunFor(3.1f);
    EXPECT_FALSE(Find("Fuel truck/G4").ActiveSelf());
    EXPECT_FALSE(Truck().Pumping());
    Tap({-6, 3}); // in
    RunFor(1.7f);
    EXPECT_TRUE(Truck().goOut);
    Truck().ResetGauge();
    Tap({-6, 3}); // out again after an arrival: it pumps
    RunFor(2.6f);
    EXPECT_TRUE(Truck().Pumping());
    Tap({-6, 3}); // in: the pump stops where it is
    RunFor(1.7f);
    Tap({-6, 3}); // out once more: no pumping until the truck comes again
    RunFor(2.6f);
    EXPECT_FALSE(Truck().Pumping());
}

TEST_F(Vehicles, TheLoaderUnloadsTheHoldAndLoadsItBackAndASaveEmptiesTheBelt) {
    auto& belt = Component<MWSocket>("Belt");
    auto& hold = Component<MWSocket>("Hold");
    Tap({-4, 3});
    RunFor(1.6f);
    EXPECT_GE(belt.Count(), 1);
    Tap({-3, 3}); // up: what rides comes back into the hold
    RunFor(3);
    EXPECT_EQ(belt.Count(), 0);
    EXPECT_EQ(hold.Count(), 2);
    Tap({-3, 3}); // the same arrow again stops it
    EXPECT_FALSE(Component<MWCAirportConveyorCar>("Loader").holdingL);
    Tap({-4, 3});
    RunFor(1.6f);
    ASSERT_GE(belt.Count(), 1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(belt.Count(), 0);
    EXPECT_EQ(hold.Count(), 2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
}

// Frame by frame at 60 frames a second: the first piece leaves the hold on the frame its drawn 0.75 s are up, the
// press's own frame counted, and the next on the frame its own second since the first is up.
TEST_F(Vehicles, EachPieceLeavesTheHoldOnTheFrameItsDrawnTimeIsUp) {
    auto& hold = Component<MWSocket>("Hold");
    Engine::ScriptDraws({0.75, 1.0});
    TouchScript::Down(1, Pixel({-4, 3}));
    int first = 0, second = 0;
    for (int frame = 1; frame <= 120 && !second; ++frame) {
        Frames(1);
        if (!first && hold.Count() == 1)
            first = frame;
        if (hold.Count() == 0)
            second = frame;
    }
    TouchScript::Up(1, Pixel({-4, 3}));
    EXPECT_EQ(first, 45);
    EXPECT_EQ(second - first, 60);
}

TEST_F(Vehicles, TheCarScreenSwapsTheCarsAndAChangeRunsToItsEndWithTheScreenShut) {
    Tap({0, 3}); // the belt loader comes
    RunFor(2.4f);
    EXPECT_TRUE(Find("Open hold").ActiveSelf());
    RunFor(0.8f);
    EXPECT_NEAR(X("Loader"), 0, 1e-3f);
    EXPECT_FALSE(Changer().Changing());
    Tap({1, 3}); // the fuel truck on the screen
    EXPECT_TRUE(Find("Screen/Truck picture").ActiveSelf());
    Tap({0, 3});
    Find("Screen").SetActive(false); // the screen shut half-way
    Tap({0, 3});                     // and taps meanwhile change nothing
    RunFor(7);
    EXPECT_NEAR(X("Loader"), 12, 1e-3f);
    EXPECT_NEAR(X("Fuel truck"), 0, 1e-3f);
    EXPECT_FALSE(Find("Open hold").ActiveSelf());
    EXPECT_EQ(Changer().currentCarIndex, 2);
    // Green on the car that is there sends it away, and none comes.
    Find("Screen").SetActive(true);
    Tap({0, 3});
    RunFor(4.5f);
    EXPECT_NEAR(X("Fuel truck"), 12, 1e-3f);
    EXPECT_EQ(Changer().currentCarIndex, 0);
}

TEST_F(Vehicles, ALoadFindsTheCarThatStandsAtThePlane) {
    Find("Fuel truck").GetTransform().SetPosition({0, -3, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Changer().currentCarIndex, 2);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
