// The finger-driven vehicle and its road map under real frames and touches: it follows the finger inside its zone,
// keeps to the zone's edges, turns the way it goes, hums while it moves, and driven up to a room arrow and held there
// it moves into the next room through the arrow's node.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/vehicles/driven_by_finger.hpp"
#include "extensions/vehicles/road_map.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// A hall floor whose zone reaches from x -8 to 8 and y -3.5 to -0.5, an arrow to the kitchen above it,
// and a kitchen floor with the spawn point the arrow's node leads to.
constexpr const char* Roads = R"(
- name: Hall floor
  layer: 9
  MWPlacementCollider: {}
  children:
    - {name: Zone, layer: 15, at: [0, -2], BoxCollider2D: {size: [16, 3], isTrigger: true}}
- name: To the kitchen
  use: rooms/arrow
  at: [4, 1]
  with: {picture: art/ui/arrow_right, to: Kitchen}
  MWIdentifier: {ID: 32101}
- name: Kitchen floor
  layer: 9
  at: [30, 0]
  MWPlacementCollider: {}
  children:
    - {name: Zone, layer: 15, at: [0, -2], BoxCollider2D: {size: [20, 3], isTrigger: true}}
    - {name: Spawn, at: [-8, -2], MWIdentifier: {ID: 32102}}
- name: Car
  layer: 8
  at: [0, -2]
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEDrivable: {pathKey: Cars, sortingPoint: ./Foot, dragSound: sounds/car_engine, SETTINGS}
  children:
    - {name: Foot, at: [0, -0.4]}
)";

// The path's name is the car's pathKey, and each _objectId repeats the MWIdentifier of the arrow
// or the spawn point in Roads, so a change on one side needs the same change on the other.
constexpr const char* Manager = R"(
- name: Roads
  MWEDrivableManager:
    paths:
      - name: Cars
        nodes:
          - {name: Hall to kitchen, rgate: {_target: /To the kitchen, _objectId: 32101}, rspawn: {_target: /Kitchen floor/Spawn, _objectId: 32102}}
)";

// Make loads the scene and fills in car, which At() follows without a null check. A test that
// loads its own scene instead must therefore leave At() alone.
class Drivable : public LocationKitTest {
protected:
    // The settings are comma-separated "key: value" pairs that go inside the braces of
    // MWEDrivable. Left empty, they leave a trailing comma there, which YAML allows. The manager's
    // text is appended as one more object at the scene's root.
    MWEDrivable& Make(const std::string& settings = "", const char* manager = Manager) {
        std::string text = Roads;
        text.replace(text.find("SETTINGS"), 8, settings);
        LoadScene(text + manager);
        // The manager needs a frame to start and one more for its single path, as ManagerStartUp
        // measures, so four frames are enough before the first touch.
        Frames(4);
        car = &*Find("Car").Get<MWEDrivable>();
        return *car;
    }
    Vec2 At() const { return car->WorldPosition(); }
    // Without a current room this gives an empty name, so a comparison fails with a readable
    // message instead of following a null pointer.
    std::string RoomShown() const {
        const Core::RoomInformations* room = camera->CurrentRoom();
        return room ? room->RoomName : "";
    }

    MWEDrivable* car = nullptr;
};

TEST_F(Drivable, ItFollowsTheFingerInsideItsZoneKeepsToTheEdgeAndFacesTheWayItGoes) {
    Make();
    ASSERT_TRUE(car->Bound());
    Hold({0, -2}, {3, -2.5f});
    Frames(20);
    EXPECT_NEAR(At().x, 3, 0.1f);
    EXPECT_NEAR(At().y, -2.5f, 0.1f);
    EXPECT_EQ(car->GetTransform().LocalScale().x, -1) << "driving right mirrors it";
    EXPECT_EQ(car->GetTransform().Parent(), &Find("Hall floor").GetTransform()) << "it stands on the zone's surface";
    EXPECT_EQ(car->PlacementCollider().Get(), Find("Hall floor").Get<Core::MWPlacementCollider>().Get());

    MoveTo({3, -2.5f}, {2, 2.5f}); // far above the zone, not over the arrow
    Frames(30);
    // The zone is centred on y -2 and 3 high, so its top lies at -2 + 1.5 = -0.5. Together with
    // the next check this accepts -0.62 up to, but not including, -0.5: the car stays strictly
    // inside.
    EXPECT_NEAR(At().y, -0.5f, 0.12f) << "stopped at the zone's top edge";
    EXPECT_LT(At().y, -0.5f);
    // The car comes from x 3 and may stop a little short of the finger's x 2, so anything from 1.9
    // to 2.5 passes.
    EXPECT_NEAR(At().x, 2.2f, 0.3f) << "slid along the edge to below the finger";
    EXPECT_EQ(car->GetTransform().LocalScale().x, 1) << "driving left restores its scale";

    Release({2, 2.5f});
    const Vec2 rest = At();
    Frames(10);
    // Compared exactly, not within a tolerance, so even a slight drift in these ten frames fails.
    EXPECT_EQ(At(), rest) << "without inertia it stands once let go";
    EXPECT_FALSE(car->Driving());
}

