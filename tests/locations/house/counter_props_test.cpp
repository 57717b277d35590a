// The kitchen counter's manners under real frames: the table hands things to the nearest free plate, the coffee
// button works with its pot in place, a drawing hears that it arrived, a stack's plates take nothing on top until
// first picked up, and the fruit bowl places its fruits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/stacking/pile.hpp"
#include "house_fixture.hpp"
#include "locations/house/kitchen/coffee_maker.hpp"
#include "locations/house/kitchen/drawing_corner.hpp"
#include "locations/house/kitchen/fruit_bowl.hpp"
#include "locations/house/kitchen/plate.hpp"
#include "locations/house/kitchen/spawned_stacks.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

// Loads small kitchen scenes from YAML text, drives them with taps, carries and counted frames,
// and checks what the behaviours did to sockets, sprites, state machines and touch boxes. The
// constructor lays a table, two plates and three foods for each test; OnTable works on those,
// while the other tests load their own props with a further Room call. What a drop causes may
// happen in later frames, so frames are run before a result that depends on them is read. The two
// sliding tests share one bowl scene: the first moves the kiwi by touch, the second hands it to
// the socket and counts frames.
class Counter : public HouseTest {
protected:
    Counter() {
        Room(R"(
- name: Table
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [12, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Table}, maxAcceptedItems: -1}
  MWCHomeAddToPlate: {positions: [/Plates], plateTags: [{name: Consumables\Plate}]}
- name: Plates
  children:
    - {name: Near, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1.5, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}}}
    - {name: Far, at: [4, 2], layer: 8, BoxCollider2D: {size: [1.5, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}}}
- name: Cake
  use: toys/draggable
  at: [-5, -3]
  with: {id: 1, picture: "emoji:🍰", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
- name: Pie
  use: toys/draggable
  at: [-3, -3]
  with: {id: 2, picture: "emoji:🥧", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
- name: Tart
  use: toys/draggable
  at: [-1, -3]
  with: {id: 3, picture: "emoji:🍮", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
)");
        table = Find("Table").Get<Core::MWSocket>();
        near = Find("Plates/Near").Get<Core::MWSocket>();
        far = Find("Plates/Far").Get<Core::MWSocket>();
    }
    // The food is moved before it is received because its place decides which plate is nearest.
    // From (-1, 0) the near plate at (-2, 2) is about 2.2 away and the far one at (4, 2) about
    // 5.4. The three frames give the table time to pass the food on, so callers can count the
    // sockets straight away.
    void OnTable(const char* name, Vec2 at) {
        Ref<Core::MWDraggableObject> d = Find(name).Get<Core::MWDraggableObject>();
        d->SetWorldPosition(at);
        table->Receive(*d, false, true);
        Frames(3);
    }
    Ref<Core::MWSocket> table, near, far;
};

// The foods go down on the same spot, so only the fullness of the plates changes between the
// steps. The table has no limit of its own (-1), so its count of 0 at the end means it let the
// Tart go, not that it was too full to take it.
TEST_F(Counter, TheTableHandsEachThingToTheNearestFreePlateAndLetsTheRestFall) {
    OnTable("Cake", {-1, 0});
    EXPECT_EQ(near->Count(), 1);
    OnTable("Pie", {-1, 0}); // the near plate is full: the far one takes it
    EXPECT_EQ(far->Count(), 1);
    OnTable("Tart", {-1, 0});
    EXPECT_EQ(table->Count(), 0) << "no plate is free: it falls";
    EXPECT_EQ(near->Count() + far->Count(), 2);
}

// Arrival is seen through the state machine: ev0 is the one event that leads from Blank to Shown,
// so the active state tells whether the drawing was told. The easel holds 2, so the Drawing left
// on it does not keep the Sketch out.
TEST_F(Counter, ADrawingHearsItArrivedUnlessTakenOutAtOnce) {
    Room(R"(
- name: Easel
  layer: 8
  at: [0, 3]
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Easel}, maxAcceptedItems: 2}
  MWCHomeOnReceiveDrawing: {}
- name: Drawing
  use: toys/draggable
  at: [-4, 3]
  with: {id: 4, picture: "emoji:🖼️", tags: [{socketTag: {name: Kitchen\Easel}}]}
  StateMachine: {machineName: Drawing, startState: Blank, states: [{name: Blank, transitions: [{event: ev0, to: Shown}]}, {name: Shown}]}
