#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHotel : Testing::SteadyLocation {
    SteadyHotel() : SteadyLocation("hotel") {}
};

TEST_F(SteadyHotel, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Street", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
