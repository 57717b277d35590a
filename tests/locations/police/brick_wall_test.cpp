// The escape wall under real touches: its places open one after another, a tap brings the bricks down from the top,
// a hung poster keeps it up and keeps bricks out, and coming up from the basement brings it down.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/ground_floor/brick_wall.hpp"
#include "locations/police/ground_floor/cell_door.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a room with a nine-place brick wall, a poster place and a cell door, plays it through
// finger moves and room changes, and reads the outcome from the wall's sockets and colliders. Each
// test calls Build first, which fills the shared wall reference; Lay then drags bricks into
// places. The order of laying matters, because a place takes a brick once the places before it are
// filled.
constexpr float Column = 0.9f;

Vec2 PlaceAt(int i) {
    // Places run left to right in rows of three, bottom row first. The integer division picks the
    // row: place 5 is column 2 of row 1, at x 0.9 and y -0.4.
    return {(i % 3 - 1) * Column, -1.0f + 0.6f * static_cast<float>(i / 3)};
}

class BrickWall : public LocationTest {
protected:
    void Build() {
        std::string places, bricks;
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = PlaceAt(i);
            // The four leading spaces make each place a child of Wall, which the ./Place paths in
            // bricksList and the Wall/Place lookups below rely on. Place 0 alone has its collider
            // switched on here, as the first to be filled.
            places += "    - {name: Place " + std::to_string(i) + ", at: [" + std::to_string(at.x) + ", " +
                      std::to_string(at.y) + "], use: police/brick_place, with: {id: " + std::to_string(67230 + i) +
                      "}" + (i == 0 ? ", BoxCollider2D: {enabled: true}" : "") + "}\n";
            bricks += "- {name: Brick " + std::to_string(i) + ", use: police/brick, at: [" +
                      std::to_string(-6 + 0.95f * i) + ", -2.9], with: {id: " + std::to_string(67220 + i) + "}}\n";
        }
        // The order of bricksList is the order in which the places open. A reference with an
        // _objectId repeats the ID of its target, 67216 for Way and 67214 for Door, so the two
        // numbers change together.
        Room(R"(
- name: Wall
  MWIdentifier: {ID: 67215}
  MWCPoliceBricks:
    bricksList: [./Place 0, ./Place 1, ./Place 2, ./Place 3, ./Place 4, ./Place 5, ./Place 6, ./Place 7, ./Place 8]
    clickable: /Wall tap
    goTo: {_target: /Way, _objectId: 67216}
    socketPoster: /Poster place
    coll: ./Foot
    cellDoorR: {_target: /Door, _objectId: 67214, _typeId: "Game:Mirrowen.Locations.MWCPoliceCellDoor"}
  children:
    - {name: Foot, at: [0, -1.4], layer: 9, EdgeCollider2D: {points: [[-1.5, 0], [1.5, 0]], isTrigger: true}, MWPlacementCollider: {}}
)" + places + R"(
- {name: Poster place, use: toys/socket, at: [0, -0.4], with: {id: 67208, tag: Police\Poster, size: [2.4, 1.7]}, SortingGroup: {sortingOrder: 50}}
- {name: Wall tap, layer: 8, at: [0, -0.4], BoxCollider2D: {size: [2.7, 1.9], isTrigger: true, enabled: false}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🧱", sortingLayerID: 1001, sortingOrder: 900}}
- {name: Way, MWIdentifier: {ID: 67216}}
- {name: Poster, use: toys/draggable, at: [5, -2.9], with: {id: 67209, size: [1, 1], picture: "emoji:🖼️", tags: [{socketTag: {name: Police\Poster}}]}}
- name: Door
  at: [4, 2]
  MWIdentifier: {ID: 67214}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open]}
  MWCPoliceCellDoor: {state0: ./Shut, state2: ./Open, socket: /Lock}
  children: [{name: Shut}, {name: Open, active: false}]
- {name: Lock, use: toys/socket, at: [6, 2], with: {id: 67205, tag: Police\Key}}
)" + bricks);
        wall = Find("Wall").Get<MWCPoliceBricks>();
        RunFor(0.3f);
    }
    // The brick is picked up wherever it lies now, so one that was refused and dropped can be
    // carried again.
    void Lay(int brick, int place) { Carry(Thing("Brick " + std::to_string(brick)).WorldPosition(), PlaceAt(place)); }
    Ref<MWSocket> Place(int i) { return Find("Wall/Place " + std::to_string(i)).Get<MWSocket>(); }
    // A place counts as open when its collider is enabled, whether or not it already holds a
    // brick.
    bool Open(int i) { return Find("Wall/Place " + std::to_string(i)).Get<Engine::BoxCollider2D>()->Enabled(); }
    int InWall() {
        int n = 0;
        for (int i = 0; i < 9; ++i)
            n += Place(i)->Count();
        return n;
    }
    Ref<MWCPoliceBricks> wall;
};

