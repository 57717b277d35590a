#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyMuseum : Testing::SteadyLocation {
    SteadyMuseum() : SteadyLocation("museum") {}
};

TEST_F(SteadyMuseum, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Exterior", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
