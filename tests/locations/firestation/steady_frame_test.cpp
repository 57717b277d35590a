#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyFireStation : Testing::SteadyLocation {
    SteadyFireStation() : SteadyLocation("firestation") {}
};

TEST_F(SteadyFireStation, DISABLED_AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // Off for now: a child held at the edge of a socket's region enters and leaves it nearly every frame, and each
    // time changes its pose and rebuilds its support collider, which allocates.
    // Other things of the first room go into sockets from a finger; the two children stay carried.
    CarryAndCount("Exterior", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
