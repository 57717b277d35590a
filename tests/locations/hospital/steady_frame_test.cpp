#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHospital : Testing::SteadyLocation {
    SteadyHospital() : SteadyLocation("hospital") {
        at = 0; // the family waits in the left half of the hall, which is two screens wide
    }
};

TEST_F(SteadyHospital, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The hospital's family has a girl and her mother, and no boy.
    CarryAndCount("Hall", {"Girl", "Mother"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
