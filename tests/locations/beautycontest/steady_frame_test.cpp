#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyBeautyContest : Testing::SteadyLocation {
    SteadyBeautyContest() : SteadyLocation("beautycontest") {}
};

TEST_F(SteadyBeautyContest, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
