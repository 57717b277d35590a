// The basement's passages under real touches: the manhole's lever opens the cover and lets the ladder down (a doll's
// climb up it is played in the basement's script), bricks in the lever's niches lock it unless a basket hides them, and
// the rope takes a doll up to the cells.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/basement/manhole.hpp"
#include "locations/police/basement/rope.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Plays the manhole through its lever, its niches and its ladder, and a rope in a room of its own.
// The manhole's collider serves as the lever's lock: the scene starts it disabled, the script
// enables it once its start wait is over, and a moving cover or a brick in a niche disables it
// again. Tests on this scene therefore wait first, then tap or carry, then give the parts time to
// move before reading positions, pictures and colliders.
const char* Scene = R"(
- name: Manhole
  at: [-4, 1]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.6], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Lever/Down, ./Lever/Up], frameSpeed: 0.05}
  MWCPoliceManHole:
    left: {_target: /Cover/Left, _objectId: 67402}
    right: {_target: /Cover/Right, _objectId: 67403}
    bricksGo: {_target: /Niches, _objectId: 67404}
    ledderSocket: {_target: /Ladder/Climb, _objectId: 67405, _typeId: "Game:Mirrowen.Core.MWSocket"}
    brickSocket: {_target: /Niches/Niche 1, _objectId: 67406}
    brickSocket1: {_target: /Niches/Niche 2, _objectId: 67407}
    rledder: {_target: /Ladder, _objectId: 67408, _typeId: "Game:Mirrowen.Extensions.MWEObjectAnimation"}
    charUp: {_target: /Ladder top, _objectId: 67409}
    charRoomPos: {_target: /Landing, _objectId: 67410}
    room: {RoomName: Entrance}
    arrow: {_target: /Hint, _objectId: 67411}
    holeOutside: {_target: /Hole, _objectId: 67412}
    goToBasement: {_target: /Daylight, _objectId: 67413}
  children:
    - {name: Lever, children: [{name: Down}, {name: Up, active: false}]}
    - {name: Jammed, active: false}
- name: Niches
  at: [-4, -1]
  MWIdentifier: {ID: 67404}
  children:
    - {name: Niche 1, use: toys/socket, at: [-0.6, 0], with: {id: 67406, tag: Police\Brick, size: [0.9, 0.6]}}
    - {name: Niche 2, use: toys/socket, at: [0.6, 0], with: {id: 67407, tag: Police\Brick, size: [0.9, 0.6]}}
- {name: Hiding place, use: toys/socket, at: [-4.6, -1], with: {id: 67415, tag: Police\Cover, size: [1, 0.8]}, MWCPoliceInsideBrickSockets: {socketBrick: /Niches/Niche 1}}
- name: Cover
  at: [0, 3]
  children:
    - {name: Left, at: [3.781, 0], MWIdentifier: {ID: 67402}}
    - {name: Right, at: [4.407, 0], MWIdentifier: {ID: 67403}}
- {name: Hole, MWIdentifier: {ID: 67412}, children: [{name: Rim}, {name: Shadow}]}
- {name: Daylight, active: false, MWIdentifier: {ID: 67413}}
- {name: Hint, active: false, MWIdentifier: {ID: 67411}}
- name: Ladder
  at: [2, 0]
  MWIdentifier: {ID: 67408}
  MWEObjectAnimation: {objects: [./A, ./B, ./C, ./D], frameSpeed: 0.05}
  children:
    - {name: A}
    - {name: B, active: false}
    - {name: C, active: false}
    - {name: D, active: false}
    - name: Climb
      layer: 8
      MWIdentifier: {ID: 67405}
      BoxCollider2D: {size: [1.6, 2.4], isTrigger: true, enabled: false}
      MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 1, MoveToAnimation: false}
- {name: Ladder top, at: [2, 3.5], MWIdentifier: {ID: 67409}}
- {name: Landing, at: [-20, 0], MWIdentifier: {ID: 67410}}
- {name: Brick, use: police/brick, at: [5, -2.9], with: {id: 67419}}
- {name: Basket, use: toys/draggable, at: [6.3, -2.9], with: {id: 67417, size: [1, 0.8], picture: "emoji:🧺", tags: [{socketTag: {name: Police\Cover}}]}}
)";

class Manhole : public LocationTest {
protected:
    void Build() {
        Room(Scene);
        manhole = Find("Manhole").Get<MWCPoliceManHole>();
        // The lever stays locked for the first two seconds; 0.2 s more gets past that, so a test
        // can tap straight after Build.
        RunFor(2.2f);
    }
    bool LeverFree() { return Find("Manhole").Get<Engine::BoxCollider2D>()->Enabled(); }
    float X(const char* path) { return Find(path).GetTransform().LocalPosition().x; }
    Ref<MWCPoliceManHole> manhole;
};

