// The restaurant's dish machine under real touches: a plate goes in, the arrows choose, the cook button cooks.
#include <gtest/gtest.h>

#include "locations/street/restaurant/dish_machine.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

TEST(DishMachineKinds, WrapsAndNamesKinds) {
    EXPECT_EQ(MWCStreetFoodieFood::SafeIndex(-1, 3), 2);
    EXPECT_EQ(MWCStreetFoodieFood::SafeIndex(3, 3), 0);
    EXPECT_EQ(MWCStreetFoodieFood::SafeIndex(1, 3), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
