#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyPetStore : Testing::SteadyLocation {
    SteadyPetStore() : SteadyLocation("petstore") {}
};

TEST_F(SteadyPetStore, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Shop front", {"Girl", "Boy"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