- name: Sketch
  use: toys/draggable
  at: [4, 3]
  with: {id: 5, picture: "emoji:📝", tags: [{socketTag: {name: Kitchen\Easel}}]}
  StateMachine: {machineName: Drawing, startState: Blank, states: [{name: Blank, transitions: [{event: ev0, to: Shown}]}, {name: Shown}]}
)");
    auto& easel = *Find("Easel").Get<Core::MWSocket>();
    Ref<Core::MWDraggableObject> drawing = Find("Drawing").Get<Core::MWDraggableObject>();
    Ref<Core::MWDraggableObject> sketch = Find("Sketch").Get<Core::MWDraggableObject>();
    easel.Receive(*drawing, false, true);
    Frames(2);
    EXPECT_EQ(drawing->Get<Engine::StateMachine>()->ActiveStateName(), "Shown");
    // Receive and Remove run with no frame between them. The notice has to wait for a later frame
    // and find the Sketch gone; one sent from inside Receive would leave it Shown.
    easel.Receive(*sketch, false, true);
    easel.Remove(*sketch);
    Frames(2);
    EXPECT_EQ(sketch->Get<Engine::StateMachine>()->ActiveStateName(), "Blank");
}

// The tap goes through the card's state machine: OnPointerUp moves it to Chosen, whose action
// calls SetBackgrounds on Paper with Sample as the argument. Sample's first child, Meadow, gives
// the background sprite and its second, Sun, the foreground one. The wait raises Done after 0.2 s,
// which puts the card back to Still for another tap.
TEST_F(Counter, ATappedPictureCardShowsItsPicturesInThePreview) {
    Room(R"(
- name: Paper
  at: [-3, 2]
  MWCHomeDrawingPreview: {backgroundSRs: [./Back], foregroundSRs: [./Front, ./Shadow]}
  children:
    - {name: Back, SpriteRenderer: {sprite: "emoji:🌊"}}
    - {name: Front, SpriteRenderer: {sprite: "emoji:⭐"}}
    - {name: Shadow, SpriteRenderer: {}}
- name: Card
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  StateMachine:
    machineName: Card
    startState: Still
    states:
      - {name: Still, transitions: [{event: OnPointerUp, to: Chosen}]}
      - {name: Chosen, transitions: [{event: Done, to: Still}]}
  CallOperationAction: {state: Chosen, target: /Paper, operation: SetBackgrounds,
                        argument: {kind: SceneObject, sceneObject: ./Sample}}
  WaitAction: {state: Chosen, seconds: 0.2, doneEvent: Done}
  children:
    - name: Sample
      children:
        - {name: Meadow, SpriteRenderer: {sprite: "emoji:🌳"}}
        - {name: Sun, SpriteRenderer: {sprite: "emoji:🌞"}}
)");
    auto sprite = [&](const char* path) { return Find(path).Get<Engine::SpriteRenderer>()->GetSprite(); };
    Tap({3, 2});
    Frames(2);
    EXPECT_EQ(sprite("Paper/Back"), sprite("Card/Sample/Meadow"));
    EXPECT_EQ(sprite("Paper/Front"), sprite("Card/Sample/Sun"));
    // Shadow starts without a sprite, so a match here means the whole foreground list was written
    // and not just its first entry.
    EXPECT_EQ(sprite("Paper/Shadow"), sprite("Card/Sample/Sun")) << "every foreground renderer";
    Find("Paper").Get<MWCHomeDrawingPreview>()->ResetPreviews();
    EXPECT_FALSE(sprite("Paper/Back") || sprite("Paper/Front") || sprite("Paper/Shadow"));
}

// The pot starts as a child of its place, so the socket holds it before the first tap. The
// button's box begins at x 1.6 and the pot place's ends at 0.6, so the pot has no part in the taps
// by covering the button.
TEST_F(Counter, TheCoffeeButtonAnswersOnlyWhileThePotStandsInItsPlace) {
    Room(R"(
- name: Machine
  at: [0, 0]
  MWCHomeCoffeeMaker: {buttonClickable: ./Button, coffeePotsocket: ./Pot place}
  children:
    - {name: Button, at: [2, 1], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Pot place
      at: [0, 0]
      layer: 8
      BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\CoffeePot}, GoToAnchorX: true, GoToAnchorY: true, MoveToAnimation: false}
      children:
        - name: Pot
          use: toys/draggable
          with: {id: 8, picture: "emoji:☕", size: [0.8, 0.8], tags: [{socketTag: {name: Kitchen\CoffeePot}}]}
)");
    // The count runs on through the test, so the expected values are 1, still 1, then 2; a press
    // that got through without the pot would show in the second check.
    int presses = 0;
    Find("Machine/Button")
        .Get<Core::MWClickableObject>()
        ->OnPointerDown.Add(nullptr, [&](Ref<Core::MWBehaviour>, Vec2) { ++presses; });
    const Vec2 button{2, 1};
    Tap(button);
    EXPECT_EQ(presses, 1) << "the pot stands in its place";
    Carry({0, 0}, {-4, -2});
    Tap(button);
    EXPECT_EQ(presses, 1) << "without its pot the button takes no tap";
    // This carry starts one unit below where the last one let go. The pot is 0.8 tall and would
    // reach down only to -2.4 had it stayed at y -2, so it is expected to have dropped to the
    // lower spot. The new end, 0.4 above the centre of its place, is still inside the box of 1.2.
    Carry({-4, -3}, {0, 0.4});
    // Asserted before the last tap, so that a pot that missed its socket is not mistaken for a
    // dead button.
    ASSERT_EQ(Find("Machine/Pot place").Get<Core::MWSocket>()->Count(), 1);
    Tap(button);
    EXPECT_EQ(presses, 2);
}

