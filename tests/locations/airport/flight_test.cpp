// The aeroplane's flight from the cockpit: the engine, the lever and what follows each manoeuvre.
#include <gtest/gtest.h>

#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/flight/speed_lever.hpp"
#include "locations/airport/flight/takeoff_sign.hpp"

namespace Mirrowen::Locations::Testing {

class FlightTest : public AirportTest {};

TEST_F(FlightTest, TheLeverFliesOnlyWithTheEngineRunning) {
    Room(R"(
- name: Engine button
  at: [2, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportEngineButton: {lever: "/Mennen Speed Stick"}
  children: [{name: Off}, {name: On}]
- name: Mennen Speed Stick
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportSpeedLever: {buttonScript: "/Engine button", timeToMovePlane: 2}
  children: [{name: Handle, children: [{name: Light}]}, {name: Land icon}, {name: Take-off icon}]
)");
    auto& lever = *Find("Mennen Speed Stick").Get<MWCAirportSpeedLever>();
    Tap({5, 2});
    RunFor(0.5f);
    EXPECT_FALSE(lever.inAir) << "no engine, no flight";
    Tap({2, 2});
    RunFor(0.5f);
    EXPECT_TRUE(lever.engine);
    Tap({5, 2});
    RunFor(0.2f);
    EXPECT_TRUE(lever.inAir);
    Tap({5, 2});
    RunFor(0.2f);
    EXPECT_TRUE(lever.inAir) << "the lever is deaf while the aeroplane climbs";
    RunFor(3.5f);
    Tap({5, 2});
    RunFor(0.2f);
    EXPECT_FALSE(lever.inAir) << "the next manoeuvre lands";
}

} // namespace Mirrowen::Locations::Testing
