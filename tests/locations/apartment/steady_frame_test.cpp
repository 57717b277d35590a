#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyApartment : Testing::SteadyLocation {
    SteadyApartment() : SteadyLocation("apartment") {}
};

TEST_F(SteadyApartment, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
