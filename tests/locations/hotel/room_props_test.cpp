// The guest room's smaller things: dust that puffs under a feather duster, candles that water puts out, the picture
// drawn at random, the safe that takes only money, the shelves that refuse bags or take only cutlery or stop taking
// things when full, the coffee cups that come out full, the pen glasses laid out once grown, the wardrobe's doors
// shut together, and the lobby's alarm clock.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/candle.hpp"
#include "extensions/food/food.hpp"
#include "locations/hotel/guest_room/candles.hpp"
#include "locations/hotel/guest_room/coffee_cups.hpp"
#include "locations/hotel/guest_room/dust.hpp"
#include "locations/hotel/guest_room/pictures.hpp"
#include "locations/hotel/guest_room/safe.hpp"
#include "locations/hotel/guest_room/shelves.hpp"
#include "locations/hotel/guest_room/wardrobe.hpp"
#include "locations/hotel/lobby/alarm_clock.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Holds what the tests below share. Each one builds its own scene from text with Room and then
// finds objects by the names written there, so renaming an object in a scene means renaming it in
// the test as well.
class RoomPropsTest : public LocationTest {
protected:
    // Raises the two moments of a load in their order, Loading before Loaded, on the scene as it
    // stands. Nothing is written or read here, so what a test sees afterwards is how the listeners
    // respond to the moments themselves.
    static void Load() {
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    }
    // The named object must carry the effect and its system must already exist, because the result
    // is dereferenced without a check.
    Engine::ParticleSystem& Particles(const char* name) {
        return *Component<Extensions::MWEInstantiateParticleSystem>(name).ParticleSystem();
    }
    // Asks the socket's refusal hooks directly instead of calling Receive, so nothing is put in
    // and one question does not change the answer to the next. True means refused.
    bool Refuses(const char* socket, const char* thing) {
        return Component<MWSocket>(socket).draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(thing)),
                                                                               {});
    }
};

// Puff has rate 0 and does not loop, so its particles have to come from the dusting. The teddy
// carries the same hover tag as the duster's target, which means the tag alone cannot be what
// keeps it from raising dust.
constexpr const char* Dust = R"(
- name: Dusty frame
  at: [0, 1]
  use: toys/hover_region
  with: {tag: Cleaning\Dust, size: [1.8, 1.5]}
  MWCDust: {}
  children:
    - {name: Puff, MWEInstantiateParticleSystem: {sprite: art/cleaning/dust, loop: false, rate: 0, maxParticles: 30, lifetime: {min: 2, max: 2}}}
- {name: Duster, use: cleaning/duster, at: [-4, -3], with: {id: 74557}}
- {name: Teddy, use: toys/draggable, at: [4, -3], with: {id: 74558, picture: "emoji:🧸"}, MWDraggableObject: {hoverTags: [{hoverTag: {name: Cleaning\Dust}}]}}
)";

// Stays of different lengths pin down the timing: 0.1 s gives nothing, 0.2 s gives 2 particles and
// 0.5 s gives 4. Changing the pace of the puffs means changing these waits too.
TEST_F(RoomPropsTest, DustPuffsOnlyWhileADusterStaysOverIt) {
    Room(Dust);
    auto& region = Component<MWHovering>("Dusty frame");
    const auto over = [&](const char* thing) {
        // The region is told of the visit by hand. The things themselves remain down at y = -3, so
        // this covers the response to entering and leaving, not the detection of a drag.
        region.EnterRegion(nullptr, Ref<MWDraggableObject>(&Thing(thing)), {0, 1});
    };
    const auto off = [&](const char* thing) {
        region.LeaveRegion(nullptr, Ref<MWDraggableObject>(&Thing(thing)), {0, 1});
    };
    over("Teddy");
    RunFor(0.5f);
    EXPECT_EQ(Particles("Puff").ParticleCount(), 0) << "only a duster makes dust";
    off("Teddy");
    over("Duster");
    RunFor(0.1f);
    off("Duster");
    // This wait is longer than the stay that later brings the first particles, so a puff that was
    // merely late would show up here.
    RunFor(0.5f);
    EXPECT_EQ(Particles("Puff").ParticleCount(), 0) << "gone before the first puff";
    over("Duster");
    RunFor(0.2f);
    EXPECT_EQ(Particles("Puff").ParticleCount(), 2);
    RunFor(0.3f);
    EXPECT_EQ(Particles("Puff").ParticleCount(), 4);
    off("Duster");
    // Particles live 2 s and the oldest is at most 0.2 + 0.3 + 0.6 = 1.1 s old by now. The count
    // can therefore neither shrink by age nor hide a new puff behind one that died.
    RunFor(0.6f);
    EXPECT_EQ(Particles("Puff").ParticleCount(), 4);
}