TEST_F(BrickWall, ItGrowsOnePlaceAtATimeAndATapBringsItDownFromTheTop) {
    Build();
    EXPECT_TRUE(Find("Way").ActiveSelf());
    Lay(0, 1);
    EXPECT_EQ(InWall(), 0) << "a place that is not open yet takes nothing";
    for (int i = 0; i < 9; ++i) {
        // Each brick depends on the one before having opened its place, hence the assertion that
        // ends the test at the first place left empty.
        Lay(i, i);
        ASSERT_EQ(Place(i)->Count(), 1) << "place " << i;
    }
    // Index names the next place to fill, but stays at the last one when the wall is full: nine
    // bricks give 8, not 9.
    EXPECT_EQ(wall->Index(), 8) << "full at the ninth";
    EXPECT_FALSE(Find("Way").ActiveSelf());

    Tap({0, -0.4f});
    RunFor(0.3f);
    EXPECT_EQ(Place(8)->Count(), 0) << "the top brick first";
    EXPECT_EQ(Place(0)->Count(), 1);
    EXPECT_TRUE(wall->isFalling);
    // With the 0.3 seconds above, this gives the nine bricks 2.6 seconds to come down.
    RunFor(2.3f);
    EXPECT_EQ(InWall(), 0);
    EXPECT_FALSE(wall->isFalling);
    EXPECT_TRUE(Find("Way").ActiveSelf());
    EXPECT_TRUE(Open(0));
    EXPECT_FALSE(Open(1));
    EXPECT_EQ(wall->Index(), 0);
}

// A hung poster keeps the wall up and, once the start is over, keeps bricks out of its empty places.
TEST_F(BrickWall, APosterKeepsTheWallUpAndBricksOut) {
    Build();
    Lay(0, 0);
    Carry(Thing("Poster").WorldPosition(), {0, -0.4f});
    ASSERT_EQ(Find("Poster place").Get<MWSocket>()->Count(), 1);
    EXPECT_FALSE(Find("Wall tap").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(Place(1)->maxAcceptedItems, 0);
    EXPECT_EQ(Place(0)->maxAcceptedItems, 1) << "a place with its brick keeps it";
    Find("Poster place").Get<MWSocket>()->Remove(Thing("Poster"));
    // The poster is taken out by a direct call, and the wall gets two frames to notice that its
    // place is empty.
    Frames(2);
    EXPECT_TRUE(Find("Wall tap").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Find("Way").ActiveSelf()) << "a brick still stands in the first place";
    EXPECT_EQ(Place(1)->maxAcceptedItems, 1);
}

TEST_F(BrickWall, ComingUpFromTheBasementBringsItDown) {
    Build();
    for (int i = 0; i < 3; ++i)
        Lay(i, i);
    EnterRoom("GroundFloorRoom");
    EnterRoom("FirstFloorRoom");
    EnterRoom("GroundFloorRoom");
    // A fall started by the wrong room change would show within this second.
    RunFor(1);
    EXPECT_EQ(InWall(), 3) << "only the way up from the basement brings it down";
    EnterRoom("BasementRoom");
    EnterRoom("GroundFloorRoom");
    RunFor(1.2f);
    EXPECT_EQ(InWall(), 0);
    EXPECT_TRUE(Find("Way").ActiveSelf());
}

// After a restart the wall goes on from the bricks that stand in it; a fall cut short by a pause ends after it.
TEST_F(BrickWall, ARestartedWallGoesOnFromItsBricks) {
    Build();
    for (int i = 0; i < 4; ++i)
        Lay(i, i);
    // The wall of a new scene counts from nothing until the load has put its bricks back.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(wall->Index(), 4);
    Lay(4, 4);
    EXPECT_EQ(Place(4)->Count(), 1);
    EXPECT_EQ(wall->Index(), 5);
    EXPECT_TRUE(Open(5));

    // Setting the flag by hand puts the wall in the state of a load in mid-fall, with five bricks
    // still standing.
    wall->isFalling = true;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // After the same 0.3 seconds the tapped wall still had its bottom brick, so a resumed fall
    // must not take the tapped one's pace.
    RunFor(0.3f);
    EXPECT_EQ(InWall(), 0) << "the fall that was cut short is finished";
    EXPECT_FALSE(wall->isFalling);
    EXPECT_TRUE(Open(0));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
