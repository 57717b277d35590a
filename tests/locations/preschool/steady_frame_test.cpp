#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyPreschool : Testing::SteadyLocation {
    SteadyPreschool() : SteadyLocation("preschool") {}
};

TEST_F(SteadyPreschool, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Bus stop", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