// The group reaches the spray through its part reference, as the spray is a separate root object
// and not a child of the candles.
constexpr const char* Candles = R"(
- name: Candles
  at: [0, -2]
  MWCCandleUnlight: {part: {_target: /Spray, _typeId: "Game:Mirrowen.Extensions.MWEInstantiateParticleSystem"}}
  children:
    - {name: Candle 1, use: fire_and_water/candle, at: [-1, 0], with: {id: 74553}}
    - {name: Candle 2, use: fire_and_water/candle, at: [1, 0], with: {id: 74554}}
- {name: Spray, at: [3, 0], MWIdentifier: {ID: 74556}, MWEInstantiateParticleSystem: {sprite: "emoji:💧", loop: true, rate: 20}}
)";

// The waits of 2.6 s must cover at least one check. The dry wait of 3 s is longer still, so a
// check has passed without water before the spray is started.
TEST_F(RoomPropsTest, CandlesLitWhileTheWaterRunsGoOutAtTheNextCheck) {
    Room(Candles);
    auto& candle = Component<Extensions::MWECandle>("Candle 1");
    Tap(Thing("Candle 1").WorldPosition());
    RunFor(0.5f);
    // An assertion that stops the test, since a candle that never lit would pass the later checks
    // for being out.
    ASSERT_TRUE(candle.isLit);
    RunFor(3);
    EXPECT_TRUE(candle.isLit) << "no water, no harm";
    Component<Extensions::MWEInstantiateParticleSystem>("Spray").Play();
    RunFor(2.6f);
    EXPECT_FALSE(candle.isLit);
    EXPECT_FALSE(candle.candleSprite->Owner().ActiveSelf());
    // Lit again while the water still runs, it goes out within a check.
    Tap(Thing("Candle 1").WorldPosition());
    // Long enough for the candle to light, yet it must end before a check falls, or the candle
    // would already be out again at the assertion below.
    RunFor(0.3f);
    ASSERT_TRUE(candle.isLit);
    RunFor(2.6f);
    EXPECT_FALSE(candle.isLit);
}

// With three pictures and a draw of 2, only P2 stays enabled. A single picture still uses up its
// draw, while an empty list must load without one.
TEST_F(RoomPropsTest, ThePictureShowsOneOfItsPicturesDrawnAtRandom) {
    struct Case {
        int pictures;
        int drawn; // -1: nothing is drawn
    };
    for (const Case& c : {Case{3, 2}, Case{3, 0}, Case{1, 0}, Case{0, -1}}) {
        SCOPED_TRACE(c.pictures);
        std::string scene = "- name: Picture\n  MWCHotelImage: {images: [";
        std::string children;
        for (int i = 0; i < c.pictures; ++i) {
            // The separator goes before every entry but the first, so three pictures give ./P0,
            // ./P1, ./P2.
            scene += (i ? ", ./P" : "./P") + std::to_string(i);
            children += "    - {name: P" + std::to_string(i) + ", SpriteRenderer: {sprite: \"emoji:🌻\"}}\n";
        }
        // With no pictures an explicit empty list is written, so that the children key is not left
        // without a value.
        scene += "]}\n  children:\n" + (children.empty() ? "    []\n" : children);
        // The draw has to be queued before Room, because the picture is picked while the room is
        // being set up. A draw still left afterwards would show that nothing was picked at random.
        if (c.drawn >= 0)
            Engine::ScriptDraws({static_cast<double>(c.drawn)});
        Room(scene);
        EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
        for (int i = 0; i < c.pictures; ++i)
            EXPECT_EQ(Component<Engine::SpriteRenderer>("Picture/P" + std::to_string(i)).Enabled(), i == c.drawn);
        // Removed at once, so that the next case's lookups by name cannot find this case's
        // Picture.
        Engine::DestroyImmediate(Named("Picture"));
    }
}

