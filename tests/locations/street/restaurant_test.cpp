// The restaurant under real touches: the dish machine's choice and cooking, the stove's cook passes, the fish in
// their tank, the frame animation and the take-away shelf.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/food/food.hpp"
#include "locations/street/restaurant/dish_machine.hpp"
#include "locations/street/restaurant/fish_tank.hpp"
#include "locations/street/restaurant/gong.hpp"
#include "locations/street/restaurant/picture_flipbook.hpp"
#include "locations/street/restaurant/stove.hpp"
#include "locations/street/restaurant/take_away_boxes.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECookingFoodItem;
using Extensions::MWEFoodItem;

// The street's room with the pool manager awake, from which spawners hand out.
class WithPools : public StreetTest {
protected:
    // Base constructors run before derived ones, so the manager is already awake when a derived
    // fixture loads a room with spawners in it. Waking it by hand means no frame has to pass
    // first.
    WithPools() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    // This body runs before the StreetTest destructor, so the manager goes while the base fixture
    // still stands.
    ~WithPools() override {
        Engine::DestroyImmediate(*pools);
        // Instance is static and outlives the fixture. Left set, it would hand the destroyed
        // manager of this test to the next one.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Set in the constructor and good until the destructor body. Nothing here deletes it directly;
    // DestroyImmediate is what disposes of it.
    Core::MWPoolManager* pools = nullptr;
};

// The name alone decides the kind: 0 for dim sum, 1 for ramen, 2 for the numbered dish, and -1 for
// a name that fits none. "DIMSUM and RAMEN" gives 0, so letter case does not matter for these
// words and dim sum wins when both are present.
TEST(DishMachineKinds, APlateIsKnownByItsNameWithDimSumFirst) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"Dimsum plate", 0},  {"Ramen bowl", 1},    {"DIMSUM and RAMEN", 0},
                 {"Dish_15 plate", 2}, {"dish_1 plate", -1}, {"Cup", -1}};
    // The two numbered names differ both in their first letter's case and in their number, so a
    // failure there does not tell which of the two matters.
    for (const auto& c : cases)
        EXPECT_EQ(MWCStreetFoodieFood::KindOf(c.name), c.kind) << c.name;
    // An index one step outside the list wraps to the other end: with 3 entries, -1 becomes 2 and
    // 3 becomes 0. The arrows rely on this range of 0 to count - 1.
    EXPECT_EQ(MWCStreetFoodieFood::SafeIndex(-1, 3), 2);
    EXPECT_EQ(MWCStreetFoodieFood::SafeIndex(3, 3), 0);
}

