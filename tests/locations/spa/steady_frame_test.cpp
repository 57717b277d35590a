#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadySpa : Testing::SteadyLocation {
    SteadySpa() : SteadyLocation("spa") {}
};

TEST_F(SteadySpa, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Reception", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
