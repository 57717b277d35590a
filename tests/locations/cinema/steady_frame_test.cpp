#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyCinema : Testing::SteadyLocation {
    SteadyCinema() : SteadyLocation("cinema") {}
};

TEST_F(SteadyCinema, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