// The machine with its window, door, arrows and cook button; three ramen dishes, the third with nothing left to
// make; a bowl beside it.
class DishMachine : public WithPools {
protected:
    // The error has to be allowed before Room runs, so that one raised while the scene loads or
    // starts is already expected.
    DishMachine() {
        AllowError("no items to pool from"); // the dish with nothing left
        // Two lists run in parallel: entry 0 of ramens is made by Ramens, entry 1 by Hot pots and
        // entry 2 by None left, whose pool is empty. Reordering one without the other breaks the
        // tests that name a dish by its index. The machine's rSocket refers to the window by ID
        // 90001, which must match the MWIdentifier there. The door's Shut state has four children,
        // one for each second of cooking.
        Room(R"(
- name: Machine
  MWCStreetFoodieFood:
    leftArrow: ./Left
    rightArrow: ./Right
    spawnButton: ./Cook
    door: ./Door
    particle: ./Steam
    rSocket: {_target: ./Window, _objectId: 90001, _typeId: "Game:Mirrowen.Core.MWSocket"}
    doorOpenState: ./Door/Open
    doorCloseState: ./Door/Shut
    ramenPreview: ./Preview
    ramens: ["emoji:🍜", "emoji:🍲", "emoji:🍛"]
    ramenSpawners:
      - {_target: ./Ramens, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
      - {_target: ./Hot pots, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
      - {_target: ./None left, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
  children:
    - {name: Preview, at: [0, 3], active: false, SpriteRenderer: {}}
    - {name: Left, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [2, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Cook, at: [4, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Window, at: [0, -1], layer: 8, BoxCollider2D: {size: [2, 1.5], offset: [0, 0.5], isTrigger: true},
       MWIdentifier: {ID: 90001}, MWSocket: {socketTag: {name: Street\DishMachine}, MoveToAnimation: false}}
    - name: Door
      at: [-4, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Open, ./Shut], frameSpeed: 0.05}
      children:
        - {name: Open}
        - {name: Shut, active: false, children: [{name: One}, {name: Two}, {name: Three}, {name: Four}]}
    - {name: Steam, active: false, children: [{name: Puffs}]}
    - {name: Ramens, use: street/restaurant_dishes, at: [-6, 3], with: {name: Ramen, picture: "emoji:🍜", first: 90020, second: 90021}}
    - {name: Hot pots, use: street/restaurant_dishes, at: [-6, 3], with: {name: Hot pot, picture: "emoji:🍲", first: 90022, second: 90023}}
    - {name: None left, at: [-6, 3], MWClickSpawner: {poolTransform: ./Pool}, children: [{name: Pool}]}
- {name: Ramen bowl, use: street/restaurant_plate, at: [5, -3.4], with: {id: 90010}}
)");
        machine = Find("Machine").Get<MWCStreetFoodieFood>();
        bowl = Named("Ramen bowl").Get<MWDraggableObject>();
    }
    // The bowl is handed straight to the machine's socket instead of being dragged, and two frames
    // then pass so that the machine can take notice before a test taps anything.
    void PutBowlIn() {
        machine->Socket()->Receive(*bowl, false, true);
        Frames(2);
    }
    // Searches below the bowl, so it finds a dish once that has been laid there. While the bowl is
    // empty the Ref is empty too and reads as false in the expectations.
    Ref<MWEFoodItem> OnTheBowl() const { return bowl->Owner().GetInChildren<MWEFoodItem>(true); }
    // Works for the arrows and the cook button because their colliders have no offset: the
    // transform's position is the middle of the collider. The window's collider is shifted by half
    // a unit.
    void TapAt(const char* path) { Tap(Vec2(Find(path).GetTransform().Position())); }

    Ref<MWCStreetFoodieFood> machine;
    Ref<MWDraggableObject> bowl;
};

// The choice starts at 0 among three dishes. One step left gives -1, which wraps to 2, and the
// following steps right go 3, wrapped to 0, then 1, then 2.
TEST_F(DishMachine, TheArrowsWrapRoundTheBowlsDishesAndShowTheChoiceEvenWithTheDoorOpen) {
    PutBowlIn();
    // Kind 1 follows from the word "Ramen" in the bowl's name, and it is what makes the arrows
    // walk through the ramen lists.
    EXPECT_EQ(machine->selectedType, 1);
    EXPECT_FALSE(Find("Machine/Preview").ActiveSelf()) << "the picture waits for a choice or the door";
    TapAt("Machine/Left");
    EXPECT_EQ(machine->selected, 2) << "left from the first dish is the last";
    EXPECT_TRUE(Find("Machine/Preview").ActiveSelf());
    for (int expected : {0, 1, 2}) {
        TapAt("Machine/Right");
        EXPECT_EQ(machine->selected, expected);
    }
}

TEST_F(DishMachine, CookingShutsTheDoorCountsDownASecondAPartAndLaysTheDishOnTheBowl) {
    PutBowlIn();
    TapAt("Machine/Right");
    // Stops the test here if the choice is wrong, since the dish's name and the spawner counted
    // below both belong to entry 1.
    ASSERT_EQ(machine->selected, 1);
    TapAt("Machine/Cook");
    EXPECT_TRUE(machine->isCooking);
    EXPECT_FALSE(bowl->Get<Engine::Rigidbody2D>()->Simulated()) << "the bowl is held still while it cooks";
    // Long enough for the door to shut and too short for the first of the four one-second parts,
    // which is why One must still be off.
    RunFor(0.6f);
    EXPECT_TRUE(Find("Machine/Door/Shut").ActiveSelf()) << "a press with the door open shuts it first";
    EXPECT_FALSE(Find("Machine/Door/Shut/One").ActiveSelf());
    // The arrows are switched off during cooking, so the dish cannot be changed halfway; they must
    // be on again once it is over.
    EXPECT_FALSE(Find("Machine/Left").Get<MWClickableObject>()->Enabled());
    // Brings the time since the tap to 3.8 seconds, short of the four parts even before the door's
    // own time is added. The next second takes it to 4.8, past both.
    RunFor(3.2f);
    EXPECT_FALSE(OnTheBowl()) << "four parts take four seconds after the door has shut";
    RunFor(1.0f);
    // An assertion, because the next line looks through the Ref and would have nothing to look at
    // if no dish had come.
    ASSERT_TRUE(OnTheBowl());
    EXPECT_EQ(OnTheBowl()->Owner().Name(), "Hot pot");
    EXPECT_FALSE(machine->isCooking);
    // The fourth part keeps its own active flag after the cooking; this does not say whether the
    // door around it is open again.
    EXPECT_TRUE(Find("Machine/Door/Shut/Four").ActiveSelf());
    EXPECT_TRUE(Find("Machine/Left").Get<MWClickableObject>()->Enabled());
    EXPECT_TRUE(bowl->Get<Engine::Rigidbody2D>()->Simulated());

    // A bowl that carries food is not cooked again, and its arrows do nothing.
    const int left = Find("Machine/Hot pots").Get<Core::MWClickSpawner>()->AvailItemsCount();
    TapAt("Machine/Right");
    // The arrows are enabled again by now, so it is the food on the bowl that keeps the choice at
    // 1 and not a switched-off arrow.
    EXPECT_EQ(machine->selected, 1);
    TapAt("Machine/Cook");
    // The first dish was there within 4.8 seconds of its tap, so 5.5 seconds would be enough for a
    // second one to appear.
    RunFor(5.5f);
    EXPECT_EQ(Find("Machine/Hot pots").Get<Core::MWClickSpawner>()->AvailItemsCount(), left);
}

TEST_F(DishMachine, ADishWithNothingLeftToMakeEndsTheCookingBeforeAnythingHappens) {
    PutBowlIn();
    // One step left from 0 wraps to entry 2, the dish whose spawner has an empty pool.
    TapAt("Machine/Left");
    ASSERT_EQ(machine->selected, 2);
    TapAt("Machine/Cook");
    // Asked straight after the tap with no extra time run: the refusal has to come before the door
    // moves or the bowl is frozen, as the next two lines check.
    EXPECT_FALSE(machine->isCooking);
    EXPECT_TRUE(Find("Machine/Door/Open").ActiveSelf());
    EXPECT_TRUE(bowl->Get<Engine::Rigidbody2D>()->Simulated());
    // Outlasts a whole cooking of about four seconds plus the door, so a dish that was merely late
    // would be caught.
    RunFor(5);
    EXPECT_FALSE(OnTheBowl());
}

// A hob with two places and two foods to cook.
class Stove : public StreetTest {
protected:
    Stove() {
        // The hob takes two items, so Egg and Toast can lie on it together, and the one-second
        // cookDelay is what the waits in the tests are measured against. Egg and Toast carry the
        // hob's own socket tag. The stove refers to its hob by ID 90101, which has to match the
        // identifier on it.
        Room(R"(
- name: Stove
  MWCStreetOven: {cookDelay: 1, isOff: false, rSocket: {_target: ./Hob, _objectId: 90101, _typeId: "Game:Mirrowen.Core.MWSocket"}}
  children:
    - {name: Hob, layer: 8, BoxCollider2D: {size: [4, 1], isTrigger: true}, MWIdentifier: {ID: 90101},
       MWSocket: {socketTag: {name: Kitchen\Stove}, maxAcceptedItems: 2, objectsSplits: 2, MoveToAnimation: false}}
- {name: Egg, use: food/food, at: [-4, -3.4], with: {name: Egg, cook: CookWithColor}, MWIdentifier: {ID: 90110},
   MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Stove}}]}}
- {name: Toast, use: food/food, at: [4, -3.4], with: {name: Toast, cook: CookWithColor}, MWIdentifier: {ID: 90111},
   MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Stove}}]}}
