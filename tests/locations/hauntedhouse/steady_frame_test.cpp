#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHauntedHouse : Testing::SteadyLocation {
    SteadyHauntedHouse() : SteadyLocation("hauntedhouse") {}
};

TEST_F(SteadyHauntedHouse, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Stairs", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