// The four sockets share one tag, so what sets them apart is the extra component on each. The
// knife is a spoon whose type is overridden, which leaves the kind of cutlery as the difference
// that counts.
constexpr const char* Shelves = R"(
- name: Safe
  at: [-4, 0]
  use: toys/socket
  with: {id: 74551, tag: Test\Thing, size: [1.2, 1.1], capacity: 3, places: 3}
  MWCHotelSafe: {}
- name: Shelf
  at: [0, 0]
  use: toys/socket
  with: {id: 74550, tag: Test\Thing, size: [3, 0.9], capacity: 5}
  MWCIgnoreBag: {}
- name: Cutlery cup
  at: [4, 0]
  use: toys/socket
  with: {id: 74570, tag: Test\Thing, size: [0.7, 0.6], capacity: 2}
  MWCOnlySilverware: {silverware: true, type: [SPOON, FORK]}
- name: Plate rack
  at: [4, 2]
  use: toys/socket
  with: {id: 74573, tag: Test\Thing, size: [0.7, 0.6], capacity: 2}
  MWCOnlySilverware: {plate: true, silverware: true, type: []}
- {name: Money, use: toys/draggable, at: [-5, -3], with: {id: 74580, picture: "emoji:💵", tags: [{socketTag: {name: Test\Thing}}]}}
- {name: Pocket cash, use: toys/draggable, at: [-4, -3], with: {id: 74581, picture: "emoji:💵", tags: [{socketTag: {name: Test\Thing}}]}}
- {name: Teddy, use: toys/draggable, at: [-3, -3], with: {id: 74582, picture: "emoji:🧸", tags: [{socketTag: {name: Test\Thing}}]}}
- {name: Big cake, tag: MyBigCake, use: toys/draggable, at: [-2, -3], with: {id: 74583, picture: "emoji:🎂", tags: [{socketTag: {name: Test\Thing}}]}}
- {name: Bag, use: bags/shopping_bag, at: [-1, -3], with: {id: 74584, opening_id: 74588}}
- {name: Spoon, use: food/spoon, at: [1, -3], with: {id: 74585}}
- {name: Knife, use: food/spoon, at: [2, -3], with: {id: 74586}, MWESilverware: {type: KNIFE}}
- {name: Plate, use: food/plate, at: [3, -3], scale: 0.5, with: {id: 74587}}
)";

TEST_F(RoomPropsTest, EachPlaceTakesOnlyWhatItIsFor) {
    Room(Shelves);
    struct Case {
        const char* socket;
        const char* thing;
        bool refused;
    };
    for (const Case& c : {
             // The safe: money by its name, in the game's four ways of writing it, and nothing else.
             Case{"Safe", "Money", false},
             Case{"Safe", "Pocket cash", false},
             Case{"Safe", "Teddy", true},
             // The shelf: no bags and no big cakes, whatever their tag's case; the rest is the socket's own affair.
             Case{"Shelf", "Teddy", false},
             Case{"Shelf", "Big cake", true},
             Case{"Shelf", "Bag", true},
             // The cutlery cup takes the cutlery it names; a rack with no kinds named takes no cutlery, but plates.
             Case{"Cutlery cup", "Spoon", false},
             Case{"Cutlery cup", "Knife", true},
             Case{"Cutlery cup", "Teddy", true},
             Case{"Cutlery cup", "Plate", true},
             Case{"Plate rack", "Spoon", true},
             Case{"Plate rack", "Plate", false},
         }) {
        SCOPED_TRACE(std::string(c.thing) + " in " + c.socket);
        EXPECT_EQ(Refuses(c.socket, c.thing), c.refused);
    }
    // Written in capitals, it is not money.
    Thing("Money").Owner().SetName("MONEY");
    // The thing is looked up under its new name. It was accepted as Money before, so the safe must
    // read the name when asked and not remember an earlier answer.
    EXPECT_TRUE(Refuses("Safe", "MONEY"));
    // Money put in lies in the middle of the safe.
    Thing("Pocket cash").SetWorldPosition({-3.5f, 0});
    // The money starts at x = -3.5, half a unit right of the safe's middle at -4. Ending at local
    // 0 therefore means it was moved, although the socket has three places.
    ASSERT_TRUE(Component<MWSocket>("Safe").Receive(Thing("Pocket cash")));
    RunFor(0.6f);
    EXPECT_NEAR(Thing("Pocket cash").LocalPositionX(), 0, 1e-4f);
}

