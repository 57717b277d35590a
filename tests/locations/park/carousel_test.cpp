// The carousel under real presses on its start and end buttons and pulls of its lever: the speed steps scale the
// base speed round and round, and a lever pulled while the ride stands leaves it standing until the start button.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.hpp"
#include "extensions/location_kit/animated_prop.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/surf_ride/carousel.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// multipliers is pasted in as a YAML list, such as [1, 2, 0.5], and the brace after it closes
// controller. The id 64590 stands twice, on the ride and in rAnimation, and both must change
// together.
std::string CarouselRoom(const std::string& multipliers) {
    return R"(
- name: Ride
  MWIdentifier: {ID: 64590}
  Animator:
    controller:
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5}}
        - {name: Interactive, clip: {name: Interactive, length: 2, loop: true}}
  MWCMallAnim: {anim: ., _isActive: false}
- {name: Start, at: [-4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: End, at: [-2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Lever
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.1}}
        - {name: Interactive, clip: {name: Interactive, length: 0.1}}
  MWCMallAnim: {anim: ., activator: ., loop: false, activatorEffect: DoNothing}
- name: Carousel
  MWCBrisko1Carousel:
    rAnimation: {_target: /Ride, _objectId: 64590, _typeId: "Game:Mirrowen.Extensions.MWCMallAnim"}
    controller: {startButton: /Start, endButton: /End, lever: /Lever, speed: 1.5, speedMultipliers: )" +
           multipliers + "}\n";
}

class CarouselTest : public LocationTest {
protected:
    float Speed() { return Find("Ride").Get<Engine::Animator>()->Speed(); }
    Extensions::MWCMallAnim& Ride() { return *Find("Ride").Get<Extensions::MWCMallAnim>(); }
    // The lever's clips last 0.1 seconds, which is 6 frames at 60 a second; 8 let a pull finish
    // before the speed is read or the next pull comes.
    void Pull() {
        Tap({3, -2});
        Frames(8);
    }
};

TEST_F(CarouselTest, TheLeverWalksTheStepsRoundScaledByTheBaseSpeed) {
    Room(CarouselRoom("[1, 2, 0.5]"));
    Tap({-4, -2});
    EXPECT_TRUE(Ride().isActive());
    EXPECT_FLOAT_EQ(Speed(), 1) << "the first step does not reach the ride: it turns at its own speed";
    // A pull moves to the next step before applying it: 1.5 * 2 = 3, then 1.5 * 0.5 = 0.75, then
    // round to the first step with 1.5 * 1 = 1.5, and on to 3 again.
    for (float expected : {3.f, 0.75f, 1.5f, 3.f}) {
        Pull();
        EXPECT_FLOAT_EQ(Speed(), expected);
    }
    EXPECT_TRUE(Ride().isActive());
}

TEST_F(CarouselTest, ALeverPulledWhileItStandsWaitsForTheStartButton) {
    Room(CarouselRoom("[1, 2, 0.5]"));
    Tap({-4, -2});
    Tap({-2, -2});
    EXPECT_FLOAT_EQ(Speed(), 0) << "the end button pauses the ride";
    // The pull still moves from the first step to the second, but the ride gets the new speed, 1.5
    // * 2 = 3, only with the next start.
    Pull();
    EXPECT_FLOAT_EQ(Speed(), 0) << "still standing after the lever";
    EXPECT_FALSE(Find("Carousel").Get<MWCBrisko1Carousel>()->controller.isPlaying);
    Tap({-4, -2});
    EXPECT_FLOAT_EQ(Speed(), 3) << "the start button turns it at the speed the lever chose";
    EXPECT_EQ(Find("Ride").Get<Engine::Animator>()->StateName(), "Interactive");
}

TEST_F(CarouselTest, ASingleStepIsAppliedAgainAtEveryPull) {
    Room(CarouselRoom("[2]"));
    Tap({-4, -2});
    for (int i = 0; i < 2; ++i) {
        // The step after the only one is itself, so each pull gives 1.5 * 2 = 3. The second pull
        // shows that the speed is set anew and not multiplied onto the last, which would give 6.
        Pull();
        EXPECT_FLOAT_EQ(Speed(), 3);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
