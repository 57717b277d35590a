// The repair car under real touches: driven by a finger along the road.
#include <gtest/gtest.h>

#include "locations/garage/car/car.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class CarTest : public LocationTest {
protected:
    void Car(const std::string& extra = {}) {
        Room(R"(
- name: Car
  use: garage/repair_car
  at: [0, -3.4]
  with: {id: 900, front_socket: 901, back_socket: 902, front_wheel: 903, back_wheel: 904, inlet: 905, fuel_funnel: 906, oil_funnel: 907, red_clip: 908, black_clip: 909}
)" + extra);
        car = &Component<MWCGarageCarTire>("Car");
    }
    MWCGarageCarTire* car = nullptr;
};

TEST_F(CarTest, FollowsTheFingerAlongTheRoad) {
    Car();
    Press({0, -2.6});
    DragTo({3, -2.6});
    Release();
    EXPECT_NEAR(car->WorldPositionX(), 3, 0.05f);
    EXPECT_NEAR(car->WorldPositionY(), -3.4f, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
namespace Mirrowen::Locations::Testing {
namespace {
TEST_F(CarTest, Probe) {
    Car();
    Press({0.7f, -2.8f});
    DragTo({3, -2.8f});
    Release();
    EXPECT_NEAR(car->WorldPositionX(), 2.3f, 0.05f);
}
} // namespace
} // namespace Mirrowen::Locations::Testing
