#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyBeautyContest : Testing::SteadyLocation {
    SteadyBeautyContest() : SteadyLocation("beautycontest") {}
};

TEST_F(SteadyBeautyContest, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // A girl and a teenager wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Teenager"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
