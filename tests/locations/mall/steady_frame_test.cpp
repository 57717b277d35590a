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

TEST_F(SteadyMall, AFrameOfTheBearStoreWithItsConfettiAndTwoTeddiesCarriedAllocatesNothing) {
    // The confetti's pieces live up to seven seconds: it is steady once its pieces have fallen for a while.
    CarryAndCount("Baby and bear store", {"Teddy", "Honey teddy"}, 1, 720);
}

TEST_F(SteadyMall, AFrameOfThePetStoreWithTwoPetsCarriedAllocatesNothing) {
    CarryAndCount("Pet store", {"Cat", "Dog"}, 1);
}

} // namespace
} // namespace Mirrowen::Locations
