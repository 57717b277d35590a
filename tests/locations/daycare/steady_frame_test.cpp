#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyDaycare : Testing::SteadyLocation {
    SteadyDaycare() : SteadyLocation("daycare") {}
};

TEST_F(SteadyDaycare, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The girl and the baby wait in the first room with the nanny and their father.
    CarryAndCount("Entrance", {"Girl", "Baby"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
