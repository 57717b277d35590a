#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyGrandparents : Testing::SteadyLocation {
    SteadyGrandparents() : SteadyLocation("grandparents") {}
};

TEST_F(SteadyGrandparents, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Yard", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
