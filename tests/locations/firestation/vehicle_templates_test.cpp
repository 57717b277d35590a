// The pieces that stand on the vehicles, from their templates as the garage places them: a compartment that takes
// tools only behind a rolled-up shutter, and a cab seat that takes a doll only behind an open door and never a pet.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/vehicles/roller_shutter.hpp"
#include "locations/firestation/vehicles/windows.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds one room with a shuttered compartment, a cab with a door, and three things to carry, then
// moves those things with real presses. A test opens or leaves shut what covers a socket, carries
// something onto it with Put and asks the socket through Contains whether it took it.
class VehiclePieces : public FireStationTest {
protected:
    void SetUp() override {
        FireStationTest::SetUp();
        WakePoses();
        Room(R"(
- {name: Compartment, at: [-3, 1], use: firestation/vehicle_shutter, with: {id: 40, shutter_id: 41}}
- {name: Cab, at: [2, 0.5], use: firestation/vehicle_door, with: {id: 42, seat_id: 43, pane_id: 44}}
- {name: Axe, use: toys/draggable, at: [-5.5, -3.3], with: {id: 45, picture: "emoji:🪓", tags: [{socketTag: {name: Default\FireTool}}]}}
- {name: Girl, use: characters/girl, at: [5, -3.4]}
- {name: Puppy, use: pets/pet, at: [-1, -3.3], with: {id: 46}}
)");
        Frames(3);
    }
    MWSocket& Shelf() { return Component<MWSocket>("Compartment/Shelf"); }
    MWSocket& Seat() { return Component<MWSocket>("Cab/Seat"); }
    // Picks the thing up from wherever it stands now, so a second Put works after a refused first
    // one. The four frames over the target come before the release, and the 0.6 seconds after it
    // let the thing settle before the socket is asked.
    void Put(const char* thing, Vec2 at) {
        Press(Thing(thing).WorldPosition());
        RunFor(0.3f);
        BringTo(Thing(thing), at);
        Frames(4);
        Release();
        RunFor(0.6f);
    }
};

TEST_F(VehiclePieces, TheCompartmentTakesAToolOnlyWhileItsShutterIsUp) {
    Put("Axe", Shelf().WorldPosition());
    EXPECT_FALSE(Shelf().Contains(Thing("Axe")));
    // Touches the compartment 0.4 below its origin at (-3, 1). The 1.2 seconds that follow let the
    // shutter roll up before the same axe is tried again.
    Tap({-3, 0.6f});
    RunFor(1.2f);
    Put("Axe", Shelf().WorldPosition());
    EXPECT_TRUE(Shelf().Contains(Thing("Axe")));
}

TEST_F(VehiclePieces, TheCabSeatTakesADollBehindAnOpenDoorAndNeverAPet) {
    Put("Girl", Seat().WorldPosition());
    EXPECT_FALSE(Seat().Contains(Thing("Girl"))) << "the door is shut";
    Tap({2, 0.2f});
    RunFor(0.5f);
    // The puppy is tried while the door is open and the seat still empty, so neither a shut door
    // nor a taken seat can explain the refusal.
    Put("Puppy", Seat().WorldPosition());
    EXPECT_FALSE(Seat().Contains(Thing("Puppy")));
    Put("Girl", Seat().WorldPosition());
    EXPECT_TRUE(Seat().Contains(Thing("Girl")));
}

TEST_F(VehiclePieces, AWindowTappedTwiceQuicklySlidesOnceAndFollowsTheDoor) {
    auto& pane = Component<MWCFireStationCarWindow>("Cab/Door/Window");
    Tap({2, 0.96f});
    // No pause is added before the second tap. If it counted as well, the pane would not end both
    // down and exactly 0.8 below its place.
    Tap({2, 0.96f});
    RunFor(0.8f);
    EXPECT_TRUE(pane.isDown);
    EXPECT_NEAR(Find("Cab/Door/Window/Glass").GetTransform().LocalPosition().y, -0.8f, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
