// The entrance's window displays under taps: the bread figure's three waves end at rest, turning the short way
// through 0 degrees, and the pizza's pull ignores taps while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/object/transform.hpp"
#include "locations/bakery/entrance/bread_display.hpp"
#include "locations/bakery/entrance/pizza_display.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Displays = R"(
- name: Bread
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryBreadAnimation: {breadLeft: ./Left, breadRight: ./Right, hat: ./Hat, roller: ./Roller, upperLeftLimit: 20,
                            lowerLeftLimit: -20, upperRightLimit: 10, lowerRightLimit: -30, upperHatPos: 1.5, lowerRollerPos: -1}
  children: [{name: Left}, {name: Right, rotation: 5}, {name: Hat, at: [0, 1]}, {name: Roller, at: [0, -0.5]}]
- name: Pizza
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBakeryPizzaAnimation: {cheese: ./Cheese, pizzaSlice: ./Slice, pizzaEndPosition: [1, 1, 0], cheeseEndScale: 3}
  children: [{name: Cheese}, {name: Slice}]
)";

using DisplaysTest = LocationTest;

float SignedAngle(float degrees) {
    return std::remainder(degrees, 360.f);
}

TEST_F(DisplaysTest, TheBreadFigureWavesThreeTimesTheShortWayAndEndsAtRest) {
    Room(Displays);
    auto& bread = Component<MWCBakeryBreadAnimation>("Bread");
    Engine::Transform& left = Named("Left").GetTransform();
    Tap({-3, 0});
    // Swinging between 20 and -20 degrees it passes 0, never the long way round by 180.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_LE(std::abs(SignedAngle(left.LocalEulerAngles().z)), 20.5f) << "frame " << frame;
    }
    EXPECT_TRUE(bread.Animating());
    RunFor(0.8f);
    EXPECT_FALSE(bread.Animating());
    EXPECT_FLOAT_EQ(Named("Hat").GetTransform().LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(Named("Roller").GetTransform().LocalPosition().y, -0.5f);
    EXPECT_NEAR(SignedAngle(Named("Right").GetTransform().LocalEulerAngles().z), 5, 2);
}

TEST_F(DisplaysTest, APizzaPullIgnoresTapsWhileItRunsAndEndsAtRest) {
    Room(Displays);
    auto& pizza = Component<MWCBakeryPizzaAnimation>("Pizza");
    Tap({3, 0});
    // The slice goes furthest out, the cheese stretched to its end, at the end of each pull's first 0.6 s.
    float furthest = 0, longest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        furthest = std::max(furthest, Named("Slice").GetTransform().LocalPosition().x);
        longest = std::max(longest, Named("Cheese").GetTransform().LocalScale().y);
    }
    EXPECT_FLOAT_EQ(furthest, 1);
    EXPECT_FLOAT_EQ(longest, 3);
    RunFor(1.9f);
    Tap({3, 0}); // ignored: the pull runs on from the first tap
    RunFor(1.2f);
    EXPECT_FALSE(pizza.Animating());
    EXPECT_FLOAT_EQ(Named("Slice").GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(Named("Cheese").GetTransform().LocalScale().y, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