// A plate laid by the stack takes no plate on top until a finger has picked it up once; a plate already laid when
// the room comes back (canStackOnTopOfThis saved false) is freed by its first pick-up as well.
TEST_F(Counter, AStacksPlateTakesNothingOnTopUntilFirstPickedUp) {
    struct Case {
        std::string stack; // names the stack and its plates apart from the other case's
        bool laidBeforeStart;
    };
    // It is made by hand and not by Room, so HandleAwake is called here too. It must stand before
    // a spawner asks for its first plate, and it serves both cases.
    auto* pools = new Core::MWPoolManager(); // the stack takes its plates from a pool
    pools->HandleAwake();
    // The cases differ in where the first plate starts. For Handing both plates wait in the Pool
    // and the spawner lays the first; for Kept the first already lies on the Spot with its flag
    // off, and the second alone waits in the Pool.
    for (const Case& c : {Case{"Handing", false}, Case{"Kept", true}}) {
        const std::string first = c.stack + " first", second = c.stack + " second";
        // Handing gives "{name: Handing first, use: food/stack_plate, with: {id: 10}}". Kept gives
        // id 12 and adds the MWEStackable entry before the outer brace closes. The second plates
        // take 11 and 13, so no id repeats across the cases.
        const std::string firstPlate =
            "{name: " + first + ", use: food/stack_plate, with: {id: " + std::to_string(c.laidBeforeStart ? 12 : 10) +
            "}" + (c.laidBeforeStart ? ", MWEStackable: {canStackOnTopOfThis: false}}" : "}");
        // The pieces fit by their indentation: pool plates are list items eight spaces in, and
        // Spot comes back to four, level with Pool. When the first plate waits in the Pool, Spot
        // is written without children.
        Room("- name: " + c.stack + R"(
  at: [0, -3.1]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Spot], TimeBetweenSpawnsStart: 0.5, TimeBetweenSpawnsEnd: 0.5}
  MWCHomeSpawnedStackable: {spawners: [/)" +
             c.stack + R"(]}
  children:
    - name: Pool
      children:
)" + (c.laidBeforeStart ? "" : "        - " + firstPlate + "\n") +
             "        - {name: " + second +
             ", use: food/stack_plate, with: {id: " + std::to_string(c.laidBeforeStart ? 13 : 11) +
             "}}\n    - name: Spot\n" + (c.laidBeforeStart ? "      children:\n        - " + firstPlate + "\n" : ""));
        // Shorter than the 0.5 s between spawns, so the first plate has to be laid without waiting
        // out a full interval.
        RunFor(0.3f);
        // Looked up by name and not by path, because the plate may start under Pool or Spot and
        // leaves the Spot when carried. The reference holds until the plate is destroyed at the
        // end of the round.
        auto& plate = Component<Extensions::MWEStackable>(first);
        ASSERT_EQ(plate.GetTransform().Parent()->Owner().Name(), "Spot") << c.stack;
        EXPECT_FALSE(plate.canStackOnTopOfThis) << c.stack;
        Carry({0, -3.1f}, {4, -2.5f});
        EXPECT_TRUE(plate.canStackOnTopOfThis) << c.stack << ": picked up once";
        // Leaves ample time for the 0.5 s interval once the Spot is empty. The new plate must
        // arrive with its flag off, so freeing the first one must not carry over to it.
        RunFor(1.5f);
        auto& next = Component<Extensions::MWEStackable>(second);
        ASSERT_EQ(next.GetTransform().Parent()->Owner().Name(), "Spot") << c.stack;
        EXPECT_FALSE(next.canStackOnTopOfThis) << c.stack << ": the next one laid";
        // The first plate was carried off the Spot, so it is destroyed by itself; the second goes
        // with the stack it lies in. The next case builds its stack on the same spot and needs it
        // clear.
        Engine::DestroyImmediate(plate.Owner());
        Engine::DestroyImmediate(Find(c.stack));
    }
    Engine::DestroyImmediate(*pools);
    // The static pointer is cleared by hand, so nothing that runs afterwards reaches the destroyed
    // manager through it.
    Core::MWPoolManager::Instance = nullptr;
}

