// The apartment under real touches: the dishwasher, the washer and the oven through their doors, the robot vacuum,
// the DVD player and the fridge.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/street/apartment/cookie_jar.hpp"
#include "locations/street/apartment/dishwasher.hpp"
#include "locations/street/apartment/dvd_player.hpp"
#include "locations/street/apartment/fridge.hpp"
#include "locations/street/apartment/kitchen_oven.hpp"
#include "locations/street/apartment/robot_vacuum.hpp"
#include "locations/street/apartment/washing_machine.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECup;
using Extensions::MWEFoodItem;

// Cups, a plate, a cookie, a bun and a spoon, on the floor of every machine's room.
constexpr const char* Dishes = R"(
- {name: Juice cup, use: food/cup, at: [-5, -3.4], with: {name: Juice cup, level: 0.5}, MWIdentifier: {ID: 90301},
   MWDraggableObject: {socketTags: [{socketTag: {name: Street\Dishwasher}}, {socketTag: {name: Street\Washer}}, {socketTag: {name: Kitchen\Oven}}]}}
- {name: Milk mug, use: food/cup, at: [-3.5, -3.4], with: {name: Milk mug, level: 0.7}, MWIdentifier: {ID: 90302},
   MWDraggableObject: {socketTags: [{socketTag: {name: Street\Dishwasher}}, {socketTag: {name: Street\Washer}}]}}
- name: Dinner plate
  use: street/restaurant_plate
  at: [3, -3.4]
  with: {id: 90303}
- {name: Cookie one, use: food/cookie, at: [1, -3.4], MWIdentifier: {ID: 90304}}
- {name: Bun, use: food/food, at: [5, -3.4], with: {name: Bun, cook: CookWithColor}, MWIdentifier: {ID: 90305},
   MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Oven}}]}}
- {name: Spoon, use: toys/draggable, at: [6, -3.4], with: {id: 90306, picture: "emoji:🥄", tags: [{socketTag: {name: Street\Dishwasher}}]}}
)";

// Builds no room itself. The classes below do that in their constructors, so a machine is ready
// before its test body starts.
class Machines : public StreetTest {
protected:
    void TapAt(const char* path) { Tap(Vec2(Find(path).GetTransform().Position())); }
    // Hands the thing straight to the socket, without a drag, and drops Receive's answer. A test
    // that cares whether the thing was taken has to look at the socket's Count afterwards.
    void PutIn(MWSocket& socket, const char* thing) {
        socket.Receive(Thing(thing), false, true);
        Frames(2);
    }
    // A cup's fill is its scale, from the level given in the scene: the juice cup starts at 0.5
    // and a washed cup is at 0.
    float Level(const char* cup) { return Component<MWECup>(cup).scale; }
    // Gives the place of the shown picture in the machine's own list, or -1 when the timer shows
    // none of them. With the list used here 0 is idle, 2 the first half of a run and 1 the second
    // half.
    int Timer(const char* path, const std::vector<Ref<Engine::Sprite>>& pictures) {
        const auto shown = Find(path).Get<Engine::SpriteRenderer>()->GetSprite();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] == shown)
                return static_cast<int>(i);
        return -1;
    }
};

// Scene text in pieces, put together.
std::string Join(std::initializer_list<std::string_view> parts) {
    // The pieces are copied into one string. This lets a scene close its raw text, take in the
    // shared timer list or the dishes, and go on.
    std::string text;
    for (std::string_view p : parts)
        text.append(p);
    return text;
}

// The order carries meaning: idle, then the second half, then the first half. A run therefore
// shows index 2, then 1, then 0, and the numbers the tests expect depend on it.
constexpr const char* TimerPictures =
    R"([art/street/apartment/timer_idle, art/street/apartment/timer_second, art/street/apartment/timer_first])";

