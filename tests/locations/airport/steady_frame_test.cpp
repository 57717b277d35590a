#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyAirport : Testing::SteadyLocation {
    SteadyAirport() : SteadyLocation("airport") {}
};

TEST_F(SteadyAirport, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // Other things of the first room go into sockets from a finger; the two children stay carried.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