// A bowl that slides its fruits to their places at a speed of 2: the plum is in its place at the start, the kiwi
// lies on the floor.
constexpr const char* SlidingFruitBowl = R"(
- name: Bowl
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Bowl}, maxAcceptedItems: 2, MoveToAnimation: true, MoveToAnimationSpeed: 2}
  MWEHomeFruitBowlSocket:
    rmgList:
      - {receivedID: ./Plum, receivedTransform: ./Plum place, defaultSize: [1.6, 1], inBowlSize: [0.6, 0.6]}
      - {receivedID: /Kiwi, receivedTransform: ./Kiwi place, defaultSize: [1.6, 1], inBowlSize: [0.6, 0.6]}
  children:
    - {name: Plum place, at: [-0.4, 0.2]}
    - {name: Kiwi place, at: [0.4, 0.2]}
    - name: Plum
      use: toys/draggable
      at: [-0.4, 0.2]
      with: {id: 20, picture: "emoji:🍑", size: [1.6, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
- name: Kiwi
  use: toys/draggable
  at: [4, -3]
  with: {id: 21, picture: "emoji:🥝", size: [1.6, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
)";

// With the socket's move animation on, a fruit slides to its place and takes its small in-bowl touch area only on
// arrival; seated, each fruit is lifted by a finger on it, though the other's picture reaches over it.
TEST_F(Counter, AFruitSlidesToItsPlaceAndEachSeatedFruitIsLiftedByAFingerOnIt) {
    Room(SlidingFruitBowl);
    Ref<Core::MWDraggableObject> kiwi = Find("Kiwi").Get<Core::MWDraggableObject>();
    // The width tells the two states of a fruit apart: 1.6 is its default touch box and 0.6 the
    // one it has when seated. The draggable's collider must be a box, since the cast is used
    // without a check.
    auto boxWidth = [](Core::MWDraggableObject& d) {
        return dynamic_cast<Engine::BoxCollider2D*>(d.Physics()->DraggableCollider().Get())->Size().x;
    };
    EXPECT_NEAR(boxWidth(*Find("Bowl/Plum").Get<Core::MWDraggableObject>()), 0.6f, 1e-4)
        << "a fruit in its place at the start is seated at once";
    // The finger goes from (4, -3) to (1.5, 0.4) in eight equal steps, a frame each. That end lies
    // inside the bowl, whose box reaches x 2, but 1.1 short of the kiwi's place at x 0.4, so there
    // is still a way to slide after the release.
    TouchScript::Down(1, Pixel({4, -3}));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(Vec2{4, -3} + Vec2{-2.5f, 3.4f} * (static_cast<float>(i) / 8)));
        Frames(1);
    }
    Frames(6);
    TouchScript::Up(1, Pixel({1.5f, 0.4f}));
    float seconds = 0;
    // Steps of 0.05 s until the kiwi is within 0.001 of its place, for about 3 s at most. At the
    // cap the loop simply ends, and the assertion after it reports the miss.
    while (seconds < 3 && std::abs(kiwi->WorldPositionX() - 0.4f) > 1e-3f) {
        // Until the bowl owns the kiwi its width says nothing about the slide, so it is checked
        // only while the kiwi is the bowl's child.
        if (kiwi->GetTransform().Parent() == &Find("Bowl").GetTransform()) {
            EXPECT_NEAR(boxWidth(*kiwi), 1.6f, 1e-4) << "still sliding at " << seconds << " s";
        }
        RunFor(0.05f);
        seconds += 0.05f;
    }
    ASSERT_NEAR(kiwi->WorldPositionX(), 0.4f, 1e-3f) << "slid to its place";
    // The small box may come a frame after the place is reached, so the width is read two frames
    // later.
    Frames(2);
    EXPECT_NEAR(boxWidth(*kiwi), 0.6f, 1e-4) << "its in-bowl touch area on arrival";
    for (const char* fruit : {"Plum", "Kiwi"}) {
        // The plum's seated box is 0.6 wide around -0.4 and covers -0.7 to -0.1; the kiwi's covers
        // 0.1 to 0.7. Each finger point therefore falls in one box alone. With the default width
        // of 1.6 the boxes would reach 0.4 and -0.4 and overlap.
        const float x = std::string(fruit) == "Plum" ? -0.55f : 0.55f; // inside its own box, under both pictures
        // Times 8 puts the end at x -4.4 or 4.4, well past the bowl's edge at 2.
        Carry({x, 0.2f}, {x * 8, -2.5f});
        EXPECT_NE(Named(fruit).GetTransform().Parent(), &Find("Bowl").GetTransform()) << fruit << " lifted";
        EXPECT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 1) << "the other stays, " << fruit;
        // The fruit may have moved since it was let go, so the way back starts from its present
        // position. The end lies over the bowl, and two seconds outlast the half-second slide, so
        // both fruits are seated again before the next round.
        Carry(Named(fruit).Get<Core::MWDraggableObject>()->WorldPosition(), {0, -0.3f});
        RunFor(2);
        ASSERT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 2) << fruit << " back in the bowl";
    }
}

