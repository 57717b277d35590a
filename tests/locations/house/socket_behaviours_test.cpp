// What the house's sockets do with what they receive, under real carries: places on a bench, the glide, sockets
// that exclude each other, the basket, the door check, the swallowing socket and the effect where a thing is put.
#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hold.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/garden/watering_can.hpp"
#include "locations/house/girls_room/doorway.hpp"
#include "locations/house/girls_room/small_things_aside.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/exclusive_places.hpp"
#include "locations/house/yard/basket.hpp"
#include "locations/house/yard/effect_when_placed.hpp"
#include "locations/house/yard/slide.hpp"
#include "locations/house/yard/swallowing_socket.hpp"
#include "locations/house/yard/watering_can_stand.hpp"
#include "locations/shared/shelf_places.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds small rooms from YAML text, brings draggables to their sockets and checks where they end
// up and which colliders, effects or events follow. The text for each ball is joined to the room's
// before Room builds the whole. Carry moves a thing as a finger would and runs frames, while a
// direct Receive lets a test choose how much time passes before it looks. The save checks raise
// the saving moment by hand, and the can tests compare the can with the geometry it had at the
// start.
std::string Ball(int id, float x, const char* tag) {
    // Ball(9402, -6, "Living\\Bench") gives a toy named Ball9402 at x -6, y -3.4. The call doubles
    // the backslash because it is an ordinary string, unlike the raw room text. The entry starts
    // with a dash at column zero, so the text before it must end in a newline.
    return "- {name: Ball" + std::to_string(id) + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.4], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:⚽\", size: [0.6, 0.6], tags: [{socketTag: "
           "{name: " +
           tag + "}}]}}\n";
}

TEST_F(HouseTest, ABenchFilesThingsAtTheNearestPlaceWithRoom) {
    Room(R"(
- name: Bench
  at: [0, 0]
  use: toys/socket
  with: {id: 9401, tag: Living\Bench, size: [6, 1], capacity: -1}
  MWCHomeDetectSocketPositions:
    positions:
      - {transformObject: ./A, maxObjects: 1}
      - {transformObject: ./B, maxObjects: 2, flipX: true}
  children:
    - {name: A, at: [-2, 0]}
    - {name: B, at: [2, 0]}
)" + Ball(9402, -6, "Living\\Bench") +
         Ball(9403, -5, "Living\\Bench") + Ball(9404, -4, "Living\\Bench") + Ball(9405, -3, "Living\\Bench"));
    // All three are dropped at x -1.5, which is 0.5 from A at -2 and 3.5 from B at 2. The first
    // fills A, so the next two go on to B. The order matters: Ball9403 comes second and is
    // therefore the one checked for mirroring.
    for (int id : {9402, 9403, 9404})
        Carry(Thing("Ball" + std::to_string(id)).WorldPosition(), {-1.5f, 0});
    EXPECT_EQ(Named("Bench/A").GetTransform().ChildCount(), 1) << "the nearer place has room for one";
    EXPECT_EQ(Named("Bench/B").GetTransform().ChildCount(), 2);
    EXPECT_LT(Thing("Ball9403").Scale().x, 0) << "the second place mirrors what it holds";
    // The places hold 1 + 2 = 3 by now. The socket's own capacity of -1 does not turn a fourth
    // ball away, so the refusal comes from the places.
    Carry(Thing("Ball9405").WorldPosition(), {-1.5f, 0});
    EXPECT_FALSE(Thing("Ball9405").CurrentSocketParent()) << "no room left: thrown out";
}

TEST_F(HouseTest, AGlideEndsWithCollidersOnEvenWhenASaveCutsItShort) {
    Room(R"(
- name: Slide
  at: [-2, 0]
  use: toys/socket
  with: {id: 9411, tag: Yard\Slide, size: [1.5, 1.5], capacity: -1}
  MWCHomeSlideReceived: {destination: /Bottom, speed: 0.1}
- {name: Bottom, at: [3, -2]}
)" + Ball(9412, -5, "Yard\\Slide") +
         Ball(9413, -4, "Yard\\Slide"));
    Carry(Thing("Ball9412").WorldPosition(), {-2, 0});
    Frames(12);
    EXPECT_NEAR(Thing("Ball9412").WorldPositionX(), 3, 0.01f);
    EXPECT_TRUE(Thing("Ball9412").Get<Engine::BoxCollider2D>()->Enabled());

    // Two glides at once, then a save: each ends at the bottom with its colliders on.
    auto& slide = Component<Core::MWSocket>("Slide");
    // Received directly because a carry runs frames of its own, and the glide could be over before
    // the test gets to look at it.
    slide.Receive(Thing("Ball9413"), true, true);
    Frames(2);
    slide.Receive(Thing("Ball9412"), true, true);
    Frames(2);
    ASSERT_FALSE(Thing("Ball9413").Get<Engine::BoxCollider2D>()->Enabled()) << "still on its way";
    // No frame runs between this call and the checks, so the move to x 3 and the return of the
    // colliders have to happen while the saving moment is being raised.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    for (const char* ball : {"Ball9412", "Ball9413"}) {
        EXPECT_NEAR(Thing(ball).WorldPositionX(), 3, 0.01f) << ball;
        EXPECT_TRUE(Thing(ball).Get<Engine::BoxCollider2D>()->Enabled()) << ball;
    }
}