- {name: Sausage, use: cooking/sausage, at: [0, -3.4], with: {id: 90112}}
)");
        hob = Find("Stove/Hob").Get<MWSocket>();
    }
    // Counts a food that is still browning as well as one that is done, because the tests look
    // shortly after the delay, when the cooking may have begun without being finished.
    static bool Cooked(MWEFoodItem& f) { return f.isCooked || f.IsCooking(); }
    Ref<MWSocket> hob;
};

TEST_F(Stove, AMirroredFoodCooksAndAFoodTakenOffIsLeftOutWithoutHoldingUpTheNext) {
    auto& egg = Component<MWEFoodItem>("Egg");
    auto& toast = Component<MWEFoodItem>("Toast");
    // A food drawn mirrored has a negative x scale once it has grown back in: it still cooks.
    egg.DraggableObject()->Sprites()->SetScale({-1, 1});
    hob->Receive(*egg.DraggableObject(), false, true);
    // Half a second is inside the one-second delay; the 0.7 after it brings the total to 1.2 and
    // so past it.
    RunFor(0.5f);
    EXPECT_FALSE(Cooked(egg)) << "not before the delay";
    RunFor(0.7f);
    EXPECT_TRUE(Cooked(egg));

    // A pass over two foods: the first is taken off and shrinks away before the pass reaches it.
    egg.DraggableObject()->Sprites()->SetScale({0.2f, 0.2f});
    // Clears the result of the first pass, so that a true value at the end could only come from
    // the egg being cooked again.
    egg.isCooked = false;
    // No frame passes between laying down the toast and taking off the egg, so the egg is gone
    // well before the delay of the new pass is over.
    hob->Receive(*toast.DraggableObject(), false, true);
    hob->Remove(*egg.DraggableObject());
    RunFor(1.5f);
    EXPECT_TRUE(Cooked(toast)) << "the food that left holds up nothing";
    EXPECT_FALSE(Cooked(egg));
}