// A dishwasher with a door of three pictures, three places and a wash of 4 s, so its half time is
// at 2 s.
class Dishwasher : public Machines {
protected:
    Dishwasher() {
        Room(Join({R"(
- name: Dishwasher
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [2, 1], offset: [0, -1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  MWCDishWasher: {socket: ./Racks, onLight: ./Wash lamp, offLight: ./Idle lamp, timerSR: ./Timer, timeToWash: 4,
                  allowedNames: [plate, cup, mug], timerSprites: )",
                   TimerPictures, R"(}
  children:
    - {name: Timer, at: [0, 2], SpriteRenderer: {sprite: art/street/apartment/timer_idle}}
    - {name: Idle lamp}
    - {name: Wash lamp, active: false}
    - {name: Racks, layer: 8, BoxCollider2D: {size: [3, 1], isTrigger: true}, MWIdentifier: {ID: 90310},
       MWSocket: {socketTag: {name: Street\Dishwasher}, maxAcceptedItems: 3, objectsSplits: 3, MoveToAnimation: false}}
    - {name: Shut}
    - {name: Half, active: false}
    - {name: Open, active: false}
)",
                   Dishes}));
        washer = Find("Dishwasher").Get<MWCDishWasher>();
        racks = Find("Dishwasher/Racks").Get<MWSocket>();
    }
    // The wait lets the door's three pictures run through at 0.05 s apiece. It also counts towards
    // a wash that the tap has started, and the tests add it to their times.
    void TapDoor() {
        Tap({0, -1.5f});
        RunFor(0.3f);
    }
    // This name hides the base class's Timer, so the call has to name Machines.
    int Timer() { return Machines::Timer("Dishwasher/Timer", washer->timerSprites); }
    Ref<MWCDishWasher> washer;
    Ref<MWSocket> racks;
};

// Times from the tap that shuts the door: 0.3 s in TapDoor and 1.4 s more make 1.7 s, still the
// first half, with the cup as full as before. The next TapDoor and 0.5 s make 2.5 s, past half
// time, with the cup empty. Another 3.2 s make 5.7 s, well after the 4 s wash and the door's
// opening.
TEST_F(Dishwasher, AWashShowsItsHalvesCleansAtHalfTimeIgnoresTheDoorAndOpensAtTheEnd) {
    TapDoor();
    ASSERT_TRUE(washer->isOpen);
    PutIn(*racks, "Juice cup");
    PutIn(*racks, "Dinner plate");
    PutIn(*Named("Dinner plate").GetInChildren<MWSocket>(), "Cookie one");
    // Without this check the later one, that the plate is bare, would also pass for a cookie that
    // never lay on it.
    ASSERT_TRUE(Named("Dinner plate").GetInChildren<MWEFoodItem>()) << "food on a plate stays on as it goes in";
    TapDoor();
    EXPECT_FALSE(washer->isOpen);
    EXPECT_TRUE(washer->isRunning);
    EXPECT_TRUE(Find("Dishwasher/Wash lamp").ActiveSelf());
    RunFor(1.4f);
    EXPECT_EQ(Timer(), 2);
    EXPECT_FLOAT_EQ(Level("Juice cup"), 0.5f);
    TapDoor(); // no door opens in the middle of a wash
    EXPECT_TRUE(Find("Dishwasher/Shut").ActiveSelf());
    RunFor(0.5f);
    EXPECT_EQ(Timer(), 1);
    EXPECT_FLOAT_EQ(Level("Juice cup"), 0);
    EXPECT_FALSE(Named("Dinner plate").GetInChildren<MWEFoodItem>()) << "the plate comes out with nothing on it";
    RunFor(3.2f);
    EXPECT_FALSE(washer->isRunning);
    EXPECT_TRUE(washer->isOpen) << "the run opens the door by itself";
    EXPECT_TRUE(Find("Dishwasher/Open").ActiveSelf());
    EXPECT_EQ(Timer(), 0);
}