// maxNum is 2 while the socket holds 5, so the shelf's top gives way well before the socket itself
// is full.
constexpr const char* FullShelf = R"(
- name: Window shelf
  at: [0, -1]
  MWCDisableCollider: {maxNum: 2}
  children:
    - {name: Top, use: rooms/shelf, with: {size: [3.0, 0.2]}}
    - {name: Things on it, at: [0, 0.5], use: toys/socket, with: {id: 74550, tag: Test\Thing, size: [3.0, 0.9], capacity: 5, places: 5}}
- {name: Teddy, use: toys/draggable, at: [-3, -3], with: {id: 74582, picture: "emoji:🧸", tags: [{socketTag: {name: Test\Thing}}]}}
- {name: Duck, use: toys/draggable, at: [-2, -3], with: {id: 74583, picture: "emoji:🦆", tags: [{socketTag: {name: Test\Thing}}]}}
)";

// The limit counts as reached at maxNum itself: one thing leaves the top solid, the second
// switches it off, and going back to one switches it on again.
TEST_F(RoomPropsTest, AFullShelfLetsThingsFallPastUntilOneIsTakenOff) {
    Room(FullShelf);
    auto& top = Component<Engine::Collider2D>("Top");
    auto& socket = Component<MWSocket>("Things on it");
    EXPECT_TRUE(top.Enabled());
    ASSERT_TRUE(socket.Receive(Thing("Teddy")));
    RunFor(0.5f);
    EXPECT_TRUE(top.Enabled());
    ASSERT_TRUE(socket.Receive(Thing("Duck")));
    RunFor(0.5f);
    EXPECT_FALSE(top.Enabled());
    socket.Remove(Thing("Duck"));
    Frames(1);
    EXPECT_TRUE(top.Enabled());
}

// The cup begins in state 2, the last of its three pictures counted from 0, so reading 0 later
// proves that it was refilled.
constexpr const char* CoffeeCups = R"(
- name: Coffee cups
  at: [0, -2]
  MWIdentifier: {ID: 74560}
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.2, TimeBetweenSpawnsEnd: 0.2}
  MWCCoffeecupSpawner: {}
  children:
    - {name: Place}
    - name: Pool
      children:
        - name: Coffee 1
          use: food/food
          with: {name: Coffee 1, picture: "emoji:☕", bites: ["emoji:☕", "emoji:🍵", "emoji:🥛"], size: [0.7, 0.7], middle: [0, 0.35]}
          MWIdentifier: {ID: 74561}
          MWEFoodItem: {currentState: 2}
)";

TEST_F(RoomPropsTest, ACoffeeCupComesOutFullAndComesBackFull) {
    Room(CoffeeCups);
    auto& cup = Component<Extensions::MWEFoodItem>("Coffee 1");
    EXPECT_EQ(cup.currentState, 0) << "the cup waiting in the pool is filled";
    // Emptied again by hand, then announced through the spawner's event. No frame runs in between,
    // so the refill has to happen inside the event's handler.
    cup.currentState = 2;
    Component<Core::MWConstantSpawner>("Coffee cups").OnDraggableAdded.Raise(nullptr, Ref<MWBehaviour>(&cup));
    EXPECT_EQ(cup.currentState, 0);
}

