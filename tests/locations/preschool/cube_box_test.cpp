// The play corner's cube box hands each cube on to the first free place of its row, and refills a place that is
// emptied from what it keeps.
#include <gtest/gtest.h>

#include "locations/location_fixture.hpp"
#include "locations/preschool/classroom/cube_box.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three cubes share one socket tag with the box and its two places, so any of them fits anywhere
// and only the box's own logic decides where each ends up. Cubes go into the box, which passes
// them on to Place 1 and then Place 2, in the order of its sockets list, and keeps what is left
// over. The tests run a couple of frames after moving cubes by hand before they look.
constexpr const char* Corner = R"(
- {name: Place 1, use: toys/socket, at: [-3, -2], with: {id: 75291, tag: Preschool\Cube, size: [1, 1]}}
- {name: Place 2, use: toys/socket, at: [-1.5, -2], with: {id: 75292, tag: Preschool\Cube, size: [1, 1]}}
- name: Box
  use: toys/socket
  at: [3, -2]
  with: {id: 75293, tag: Preschool\Cube, size: [1.5, 1.5], capacity: 4, places: 2}
  MWCPreschoolPlaceCube: {sockets: ["/Place 1#MWSocket", "/Place 2#MWSocket"]}
- {name: Red, use: toys/draggable, at: [0, -3], with: {id: 75294, picture: "emoji:🟥", size: [0.6, 0.6], tags: [{socketTag: {name: Preschool\Cube}}]}}
- {name: Blue, use: toys/draggable, at: [0.8, -3], with: {id: 75295, picture: "emoji:🟦", size: [0.6, 0.6], tags: [{socketTag: {name: Preschool\Cube}}]}}
- {name: Green, use: toys/draggable, at: [1.6, -3], with: {id: 75296, picture: "emoji:🟩", size: [0.6, 0.6], tags: [{socketTag: {name: Preschool\Cube}}]}}
)";

class CubeBoxTest : public LocationTest {
protected:
    void SetUp() override { Room(Corner); }
    MWSocket& Socket(const char* name) { return Component<MWSocket>(name); }
    bool Holds(const char* socket, const char* thing) { return Socket(socket).Contains(Thing(thing)); }
};

TEST_F(CubeBoxTest, CubesDroppedInTheBoxFillTheRowInOrderAndTheBoxKeepsTheRest) {
    Carry({0, -3}, {3, -2});
    EXPECT_TRUE(Holds("Place 1", "Red"));
    // The box hands the cube itself on, so it no longer counts it once the place has it.
    EXPECT_EQ(Socket("Box").Count(), 0);
    Socket("Box").Receive(Thing("Blue"), true);
    Socket("Box").Receive(Thing("Green"), true);
    Frames(2);
    EXPECT_TRUE(Holds("Place 2", "Blue"));
    EXPECT_TRUE(Holds("Box", "Green")) << "the row is full";
}

TEST_F(CubeBoxTest, AnEmptiedPlaceIsRefilledWithTheCubeTheBoxKeeps) {
    // All three go in before a frame runs. Red and Blue, the first two, take the places, and Green
    // stays in the box as the spare that the next step needs.
    for (const char* cube : {"Red", "Blue", "Green"})
        Socket("Box").Receive(Thing(cube), true);
    Frames(2);
    Socket("Place 1").Remove(Thing("Red"));
    Frames(2);
    // Taking Red out of Place 1 calls Green up from the box. Blue in Place 2 does not move up.
    EXPECT_TRUE(Holds("Place 1", "Green"));
    EXPECT_EQ(Socket("Box").Count(), 0);
    // With the box empty, emptying a place leaves it empty.
    Socket("Place 2").Remove(Thing("Blue"));
    Frames(2);
    EXPECT_EQ(Socket("Place 2").Count(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
