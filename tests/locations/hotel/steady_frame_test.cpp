#include "locations/steady_frame.hpp"

namespace Mirrowen::Locations {
namespace {

struct SteadyHotel : Testing::SteadyLocation {
    SteadyHotel() : SteadyLocation("hotel") {}
};

TEST_F(SteadyHotel, AFrameWithTwoThingsCarriedAndDrawnAllocatesNothing) {
    // The children wait in the first room with their parents.
    CarryAndCount("Street", {"Girl", "Boy"}, 1);
}

TEST_F(SteadyHotel, AFrameOfTheGuestRoomWithTheSpareBlanketAndTheMoneyCarriedAllocatesNothing) {
    // The television, the candles, the beds and the suitcase stand by meanwhile.
    CarryAndCount("Room", {"Spare blanket", "Money"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