// The save comes about 1.3 s into the wash, before the dishes are cleaned at 2 s, so the empty mug
// is the work of the save itself.
TEST_F(Dishwasher, ASaveInTheMiddleOfAWashFinishesItCleanWithTheDoorOpen) {
    TapDoor();
    PutIn(*racks, "Milk mug");
    TapDoor();
    RunFor(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // The mug is empty and the run over before another frame passes. The door is given half a
    // second, as it opens through its animation. The mug must still be in the rack afterwards.
    EXPECT_FLOAT_EQ(Level("Milk mug"), 0);
    EXPECT_FALSE(washer->isRunning);
    RunFor(0.5f);
    EXPECT_TRUE(washer->isOpen);
    EXPECT_EQ(racks->Count(), 1);
}

// The spoon carries the dishwasher's own socket tag, so the tag does not keep it out. Its name
// does: it holds none of plate, cup and mug.
TEST_F(Dishwasher, ShuttingTheDoorOnNothingStartsNoWashAndOnlyAllowedDishesStay) {
    TapDoor();
    PutIn(*racks, "Spoon");
    EXPECT_EQ(racks->Count(), 0) << "a spoon is no dish of this machine";
    // The rack is empty here since the spoon was turned away, so this shutting must leave the
    // machine idle.
    TapDoor();
    EXPECT_FALSE(washer->isRunning);
}

// A washer with two places and a door of two pictures. Its door collider is the machine's own,
// given as ".", so tapping the machine's box works the door.
class Washer : public Machines {
protected:
    Washer() {
        Room(Join({R"(
- name: Washer
  layer: 8
  BoxCollider2D: {size: [2, 1], offset: [0, -1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  MWCStreetWashingMachine: {onLight: ./Wash lamp, offLight: ./Idle lamp, socket: ./Drum, doorColl: ., timerSR: ./Timer,
                            timeToWash: 4, allowedNames: [plate, cup, mug], timerSprites: )",
                   TimerPictures, R"(}
  children:
    - {name: Timer, at: [0, 2], SpriteRenderer: {sprite: art/street/apartment/timer_idle}}
    - {name: Idle lamp}
    - {name: Wash lamp, active: false}
    - {name: Drum, layer: 8, BoxCollider2D: {size: [3, 1], isTrigger: true}, MWIdentifier: {ID: 90320},
       MWSocket: {socketTag: {name: Street\Washer}, maxAcceptedItems: 2, objectsSplits: 2, MoveToAnimation: false}}
    - {name: Shut}
    - {name: Open, active: false}
)",
                   Dishes}));
        washer = Find("Washer").Get<MWCStreetWashingMachine>();
        drum = Find("Washer/Drum").Get<MWSocket>();
    }
    // Shorter than the dishwasher's wait, as this door has two pictures and not three.
    void TapDoor() {
        Tap({0, -1.5f});
        RunFor(0.2f);
    }
    Ref<MWCStreetWashingMachine> washer;
    Ref<MWSocket> drum;
};

// The levels differ, 0.5 and 0.7, and both must end at 0. The check comes at about 2.4 s of a 4 s
// run, so cups are emptied around half time and not at the end.
TEST_F(Washer, EveryCupInsideComesOutEmpty) {
    TapDoor();
    PutIn(*drum, "Juice cup");
    PutIn(*drum, "Milk mug");
    TapDoor();
    ASSERT_TRUE(washer->Running());
    RunFor(2.2f);
    EXPECT_FLOAT_EQ(Level("Juice cup"), 0);
    EXPECT_FLOAT_EQ(Level("Milk mug"), 0) << "not only the cup that went in last";
}

// A room change during a run puts the lamps to idle and lets the door be tapped again; that starts no second run,
// and the run's end leaves a door the child opened open.
TEST_F(Washer, TheDoorTappedAfterARoomChangeStartsNoSecondRun) {
    // Times from the shutting: the room changes at about 1.2 s, the door is tapped then, and the
    // last wait ends at about 5.9 s. The 4 s run is over by then, and its end must not toggle the
    // door shut.
    TapDoor();
    PutIn(*drum, "Juice cup");
    TapDoor();
    RunFor(1);
    // Raises the room change directly, with blank room information, so no camera has to move and
    // the washer stays within reach of the taps.
    Core::MWCameraManager::Instance->onRoomChanged(Core::RoomInformations{});
    EXPECT_TRUE(Find("Washer/Idle lamp").ActiveSelf());
    EXPECT_TRUE(washer->Running()) << "the run goes on";
    TapDoor(); // open
    // In these tests hasToOpen tells how the door stands: true while it is open, whether a tap or
    // the end of a run opened it.
    EXPECT_TRUE(washer->hasToOpen);
    RunFor(4.5f);
    EXPECT_FALSE(washer->Running());
    EXPECT_TRUE(washer->hasToOpen) << "the door the child opened stays open";
    EXPECT_TRUE(Find("Washer/Open").ActiveSelf());
    TapDoor(); // shut on the cup again: a new run
    EXPECT_TRUE(washer->Running());
    TapDoor(); // open during it...
    TapDoor(); // ...and shut: the same run goes on alone
    // With the three door taps before it, this comes to about 5.8 s from the start of the second
    // run, which leaves room for its 4 s and the opening door.
    RunFor(5.2f);
    EXPECT_FALSE(washer->Running());
    EXPECT_TRUE(washer->hasToOpen) << "and it ended by opening the door";
}

// The cookie is laid on the plate before the plate goes in; otherwise there would be nothing to
// throw off and the last check would prove nothing.
TEST_F(Washer, APlateStandsOnItsEdgeWithWhatLayOnItThrownOff) {
    PutIn(*Named("Dinner plate").GetInChildren<MWSocket>(), "Cookie one");
    PutIn(*drum, "Dinner plate");
    RunFor(0.1f);
    EXPECT_NEAR(Named("Dinner plate").GetTransform().EulerAngles().z, 90, 0.01f);
    EXPECT_FALSE(Named("Dinner plate").GetInChildren<MWEFoodItem>()) << "what lay on it was thrown off first";
}

// In the room the drum moves what it takes in to its place; the plate stands up and takes its step along its own
// axis once it has got there, so that the step shows.
TEST_F(Washer, APlateTakenInWithTheDrumsMoveEndsItsStepAlongItsOwnAxis) {
    // The scene turns the drum's move off to keep the other tests short. This one needs it, since
    // the step is taken after the move has ended.
    drum->MoveToAnimation = true;
    drum->GoToAnchorX = drum->GoToAnchorY = true;
    auto& plate = Thing("Dinner plate");
    // Sends the plate through the drum once with the given step and returns where it came to rest.
    // Afterwards the plate is taken out and set upright at its first place, so that both rounds
    // start alike.
    auto settled = [&](float step) {
        // Set before Receive, which starts the move that ends in this step.
        washer->plateMoveAmount = step;
        EXPECT_TRUE(drum->Receive(plate));
        RunFor(1.5f);
        const Vec3 at = plate.GetTransform().Position();
        EXPECT_NEAR(plate.GetTransform().EulerAngles().z, 90, 0.01f) << "step " << step;
        drum->Remove(plate);
        plate.GetTransform().SetPosition({3, -3.4f, 0});
        plate.GetTransform().SetEulerAngles({0, 0, 0});
        RunFor(0.5f);
        return at;
    };
    // A round without a step gives the place the drum itself chooses. Comparing against it leaves
    // just the step, so the test needs no knowledge of the drum's anchor.
    const Vec3 still = settled(0);
    const Vec3 stepped = settled(0.39f);
    // Stood on its edge, its own x axis points up.
    EXPECT_NEAR(stepped.x - still.x, 0, 1e-3f);
    // Turned by 90 degrees, the plate's x axis (1, 0) becomes (0, 1), so a step of 0.39 along it
    // raises the plate by 0.39 and moves it sideways by 0.
    EXPECT_NEAR(stepped.y - still.y, 0.39f, 1e-3f);
}

// An oven with a glow in place of the two lamps and no list of allowed names, so the juice cup can
// go in beside the bun. The glow's _objectId has to match the MWIdentifier of the Glow child.
class Oven : public Machines {
protected:
    Oven() {
        Room(Join({R"(
- name: Oven
  layer: 8
  BoxCollider2D: {size: [2, 1], offset: [0, -1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  MWCStreetKitchenOven: {glowLight: {_target: ./Glow, _objectId: 90331}, socket: ./Inside, doorColl: ., timerSR: ./Timer,
                         timeToWash: 4, timerSprites: )",
                   TimerPictures, R"(}
  children:
    - {name: Timer, at: [0, 2], SpriteRenderer: {sprite: art/street/apartment/timer_idle}}
    - {name: Glow, MWIdentifier: {ID: 90331}}
    - {name: Inside, layer: 8, BoxCollider2D: {size: [3, 1], isTrigger: true}, MWIdentifier: {ID: 90330},
       MWSocket: {socketTag: {name: Kitchen\Oven}, maxAcceptedItems: 2, objectsSplits: 2, MoveToAnimation: false}}
    - {name: Shut}
    - {name: Open, active: false}
)",
                   Dishes}));
        oven = Find("Oven").Get<MWCStreetKitchenOven>();
        inside = Find("Oven/Inside").Get<MWSocket>();
    }
    void TapDoor() {
        Tap({0, -1.5f});
        RunFor(0.2f);
    }
    Ref<MWCStreetKitchenOven> oven;
    Ref<MWSocket> inside;
};

TEST_F(Oven, AFoodCooksEvenWhenSomethingElseWentInAfterIt) {
    // The scene leaves the glow active, so the oven itself has put it out at the start.
    EXPECT_FALSE(Find("Oven/Glow").ActiveSelf());
    TapDoor();
    // The order is the point: the cup goes in last, so an oven that looked at its latest item
    // alone would find no food.
    PutIn(*inside, "Bun");
    PutIn(*inside, "Juice cup");
    ASSERT_EQ(inside->Count(), 2);
    TapDoor();
    EXPECT_TRUE(Find("Oven/Glow").ActiveSelf());
    RunFor(4.2f);
    auto& bun = Component<MWEFoodItem>("Bun");
    // Either state will do, as the food may still be changing its look when the oven has finished.
    EXPECT_TRUE(bun.isCooked || bun.IsCooking());
    EXPECT_FALSE(Find("Oven/Glow").ActiveSelf());
    // Here the oven differs from the washer and the dishwasher, whose doors are open at the end of
    // a run.
    EXPECT_FALSE(oven->hasToOpen) << "the oven's door stays shut";
}

// A room change during a cook frees the door; opening and shutting it again must not start the cook over: the one
// run ends on its own time, once.
TEST_F(Oven, TheDoorTappedAfterARoomChangeDoesNotStartTheCookOver) {
    TapDoor();
    PutIn(*inside, "Bun");
    TapDoor(); // shut: the cook starts
    ASSERT_TRUE(Find("Oven/Glow").ActiveSelf());
    RunFor(1);
    Core::MWCameraManager::Instance->onRoomChanged(Core::RoomInformations{});
    EXPECT_FALSE(Find("Oven/Glow").ActiveSelf()) << "a room change puts the glow out";
    TapDoor(); // open
    TapDoor(); // and shut on the bun again, 1.4 s into the cook
    EXPECT_FALSE(oven->hasToOpen);
    // A cook started over by the second shutting would last until about 1.4 + 4 = 5.4 s, so isOn
    // would still be true at the check below.
    RunFor(2.8f); // 4.2 s from the start: the first run is over
    EXPECT_FALSE(oven->isOn) << "the run that began first ends on its own time";
    EXPECT_TRUE(Component<MWEFoodItem>("Bun").isCooked || Component<MWEFoodItem>("Bun").IsCooking());
    EXPECT_EQ(Timer("Oven/Timer", oven->timerSprites), 0);
    // Now past 6 s. A second cook that had waited for the first to end would be running at this
    // point.
    RunFor(2);
    EXPECT_FALSE(oven->isOn) << "and no second run follows it";
    EXPECT_FALSE(Find("Oven/Glow").ActiveSelf());
}

// The rug's box reaches from x -1 to 5, so the ball at x -2 starts beside it and the robot has
// nothing to fetch until the ball is carried over.
class RobotVacuum : public Machines {
protected:
    RobotVacuum() {
        // Made and woken by hand before Room, so that the pool manager already stands when the
        // scene is built.
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(R"(
- name: Vacuum
  MWCStreetRoomba: {theRoomba: ./Robot, speed: 4}
  children:
    - {name: Robot, at: [-6, -3.2]}
    - {name: Rug, layer: 13, at: [2, -2.5], BoxCollider2D: {size: [6, 0.3]}, MWPlacementCollider: {},
       MWCStreetRoombaCollider: {waitTime: 1}}
- {name: Ball, use: toys/draggable, at: [-2, -3.4], with: {id: 90340, picture: "emoji:⚽"}}
)");
    }
    // The manager belongs to this fixture. Instance is cleared after it is destroyed, because the
    // pointer is shared and the next test would otherwise find a dead object behind it.
    ~RobotVacuum() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(RobotVacuum, TheFirstThingToLandIsFetchedAndTheRobotGoesBack) {
    // Takes hold of the ball a little above its position and lets it go at (2, 0.5), over the
    // middle of the rug, so that it falls onto it.
    Carry(Thing("Ball").WorldPosition() + Vec2{0, 0.3f}, {2, 0.5f});
    RunFor(2);
    auto& rug = Component<MWCStreetRoombaCollider>("Vacuum/Rug");
    ASSERT_EQ(rug.draggableOnCollider.Get(), &Thing("Ball")) << "the ball landed on the rug";
    RunFor(4);
    // Two outcomes count as fetched: the ball is no longer active, or it no longer hangs on the
    // rug.
    EXPECT_FALSE(Named("Ball").ActiveInHierarchy() && Named("Ball").GetTransform().Parent() == &rug.GetTransform())
        << "fetched";
    EXPECT_NEAR(Find("Vacuum/Robot").GetTransform().Position().x, -6, 0.05f) << "back where it rests";
}

// The TV's three pictures are children of the TV but are worked by the player, which names them by
// path and by the ID of each. The two discs carry the same tag and differ just in the letters CD
// and cd.
class DVDPlayer : public Machines {
protected:
    DVDPlayer() {
        Room(R"(
- name: TV
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children:
    - {name: One, MWIdentifier: {ID: 90351}}
    - {name: Two, MWIdentifier: {ID: 90352}}
    - {name: None, MWIdentifier: {ID: 90353}}
- name: Player
  at: [0, -1]
  MWCStreetDVDPlayer: {dvdSocket: ./Slot, tvClickable: /TV, dvdClickable: ./Eject, waitBetweenImages: 0.5,
                       wrongImage: {_target: /TV/None, _objectId: 90353}, image1: {_target: /TV/One, _objectId: 90351},
                       image2: {_target: /TV/Two, _objectId: 90352}}
  children:
    - {name: Slot, layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWIdentifier: {ID: 90354},
       MWSocket: {socketTag: {name: Street\Disc}, MoveToAnimation: false}}
    - {name: Eject, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Sea CD, use: toys/draggable, at: [-4, -3.4], with: {id: 90355, picture: "emoji:💿", tags: [{socketTag: {name: Street\Disc}}]}}
- {name: Sea cd, use: toys/draggable, at: [4, -3.4], with: {id: 90356, picture: "emoji:💿", tags: [{socketTag: {name: Street\Disc}}]}}
)");
        player = Find("Player").Get<MWCStreetDVDPlayer>();
        slot = Find("Player/Slot").Get<MWSocket>();
    }
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    Ref<MWCStreetDVDPlayer> player;
    Ref<MWSocket> slot;
};

// Both discs fit the slot by tag, so the different outcome comes from the name, compared with its
// case.
TEST_F(DVDPlayer, OnlyTheCapitalsMakeADisc) {
    PutIn(*slot, "Sea cd");
    EXPECT_EQ(slot->Count(), 0) << "lower case is not a disc";
    PutIn(*slot, "Sea CD");
    EXPECT_EQ(slot->Count(), 1);
}

TEST_F(DVDPlayer, WithoutADiscTheTVTogglesItsPictureAndADiscBringsTheSecondPictureFirst) {
    // The scene leaves the three pictures active. The player has to darken the screen before the
    // first tap.
    EXPECT_FALSE(Shown("TV/One") || Shown("TV/Two") || Shown("TV/None"));
    Tap({0, 2});
    EXPECT_TRUE(Shown("TV/None"));
    Tap({0, 2});
    EXPECT_FALSE(Shown("TV/None"));
    // The disc goes in while the screen is dark, the second tap having put the no-disc picture
    // out.
    PutIn(*slot, "Sea CD");
    RunFor(0.3f);
    EXPECT_TRUE(Shown("TV/Two")) << "the first change brings up the second picture";
    EXPECT_FALSE(Shown("TV/One"));
    // With a disc in, the same tap moves on to the other picture instead of toggling the no-disc
    // one. The wait outlasts the 0.5 s set between pictures.
    Tap({0, 2});
    RunFor(0.6f);
    EXPECT_TRUE(Shown("TV/One"));
    EXPECT_FALSE(Shown("TV/Two"));

    // The eject button is 3 to the right of the player, which stands at (0, -1).
    Tap({3, -1}); // eject
    EXPECT_FALSE(Shown("TV/One") || Shown("TV/Two") || Shown("TV/None"));
    EXPECT_TRUE(player->rejectDVD);
    EXPECT_FALSE(player->hasDVD);
    Tap({3, -1}); // a second eject does nothing
    EXPECT_TRUE(player->rejectDVD);
}

// An eject in the middle of a picture change leaves the screen dark: the change is not finished afterwards.
TEST_F(DVDPlayer, AnEjectDuringAChangeLeavesTheScreenDark) {
    PutIn(*slot, "Sea CD");
    // Short enough to catch the first change on its way: the test above sees its picture by 0.3 s.
    RunFor(0.1f);
    Tap({3, -1});
    // Twice the 0.5 s between pictures, so a change left running would have lit one of them by
    // now.
    RunFor(1);
    EXPECT_FALSE(Shown("TV/One") || Shown("TV/Two"));
}

class Fridge : public Machines {
protected:
    // The script that tells the magnets about the door sits on the door's middle picture, Ajar,
    // and reaches the Fridge by going two levels up. Taking Ajar out of the objects list would cut
    // that link.
    Fridge() {
        Room(R"(
- name: Fridge
  MWCStreetFridgeMagnets: {fridgeSocket1: ./Top, fridgeSocket2: ./Bottom, socket: ./Door/Magnets, scale: 0.6}
  children:
    - {name: Top, layer: 13, at: [0, 1], BoxCollider2D: {size: [2, 0.2]}}
    - {name: Bottom, layer: 13, at: [0, -1], BoxCollider2D: {size: [2, 0.2]}}
    - name: Door
      layer: 8
      BoxCollider2D: {size: [2, 4], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Ajar, ./Open], frameSpeed: 0.05}
      children:
        - {name: Shut}
        - {name: Ajar, active: false, MWCStreetFridgeDoor: {magnetScript: ../..}}
        - {name: Open, active: false}
        - {name: Magnets}
- name: Jar
  at: [4, -2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Consumables\Plate}, maxAcceptedItems: -1, MoveToAnimation: false}
  MWCStreetCookieJarReturnToPool: {}
- {name: Cookie, use: food/cookie, at: [-4, -3.4], MWIdentifier: {ID: 90360}}
)");
    }
    // Looks at the top shelf alone and lets it stand for both.
    bool InsideOn() { return Find("Fridge/Top").Get<Engine::BoxCollider2D>()->Enabled(); }
    Engine::SceneObject& Magnets() { return Find("Fridge/Door/Magnets"); }
};

// The magnets and the shelves change places: shut, the magnets show and the shelves are off; open,
// it is the other way round. The taps hit (0, 0), the middle of the door's box.
TEST_F(Fridge, OpeningAndShuttingTheDoorTakesTheMagnetsAwayAndBringsThemBackFullWidth) {
    EXPECT_FALSE(InsideOn()) << "shut, the shelves take nothing";
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Magnets().ActiveSelf());
    EXPECT_TRUE(InsideOn());
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Magnets().ActiveSelf());
    EXPECT_FALSE(InsideOn());
    // The scene sets scale to 0.6, so a width left there after the door has shut would fail this
    // check.
    EXPECT_FLOAT_EQ(Magnets().GetTransform().LocalScale().x, 1);
}

// The jar is a socket, yet it must not keep the cookie as its item: half a second later it is
// empty again.
TEST_F(Fridge, TheCookieJarTakesBackWhatIsPutIntoIt) {
    PutIn(Component<MWSocket>("Jar"), "Cookie");
    RunFor(0.5f);
    EXPECT_EQ(Component<MWSocket>("Jar").Count(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