// The spawn interval of 100 s keeps timed spawns out of tests that last a few frames; the second
// test announces its spawns itself.
constexpr const char* PenGlasses = R"(
- name: Pen glasses
  MWCSetPenGlass: {}
  children:
    - name: Pen spawner
      MWIdentifier: {ID: 74563}
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 100, TimeBetweenSpawnsEnd: 100}
      children:
        - {name: Place}
        - name: Pool
          children:
            - name: Pen glass
              use: toys/draggable
              with: {id: 74564, picture: "emoji:🥛", size: [0.6, 0.7]}
              children:
                - name: Pens
                  layer: 8
                  BoxCollider2D: {size: [2, 0.5], isTrigger: true}
                  MWIdentifier: {ID: 74565}
                  MWSocket: {socketTag: {name: Test\Pen}, maxAcceptedItems: 3}
                  StateMachine: {machineName: PenHolder, startState: Standing, states: [{name: Standing}]}
                  children:
                    - {name: Pencil, use: toys/draggable, at: [0.3, 0.2], with: {id: 74566, picture: "emoji:✏️", size: [0.4, 0.8], tags: [{socketTag: {name: Test\Pen}}]}}
                    - {name: Pen, use: toys/draggable, at: [0.7, 0.1], with: {id: 74567, picture: "emoji:🖊️", size: [0.4, 0.8], tags: [{socketTag: {name: Test\Pen}}]}}
                    - {name: Brush, use: toys/draggable, at: [0.9, 0.3], with: {id: 74568, picture: "emoji:🖌️", size: [0.4, 0.8], tags: [{socketTag: {name: Test\Pen}}]}}
)";

TEST_F(RoomPropsTest, APenGlassHasItsPensLaidOutFirstInTheMiddleThenRightAndLeft) {
    Room(PenGlasses);
    Frames(2);
    // Half the socket's width is 1: the others stand a quarter of its width to either side, as high as half their
    // touch area is wide.
    struct Case {
        const char* pen;
        float x;
    };
    // The pens start at x = 0.3, 0.7 and 0.9, so each of them has to move. The socket is 2 wide,
    // which puts the second at -2/4 = -0.5 and the third at 0.5.
    for (const Case& c : {Case{"Pencil", 0}, Case{"Pen", -0.5f}, Case{"Brush", 0.5f}}) {
        SCOPED_TRACE(c.pen);
        EXPECT_NEAR(Thing(c.pen).LocalPositionX(), c.x, 1e-4f);
        // Each touch area is 0.4 wide, hence 0.2. The pencil already starts at that height, so the
        // pen and the brush are the ones that show it being set.
        EXPECT_NEAR(Thing(c.pen).LocalPositionY(), 0.2f, 1e-4f);
    }
}

TEST_F(RoomPropsTest, ASpawnedPenGlassIsLaidOutOnceItHasGrownOrAfterFifteenFrames) {
    Room(PenGlasses);
    Frames(2);
    auto& glass = Thing("Pen glass");
    // Serves as a marker: as long as the pencil is still at 0.9, the glass has not been laid out
    // again.
    Thing("Pencil").SetLocalPosition({0.9f, 0.9f});
    // Its grow-in never comes: laid out after fifteen frames.
    Component<Core::MWConstantSpawner>("Pen spawner").CallOnDraggableSpawned(Ref<MWDraggableObject>(&glass));
    Frames(10);
    // The glass has stood at full size all along and is still waiting, so full size alone does not
    // end the wait; it has to have been smaller first.
    EXPECT_NEAR(Thing("Pencil").LocalPositionX(), 0.9f, 1e-4f);
    // Makes 18 frames in all, a little past the limit of fifteen.
    Frames(8);
    EXPECT_NEAR(Thing("Pencil").LocalPositionX(), 0, 1e-4f);
    // Grown in a few frames: laid out as soon as it stands at its size again.
    Thing("Pencil").SetLocalPosition({0.9f, 0.9f});
    glass.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Component<Core::MWConstantSpawner>("Pen spawner").CallOnDraggableSpawned(Ref<MWDraggableObject>(&glass));
    Frames(3);
    glass.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(Thing("Pencil").LocalPositionX(), 0.9f, 1e-4f);
    // Only 3 + 2 = 5 frames after the spawn, far short of fifteen, so it is the regained size that
    // brings the layout about.
    Frames(2);
    EXPECT_NEAR(Thing("Pencil").LocalPositionX(), 0, 1e-4f);
}

// door is the one that leads and doors are those that follow it. The doors stand 2.5 apart, so a
// tap at the origin is meant for the middle one.
constexpr const char* Wardrobe = R"(
- name: Wardrobe
  MWCCloseDoors:
    door: {_target: ./Middle door, _typeId: "Game:Mirrowen.Extensions.MWEDoor"}
    doors: [{_target: ./Left door, _typeId: "Game:Mirrowen.Extensions.MWEDoor"}, {_target: ./Right door, _typeId: "Game:Mirrowen.Extensions.MWEDoor"}]
  children:
    - {name: Left door, use: furniture/door, at: [-2.5, 0], MWIdentifier: {ID: 74575}}
    - {name: Middle door, use: furniture/door, at: [0, 0], MWIdentifier: {ID: 74576}}
    - {name: Right door, use: furniture/door, at: [2.5, 0], MWIdentifier: {ID: 74577}}
)";