TEST_F(Manhole, TheLeverOpensTheCoverLetsTheLadderDownAndShutsItAgain) {
    Build();
    ASSERT_TRUE(LeverFree()) << "free two seconds after the start, with no brick on it";
    Tap({-4, 1});
    // Short enough to look while the cover is still moving: IsOpen has already turned, but the
    // lever is locked until the move ends.
    RunFor(0.2f);
    EXPECT_TRUE(manhole->IsOpen());
    EXPECT_FALSE(LeverFree()) << "locked while the cover moves";
    EXPECT_TRUE(Find("Daylight").ActiveSelf());
    EXPECT_FALSE(Find("Hole/Rim").ActiveSelf());
    // By now the halves have slid apart, the left from 3.781 to 2.8 and the right from 4.407 to
    // 5.25, and the ladder has stepped through its four pictures to index 3, the last.
    RunFor(2.2f);
    EXPECT_NEAR(X("Cover/Left"), 2.8f, 0.01f);
    EXPECT_NEAR(X("Cover/Right"), 5.25f, 0.01f);
    EXPECT_EQ(Find("Ladder").Get<Extensions::MWEObjectAnimation>()->index, 3) << "the ladder is down";
    EXPECT_TRUE(Find("Hint").ActiveSelf());
    EXPECT_TRUE(Find("Ladder/Climb").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(LeverFree());

    Tap({-4, 1});
    RunFor(0.2f);
    EXPECT_FALSE(manhole->IsOpen());
    EXPECT_FALSE(Find("Hint").ActiveSelf());
    // The ladder's socket closes at the start of shutting, while on opening it is expected once
    // the ladder is down, so a doll can't be dropped on a ladder that is on its way up.
    EXPECT_FALSE(Find("Ladder/Climb").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Find("Hole/Rim").ActiveSelf());
    RunFor(3);
    EXPECT_NEAR(X("Cover/Left"), 3.781f, 0.01f);
    EXPECT_NEAR(X("Cover/Right"), 4.407f, 0.01f);
    EXPECT_EQ(Find("Ladder").Get<Extensions::MWEObjectAnimation>()->index, 0);
    EXPECT_TRUE(LeverFree());
}

// A brick in a niche locks the lever; under a basket it is hidden, untouchable, and locks nothing.
TEST_F(Manhole, ABrickLocksTheLeverUnlessABasketHidesIt) {
    Build();
    // Niche 1 lies at -4 - 0.6 = -4.6, exactly where the hiding place is. The same drop point
    // therefore serves brick and basket, and the socket tags decide which socket takes which.
    Carry(Thing("Brick").WorldPosition(), {-4.6f, -1});
    ASSERT_EQ(Find("Niches/Niche 1").Get<MWSocket>()->Count(), 1);
    RunFor(0.4f);
    EXPECT_FALSE(LeverFree());
    Carry(Thing("Basket").WorldPosition(), {-4.6f, -1});
    ASSERT_EQ(Find("Hiding place").Get<MWSocket>()->Count(), 1);
    // What goes inactive is the object that holds the brick's sprites, not the brick, which stays
    // in the niche. With its collider off as well, no finger can lift it.
    EXPECT_FALSE(Thing("Brick").Sprites()->Owner().ActiveSelf()) << "the basket hides the brick";
    EXPECT_FALSE(Thing("Brick").Get<Engine::BoxCollider2D>()->Enabled());
    // A brick put in while hidden so leaves the lever free.
    Find("Niches/Niche 1").Get<MWSocket>()->Remove(Thing("Brick"));
    // Called directly because the hidden brick has no enabled collider to touch. Taking it out and
    // in again makes the niche receive it afresh, now under the basket.
    Find("Niches/Niche 1").Get<MWSocket>()->Receive(Thing("Brick"));
    RunFor(0.4f);
    EXPECT_TRUE(LeverFree());
    Carry(Thing("Basket").WorldPosition(), {6, -2.9f});
    ASSERT_EQ(Find("Hiding place").Get<MWSocket>()->Count(), 0);
    EXPECT_TRUE(Thing("Brick").Sprites()->Owner().ActiveSelf());
    EXPECT_TRUE(Thing("Brick").Get<Engine::BoxCollider2D>()->Enabled());
    Carry(Thing("Brick").WorldPosition(), {3, -2.9f});
    ASSERT_EQ(Find("Niches/Niche 1").Get<MWSocket>()->Count(), 0);
    EXPECT_TRUE(LeverFree()) << "the last brick out frees the lever";
}

TEST_F(Manhole, ItWaitsFrameByFrameForItsReferences) {
    LoadRoom(Scene);
    manhole = Find("Manhole").Get<MWCPoliceManHole>();
    // Cleared before this test runs a frame, so the script meets the gap from the start. Build is
    // not used here because it would wait out the start with the reference in place.
    manhole->rledder = Core::RComponent();
    Frames(2);
    // Longer than the two seconds after which the lever is normally free, so a lever still locked
    // here means the set-up has not gone on without the ladder.
    RunFor(2.5f);
    EXPECT_FALSE(LeverFree()) << "nothing is set up while the ladder is unknown";
    manhole->rledder = Core::RComponent(Find("Ladder").Get<Extensions::MWEObjectAnimation>().Get());
    RunFor(2.2f);
    EXPECT_TRUE(LeverFree());
}

TEST_F(Manhole, TheRopeTakesADollUpAndShesStillOnIt) {
    Room(R"(
- name: Rope
  at: [0, 0]
  layer: 8
  MWIdentifier: {ID: 67414}
  BoxCollider2D: {size: [1.2, 2.4], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 1, MoveToAnimation: false}
  MWCPoliceRope: {ropeSocket: {_target: ., _objectId: 67414}, charUp: /Top, charRoomPos: /Cell, room: {RoomName: GroundFloorRoom}}
- {name: Top, at: [0, 3]}
- {name: Cell, at: [30, 1]}
- {name: Doll, use: toys/draggable, at: [-4, -2.9], with: {id: 67430, size: [1, 1.5], picture: "emoji:👧", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    Carry(Thing("Doll").WorldPosition(), {0, 0});
    ASSERT_EQ(Find("Rope").Get<MWSocket>()->Count(), 1);
    // The doll ends at Cell, x = 30, though the rope stands at 0. Count is 1 both before and
    // after: the ride moves her without taking her out of the socket, so the rope, which accepts
    // one thing, stays occupied.
    RunFor(1.2f);
    EXPECT_NEAR(Thing("Doll").WorldPosition().x, 30, 0.01f);
    EXPECT_EQ(Find("Rope").Get<MWSocket>()->Count(), 1) << "on the rope until a child takes her";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
