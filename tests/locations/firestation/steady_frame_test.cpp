#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyFireStation : Testing::SteadyLocation {
    SteadyFireStation() : SteadyLocation("firestation") {}
};

TEST_F(SteadyFireStation, DISABLED_AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // Off for now: the two children, held over the bed, enter its region and leave it on alternate frames, sitting
    // down on each entry and standing up on each exit; each change of pose rebuilds a support collider, which
    // allocates.
    // Other things of the first room go into sockets from a finger; the two children stay carried.
    CarryAndCount("Exterior", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