// Frame by frame at 60 frames a second, from the frame the socket reports the kiwi: it slides to its place in half
// a second at the bowl's speed of 2, there on the 30th frame counting that first, and is seated on the next.
TEST_F(Counter, AFruitReachesItsPlaceOnTheFrameItsSlideIsUp) {
    Room(SlidingFruitBowl);
    Core::MWDraggableObject& kiwi = *Find("Kiwi").Get<Core::MWDraggableObject>();
    Core::MWSocket& bowl = *Find("Bowl").Get<Core::MWSocket>();
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(kiwi.Physics()->DraggableCollider().Get());
    ASSERT_NE(box, nullptr);
    // Zero means "not yet" for all three. The socket's report sets frame to 1, and placed and
    // seated then keep the number of the frame in which each was first seen.
    int frame = 0, placed = 0, seated = 0;
    bowl.OnReceivedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) { frame = 1; });
    ASSERT_TRUE(bowl.Receive(kiwi, false));
    // A frame runs first and is judged afterwards, so the frame in which the report comes is
    // itself number 1. Seating ends the loop; if it never happens, 120 frames (2 s) do, and seated
    // stays 0 and fails the check below.
    for (int i = 0; i < 120 && !seated; ++i) {
        Frames(1);
        if (!frame)
            continue;
        if (!placed && std::abs(kiwi.WorldPositionX() - 0.4f) < 1e-5f)
            placed = frame;
        if (box->Size().x == 0.6f)
            seated = frame;
        ++frame;
    }
    // Thirty frames at 60 a second are 0.5 s, though the kiwi sets out about 4.8 from its place,
    // which at 2 units a second would take 2.4 s. The speed therefore acts as one over the slide's
    // duration, not as units a second.
    EXPECT_EQ(placed, 30);
    EXPECT_EQ(seated, 31);
}

// Both toys carry the bowl's tag and the bowl has room for 3, so the Sock is turned away for
// having no entry in rmgList. MoveToAnimation is off, so there is no slide to wait for and the
// Pear is checked right after its carry.
TEST_F(Counter, TheFruitBowlPlacesItsFruitsAndIgnoresTheRest) {
    Room(R"(
- name: Bowl
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [3, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Bowl}, maxAcceptedItems: 3, MoveToAnimation: false}
  MWEHomeFruitBowlSocket:
    rmgList: [{receivedID: /Pear, receivedTransform: ./Pear place, defaultSize: [1, 1], inBowlSize: [0.6, 0.4], inBowlOffset: [0, 0.2]}]
  children: [{name: Pear place, at: [0.7, 0.1], rotation: 20}]
- name: Pear
  use: toys/draggable
  at: [-4, -3]
  with: {id: 6, picture: "emoji:🍐", size: [1, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
- name: Sock
  use: toys/draggable
  at: [4, -3]
  with: {id: 7, picture: "emoji:🧦", size: [1, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
)");
    Ref<Core::MWDraggableObject> pear = Find("Pear").Get<Core::MWDraggableObject>();
    Carry({4, -3}, {0, 2});
    EXPECT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 0) << "the bowl takes only its fruits";
    Carry({-4, -3}, {0, 2});
    ASSERT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 1);
    // The drop was at x 0; 0.7 comes from Pear place, whose local x equals its world x because the
    // bowl stands at x 0.
    EXPECT_NEAR(pear->WorldPositionX(), 0.7f, 0.05f);
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(pear->Physics()->DraggableCollider().Get());
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Size().x, 0.6f, 1e-4);
    // The Pear starts unturned, so the 20 degrees show that it took the rotation of its place as
    // well as the position.
    EXPECT_NEAR(pear->LocalRotation(), 20, 0.1f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
