// The farm's belt across three rooms, and the making machine beside it.
#include <gtest/gtest.h>

#include <string>

#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/farm/market/making_machine.hpp"
#include "locations/farm/yard/conveyor_belt.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three segments towards larger x: the first from -6 to -2, the second from -2 to 1, the third from 1 to 5. Each
// has a switch above it.
std::string Segment(const char* name, float x, float width, int id) {
    // The socket lines things up in y only, so an item keeps the x at which it was laid down. The
    // width given here sizes the collider alone; the belt reads its own from `entrys`, and the two
    // have to be kept equal by hand.
    return std::string("- {name: ") + name + ", at: [" + std::to_string(x) + ", 0], layer: 8, BoxCollider2D: {size: [" +
           std::to_string(width) + R"(, 1], isTrigger: true}, MWIdentifier: {ID: )" + std::to_string(id) +
           R"(}, MWSocket: {socketTag: {name: Farm\Belt}, maxAcceptedItems: -1, GoToAnchorY: true, MoveToAnimation: false}}
)";
}
// Each switch shares its segment's x and stands at y 2.5, clear of the belt's box. Its renderer is
// there to serve as a lamp.
std::string Switch(const char* name, float x, int id) {
    return std::string("- {name: ") + name + ", at: [" + std::to_string(x) +
           ", 2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: " +
           std::to_string(id) + "}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {}}\n";
}
// Items start at y -3, below the belt, so none is on it until a test puts it there.
std::string Item(const char* name, float x, int id) {
    return std::string("- {name: \"") + name + "\", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3], with: {id: " + std::to_string(id) +
           R"(, picture: "emoji:🍎", size: [0.6, 0.6], tags: [{socketTag: {name: Farm\Belt}}]}}
)";
}

