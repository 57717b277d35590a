#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyDanceSchool : Testing::SteadyLocation {
    SteadyDanceSchool() : SteadyLocation("danceschool") {}
};

TEST_F(SteadyDanceSchool, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