// The finger jumps five units in one move and is lifted two frames later, while the low speed
// keeps the car far behind. The check that it is still left of x 4 at that point proves that the
// rest of the way to x 5 is driven without a finger.
TEST_F(Drivable, WithInertiaItGlidesOnToWhereTheFingerWasLifted) {
    Make("inertiaForce: 1, normalSpeed: 0.05");
    TouchScript::Down(1, Pixel({0, -2}));
    Frames(1);
    TouchScript::Move(1, Pixel({5, -2}));
    Frames(2);
    TouchScript::Up(1, Pixel({5, -2}));
    Frames(2);
    const float released = At().x;
    EXPECT_LT(released, 4);
    Frames(120);
    EXPECT_NEAR(At().x, 5, 0.1f);
}

// The arrow at y 1 lies above the zone, so the car waits at the top edge below it while the gate
// timer runs. The first look, after 0.7 seconds, falls before the change of room; the second,
// after 1.2, falls past it. The camera gets another half second before the room shown is checked.
TEST_F(Drivable, DrivenToTheArrowAndHeldThereOneSecondItMovesIntoTheNextRoom) {
    Make();
    Hold({0, -2}, {4, 1}, 12);
    RunFor(0.7f);
    EXPECT_EQ(RoomShown(), "Hall") << "the gate timer runs at one second a second";
    EXPECT_GT(car->TimeBeforeChangeRoom(), 0.5f);
    RunFor(0.5f);
    EXPECT_TRUE(Core::MWUtilities::IsChildOf(*car, Find("Kitchen floor").GetTransform()))
        << "it is put at the spawn point and belongs to the kitchen's things from then on";
    RunFor(0.5f);
    EXPECT_EQ(RoomShown(), "Kitchen");
    EXPECT_GT(CameraX(), 20);
    // The spawn point is at x 30 - 8 = 22, while the hall's zone ends at x 8, so a position beyond
    // 20 can only be in the kitchen.
    EXPECT_GT(At().x, 20) << "put at the kitchen's spawn point, it drives on there";

    // The finger still down drives it on in the kitchen, where it stands on the kitchen's floor.
    MoveTo({4, 1}, {3, -2});
    Frames(30);
    EXPECT_EQ(car->GetTransform().Parent(), &Find("Kitchen floor").GetTransform());
    Release({3, -2});
}

TEST_F(Drivable, HeldOverTheArrowAwayFromTheZonesEdgeItStaysInItsRoom) {
    Make("normalSpeed: 0.01");
    // So slow that it is still far from the edge when the finger is on the arrow.
    Hold({0, -2}, {4, 1}, 2);
    // Longer than the one second that opens the gate in the test above, so a timer that ran here
    // would have changed the room. A finger on the arrow is not enough: the car must have come up
    // to the edge too.
    RunFor(1.5f);
    EXPECT_EQ(RoomShown(), "Hall");
    EXPECT_EQ(car->TimeBeforeChangeRoom(), 0);
    Release({4, 1});
}

TEST_F(Drivable, ItHumsWhileItMovesAndFadesOutWhenItStands) {
    Make("dragSoundSpeed: 0.5");
    Hold({0, -2}, {4, -2}, 4);
    Frames(3);
    // Kept as a reference, so the checks further down read the loop's state at that later moment.
    const DriveLoop& loop = car->DragSound();
    ASSERT_TRUE(loop.Exists());
    EXPECT_TRUE(loop.Playing());
    EXPECT_GT(loop.Volume(), 0);
    // Seven frames have passed, four in Hold and three after it, which at 60 frames a second
    // allows 7 * 5 / 60 = 0.58, plus a small margin.
    EXPECT_LE(loop.Volume(), 7 * 5.f / 60 + 0.01f) << "at most 5 volume a second";
    Frames(60);
    EXPECT_FALSE(loop.Playing()) << "standing under the finger, it has faded out";
    EXPECT_EQ(loop.Volume(), 0);
    Release({4, -2});
}

// The finger goes down and up on the same spot, so the car has no reason to move and only the
// press can start the loop.
TEST_F(Drivable, SetToHumWhenIdleItsLoopFollowsThePressAndTheReleaseNotTheMovement) {
    Make("dragSoundWhenIdle: true");
    TouchScript::Down(1, Pixel({0, -2}));
    Frames(30);
    const DriveLoop& loop = car->DragSound();
    EXPECT_TRUE(loop.Playing()) << "pressed, standing still, it hums";
    EXPECT_EQ(loop.Volume(), 1);
    TouchScript::Up(1, Pixel({0, -2}));
    Frames(30);
    EXPECT_FALSE(loop.Playing());
}

TEST_F(Drivable, UntilItsManagerIsReadyItIgnoresTheFinger) {
    // The node's arrow never resolves: the manager waits for it for ever.
    Make("", R"(
- name: Roads
  MWEDrivableManager:
    paths:
      - name: Cars
        nodes: [{name: Nowhere}]
)");
    // Checked before the touch, so that the car standing still below can be put down to the
    // waiting manager.
    EXPECT_FALSE(MWEDrivableManager::Instance->IsReady());
    Hold({0, -2}, {3, -2});
    Frames(20);
    EXPECT_EQ(At(), Vec2(0, -2));
    Release({3, -2});
}

