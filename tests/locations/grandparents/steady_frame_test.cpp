#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyGrandparents : Testing::SteadyLocation {
    SteadyGrandparents() : SteadyLocation("grandparents") {
        at = 0; // the family waits on the yard's first screen, the yard being two screens wide
    }
};

TEST_F(SteadyGrandparents, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Yard", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
