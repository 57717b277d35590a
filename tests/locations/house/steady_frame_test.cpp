#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHouse : Testing::SteadyLocation {
    SteadyHouse() : SteadyLocation("house") {}
};

TEST_F(SteadyHouse, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The entrance's first two things in view.
    CarryAndCount("Entrance", {});
}

} // namespace
} // namespace Mirrowen::Locations
