// The two cars that drive through the gate between the baggage room and the apron: the luggage car with something
// on its seat, and the car a doll drives. A trip needs the gate open and the door right, and only one runs at once.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/baggage_room/airport_car.hpp"
#include "locations/airport/baggage_room/luggage_car.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Gates = R"(
- name: Gate
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
- name: Gatefindthisplease
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
- name: Door
  at: [-2, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
- {name: Seat, use: toys/socket, at: [-3, -1], with: {id: 22970, tag: Airport\Seat}}
- {name: Box, use: toys/draggable, at: [0, -3], with: {id: 22971, picture: "emoji:📦", tags: [{socketTag: {name: Airport\Seat}}]}}
)";

class GateCars : public AirportTest {
protected:
    void Build(std::string_view car) {
        std::string text = Gates;
        text.append(car);
        Room(text);
    }
    auto& Gate(const char* name) { return Component<Extensions::MWEClickObjectAnimation>(name); }
    void Seat() {
        ASSERT_TRUE(Component<MWSocket>("Seat").Receive(Thing("Box")));
        Frames(20);
    }
};

TEST_F(GateCars, TheLuggageCarGoesOnlyWithTheGateOpenAndSomethingOnItsSeat) {
    Build(R"(
- name: Luggage car
  at: [-4, -2]
  MWCAirportLuggageCar:
    gateDoor: /Gate
    carDoor: /Door
    carSeat: /Seat
    securityAPos: [-4, -2, 0]
    securityBPos: [-6, -2, 0]
    runwayAPos: [6, -2, 0]
    runwayBPos: [4, -2, 0]
    apronFromX: 0
)");
    auto& car = Component<MWCAirportLuggageCar>("Luggage car");
    Tap({-5, 2}); // opens both sides, but the seat is empty
    RunFor(0.5f);
    EXPECT_TRUE(GateOpen(Gate("Gate")));
    EXPECT_TRUE(GateOpen(Gate("Gatefindthisplease")));
    EXPECT_FALSE(car.isTransitioning);
    Seat();
    Tap({-2, 2}); // the door opens: no trip
    RunFor(0.5f);
    EXPECT_FALSE(car.isTransitioning);
    Tap({-2, 2}); // and shuts: off it goes
    RunFor(0.5f);
    EXPECT_TRUE(car.isTransitioning);
    Tap({-5, 2}); // the gate hears nothing meanwhile
    RunFor(4);
    EXPECT_TRUE(GateOpen(Gate("Gate")));
    EXPECT_FALSE(car.isTransitioning);
    EXPECT_TRUE(car.isOutside);
    EXPECT_NEAR(car.WorldPositionX(), 4, 1e-3f);
}

TEST_F(GateCars, TheDollsCarMakesOneTripForTwoQuickTaps) {
    Build(R"(
- name: Car
  at: [-4, -2]
  MWCAirportCar:
    gateInsideAnim: /Gate
    doorInsideAnim: /Door
    driverSeat: /Seat
    goOutsidePos: [-6, -2, 0]
    outsidePos: [4, -2, 0]
    goInsidePos: [6, -2, 0]
    insidePos: [-4, -2, 0]
    apronFromX: 0
)");
    auto& car = Component<MWCAirportCar>("Car");
    Tap({-5, 2}); // no driver: nothing
    RunFor(1);
    EXPECT_FALSE(car.Driving());
    Seat();
    Tap({-5, 2});
    Tap({5, 2}); // within half a second
    RunFor(1);
    EXPECT_TRUE(car.Driving());
    EXPECT_FALSE(car.goOutside);
    RunFor(3);
    EXPECT_FALSE(car.Driving());
    EXPECT_NEAR(car.WorldPositionX(), 4, 1e-3f); // on the apron, and the next trip goes in
    EXPECT_FALSE(car.goOutside);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