// In paths, the word NODE stands for the text of Node below. framesToReady is counted after the
// frame in which the manager starts, so 0 means that it is ready by the end of that frame.
struct StartUpCase {
    const char* name;
    const char* paths;
    const char* message; // what the manager logs, empty for nothing
    int framesToReady;
};

// The IDs are those of Gate and Spawn in the test's scene. This text must not contain the word
// NODE itself, or the loop that inserts it would never end.
constexpr const char* Node = "{rgate: {_target: /Gate, _objectId: 32111}, rspawn: {_target: /Spawn, _objectId: 32112}}";

class ManagerStartUp : public LocationKitTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(ManagerStartUp, LogsItsSetupMistakesAndIsReadyAfterAFramePerPathWithNodes) {
    const StartUpCase& c = GetParam();
    std::string paths = c.paths;
    for (std::size_t at = paths.find("NODE"); at != std::string::npos; at = paths.find("NODE"))
        paths.replace(at, 4, Node);
    std::vector<std::string> logged;
    // Added before the scene loads so that messages from loading are caught too. It writes into a
    // local vector and so has to be removed before the test returns.
    const int token = Engine::AddLogListener([&](const Engine::LogEntry& e) { logged.emplace_back(e.text); });
    LoadScene(std::string(R"(
- {name: Gate, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWRoomNavigator: {}, MWIdentifier: {ID: 32111}}
- {name: Spawn, MWIdentifier: {ID: 32112}}
- name: Roads
  MWEDrivableManager:
    paths: )") +
              paths + "\n");
    Frames(1); // the manager starts
    int frames = 0;
    // The limit of ten lets a manager that never gets ready fail the frame count below instead of
    // hanging the test.
    while (!MWEDrivableManager::Instance->IsReady() && frames < 10) {
        Frames(1);
        ++frames;
    }
    Engine::RemoveLogListener(token);
    EXPECT_EQ(frames, c.framesToReady);
    // An empty message begins with the terminating zero and counts as found from the start.
    bool found = *c.message == 0;
    for (const std::string& line : logged)
        found = found || line.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.message;
    EXPECT_EQ(MWEDrivableManager::Instance->GetPath("Missing"), nullptr);
}

// GetPath stops at the first path of a name, while GetNode goes on to the second: Gate B is found
// although only the second Cars lists it. Results are compared by address, so both must return the
// manager's own elements and not copies.
TEST_F(Drivable, TwoPathsOfOneNameAreOneForTheGatesButTheFirstIsThePath) {
    LoadScene(R"(
- {name: Gate A, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWRoomNavigator: {}, MWIdentifier: {ID: 32121}}
- {name: Gate B, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWRoomNavigator: {}, MWIdentifier: {ID: 32122}}
- {name: Spawn A, MWIdentifier: {ID: 32123}}
- {name: Spawn B, MWIdentifier: {ID: 32124}}
- name: Roads
  MWEDrivableManager:
    paths:
      - {name: Cars, nodes: [{rgate: {_target: /Gate A, _objectId: 32121}, rspawn: {_target: /Spawn A, _objectId: 32123}}]}
      - {name: Cars, nodes: [{rgate: {_target: /Gate B, _objectId: 32122}, rspawn: {_target: /Spawn B, _objectId: 32124}}]}
)");
    Frames(4);
    const MWEDrivableManager& roads = *Find("Roads").Get<MWEDrivableManager>();
    ASSERT_TRUE(roads.IsReady());
    EXPECT_EQ(roads.GetPath("Cars"), &roads.paths[0]);
    const DrivableManagerNode* b = roads.GetNode("Cars", Find("Gate B").Get<Core::MWRoomNavigator>().Get());
    ASSERT_EQ(b, &roads.paths[1].nodes[0]);
    EXPECT_EQ(b->spawn(), &Find("Spawn B").GetTransform());
    // Gate A does have a node, but under Cars, so the path's name has to match as well as the
    // gate.
    EXPECT_EQ(roads.GetNode("Vans", Find("Gate A").Get<Core::MWRoomNavigator>().Get()), nullptr);
}

// TwoResolved has three nodes in two paths and takes two frames, which shows that the wait goes by
// path and not by node. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, ManagerStartUp,
    ::testing::Values(
        StartUpCase{"None", "[]", "<color=#880000>Create at least one <b>Path</b>", 0},
        StartUpCase{"Empty", "[{name: Cars, nodes: []}]", "Add at least one <b>Node</b> to the 'Cars'", 0},
        StartUpCase{"OneResolved", "[{name: Cars, nodes: [NODE]}]", "", 1},
        StartUpCase{"TwoResolved", "[{name: Cars, nodes: [NODE]}, {name: Vans, nodes: [NODE, NODE]}]", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Mirrowen::Extensions::Testing