// A sausage browns through its looks, a second each, once the stove's delay is over; lifted off, it stops where it
// is, and put back, it goes on from there.
TEST_F(Stove, ASausageSizzlesThroughItsLooksAndStopsWhereItIsWhenLiftedOff) {
    auto& sausage = Component<MWEFoodItem>("Sausage");
    auto& looks = Component<MWECookingFoodItem>("Sausage");
    auto& picture = Component<Engine::SpriteRenderer>("Sausage/Sprites/Picture");
    // Kept as a copied name, since the renderer's sprite changes while the sausage cooks and the
    // later looks are compared with this one.
    const std::string raw = picture.GetSprite()->Name();
    hob->Receive(*sausage.DraggableObject(), false, true);
    // With the 0.3 seconds that follow, the two looks fall at 0.9 and 1.2 seconds, one on each
    // side of the one-second delay.
    RunFor(0.9f);
    EXPECT_EQ(picture.GetSprite()->Name(), raw) << "not before the delay";
    RunFor(0.3f);
    EXPECT_TRUE(looks.IsCooking());
    const std::string half = picture.GetSprite()->Name();
    EXPECT_NE(half, raw);
    hob->Remove(*sausage.DraggableObject());
    // Off the hob for three seconds, time in which a sausage still cooking would have passed
    // through further looks at one a second.
    RunFor(3);
    EXPECT_FALSE(sausage.isCooked) << "off the stove it cools where it is";
    EXPECT_EQ(picture.GetSprite()->Name(), half);

    hob->Receive(*sausage.DraggableObject(), false, true);
    // Leaves room for another delay of one second and two and a half seconds of browning from the
    // look it had stopped at.
    RunFor(3.5f);
    EXPECT_TRUE(sausage.isCooked);
    EXPECT_FALSE(looks.IsCooking());
    EXPECT_NE(picture.GetSprite()->Name(), half) << "it reached its last look";
}

TEST_F(Stove, AStoveThatIsOffNeverCooks) {
    // The scene loads the stove switched on, so the flag is turned here, after loading and before
    // any food arrives.
    Find("Stove").Get<MWCStreetOven>()->isOff = true;
    auto& egg = Component<MWEFoodItem>("Egg");
    hob->Receive(*egg.DraggableObject(), false, true);
    // Three times the delay, so a pass that was only late would still show.
    RunFor(3);
    EXPECT_FALSE(Cooked(egg));
}