TEST_F(HouseTest, ExclusiveSocketsEmptyEachOther) {
    Room(R"(
- {name: Left, at: [-3, 0], use: toys/socket, with: {id: 9421, tag: Living\Seat}, MWCHomeCommonSocket: {discardAll: true}}
- {name: Right, at: [3, 0], use: toys/socket, with: {id: 9422, tag: Living\Seat}, MWCHomeCommonSocket: {discardAll: true}}
)" + Ball(9423, -5, "Living\\Seat") +
         Ball(9424, 5, "Living\\Seat"));
    // Both seats take the same tag, so the drop point decides the socket. Left is filled first, or
    // Right would have nothing to throw out.
    Carry(Thing("Ball9423").WorldPosition(), {-3, 0});
    ASSERT_TRUE(Thing("Ball9423").CurrentSocketParent());
    Carry(Thing("Ball9424").WorldPosition(), {3, 0});
    EXPECT_TRUE(Thing("Ball9424").CurrentSocketParent());
    EXPECT_FALSE(Thing("Ball9423").CurrentSocketParent()) << "thrown out of the other seat";
}

TEST_F(HouseTest, ABasketLetsItsCatchFallInAndADoorStaysOpenForBigThings) {
    Room(R"(
- name: Basket
  at: [-3, 0]
  use: toys/socket
  with: {id: 9431, tag: Toys\Basket, size: [2, 1]}
  MWCHomeBasket: {colliderr: ./Rim}
  children:
    - {name: Rim, BoxCollider2D: {size: [2, 0.2]}}
- name: Doorway
  at: [3, 0]
  use: toys/socket
  with: {id: 9432, tag: Toys\Door, size: [2, 2], capacity: 2}
  children:
    - name: Door
      MWCHomeDoorCheck: {socket: .., limit: [0.5, 0.5]}
      BoxCollider2D: {size: [0.2, 2], isTrigger: true}
)" + Ball(9433, -5, "Toys\\Basket") +
         Ball(9434, 5, "Toys\\Door") + Ball(9435, 6, "Toys\\Door"));
    Carry(Thing("Ball9433").WorldPosition(), {-3, 0});
    EXPECT_FALSE(Thing("Ball9433").CurrentSocketParent()) << "let go at once";
    EXPECT_LT(Thing("Ball9433").WorldPositionY(), -3) << "and fallen";
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Basket/Rim").Enabled()) << "back after a moment";
    Component<Core::MWSocket>("Basket").Receive(Thing("Ball9433"), true, true);
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Basket/Rim").Enabled()) << "aside for the catch";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    {
        // The guard lives until the closing brace. While it stands the rim's collider reads as on,
        // and when it ends the rim is aside again. The check after the block would fail if
        // suspending the hold had released it for good.
        const Engine::HoldsSuspended writing;
        EXPECT_TRUE(Component<Engine::BoxCollider2D>("Basket/Rim").Enabled()) << "a save never finds it aside";
    }
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Basket/Rim").Enabled()) << "and it is aside again after";
    // This is the first time that passes since the direct catch, so it also shows that the save in
    // between did not lose the rim's pending return.
    RunFor(0.2f);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Basket/Rim").Enabled()) << "back after its delay";

    // The balls' pictures are bigger than the limit: the door is off while either is inside.
    auto& door = Component<Engine::BoxCollider2D>("Door");
    Carry(Thing("Ball9434").WorldPosition(), {3, 0});
    Carry(Thing("Ball9435").WorldPosition(), {3, 0});
    EXPECT_FALSE(door.Enabled());
    // The two lie on one another: take whichever is on top, twice.
    auto& doorway = Component<Core::MWSocket>("Doorway");
    // The drop point is outside the doorway, which spans x 2 to 4 and y -1 to 1. Counting works
    // whichever ball was on top.
    Carry({3, 0}, {5, -3});
    EXPECT_EQ(doorway.Count(), 1);
    EXPECT_FALSE(door.Enabled()) << "one big thing is still in the way";
    Carry({3, 0}, {6, -3});
    EXPECT_EQ(doorway.Count(), 0);
    EXPECT_TRUE(door.Enabled());
}

