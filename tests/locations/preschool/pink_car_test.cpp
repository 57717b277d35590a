// The playground's pink car: a held finger drives it along its track, facing the way it goes.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/playground/pink_car.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A held finger moves the car between the two end marks, x from -3 to 2, and the tests read the
// outcome from the car's transform and its engine flag. The car starts at 0, inside that range, so
// it can be driven both ways. The seat is a socket on the car, and filling it gives the engine a
// driver to run for.
constexpr const char* Track = R"(
- name: Track
  children:
    - {name: Left end, at: [-3, 0]}
    - {name: Right end, at: [2, 0]}
    - name: Car
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1.6, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCPreschoolPinkCar: {leftP: ../Left end, rightP: ../Right end, sound: sounds/car_engine}
      children:
        - {name: Seat, at: [0, 0.3], use: toys/socket, with: {id: 75788, tag: Default\CharSitArea, size: [0.8, 0.6]}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
)";

class PinkCarTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Track);
    }
    MWCPreschoolPinkCar& car() { return Component<MWCPreschoolPinkCar>("Car"); }
    float X() { return Named("Car").GetTransform().Position().x; }
    // The sign of the x scale tells the heading: below zero is right, above zero is left.
    float Facing() { return Named("Car").GetTransform().LocalScale().x; }
};

TEST_F(PinkCarTest, AHeldFingerDrivesItToTheTrackEndFacingTheWayItGoes) {
    Press({0, 0});
    DragTo({5, 0}, 4);
    Frames(60);
    EXPECT_NEAR(X(), 2, 0.01f) << "no further than the right end";
    EXPECT_LT(Facing(), 0) << "mirrored heading right";
    // The finger now rests between the ends, so the car must stop under it at -1 and not run on to
    // -3.
    DragTo({-1, 0}, 4);
    Frames(60);
    EXPECT_NEAR(X(), -1, 0.01f);
    EXPECT_GT(Facing(), 0);
    Release();
    Frames(10);
    EXPECT_NEAR(X(), -1, 0.01f);
    EXPECT_FALSE(car().EngineRunning()) << "an empty car makes no sound";
}

TEST_F(PinkCarTest, TheEngineRunsWhileTheFingerHoldsACarWithADriver) {
    Component<MWSocket>("Seat").Receive(Thing("Girl"), true, true);
    Frames(2);
    // The car's box reaches 0.8 across and 0.5 down from its centre, so this point is just inside
    // it.
    Press({0.75f, -0.45f}); // beside the driver, who takes touches of her own
    EXPECT_TRUE(car().EngineRunning());
    Release();
    EXPECT_FALSE(car().EngineRunning());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