// A tank with two fish swimming over sand, and the glass that hears knocks.
class FishTank : public StreetTest {
protected:
    FishTank() {
        // Water is the border of both fish and spans 8 by 3 around the origin, with side walls at
        // x -4 and 4. The Glass collider has the same size, so a tap anywhere over the water is
        // heard as a knock. The fish belong to the room named Restaurant, which must match the
        // name the tests enter.
        Room(R"(
- name: Glass
  layer: 8
  BoxCollider2D: {size: [8, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetFishManager: {activeRoom: {RoomName: Restaurant}, fishes: [./Water/Left fish, ./Water/Right fish]}
  children:
    - name: Water
      BoxCollider2D: {size: [8, 3], isTrigger: true}
      children:
        - {name: Left fish, at: [-2, 0], use: street/fish, MWCStreetFishInTank: {border: ..}}
        - {name: Right fish, at: [2, 0.5], use: street/fish, MWCStreetFishInTank: {border: ..}}
)");
        fish = Find("Glass/Water/Left fish").Get<MWCStreetFishInTank>();
    }
    // Raises the camera manager's event by hand with just the room's name filled in; no camera has
    // to travel. The tank compares that name with its activeRoom.
    void EnterRoom(const char* name) {
        Core::RoomInformations room;
        room.RoomName = name;
        Core::MWCameraManager::Instance->onRoomChanged(room);
    }
    Ref<MWCStreetFishInTank> fish;
};

// Every load raises the room's event again: the fish keep one loop, and leaving the room stops them.
TEST_F(FishTank, RepeatedEventsForTheRoomKeepOneLoopThatLeavingTheRoomStops) {
    EXPECT_FALSE(fish->Swimming()) << "resting until the camera comes to the tank";
    // Three events in a row stand for repeated loads. If each one started a loop of its own, a
    // single stop on leaving would let the others go on, and the fish would still be moving at the
    // end.
    EnterRoom("Restaurant");
    EnterRoom("Restaurant");
    EnterRoom("Restaurant");
    EXPECT_TRUE(fish->Swimming());
    RunFor(2);
    EnterRoom("Apartment");
    EXPECT_FALSE(fish->Swimming());
    RunFor(3); // a move under way runs to its end
    const Vec2 rest = fish->WorldPosition();
    RunFor(2);
    EXPECT_NEAR(fish->WorldPosition().x, rest.x, 1e-4f) << "no loop is left behind that still swims";
}

// The room is never entered here, so the fish are resting: a knock has to reach them even when
// they do not swim.
TEST_F(FishTank, AKnockTurnsTheFishHeadingForTheFingerAndSendsItDarting) {
    // The left fish faces +x on its right axis, so it heads to -x: a tap on its left is ahead of it.
    const float facing = fish->GetTransform().Right().x;
    // The test means something only if the fish starts with its right axis to +x; otherwise the
    // sign checked after the tap would prove no turn.
    ASSERT_GT(facing, 0);
    // Half a unit ahead of the left fish at x -2, but 4.5 units from the right one at x 2, which
    // therefore must stay calm.
    Tap({-2.5f, 0});
    EXPECT_TRUE(fish->panic);
    EXPECT_LT(fish->GetTransform().Right().x, 0) << "turned away from the knock";
    EXPECT_FALSE(Find("Glass/Water/Right fish").Get<MWCStreetFishInTank>()->panic) << "too far from the knock";

    // A fish exactly under the finger with its right axis to +x counts as heading there.
    auto& right = Component<MWCStreetFishInTank>("Glass/Water/Right fish");
    // The fish's own position, so the horizontal distance to the finger is 0 and neither side is
    // plainly ahead.
    Tap({2, 0.5f});
    EXPECT_TRUE(right.panic);
    EXPECT_LT(right.GetTransform().Right().x, 0);
}

TEST_F(FishTank, AFishTurnsAtTheSideWall) {
    // Placed before the room is entered, so the swimming begins with the fish already at the wall.
    // Its middle is 0.3 from the wall at x -4.
    fish->GetTransform().SetPosition({-3.7f, 0, 0}); // its nose past the left wall
    EnterRoom("Restaurant");
    RunFor(0.3f);
    EXPECT_LT(fish->GetTransform().Right().x, 0) << "it heads to +x now";
}

// Frames: passes by loop settings, and the order of a forth-and-back pass.
class FrameAnimation : public StreetTest {
protected:
    FrameAnimation() {
        // The scene supplies nothing but three different pictures; each test builds its own
        // animated object and borrows the sprites from here.
        Room(R"(
- {name: Pictures, children: [{name: A, SpriteRenderer: {sprite: "emoji:🐟"}}, {name: B, SpriteRenderer: {sprite: "emoji:🐠"}},
                              {name: C, SpriteRenderer: {sprite: "emoji:🐡"}}]}
)");
    }
    // Builds an animation over the three pictures at 0.1 seconds each and returns a reference to a
    // component that belongs to the new object. The settings are all written before the two frames
    // run, so the component starts with them in place.
    MWCStreetSpriteAnimation& Make(bool loop, int count, bool pingPong) {
        // This Make hides the inherited one of the same name, so the base class has to be named to
        // reach it.
        Engine::SceneObject& o = WorldTest::Make("Animated " + std::to_string(++made));
        auto& a = o.Add<MWCStreetSpriteAnimation>();
        a.sprRenderer = Ref<Engine::SpriteRenderer>(&o.Add<Engine::SpriteRenderer>());
        for (const char* n : {"Pictures/A", "Pictures/B", "Pictures/C"})
            a.frames.push_back(Find(n).Get<Engine::SpriteRenderer>()->GetSprite());
        a.frameTime = 0.1f;
        a.loop = loop;
        a.loopCount = count;
        a.pingPong = pingPong;
        Frames(2);
        return a;
    }
    // Gives each animated object a name of its own when one test makes several.
    int made = 0;
    // Turns the picture on show into its place among the frames. The three pictures differ, so the
    // first match is the right one; -1 means a picture from outside the list.
    int Shown(const MWCStreetSpriteAnimation& a) const {
        const auto s = a.sprRenderer->GetSprite();
        for (std::size_t i = 0; i < a.frames.size(); ++i)
            if (a.frames[i] == s)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(FrameAnimation, LoopSettingsGiveOnePassOrNoEnd) {
    // With loop off the count is ignored: -1 still gives one pass. With loop on, 0 gives one pass
    // and -1 repeats without end.
    const struct {
        bool loop;
        int count;
        bool endless;
    } cases[] = {{false, -1, false}, {true, 0, false}, {true, -1, true}};
    for (const auto& c : cases) {
        auto& a = Make(c.loop, c.count, false);
        a.Play();
        // One pass of three pictures takes 0.3 seconds, so by 0.45 a single pass is over while an
        // endless one is in its second.
        RunFor(0.45f);
        EXPECT_EQ(a.isPlaying, c.endless) << "loop " << c.loop << ", count " << c.count;
        // Two of the three cases have already ended by themselves, so this also covers stopping an
        // animation that is not playing.
        a.Stop();
        EXPECT_FALSE(a.isPlaying);
    }
}

TEST_F(FrameAnimation, AForthAndBackPassShowsTheEndsTwice) {
    auto& a = Make(false, 1, true);
    a.Play();
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        // One frame before the look lets the picture of this step be drawn, and the 0.1 seconds
        // after it match frameTime, so each look meets the next picture. Six looks give 0, 1, 2
        // and back 2, 1, 0.
        Frames(1);
        seen += std::to_string(Shown(a));
        RunFor(0.1f);
    }
    EXPECT_EQ(seen, "012210");
    RunFor(0.2f);
    EXPECT_FALSE(a.isPlaying);
}

// The result lies above -180 and up to 180. From 350 to 10 the plain difference is -340, and a
// full turn more makes it 20; from 0 to 190 it is 190, and a full turn less makes it -170. Exactly
// half a turn stays positive.
TEST(GongTurn, TheMalletTurnsTheShortWayRound) {
    const struct {
        float from, to, turn;
    } cases[] = {{0, 30, 30}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170}};
    for (const auto& c : cases)
        EXPECT_NEAR(MWCStreetGong::ShortestTurn(c.from, c.to), c.turn, 1e-4f) << c.from << " to " << c.to;
}

// The take-away shelf and its three boxes.
class TakeAway : public WithPools {
protected:
    TakeAway() {
        // The spawner's own times are 0, so the packager's five seconds are the one wait the test
        // measures. The pool holds two boxes, the first to be taken away and the second to replace
        // it.
        Room(R"(
- name: Shelf
  MWCStreetFoodPackager: {spawner: ./Boxes, spawnTime: 5, packageSocket: ./Place}
  children:
    - {name: Place, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 90201},
       MWSocket: {socketTag: {name: Street\TakeAway}, MoveToAnimation: false}}
    - name: Boxes
      at: [-4, 2]
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ../Place, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: Box 1, use: street/take_away_box, with: {id: 90210}}
            - {name: Box 2, use: street/take_away_box, with: {id: 90211}}
)");
        place = Find("Shelf/Place").Get<MWSocket>();
    }
    Ref<MWSocket> place;
};

