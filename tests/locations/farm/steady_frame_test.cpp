#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyFarm : Testing::SteadyLocation {
    SteadyFarm() : SteadyLocation("farm") {}
};

TEST_F(SteadyFarm, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Yard", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
