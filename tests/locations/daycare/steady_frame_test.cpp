#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyDaycare : Testing::SteadyLocation {
    SteadyDaycare() : SteadyLocation("daycare") {}
};

TEST_F(SteadyDaycare, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
