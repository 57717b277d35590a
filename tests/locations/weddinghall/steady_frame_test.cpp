#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyWeddingHall : Testing::SteadyLocation {
    SteadyWeddingHall() : SteadyLocation("weddinghall") {}
};

TEST_F(SteadyWeddingHall, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Lobby", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
