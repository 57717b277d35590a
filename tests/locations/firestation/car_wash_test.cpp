// The car wash under real touches: the spray brush held over a muddy vehicle, and the sponge rubbed over it.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.hpp"
#include "locations/firestation/car_wash/car_wash.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/garage/vehicle.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A muddy ambulance in the middle with its wash pieces, and the car wash's rack on the left.
class CarWash : public FireStationTest {
protected:
    CarWash() {
        Room(R"(
- name: Ambulance
  at: [2, 0]
  MWCFireStationFireAmbulanceTruck: {mud: ./Mud}
  children:
    - name: Mud
      children: [{name: Splash 1}, {name: Splash 2}]
    - {name: Wash, use: firestation/vehicle_wash, with: {size: [4, 3], outline: [[-2, -1.5], [2, -1.5], [2, 1.5], [-2, 1.5]], rubs: 5}}
- {name: Car wash, use: firestation/car_wash, at: [-4, -6]}
)");
        vehicle = Find("Ambulance").Get<MWCFireStationFireAmbulanceTruck>();
    }
    bool WashAreaOpen() { return Find("Ambulance/Wash/Wash area").Get<Engine::BoxCollider2D>()->Enabled(); }
    // Lifted by a finger and brought over the vehicle's middle.
    void Lift(const char* tool) {
        Press(Thing(tool).WorldPosition());
        DragTo({2, 0.5f}, 8);
    }
    Ref<MWCFireStationFireAmbulanceTruck> vehicle;
};

TEST_F(CarWash, TheSprayBrushHeldOverTheVehicleForThreeSecondsWashesIt) {
    ASSERT_TRUE(vehicle->HasMud());
    EXPECT_FALSE(WashAreaOpen()) << "no tool in a hand";
    Lift("Spray brush");
    EXPECT_TRUE(WashAreaOpen());
    RunFor(1);
    DragTo({-5, 2}, 4);
    RunFor(2.5f);
    EXPECT_TRUE(vehicle->HasMud()) << "taken away before three seconds";
    DragTo({2, 0.5f}, 4);
    RunFor(3.2f);
    EXPECT_FALSE(vehicle->HasMud());
    Release();
    EXPECT_FALSE(WashAreaOpen());
}

// Each rub inside the outline counts one down; at nothing the mud goes. Rubs outside count nothing.
TEST_F(CarWash, RubbingTheSpongeOverTheVehicleUntilTheCountRunsOutWashesIt) {
    auto& outline = *Find("Ambulance/Wash/Wash area").Get<MWCFireStationPolygon>();
    Press(Thing("Big sponge").WorldPosition());
    DragTo({-5, 0.5f}, 4);
    EXPECT_EQ(outline.CountLeft(), 5) << "rubs outside the outline count nothing";
    DragTo({1.5f, -0.8f}, 3);
    DragTo({2.5f, -0.8f}, 3);
    EXPECT_TRUE(vehicle->HasMud());
    EXPECT_EQ(outline.CountLeft(), 2);
    DragTo({1, -0.9f}, 3);
    EXPECT_FALSE(vehicle->HasMud());
    EXPECT_TRUE(outline.IsShowingClean());
    Release();
    RunFor(3.6f);
    EXPECT_FALSE(outline.IsShowingClean()) << "ready again after its rest";
    EXPECT_EQ(outline.CountLeft(), 5);
}

// Two tools in two hands: dropping one keeps the wash area open, dropping both shuts it.
TEST_F(CarWash, TheWashAreaStaysOpenWhileAnyToolIsHeld) {
    auto& count = *Find("Ambulance/Wash/Wash area").Get<MWCCarWash>();
    TouchScript::Down(1, Pixel(Thing("Spray brush").WorldPosition()));
    TouchScript::Down(2, Pixel(Thing("Big sponge").WorldPosition()));
    Frames(3);
    EXPECT_EQ(count.washerNum(), 2);
    TouchScript::Up(1, Pixel(Thing("Spray brush").WorldPosition()));
    Frames(3);
    EXPECT_TRUE(WashAreaOpen());
    TouchScript::Up(2, Pixel(Thing("Big sponge").WorldPosition()));
    Frames(3);
    EXPECT_EQ(count.washerNum(), 0);
    EXPECT_FALSE(WashAreaOpen());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
