#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyFashionShow : Testing::SteadyLocation {
    SteadyFashionShow() : SteadyLocation("fashionshow") {}
};

TEST_F(SteadyFashionShow, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // A girl and a teenager wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Teenager"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