TEST_F(TakeAway, ABoxTakenIsReplacedAfterItsTimeAndOnePutBackCancelsTheWait) {
    // The looks at 4.5 and 5.5 seconds lie on either side of the five-second spawnTime.
    RunFor(4.5f);
    EXPECT_EQ(place->Count(), 0);
    RunFor(1);
    // Must hold before going on, because the next lines take the first box out of the socket and
    // use it.
    ASSERT_EQ(place->Count(), 1) << "the first box comes five seconds after the start";
    Ref<MWDraggableObject> box = place->FirstChild();
    place->Remove(*box);
    // Three seconds into the new wait of five, so the box comes back while the wait is still
    // running.
    RunFor(3);
    place->Receive(*box, false, true);
    // Seven seconds after the box was taken: a wait that had not been cancelled would have run out
    // in this stretch.
    RunFor(4);
    EXPECT_EQ(place->Count(), 1) << "putting it back cancelled the wait";
    place->Remove(*box);
    // Carried well away from the shelf, so that it does not lie over the place when the next box
    // is due.
    box->SetWorldPosition({4, -3});
    // Longer than a whole wait, because taking the box again starts the five seconds from the
    // beginning.
    RunFor(5.5f);
    EXPECT_EQ(place->Count(), 1);
    EXPECT_NE(place->FirstChild(), box);
}

