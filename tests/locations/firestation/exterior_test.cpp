// The exterior's props under real touches: the hydrant's valves and puddles, and a socket filled at the start.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/exterior/hydrant.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The room holds one hydrant with a valve on each side, and the tests tap a valve's position, let
// time run and read back its angle and its puddle. The order of parts in the text sets the index
// the tests use: Left is parts[0], Right is parts[1].
class HydrantTest : public FireStationTest {
protected:
    void SetUp() override {
        FireStationTest::SetUp();
        Room(R"(
- name: Hydrant
  MWCFireStationHydrant:
    loopSound: sounds/water_run
    parts:
      - {click: ./Left, rotate: 90, puddle: ./Left puddle}
      - {click: ./Right, rotate: 270, puddle: ./Right puddle}
  children:
    - {name: Left, at: [-2, 0], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [2, 0], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Left puddle, at: [-2, -2], SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
    - {name: Right puddle, at: [2, -2], SpriteRenderer: {sprite: "emoji:💧", color: [1, 1, 1, 0]}}
)");
    }
    MWCFireStationHydrant& Valves() { return Component<MWCFireStationHydrant>("Hydrant"); }
    // Takes the bare name of a child, while Puddle takes a whole path. The angle comes back as
    // read, so a quarter turn the other way may be -90 or 270; the test folds both onto one value,
    // since (-90 + 360) mod 360 = 270 and (270 + 360) mod 360 = 270.
    float Angle(const char* valve) {
        std::string path = "Hydrant/";
        return Find(path.append(valve)).GetTransform().LocalEulerAngles().z;
    }
    // Alpha is the measure of a puddle: the room makes both at 0, dry, and 1 is fully spread.
    float Puddle(const char* which) { return Find(which).Get<Engine::SpriteRenderer>()->GetColor().a; }
};

TEST_F(HydrantTest, AValveTurnsOpenTheShortWayAndThePuddleSpreadsThenDriesWhenShut) {
    Tap({2, 0});
    RunFor(0.25f);
    EXPECT_TRUE(Valves().parts[1].isOn);
    // 270 degrees is a quarter turn the other way.
    EXPECT_NEAR(std::fmod(Angle("Right") + 360.f, 360.f), 270, 0.01f);
    // The turn is checked 0.25 s after the tap, the puddle only after 1.75 s in all.
    RunFor(1.5f);
    EXPECT_NEAR(Puddle("Hydrant/Right puddle"), 1, 1e-3f);
    EXPECT_EQ(Puddle("Hydrant/Left puddle"), 0) << "each valve has its own puddle";
    Tap({2, 0});
    RunFor(1.8f);
    EXPECT_FALSE(Valves().parts[1].isOn);
    EXPECT_NEAR(std::fmod(Angle("Right") + 360.f, 360.f), 0, 0.01f);
    EXPECT_NEAR(Puddle("Hydrant/Right puddle"), 0, 1e-3f);
}

// No time is run between the taps, so the second one comes before the 0.25 s that the test above
// allows for a turn. The 2 s wait outlasts a full spread, so a puddle left running would show.
TEST_F(HydrantTest, TwoQuickTapsLeaveTheValveShutAndThePuddleDry) {
    Tap({-2, 0});
    Tap({-2, 0});
    RunFor(2);
    EXPECT_FALSE(Valves().parts[0].isOn);
    EXPECT_NEAR(Angle("Left"), 0, 0.01f);
    EXPECT_EQ(Puddle("Hydrant/Left puddle"), 0);
}

// The cup carries no tag, and with a capacity of 3 it can't be lack of room that keeps it out.
TEST_F(FireStationTest, AStartInSocketTakesItsFittingThingsAndSkipsTheOthers) {
    Room(R"(
- {name: Shelf, use: toys/socket, with: {id: 60, tag: Default\CharHat, capacity: 3, places: 3, size: [3, 1]},
   MWCStartInSocket: {obj: [/Helmet, /Cup, /Helmet]}}
- {name: Helmet, use: toys/draggable, at: [4, -3], with: {id: 61, picture: "emoji:⛑️", tags: [{socketTag: {name: Default\CharHat}}]}}
- {name: Cup, use: toys/draggable, at: [-4, -3], with: {id: 62, picture: "emoji:☕"}}
)");
    RunFor(0.5f);
    auto& shelf = Component<MWSocket>("Shelf");
    EXPECT_TRUE(shelf.Contains(Thing("Helmet")));
    EXPECT_FALSE(shelf.Contains(Thing("Cup")));
    // The helmet is listed twice in obj but must count once.
    EXPECT_EQ(shelf.DraggablesList().size(), 1u);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
