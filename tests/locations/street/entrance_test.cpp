// The entrance under real touches: the scooter's ride, the shop doors, the restaurant window and the table.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/street/entrance/restaurant_window.hpp"
#include "locations/street/entrance/scooter.hpp"
#include "locations/street/entrance/shop_doors.hpp"
#include "locations/street/entrance/table.hpp"
#include "locations/street/entrance/toilet_lock.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec3;

// Rooms are laid from text, then worked through presses, drags and stretches of run time, and the
// checks read both the components' own fields and what they did to positions, colliders and active
// flags. The base fixture makes the pool manager and offers two shared gestures, carrying a thing
// and announcing a room change. The scooter and door fixtures add a ready room and their own
// helpers, while the later tests lay a room each. A room must be laid before its components are
// looked up. Save and load are raised as bare moments through the sharing hooks, with no file
// written here.
class Entrance : public StreetTest {
protected:
    // The manager is made by hand and its awake step called directly, so it is ready before a
    // derived fixture's constructor lays its room.
    Entrance() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~Entrance() override {
        // The manager may already have been destroyed during the test, and destroying it twice
        // must be avoided.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        // Instance is static and outlives the fixture, so it is cleared lest the next test find a
        // pointer to a dead manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Lifts a thing and lets it go with its middle at a point.
    void Put(const std::string& thing, Vec2 to) {
        // The position is read at the time of the call, so this also works for a thing that has
        // been moved or is being carried along, such as the doll on a riding scooter.
        const Vec3 at = Named(thing).GetTransform().Position();
        // The press lands 0.3 above the middle, so a thing must reach at least that high to be
        // caught. The frames after each step give the hold, the carry and the landing time to take
        // effect before the caller checks anything.
        Press({at.x, at.y + 0.3f});
        Frames(20);
        BringTo(Thing(thing), to);
        Frames(6);
        Release();
        Frames(30);
    }
    // Only the event is raised, with nothing but the name filled in. The frame afterwards lets
    // listeners that act on their next update finish.
    void Enter(const char* room) {
        Core::RoomInformations info;
        info.RoomName = room;
        camera->onRoomChanged(info);
        Frames(1);
    }
    Core::MWPoolManager* pool = nullptr;
};

// A scooter whose ride goes from x 0 to -6 and back in from 6, a second a leg, and a doll to ride it.
class Scooter : public Entrance {
protected:
    // At speed 6 each leg of 6 units takes one second, which the waits in the tests below count
    // on. Beam is written switched off, so a lit lamp can only come from the ride.
    Scooter() {
        WakePoses();
        Room(R"(
- name: Scooter
  at: [0, -2.8]
  layer: 8
  BoxCollider2D: {size: [2.4, 0.9], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetScooter: {socket: "./Seat#MWSocket", headLight: "./Beam#SpriteRenderer", wheels: [./Front, ./Back], leftPos: -6,
                     rightPos: 6, speed: 6, rotateByAmount: 2}
  children:
    - {name: Beam, SpriteRenderer: {sprite: "emoji:💡", enabled: false}}
    - {name: Front, at: [-0.8, -0.2]}
    - {name: Back, at: [0.8, -0.2]}
    - {name: Seat, at: [0.4, 1.2], use: toys/socket, with: {id: 1, tag: Default\CharSitArea, size: [1.4, 1.0]}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)");
        scooter = &Component<MWCStreetScooter>("Scooter");
        motor = Clip("motor");
        scooter->movindSound = motor;
    }
    bool Lit() { return Find("Scooter/Beam").Get<Engine::SpriteRenderer>()->Enabled(); }
    Vec3 Place() { return Find("Scooter").GetTransform().Position(); }
    // The seat's middle is at (0.4, -1.6), the scooter's place plus the seat's offset, so the doll
    // is let go 0.2 above it, inside the seat's height of 1.0. A failed ASSERT here leaves only
    // this helper; the calling test runs on.
    void GetOn() {
        Put("Girl", {0.4f, -1.4f});
        ASSERT_EQ(Find("Scooter/Seat").Get<Core::MWSocket>()->Count(), 1) << "the doll sits on the seat";
    }
    // The point is taken from where the scooter is now, so it can be tapped mid-ride. It lies
    // inside the 2.4 by 0.9 box and below the seat's area, which starts 0.7 above the scooter's
    // middle.
    void TapScooter() { Tap({Place().x - 0.6f, Place().y - 0.1f}); }

    MWCStreetScooter* scooter = nullptr;
    Ref<Engine::AudioClip> motor;
};

TEST_F(Scooter, ATapWithoutARiderStartsNothing) {
    TapScooter();
    RunFor(1.5f);
    EXPECT_FALSE(scooter->isMoving);
    EXPECT_FALSE(Lit());
    EXPECT_NEAR(Place().x, 0, 1e-4f);
}

TEST_F(Scooter, ARideGoesOffToTheLeftComesBackFromTheRightAndRunsOnUntilATap) {
    GetOn();
    TapScooter();
    EXPECT_TRUE(scooter->isMoving);
    EXPECT_TRUE(Lit());
    RunFor(1.6f);
    EXPECT_LT(Place().x, -0.5f) << "off to the left after the start-up";
    // By now 3.6 seconds have passed since the tap: two legs of one second each, with the rest
    // left for the start-up.
    RunFor(2.0f);
    EXPECT_NEAR(Place().x, 0, 0.05f) << "back at its start from the right";
    // The ride leaves the scooter at a height of 0.67, not at the -2.8 where the room put it. Only
    // x returns to its start here.
    EXPECT_NEAR(Place().y, 0.67f, 1e-3f);
    EXPECT_TRUE(scooter->isMoving) << "arriving ends nothing";
    EXPECT_TRUE(Lit());
    TapScooter();
    EXPECT_FALSE(scooter->isMoving);
    EXPECT_FALSE(Lit());
}

// A ride left running when the camera goes to another room would go on moving the scooter it has just put back.
TEST_F(Scooter, ChangingRoomsEndsTheRideAndPutsTheScooterBack) {
    GetOn();
    TapScooter();
    RunFor(1.5f);
    // The scooter has to be well away first, or finding it at x 0 later would prove nothing.
    ASSERT_LT(Place().x, -0.5f);
    Enter("Restaurant");
    EXPECT_FALSE(scooter->isMoving);
    EXPECT_FALSE(Lit());
    RunFor(2);
    EXPECT_NEAR(Place().x, 0, 1e-4f) << "it stays where it was put back";
    // The height tells a scooter put back from one still riding: a ride also passes x 0, but at
    // 0.67.
    EXPECT_NEAR(Place().y, -2.8f, 1e-4f);
}

TEST_F(Scooter, TakingTheRiderOffStopsTheRide) {
    GetOn();
    TapScooter();
    RunFor(1.5f);
    // The doll is lifted off the moving scooter and put down at the right, far from the seat.
    Put("Girl", {4, -3.0f});
    EXPECT_FALSE(scooter->isMoving);
    // Read only after the stop, then compared after another second: the scooter must not creep on.
    const float x = Place().x;
    RunFor(1);
    EXPECT_FLOAT_EQ(Place().x, x);
}

// Doors whose leaves open from -1 and 1 to -3 and 3, over a doorstep in front of them; two balls to carry there.
class ShopDoors : public Entrance {
protected:
    // The doorstep covers x -1.5 to 1.5 and y -3 to -1. The leaves hang 2.5 higher, at y 0.5, and
    // reach down to -0.5, so a tap on a leaf never touches the doorstep.
    ShopDoors() {
        Room(R"(
- name: Doors
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 0}
  MWCStreetDoors: {leftDoor: ./Left, rightDoor: ./Right, openedLeftX: -3, openedRightX: 3}
  children:
    - {name: Left, at: [-1, 2.5], layer: 8, BoxCollider2D: {size: [1.5, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [1, 2.5], layer: 8, BoxCollider2D: {size: [1.5, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Ball, use: toys/draggable, at: [-5, -3.2], with: {id: 1, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
        doors = &Component<MWCStreetDoors>("Doors");
    }
    // This is the world x, which equals the leaf's place within Doors because Doors stands at x 0.
    // Moving the room's Doors would shift the expected -1 and -3.
    float Left() { return Find("Doors/Left").GetTransform().Position().x; }
    MWCStreetDoors* doors = nullptr;
};

TEST_F(ShopDoors, TheyOpenForAThingCarriedUpAndShutThreeSecondsAfterItLeaves) {
    Press({-5, -3.0f});
    Frames(20);
    // The ball is held from here to the end of the test, so the doors must count a thing that is
    // merely carried over the doorstep and not dropped there.
    BringTo(Thing("Ball"), {0, -1.5f});
    RunFor(1);
    EXPECT_TRUE(doors->opened);
    EXPECT_NEAR(Left(), -3, 0.01f);
    EXPECT_EQ(doors->characterCount, 1);
    BringTo(Thing("Ball"), {-5, -1.5f});
    // The count falls as soon as the ball is outside, while the doors stay open. The two waits
    // then straddle the three seconds: 2.5 is too early, 3.7 leaves time for the closing slide as
    // well.
    EXPECT_EQ(doors->characterCount, 0);
    RunFor(2.5f);
    EXPECT_TRUE(doors->opened) << "still open before three seconds";
    RunFor(1.2f);
    EXPECT_FALSE(doors->opened);
    EXPECT_NEAR(Left(), -1, 0.01f);
    Release();
}

TEST_F(ShopDoors, ATapOpensThemForAWhileAndATapOnOpenDoorsShutsThemAtOnce) {
    Tap({-1, 0.5f});
    RunFor(1);
    EXPECT_TRUE(doors->opened);
    // Together with the second above this makes 5.5 seconds since the tap.
    RunFor(4.5f);
    EXPECT_FALSE(doors->opened) << "shut about five seconds after the tap";
    Tap({-1, 0.5f});
    RunFor(0.7f);
    ASSERT_TRUE(doors->opened);
    // The left leaf has slid from -1 to -3, so the tap must follow it there; its old place is no
    // longer covered by its 1.5 wide box.
    Tap({-3, 0.5f});
    EXPECT_FALSE(doors->opened);
    RunFor(0.7f);
    EXPECT_NEAR(Left(), -1, 0.01f);
}

// The room is rebuilt from its save: open doors written as they stand would take their open places for their shut
// ones after a restart, and never shut again.
TEST_F(ShopDoors, ASaveWritesThemShutWhileTheyGoOnAsTheyWere) {
    Tap({-1, 0.5f});
    RunFor(1);
    ASSERT_NEAR(Left(), -3, 0.01f);
    // No frame runs between Saving and Saved, so the leaves must jump to their shut places and
    // back within the calls themselves; a slide would be caught halfway.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Left(), -1, 0.01f) << "written shut";
    EXPECT_NEAR(Find("Doors/Right").GetTransform().Position().x, 1, 0.01f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_NEAR(Left(), -3, 0.01f) << "still open on the screen";
    EXPECT_TRUE(doors->opened);
    // That is 5.5 seconds of run time since the tap, so the save neither stopped nor restarted the
    // countdown to shutting.
    RunFor(4.5f);
    EXPECT_FALSE(doors->opened);
    EXPECT_NEAR(Left(), -1, 0.01f);
}

TEST_F(ShopDoors, ARoomReadBackHasItsDoorsShut) {
    Tap({-1, 0.5f});
    // Short enough to catch the leaves still sliding. The later wait of a second shows that no
    // remainder of that slide pulls them open again.
    RunFor(0.2f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(doors->opened);
    EXPECT_NEAR(Left(), -1, 0.01f) << "the opening slide is stopped";
    RunFor(1);
    EXPECT_NEAR(Left(), -1, 0.01f);
    Tap({-1, 0.5f});
    RunFor(1);
    EXPECT_NEAR(Left(), -3, 0.01f) << "a tap opens them again";
}

TEST_F(Entrance, TheLockShutsTheDoorAndTheSwitchFollowsItsTwinFromTheStart) {
    // Occupied is written active and Lights inactive, the opposite of what an unlocked lock and a
    // hidden Sign call for. The checks on them can therefore pass only if the components applied
    // their state at the start.
    Room(R"(
- {name: Door, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Occupied, at: [-3, 0]}
- name: Lock
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetToiletLock: {clickableToDeac: "/Door#MWClickableObject", redLight: "./Red#SpriteRenderer", dummyClickable: /Occupied}
  children: [{name: Red, SpriteRenderer: {sprite: "emoji:🔴", enabled: false}}]
- {name: Sign, active: false}
- {name: Lights, active: false}
- {name: Switch, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false},
   MWCStreetGetInactiveWith: {getInactivityFrom: /Sign, setInactiveTo: /Lights}}
)");
    EXPECT_FALSE(Find("Occupied").ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(Component<MWCStreetToiletLock>("Lock").isLocked);
    // Locking switches off the door's collider, not the door itself, so the door stays in view but
    // takes no touches.
    EXPECT_FALSE(Find("Door").Get<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(Find("Occupied").ActiveSelf());
    EXPECT_TRUE(Find("Lock/Red").Get<Engine::SpriteRenderer>()->Enabled());
    Tap({0, 0});
    EXPECT_TRUE(Find("Door").Get<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(Find("Occupied").ActiveSelf());
    // Shown exactly while its twin is hidden: applied at the start already, and again at each tap.
    EXPECT_TRUE(Find("Lights").ActiveSelf());
    // Changing the twin by hand sets up the case; the tap on the switch is what makes it look
    // again.
    Find("Sign").SetActive(true);
    Tap({3, 0});
    EXPECT_FALSE(Find("Lights").ActiveSelf());
}

// A room saved while the toilet was locked comes back with its door switched off and its light on; the lock, which
// keeps nothing, starts unlocked, so the door must take taps again and the light go out.
TEST_F(Entrance, ALockStartsUnlockedWhateverTheSaveWroteOfItsDoorAndLight) {
    Room(R"(
- {name: Door, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true, enabled: false}, MWClickableObject: {actAsBackground: false}}
- {name: Occupied, at: [-3, 0]}
- name: Lock
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetToiletLock: {clickableToDeac: "/Door#MWClickableObject", redLight: "./Red#SpriteRenderer", dummyClickable: /Occupied}
  children: [{name: Red, SpriteRenderer: {sprite: "emoji:🔴", enabled: true}}]
)");
    EXPECT_TRUE(Find("Door").Get<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(Find("Lock/Red").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Occupied").ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(Find("Door").Get<Engine::Collider2D>()->Enabled()) << "the first tap locks it";
    Find("Door").Get<Engine::Collider2D>()->SetEnabled(true); // as a save read back in the same run might leave it
    // By now the lock is locked while the door was switched on by hand. A load must bring the door
    // into line with the lock, not reset the lock as a fresh start does.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Find("Door").Get<Engine::Collider2D>()->Enabled()) << "a load shows the lock as it stands";
}

TEST_F(Entrance, SixQuickTapsBreakTheWindowWhichMendsAMinuteLater) {
    Room(R"(
- name: Window
  MWCStreetRestaurantGlass: {window: ./Pane, socket1: "./Behind#BoxCollider2D"}
  children:
    - {name: Pane, layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🪟"}}
    - {name: Behind, at: [0, 0, 1], BoxCollider2D: {size: [1, 1], isTrigger: true}}
)");
    auto& glass = Component<MWCStreetRestaurantGlass>("Window");
    auto& behind = *Find("Window/Behind").Get<Engine::BoxCollider2D>();
    // The collider behind the pane is written switched on and goes off only after a delay, so it
    // cannot be checked straight away.
    RunFor(1.1f);
    EXPECT_FALSE(behind.Enabled()) << "shut shortly after the start";
    for (int i = 0; i < 5; ++i)
        Tap({0, 0});
    EXPECT_FALSE(glass.Broken()) << "five taps are not enough";
    RunFor(0.6f);
    EXPECT_EQ(glass.tapCount, 0) << "a pause starts the count again";
    // Ten taps in all by now, well over six: had the pause not cleared the count, the glass would
    // break here.
    for (int i = 0; i < 5; ++i)
        Tap({0, 0});
    RunFor(0.6f);
    EXPECT_FALSE(glass.Broken());
    for (int i = 0; i < 6; ++i)
        Tap({0, 0});
    ASSERT_TRUE(glass.Broken());
    EXPECT_TRUE(behind.Enabled());
    // The two waits straddle the minute, at 59.5 and 60.5 seconds after the breaking.
    RunFor(59.5f);
    EXPECT_TRUE(glass.Broken());
    RunFor(1);
    EXPECT_FALSE(glass.Broken());
    EXPECT_FALSE(behind.Enabled());
}

TEST_F(Entrance, AnEmptyPlateOnTheTableIsFilledAndFilledAgainWhenEaten) {
    Room(R"(
- name: Table
  at: [0, -2]
  use: toys/socket
  with: {id: 1, tag: Street\Table, size: [3, 1], capacity: 2, places: 2}
  MWCStreetBowlSocketRespawner: {plateFoodSpawner: "/Pizza box#MWClickSpawner"}
- name: Pizza box
  use: toys/spawner
  at: [5, 2]
  with: {tag: Street\PizzaBox}
  MWClickSpawner: {generateInPointer: false}
  children:
    - name: Pool
      children:
        - {name: Pizza 1, use: toys/draggable, with: {id: 2, picture: "emoji:🍕", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Food}}, {socketTag: {name: Street\PizzaBox}}]}}
        - {name: Pizza 2, use: toys/draggable, with: {id: 3, picture: "emoji:🍕", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Food}}, {socketTag: {name: Street\PizzaBox}}]}}
- name: Plate
  use: toys/draggable
  at: [-5, -3.2]
  with: {id: 4, picture: "emoji:🍽️", size: [1, 0.5], tags: [{socketTag: {name: Street\Table}}]}
  children:
    - {name: Top, at: [0, 0.3], use: toys/socket, with: {id: 5, tag: Street\Food, size: [0.9, 0.6]}}
- name: Cup
  use: toys/draggable
  at: [-3, -3.2]
  with: {id: 6, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Street\Table}}]}
  children:
    - {name: Top, at: [0, 0.3], use: toys/socket, with: {id: 7, tag: Street\Food, size: [0.5, 0.5]}}
)");
    auto& top = *Find("Plate/Top").Get<Core::MWSocket>();
    auto& cupTop = *Find("Cup/Top").Get<Core::MWSocket>();
    // The cup carries a socket for Street\Food just as the plate does, so a matching tag alone
    // must not get it filled. The table's count of 2 further down proves that the cup really stood
    // there.
    Put("Cup", {0.8f, -1.9f});
    EXPECT_EQ(cupTop.Count(), 0) << "a cup is neither plate nor bowl";
    Put("Plate", {-0.8f, -1.9f});
    ASSERT_EQ(Find("Table").Get<Core::MWSocket>()->Count(), 2);
    EXPECT_EQ(top.Count(), 1) << "filled at once";
    // The pizza eaten (taken back into its box), the plate is filled again at the next check.
    Ref<Core::MWDraggableObject> pizza = top.FirstChild();
    pizza->DestroyMe(false);
    Frames(2);
    // Still empty after two frames: eating does not itself trigger a refill, so the one seen below
    // must come from the repeated check, within 30.5 seconds.
    ASSERT_EQ(top.Count(), 0);
    RunFor(30.5f);
    EXPECT_EQ(top.Count(), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
