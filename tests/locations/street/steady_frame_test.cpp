#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyStreet : Testing::SteadyLocation {
    SteadyStreet() : SteadyLocation("street") {}
};

TEST_F(SteadyStreet, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children stand by the scooter, whose seat takes one from a finger: the parents are carried. The street
    // settles for ten seconds: five seconds after it starts the restaurant hands out its first take-away box, which
    // brings the first sounds of its kind and the box's sorting group into being, and the first fade of the street
    // comes a few seconds later; each happens once.
    CarryAndCount("Entrance", {"Mum", "Dad"}, 1, 600);
}

} // namespace
} // namespace Mirrowen::Locations
