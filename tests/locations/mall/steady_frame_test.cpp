#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyMall : Testing::SteadyLocation {
    SteadyMall() : SteadyLocation("mall") {}
};

TEST_F(SteadyMall, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Entrance", {"Girl", "Boy"}, 1);
}

TEST_F(SteadyMall, AFrameOnTheSecondFloorBesideThePhotoBoothAllocatesNothing) {
    CarryAndCount("Second floor", {});
}

} // namespace
} // namespace Mirrowen::Locations
