#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHauntedHouse : Testing::SteadyLocation {
    SteadyHauntedHouse() : SteadyLocation("hauntedhouse") {
        at = 0; // the family waits in the left half of the hall, which is two screens wide
    }
};

TEST_F(SteadyHauntedHouse, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Stairs", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
