#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadySchool : Testing::SteadyLocation {
    SteadySchool() : SteadyLocation("school") {
        at = 0; // the family waits at the left of the yard, which is three screens wide
    }
};

TEST_F(SteadySchool, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Yard", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
