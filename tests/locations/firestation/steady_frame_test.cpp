#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyFireStation : Testing::SteadyLocation {
    SteadyFireStation() : SteadyLocation("firestation") {}
};

TEST_F(SteadyFireStation, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The two children are held over the stretcher's bed: seated once, they stay seated.
    // Other things of the first room go into sockets from a finger; the two children stay carried.
    CarryAndCount("Exterior", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