// The gong and its mallet, lying on the floor.
class Gong : public StreetTest {
protected:
    Gong() {
        // The gong's collider covers x 1 to 3 and y -1 to 1. Its malletPosition is a point in the
        // world, as the swing test finds the mallet at x 1 and not beside the gong's own x of 2.
        // The mallet's tag must match the gong's socket tag.
        Room(R"(
- name: Gong
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Street\Gong}, maxAcceptedItems: 0}
  MWCStreetGong: {malletPosition: [1, 0], initialRotation: 30, hitScale: 0.5}
- {name: Mallet, use: toys/draggable, at: [-4, -3.4], with: {id: 90401, picture: "emoji:🔨", tags: [{socketTag: {name: Street\Gong}}]}}
)");
        gong = Find("Gong").Get<MWCStreetGong>();
    }
    Engine::Transform& Mallet() { return Named("Mallet").GetTransform(); }
    Ref<MWCStreetGong> gong;
};

TEST_F(Gong, AMalletHeldOverItSwingsIntoPlaceStrikesTwiceAndIsLetGo) {
    // Gripped a little above its position. The finger then stays down until the end of the test,
    // so it is the gong that lets the mallet go and not a release.
    Press(Thing("Mallet").WorldPosition() + Vec2{0, 0.3f});
    DragTo({2, 0}, 10);
    ASSERT_EQ(gong->draggable.Get(), &Thing("Mallet"));
    EXPECT_TRUE(Thing("Mallet").lockPosition) << "the gong holds it now";
    // The approach takes half a second, so the mallet has reached its place and its angle of 30 by
    // now.
    RunFor(0.6f);
    EXPECT_NEAR(Mallet().Position().x, 1, 0.05f);
    EXPECT_NEAR(Mallet().EulerAngles().z, 30, 0.5f);
    // About 1.25 seconds in. The first squeeze begins half a second after the approach and lasts a
    // quarter, so this look falls near its deepest point.
    RunFor(0.65f);
    EXPECT_LT(Mallet().LocalScale().y, 0.9f) << "squeezed in the first stroke";
    // Takes the time to about 3.75 seconds; both strokes are over after roughly 2.6.
    RunFor(2.5f);
    EXPECT_FALSE(gong->draggable) << "two strokes and the mallet is free";
    EXPECT_FALSE(Thing("Mallet").lockPosition);
    EXPECT_NEAR(Mallet().LocalScale().y, 1, 1e-3f);
    EXPECT_NEAR(Mallet().EulerAngles().z, 0, 0.5f);
    Release();
}

// Frame by frame at 60 frames a second, from the frame the mallet comes over the gong (its approach's first): the
// mallet stands at its angle on the 30th, and each squeeze and each spring back runs until its quarter of a second
// is exceeded, 16 frames, the gong sounding on the frame the spring back begins; half a second after each stroke's
// end the next squeeze begins, and the mallet is free on the frame the second spring back has run its course.
TEST_F(Gong, TheApproachAndEachStrokeEndOnTheFramesTheirTimesAreUp) {
    Press(Thing("Mallet").WorldPosition() + Vec2{0, 0.3f});
    const Vec2 from = finger;
    // Moves the finger by hand in tenths of the way and stops as soon as the gong takes hold, so
    // that the count below starts on that very frame. A full drag would run past it by an unknown
    // number of frames.
    for (int i = 1; i <= 10 && !gong->draggable; ++i) {
        TouchScript::Move(1, Pixel(from + (Vec2{2, 0} - from) * (static_cast<float>(i) / 10)));
        Frames(1);
    }
    ASSERT_TRUE(gong->draggable);
    // The scale before any stroke. The loop compares with it exactly, so the mallet has to return
    // to this very value between strokes for the second squeeze to be noticed.
    const float rest = Mallet().LocalScale().y;
    int placed = 0, free = 0;
    std::vector<int> squeezed, sprung; // the first frame of each squeeze and each spring back
    float was = rest;
    // The limit of 240 frames is four seconds; if the mallet is not freed by then, free stays 0
    // and the last expectation fails.
    for (int frame = 1; frame <= 240 && !free; ++frame) {
        // Frame 1 has already been run by the approach loop, so it is looked at without another
        // step.
        if (frame > 1)
            Frames(1);
        if (!placed && std::abs(Mallet().EulerAngles().z - 30) < 1e-3f)
            placed = frame;
        const float y = Mallet().LocalScale().y;
        // A squeeze starts where the scale leaves its resting value downwards. Comparing with the
        // frame before records just the first frame of each.
        if (was == rest && y < rest)
            squeezed.push_back(frame);
        // 0.5 is the gong's hitScale. The squeeze must land on it exactly for this to notice the
        // spring back.
        if (was == 0.5f && y > 0.5f)
            sprung.push_back(frame);
        was = y;
        if (!gong->draggable)
            free = frame;
    }
    // Let go before the assertions, since a failing one leaves the test at once and the finger
    // would stay down.
    Release();
    EXPECT_EQ(placed, 30);
    ASSERT_EQ(squeezed.size(), 2u);
    ASSERT_EQ(sprung.size(), 2u);
    // In full the frames are 30 placed, 60 squeezed, 76 sprung, 122 squeezed again, 138 sprung
    // again and 154 free.
    EXPECT_EQ(squeezed[0], placed + 30);
    EXPECT_EQ(sprung[0] - squeezed[0], 16);
    EXPECT_EQ(squeezed[1] - sprung[0], 16 + 30);
    EXPECT_EQ(sprung[1] - squeezed[1], 16);
    EXPECT_EQ(free - sprung[1], 16);
}

