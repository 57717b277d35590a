#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyStores : Testing::SteadyLocation {
    SteadyStores() : SteadyLocation("stores") {}
};

TEST_F(SteadyStores, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