class BeltTest : public LocationTest {
protected:
    void SetUp() override {
        // The widths in `entrys` repeat those passed to Segment, in the same order, and that order
        // gives the index that GetIndex returns. Only the yard switch is wired as a lamp.
        Room(Segment("Yard belt", -4, 4, 901) + Segment("Barn belt", -0.5, 3, 902) + Segment("Market belt", 3, 4, 903) +
             Switch("Yard switch", -4, 911) + Switch("Barn switch", -0.5, 912) + Switch("Market switch", 3, 913) +
             Item("Apple", -5, 921) + Item("Pear", 5.5, 922) + R"(
- name: Belt
  MWCConveyorBelt:
    rbuttonYard: {_target: "/Yard switch", _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rbuttonBarn: {_target: "/Barn switch", _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rbuttonMarket: {_target: "/Market switch", _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rsocketYard: {_target: "/Yard belt", _typeId: "Game:Mirrowen.Core.MWSocket"}
    rsocketBarn: {_target: "/Barn belt", _typeId: "Game:Mirrowen.Core.MWSocket"}
    rsocketMarket: {_target: "/Market belt", _typeId: "Game:Mirrowen.Core.MWSocket"}
    entrys:
      - {width: 4, socket: {_target: "/Yard belt", _typeId: "Game:Mirrowen.Core.MWSocket"}}
      - {width: 3, socket: {_target: "/Barn belt", _typeId: "Game:Mirrowen.Core.MWSocket"}}
      - {width: 4, socket: {_target: "/Market belt", _typeId: "Game:Mirrowen.Core.MWSocket"}}
    yardBotLight: "/Yard switch#SpriteRenderer"
    botLightGreen: "emoji:🟢"
    botLightRed: "emoji:🔴"
)");
        belt = &Component<MWCConveyorBelt>("Belt");
        Frames(8); // one frame for each of the six references it waits for
        // A fatal failure in SetUp keeps the test body from running, so no test works with a belt
        // that has not started.
        ASSERT_TRUE(belt->Started());
    }
    MWSocket& Socket(const char* name) { return Component<MWSocket>(name); }
    float X(const char* name) { return Named(name).GetTransform().Position().x; }
    // Places the item in x and hands it straight to the socket, without a drag. The x must be set
    // first, since the socket corrects only y. A failed ASSERT leaves just this helper, and the
    // calling test goes on.
    void OnBelt(const char* item, const char* segment, float x) {
        MWDraggableObject& d = Thing(item);
        Vec3 p = d.GetTransform().Position();
        p.x = x;
        d.GetTransform().SetPosition(p);
        ASSERT_TRUE(Socket(segment).Receive(d));
        Frames(1);
    }

    // Owned by the scene; set anew in SetUp for each test.
    MWCConveyorBelt* belt = nullptr;
};

TEST_F(BeltTest, ASegmentSpansItsWidthAroundItsSocketWithBothEndsLeftOut) {
    // A segment reaches half its width to either side of its socket: -4 ± 2, -0.5 ± 1.5 and 3 ± 2.
    // The joints at -2 and 1 are an end of both neighbours, and as ends are left out, a thing
    // exactly there is on no segment and gets -1.
    const std::pair<float, int> cases[] = {{-5.9f, 0}, {-2.01f, 0}, {-2.f, -1}, {-1.9f, 1}, {0.9f, 1},
                                           {1.f, -1},  {4.9f, 2},   {5.f, -1},  {-7.f, -1}};
    for (const auto& [x, index] : cases)
        EXPECT_EQ(belt->GetIndex(x), index) << "at x " << x;
}

TEST_F(BeltTest, AnItemLiesStillUntilAnySwitchStartsItThenRidesAtOneUnitASecond) {
    OnBelt("Apple", "Yard belt", -5);
    RunFor(1);
    EXPECT_NEAR(X("Apple"), -5, 0.01f);
    Tap({3, 2.5}); // the market's switch runs the whole belt
    EXPECT_TRUE(belt->beltIsOn);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Yard switch").GetSprite()->Name(), "emoji:🟢");
    // Read after the tap, because the apple may already have moved while the tap was being made.
    const float start = X("Apple");
    RunFor(1);
    EXPECT_NEAR(X("Apple") - start, 1, 0.05f);
}

// A handed-over item is listed only by the segment it is on, and keeps its speed: one routine carries it.
TEST_F(BeltTest, AnItemIsHandedOnAtTheFarEndAndKeepsItsSpeed) {
    // The belt is running before the apple is laid on it, so the arrival itself has to set the
    // apple moving.
    Tap({-0.5f, 2.5f});
    OnBelt("Apple", "Yard belt", -2.6f);
    // From -2.6 it reaches the joint at -2 after 0.6 s and is near -1.6 after the full second,
    // well into the barn's segment.
    RunFor(1);
    MWDraggableObject& apple = Thing("Apple");
    EXPECT_TRUE(Socket("Barn belt").Contains(apple));
    EXPECT_FALSE(Socket("Yard belt").Contains(apple));
    const float start = X("Apple");
    // A second routine started by the handover would show here as 2 units instead of 1.
    RunFor(1);
    EXPECT_NEAR(X("Apple") - start, 1, 0.05f);
}

TEST_F(BeltTest, TheLastSegmentDropsWhatReachesItsEnd) {
    Tap({-4, 2.5f});
    OnBelt("Apple", "Market belt", 4.2f);
    // The end at 5 is 0.8 away, so 1.5 s takes the apple past it with time to spare.
    RunFor(1.5f);
    MWDraggableObject& apple = Thing("Apple");
    EXPECT_FALSE(Socket("Market belt").Contains(apple));
    EXPECT_FALSE(belt->Carries(apple));
}

TEST_F(BeltTest, TakingAnItemOffStopsItAndPuttingItBackStartsItWhereItLies) {
    Tap({-4, 2.5f});
    OnBelt("Apple", "Yard belt", -5);
    RunFor(0.5f);
    MWDraggableObject& apple = Thing("Apple");
    // Taken straight out of the socket; the belt has to notice and let go of the apple by itself.
    ASSERT_TRUE(Socket("Yard belt").Remove(apple));
    EXPECT_FALSE(belt->Carries(apple));
    // Back at -5.5, a second's ride ends at -4.5. Had the first ride gone on beside the new one,
    // the apple would be about a unit further.
    OnBelt("Apple", "Yard belt", -5.5f);
    RunFor(1);
    EXPECT_NEAR(X("Apple"), -4.5f, 0.1f);
}

TEST_F(BeltTest, SwitchingOffStopsEverythingWhereItIs) {
    Tap({-4, 2.5f});
    OnBelt("Apple", "Yard belt", -5);
    RunFor(0.5f);
    Tap({-4, 2.5f});
    EXPECT_FALSE(belt->beltIsOn);
    // Taken after the tap, since the apple rides on until the belt is off.
    const float stopped = X("Apple");
    RunFor(1);
    EXPECT_NEAR(X("Apple"), stopped, 0.01f);
}

TEST_F(BeltTest, ASkateboardWithARiderIsThrownOffAndNotCarried) {
    LoadScene(R"(
- {name: skateboard, use: toys/draggable, at: [-5, -3], with: {id: 931, picture: "emoji:🛹", size: [1, 0.4], tags: [{socketTag: {name: Farm\Belt}}]},
   children: [{name: Rider, use: characters/girl, at: [0, 0.3], MWIdentifier: {ID: 932}}]}
)");
    Frames(2);
    Tap({-4, 2.5f});
    // The steps of OnBelt are repeated here because that helper insists that the socket takes the
    // item, while this board is to be thrown off again.
    MWDraggableObject& board = Thing("skateboard");
    Vec3 p = board.GetTransform().Position();
    p.x = -5;
    board.GetTransform().SetPosition(p);
    Socket("Yard belt").Receive(board);
    // The belt was already running, so two frames are enough for it to throw the board off.
    Frames(2);
    EXPECT_FALSE(Socket("Yard belt").Contains(board));
    EXPECT_FALSE(belt->Carries(board));
}

// --- The making machine: a spawner for apples, eggs, milk and the seventh bucket; the others are not set.

std::string Made(const char* name, int id) {
    // The pool holds a single thing, so each of these spawners can deliver once and is then empty.
    return std::string("- name: ") + name + R"(
  at: [4, 0]
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - {name: Made, use: toys/draggable, with: {id: )" +
           std::to_string(id) + R"(, picture: "emoji:🧃", size: [0.6, 0.6]}}
)";
}

class MakingMachineTest : public PooledLocationTest {
protected:
    void SetUp() override {
        // The button at [0, 2] has its input socket at [0, -2] below it, so things to be worked on
        // lie at the origin, away from the spawners at x 4.
        Room(Made("Apples", 951) + Made("Eggs", 952) + Made("Milks", 953) + Made("Buckets", 954) + R"(
- name: Machine
  MWCFarmHouseMakingMachine:
    appleSpawner: "/Apples#MWClickSpawner"
    eggSpawner: "/Eggs#MWClickSpawner"
    milkSpawner: "/Milks#MWClickSpawner"
    bucket7Spawner: "/Buckets#MWClickSpawner"
  children:
    - name: Button
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCFarmHouseMakingMachineButton: {}
      children:
        - {name: Input, at: [0, -2], layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWIdentifier: {ID: 960}, MWSocket: {socketTag: {name: Farm\Making}}}
)");
        machine = &Component<MWCFarmHouseMakingMachine>("Machine");
    }
    // A thing of that name (with a kind in its data holder when one is given) put into the input and pressed.
    MWDraggableObject& Press(const std::string& name, const char* kind = nullptr) {
        // Each thing gets an id of its own, as several are loaded into one room. Within this class
        // the name hides the Press that takes a position.
        std::string yaml = "- {name: \"" + name + R"(", use: toys/draggable, at: [-3, -3], with: {id: )" +
                           std::to_string(nextId++) +
                           R"(, picture: "emoji:🍎", size: [0.6, 0.6], tags: [{socketTag: {name: Farm\Making}}]})";
        // The text so far leaves the outer brace open, so the data holder can be added before the
        // closing one. Without a kind, the machine has only the thing's name to go by.
        if (kind)
            yaml += std::string(", MWEDataHolder: {strings: ") + kind + "}";
        LoadScene(yaml + "}\n");
        Frames(2);
        MWDraggableObject& thing = Thing(name);
        EXPECT_TRUE(Component<MWSocket>("Input").Receive(thing));
        // Gives the thing time to come to rest in the socket before the button is tapped.
        Frames(10);
        Tap({0, 2});
        return thing;
    }
    // The collider by which a thing is picked up: off means that the machine holds it.
    bool Collider(MWDraggableObject& d) { return d.Physics()->DraggableCollider()->Enabled(); }
    int Left(const char* spawner) { return Component<Core::MWClickSpawner>(spawner).AvailItemsCount(); }

    MWCFarmHouseMakingMachine* machine = nullptr;
    int nextId = 970;
};

TEST_F(MakingMachineTest, TheButtonHoldsTheThingAndTheMachineMakesItsKind) {
    struct Case {
        const char* name;
        const char* kind;
        const char* spawner; // none: it fails and the thing is free again
    };
    // A kind in the data holder goes before the name and must match in case: "Apple" with the kind
    // "Apple" fails, though its name would do. Names are matched regardless of case, as "big eGg"
    // shows. "box_apple" fails despite a good kind, because its name is refused. Each spawner
    // appears in one row only, since its pool holds one thing.
    const Case cases[] = {
        {"Apple", "apple", "Apples"},    {"big eGg", nullptr, "Eggs"},  {"crate", "farm_bucket7", "Buckets"},
        {"milk", nullptr, "Milks"},      {"Apple", "Apple", nullptr},   {"glass", nullptr, nullptr},
        {"box_apple", "apple", nullptr}, {"Orange", "orange", nullptr}, // its spawner is not set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.spawner ? Left(c.spawner) : 0;
        MWDraggableObject& thing = Press(c.name, c.kind);
        EXPECT_FALSE(Collider(thing)) << "held while the machine works";
        // The tap only holds the thing. This scene has no state machine to carry the work on, so
        // the test makes the check itself.
        machine->CheckDraggable(thing);
        Frames(2);
        if (c.spawner) {
            EXPECT_EQ(Left(c.spawner), before - 1);
        } else {
            EXPECT_TRUE(Collider(thing));
            EXPECT_TRUE(Component<MWSocket>("Input").Contains(thing));
        }
        // The socket is emptied before the thing is destroyed, so that it does not keep hold of
        // something gone.
        Component<MWSocket>("Input").RemoveAll();
        // Destroyed at once because two rows share the name "Apple", and the next Press looks its
        // thing up by name.
        Engine::DestroyImmediate(thing.Owner());
        Frames(1);
    }
}

TEST_F(MakingMachineTest, KindsAreFoundInsideTheKnownNamesAndRefusedNamesWin) {
    // The given text is looked for inside the known names and not the other way round: "app" lies
    // within "apple", while "apple pie" does not, though it holds the whole word.
    const std::pair<const char*, const char*> cases[] = {
        {"corn", "corn"}, {"milk", "milk"}, {"app", "apple"}, {"pop", ""}, {"juice", ""}, {"apple pie", ""}, {"", ""}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(machine->GetItemName(name), kind) << name;
}

// A spawner with nothing left makes nothing: the thing is given back instead of being used up.
TEST_F(MakingMachineTest, AnEmptySpawnerIsAFailureAndKeepsTheThing) {
    MWDraggableObject& first = Press("Apple", "apple");
    machine->CheckDraggable(first);
    // Longer than the two frames that suffice for a failure, because the used-up apple needs time
    // to leave the socket.
    RunFor(2);
    EXPECT_EQ(Component<MWSocket>("Input").Count(), 0) << "the apple used up";
    // The rest of the test means something only with an empty pool, so it stops here otherwise.
    ASSERT_EQ(Left("Apples"), 0);
    // Another name, so that the lookup inside Press cannot find the first apple.
    MWDraggableObject& second = Press("Apple again", "apple");
    machine->CheckDraggable(second);
    Frames(2);
    EXPECT_TRUE(Component<MWSocket>("Input").Contains(second));
    EXPECT_TRUE(Collider(second));
}

// A machine that starts by itself hears an arrival as a press: its state machine gets "ev0" and the thing is held.
TEST_F(PooledLocationTest, AMachineThatStartsByItselfStartsWhenAThingArrives) {
    Room(R"(
- {name: Apple, use: toys/draggable, at: [-3, -3], with: {id: 990, picture: "emoji:🍎", tags: [{socketTag: {name: Farm\Making}}]}}
- name: Button
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFarmHouseMakingMachineButton: {autoStart: true}
  StateMachine: {machineName: Making, startState: Idle, states: [{name: Idle, transitions: [{event: ev0, to: Working}]}, {name: Working}]}
  children:
    - {name: Input, at: [0, -2], layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWIdentifier: {ID: 991}, MWSocket: {socketTag: {name: Farm\Making}, MoveToAnimation: false}}
)");
    // No button is tapped in this test: the arrival in the socket is the press. The room has no
    // making machine either, so nothing gives the apple back before the checks.
    ASSERT_TRUE(Component<MWSocket>("Input").Receive(Thing("Apple")));
    Frames(2);
    EXPECT_EQ(Engine::StateMachine::Find(Named("Button"))->ActiveStateName(), "Working");
    // Held just as after a tap, with the collider off.
    EXPECT_FALSE(Thing("Apple").Physics()->DraggableCollider()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