TEST_F(HouseTest, ASwallowingSocketSendsThingsBackWithAnEffect) {
    Room(R"(
- name: Hole
  at: [0, 0]
  use: toys/socket
  with: {id: 9441, tag: Yard\Hole, size: [2, 2]}
  MWCHomeDestroySocket: {}
  MWCHomeOnReceiveEffect: {effect: /Puff, timing: Both}
- {name: Puff, active: false, ParticleSystem: {loop: false, duration: 0.5}}
)" + Ball(9442, -5, "Yard\\Hole"));
    std::vector<std::string> events;
    auto& hole = Component<Core::MWSocket>("Hole");
    // Both handlers write to one vector, so the check covers the order as well as the number: one
    // arrival, then one removal.
    hole.OnReceivedObject.Add(&hole,
                              [&](Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) { events.push_back("in"); });
    hole.OnRemovedObject.Add(&hole,
                             [&](Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) { events.push_back("out"); });
    Carry(Thing("Ball9442").WorldPosition(), {0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(Thing("Ball9442").CurrentSocketParent());
    EXPECT_EQ(Component<MWCHomeOnReceiveEffect>("Hole").Effects().size(), 2u) << "one as it came, one as it sat";
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// A small thing goes to its side of the socket: the socket is 4 wide, so s is 2; w is the thing's width.
TEST_F(HouseTest, ASmallThingGoesToItsSideAndABigOneStays) {
    struct Case {
        const char* side;
        // Left ends at w - s, so 0.5 - 2 = -1.5, and LeftCenter at w - s/2, so 0.5 - 1 = -0.5; the
        // right-hand sides mirror them. A width equal to the limit still moves, but 0.51 against
        // 0.5 stays at 0. A limit of 0 sets no limit: a thing 1.5 wide still goes to -0.5.
        float limit, width, x; // x: where it ends, from the socket's middle
    } cases[] = {
        {"Left", 0.5f, 0.5f, 0.5f - 2},
        {"LeftCenter", 0.5f, 0.5f, 0.5f - 1},
        {"RightCenter", 0.5f, 0.5f, 1 - 0.5f},
        {"Right", 0.5f, 0.5f, 2 - 0.5f},
        {"Left", 0.5f, 0.51f, 0},
        {"Left", 0, 1.5f, 1.5f - 2},
    };
    std::string yaml;
    // Six is the number of rows in the table, here and in the second loop, so they change
    // together. Tray i sits at y 3 - i, from 3 down to -2, and trays one unit high do not overlap.
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        const std::string n = std::to_string(i), y = std::to_string(3 - i);
        yaml += "- name: Tray" + n + "\n  use: toys/socket\n  at: [0, " + y +
                "]\n  with: {id: " + std::to_string(9601 + i) +
                ", tag: Living\\Tray, size: [4, 1]}\n  MWCHomeReceivedSmallobject: {moveTo: " + c.side +
                ", sizeLimit: " + std::to_string(c.limit) + "}\n- {name: Bead" + n + ", use: toys/draggable, at: [5, " +
                y + "], with: {id: " + std::to_string(9611 + i) + ", picture: \"emoji:🔴\", size: [" +
                std::to_string(c.width) + ", 0.4], tags: [{socketTag: {name: Living\\Tray}}]}}\n";
    }
    Room(yaml);
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        auto& bead = Thing("Bead" + std::to_string(i));
        Component<Core::MWSocket>("Tray" + std::to_string(i)).Receive(bead, true, true);
        EXPECT_NEAR(bead.LocalPositionX(), c.x, 1e-3f) << c.side << " " << c.width << " wide";
    }
}

} // namespace
namespace {

// A can brought over a watering-can stand and carried away again. A can comes with its spout on the left; a stand on
// the right mirrors it on the way in, and the holes on its right are then under the spout. One on the left finds it
// pointing its way already and leaves it be, but mirrors it on the way out all the same.
struct StandCase {
    const char* side;
    // Both flags are measured against how the can came, not against the stand. Right turns it over
    // and back, true then false; Left turns it on leaving, false then true.
    bool mirroredOver;
    bool mirroredAfter;
};

class CanStandTest : public HouseTest, public ::testing::WithParamInterface<StandCase> {
protected:
    void SetUp() override {
        Room(std::string(R"(
- name: Stand
  at: [0, 0]
  use: toys/socket
  with: {id: 40501, tag: Garden\CanStand, size: [3, 2]}
  MWCHomeFlipWateringCan: {side: )") +
             GetParam().side + R"(}
- name: Can
  use: garden/watering_can
  at: [-4.5, -2.8]
  with: {id: 40502}
  MWDraggableObject: {socketTags: [{socketTag: {name: Garden\CanStand}}]}
- {name: Bed hole, use: garden/seed_hole, at: [5, -3], with: {id: 40503, flowers: /Flowers, vegetables: /Flowers}}
- {name: Flowers, use: garden/flower_pickings, at: [0, -9], with: {a: 40505, b: 40506, c: 40507, d: 40508, e: 40509, f: 40510}}
)");
        can = &Component<Extensions::MWEWateringCan>("Can");
        // Read before anything moves the can, since ExpectMirrored multiplies these starting
        // values by 1 or -1 to get what it expects.
        spoutX = Named("Can/Sprites/Spout").GetTransform().LocalPosition().x;
        markX = can->targetPoint->GetTransform().LocalPosition().x;
        tilt = can->startTilt;
    }
    // Whether the can is mirrored from how it came, in every part SwitchSide turns.
    void ExpectMirrored(bool mirrored, const char* when) {
        const float sign = mirrored ? -1.f : 1.f;
        // The watering point starts left of the can's middle, at a negative x, so a positive x
        // means the can is mirrored.
        EXPECT_EQ(can->wateringPoint.x > 0, mirrored) << when;
        EXPECT_EQ(can->isLeft, !mirrored) << when << ": the side it waters follows the spout";
        EXPECT_FLOAT_EQ(can->startTilt, sign * tilt) << when;
        EXPECT_FLOAT_EQ(Named("Can/Sprites/Spout").GetTransform().LocalPosition().x, sign * spoutX) << when;
        EXPECT_FLOAT_EQ(can->targetPoint->GetTransform().LocalPosition().x, sign * markX) << when;
    }
    Extensions::MWEWateringCan* can = nullptr;
    float spoutX = 0, markX = 0, tilt = 0;
};

TEST_P(CanStandTest, ACanOverTheStandPoursTowardsIt) {
    // Pressed and brought over instead of dropped with Carry, because the mirroring has to be seen
    // while the can is still over the stand.
    Press(can->WorldPosition());
    BringTo(*can, {0, 0.5f});
    ExpectMirrored(GetParam().mirroredOver, "over the stand");

    // A hole under the spout, wherever it points now, is watered.
    Named("Bed hole")
        .GetTransform()
        .SetPosition({can->WorldPositionX() + can->wateringPoint.x, can->WorldPositionY() + can->wateringPoint.y, 0});
    // The hole now lies at the can's position plus wateringPoint, on whichever side that is.
    // Frames run before the can is asked what is below it.
    Frames(2);
    const std::vector<Ref<Extensions::MWESeedHole>> below = can->HolesBelow();
    EXPECT_FALSE(below.empty()) << "the hole under the spout is on the side the can waters";

    // The stand covers x -1.5 to 1.5, so at x -4 the can has left it.
    DragTo({-4, -1});
    ExpectMirrored(GetParam().mirroredAfter, "carried away");
}

INSTANTIATE_TEST_SUITE_P(Sides, CanStandTest,
                         ::testing::Values(StandCase{"Right", true, false}, StandCase{"Left", false, true}),
                         [](const auto& info) { return std::string(info.param.side); });

TEST_F(HouseTest, AWateringCanStandSensesAndTakesNothingButCans) {
    Room(R"(
- name: Stand
  at: [0, 0]
  use: toys/socket
  with: {id: 40511, tag: Garden\CanStand, size: [3, 2]}
  MWCHomeFlipWateringCan: {side: Right}
)" + Ball(40512, 4, "Garden\\CanStand"));
    auto& stand = Component<Core::MWSocket>("Stand");
    // One counter serves entering and leaving, so zero rules out both. The ball carries the
    // stand's own tag, Garden\CanStand, so a mismatched tag cannot be what keeps it out.
    int sensed = 0;
    auto count = [&](Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>, Vec2) { ++sensed; };
    stand.OnDraggableEnterOverMe.Add(&stand, count);
    stand.OnDraggableExitOverMe.Add(&stand, count);
    Carry(Thing("Ball40512").WorldPosition(), {0, 0});
    EXPECT_EQ(sensed, 0) << "a ball over the stand is not sensed";
    EXPECT_FALSE(Thing("Ball40512").CurrentSocketParent()) << "nor taken";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