TEST_F(Gong, AFingerMovedWellAwayStopsTheStrokesAndGivesTheMalletItsPoseBack) {
    Press(Thing("Mallet").WorldPosition() + Vec2{0, 0.3f});
    DragTo({2, 0}, 10);
    // Still inside the half-second approach, so the mallet is caught partly turned and its old
    // angle really has to be given back.
    RunFor(0.2f);
    DragTo({2, -1.2f}, 2); // over the gong and within 1.5 of its middle
    EXPECT_TRUE(gong->draggable);
    // The finger is now 1.2 to the side and 1.2 below the gong's middle, about 1.7 away and so
    // beyond 1.5. The stop before it was 1.2 away, and the mallet was kept.
    DragTo({3.2f, -1.2f}, 2);
    EXPECT_FALSE(gong->draggable);
    EXPECT_FALSE(Thing("Mallet").lockPosition);
    EXPECT_NEAR(Mallet().EulerAngles().z, 0, 0.5f);
    Release();
}

// A dish laid into its place the very first time the room starts, and never again.
class FirstDish : public WithPools {
protected:
    // A method and not a constructor, because each test chooses the flag before the room is built.
    void Start(bool first) {
        // Made a std::string first, so that the pieces after it can be joined; two plain literals
        // cannot be added around the flag.
        Room(std::string(R"(
- name: First dish
  MWCStreetSpawnTheFirstTime: {spawner: ./Kitchen, target: /Place, firstStartUp: )") +
             (first ? "true" : "false") + R"(}
  children:
    - {name: Kitchen, use: street/restaurant_dishes, at: [-5, 2], with: {name: Dumplings, picture: "emoji:🥟", first: 90501, second: 90502}}
- {name: Place, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}, MoveToAnimation: false}}
)");
        RunFor(0.5f);
    }
};

TEST_F(FirstDish, TheFirstStartLaysTheDishAndClearsTheFlag) {
    Start(true);
    EXPECT_EQ(Component<MWSocket>("Place").Count(), 1);
    EXPECT_FALSE(Component<MWCStreetSpawnTheFirstTime>("First dish").firstStartUp);
}

TEST_F(FirstDish, ALaterStartLaysNothing) {
    Start(false);
    // Asked after the same half second in which the other test gets its dish, so a dish laid here
    // would have arrived.
    EXPECT_EQ(Component<MWSocket>("Place").Count(), 0);
}

TEST_F(StreetTest, APlateInTheStandHasItsFoodPlaceShutUntilItIsTakenOut) {
    Room(R"(
- {name: Stand, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true},
   MWSocket: {socketTag: {name: Street\PlateStand}, MoveToAnimation: false}, MWCStreetPlateInSocketDisabler: {}}
- {name: Dimsum plate, use: street/restaurant_plate, at: [4, -3.4], with: {id: 90601}}
)");
    auto& stand = Component<MWSocket>("Stand");
    // Fetched before the plate goes into the stand and kept, so the same socket is asked while the
    // plate is in and after it is out.
    Ref<MWSocket> top = Named("Dimsum plate").GetInChildren<MWSocket>();
    stand.Receive(Thing("Dimsum plate"), false, true);
    // The stand's handling gets two frames to act on the plate's arrival, and again on its
    // leaving, before the socket is asked.
    Frames(2);
    EXPECT_FALSE(top->Enabled());
    stand.Remove(Thing("Dimsum plate"));
    Frames(2);
    EXPECT_TRUE(top->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