TEST_F(RoomPropsTest, ShuttingTheMiddleDoorByATapShutsTheOthersOnceItHasClosed) {
    Room(Wardrobe);
    // The return type is spelled out because a plain auto would drop the reference and try to copy
    // the door.
    auto door = [&](const char* name) -> Extensions::MWEDoor& { return Component<Extensions::MWEDoor>(name); };
    for (const char* name : {"Left door", "Middle door", "Right door"})
        door(name).Open(false);
    RunFor(0.5f);
    // Shut by code, without its closing event: the others stay open.
    door("Middle door").Close(false);
    // Longer than the 0.6 s in which the others shut after the tap, so finding the left door open
    // here is not just a matter of waiting too briefly.
    RunFor(1);
    EXPECT_TRUE(door("Left door").isOpen());
    door("Middle door").Open(false);
    RunFor(0.5f);
    Tap({0, 0});
    // Caught midway: the middle door already counts as shut while the left one is still open,
    // which shows that the others wait for it to finish and do not close along with it.
    RunFor(0.1f);
    EXPECT_FALSE(door("Middle door").isOpen());
    EXPECT_TRUE(door("Left door").isOpen());
    RunFor(0.5f);
    EXPECT_FALSE(door("Left door").isOpen());
    EXPECT_FALSE(door("Right door").isOpen());
}

// The $on mark is filled in by Make, so this text must not go to Room directly.
constexpr const char* AlarmClock = R"(
- name: Clock
  layer: 8
  BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWIdentifier: {ID: 74390}
  MWEObjectAnimation: {objects: [./Still, ./Left], frameSpeed: 0.06, loop: true, circularPlay: true}
  MWCHotelAlarmSound: {onLoop: sounds/ring_loop, isOn: $on}
  children:
    - {name: Still, SpriteRenderer: {sprite: "emoji:⏰"}}
    - {name: Left, active: false, SpriteRenderer: {sprite: "emoji:⏰"}}
)";

class AlarmClockTest : public RoomPropsTest {
protected:
    void Make(bool on) {
        std::string scene = AlarmClock;
        // The 3 is the length of $on and has to change with it. If the mark were missing from the
        // scene, find would return npos and replace would throw.
        scene.replace(scene.find("$on"), 3, on ? "true" : "false");
        Room(scene);
        Frames(2);
    }
    MWCHotelAlarmSound& Clock() { return Component<MWCHotelAlarmSound>("Clock"); }
    bool Rocking() { return Component<Extensions::MWEObjectAnimation>("Clock").isPlaying; }
};

TEST_F(AlarmClockTest, ATapSetsItRingingAndRockingAndTheNextStopsIt) {
    Make(false);
    EXPECT_FALSE(Clock().Ringing());
    Tap({0, 0});
    EXPECT_TRUE(Clock().isOn);
    EXPECT_TRUE(Clock().Ringing());
    EXPECT_TRUE(Rocking());
    Tap({0, 0});
    EXPECT_FALSE(Clock().isOn);
    EXPECT_FALSE(Clock().Ringing());
    EXPECT_FALSE(Rocking());
    // Whichever picture the rocking had reached, stopping must bring back the still one.
    EXPECT_TRUE(Named("Still").ActiveSelf());
}

TEST_F(AlarmClockTest, AClockRingingWhenTheHotelWasSavedRingsOnAfterItComesBack) {
    // The clock is on from the scene itself, so it has to start ringing and rocking without a tap.
    Make(true);
    EXPECT_TRUE(Clock().Ringing());
    EXPECT_TRUE(Rocking());
    // The same clock goes through the load moments while it rings, so a listener that silenced it
    // without starting it again would fail the checks a frame later.
    Load();
    Frames(1);
    EXPECT_TRUE(Clock().Ringing());
    EXPECT_TRUE(Rocking());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
