#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyStreet : Testing::SteadyLocation {
    SteadyStreet() : SteadyLocation("street") {}
};

TEST_F(SteadyStreet, DISABLED_AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // Off for now: the parents pass the automatic doors, whose opening and closing start routines, and hover over
    // seats, whose fitting tests allocate.
    // The children stand by the scooter, whose seat takes one from a finger: the parents are carried.
    CarryAndCount("Entrance", {"Mum", "Dad"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
