#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyPoliceStation : Testing::SteadyLocation {
    SteadyPoliceStation() : SteadyLocation("police") {}
};

TEST_F(SteadyPoliceStation, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The station's children wait in the entrance with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
