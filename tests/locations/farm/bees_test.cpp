// The beehive, its flowers and the honey pot: a tap sends the bees to a flower in bloom, the flower bears a
// strawberry and blooms again once it is picked, the first bee home brings a portion of honey, and the pot pours its
// honey into the jar a level at a time.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/farm/touch_area.hpp"
#include "locations/farm/yard/bee_flower.hpp"
#include "locations/farm/yard/beehive.hpp"
#include "locations/farm/yard/honey_pot.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A flower with its strawberry in the spawner's pool, or hanging ripe in its socket.
std::string FlowerYaml(const char* name, const char* at, int id, const char* extra = "", const char* blossom = "",
                       bool hanging = false) {
    // The id is part of the name as well, so a test can ask for one flower's berry, such as "Berry
    // 52".
    const std::string berry =
        "{name: Berry " + std::to_string(id) + ", use: toys/draggable, with: {id: " + std::to_string(id) +
        R"(, picture: "emoji:🍓", size: [0.8, 0.8], tags: [{socketTag: {name: Farm\FruitBranch}}]}})";
    // `extra` and `blossom` are pasted inside braces after other entries, so each must be empty or
    // begin with a comma, as ", enabled: false" does. With `hanging`, the berry goes into the
    // socket and the pool gets a copy whose id is 100 higher in both places: Berry 51 hangs while
    // Berry 151 waits, and no name or id occurs twice.
    return std::string("  - name: ") + name + "\n    at: " + at + R"(
    MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Fruit place, handleDestroyWhenReceived: false, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
    MWCFlowerForBees: {flower: ./Blossom, sock: ./Fruit place)" +
           extra + R"(}
    children:
      - {name: Blossom, SpriteRenderer: {sprite: "emoji:🌼")" +
           blossom + R"(}}
      - name: Fruit place
        layer: 8
        BoxCollider2D: {size: [0.9, 0.9], isTrigger: true, enabled: false}
        MWSocket: {socketTag: {name: Farm\FruitBranch}, maxAcceptedItems: 1}
        children: [)" +
           (hanging ? berry : "") + R"(]
      - name: Pool
        children: [)" +
           (hanging ? std::regex_replace(berry, std::regex(std::to_string(id)), std::to_string(id + 100)) : berry) +
           "]\n";
}

// One OnTrigger is one portion: Filling adds 1 to the counter and lifts the bar by 0.3 in 0.2 s,
// then Done leads back to Waiting. Counter and bar thus tell the same amount twice, with the bar
// at -1.7 + 0.3 times the counter, and whatever changes one has to change the other. The move's
// 0.3 and the socket's `offset` must stay equal for that.
const std::string Pot = R"(
  - name: Honey pot
    at: [3, -1]
    StateMachine:
      machineName: Honey
      startState: Waiting
      variables: [{name: counter, kind: Integer, set: true, integer: 0}]
      states:
        - {name: Waiting, transitions: [{event: OnTrigger, to: Filling}]}
        - {name: Filling, transitions: [{event: Done, to: Waiting}]}
    AddToVariableAction: {state: Filling, variable: counter, amount: 1}
    MoveAction: {state: Filling, target: ./Bar, to: [0, 0.3, 0], relative: true, local: true, seconds: 0.2, doneEvent: Done}
    MWCFarmHouseHoneySocket: {bar: ./Bar, socket: ./Jar place, click: ./Button, offset: 0.3, beginBarPos: [0, -1.7, 0], spriteLastIndex: 4, pourHoney: sounds/pour}
    children:
      - {name: Bar, at: [0, -1.7]}
      - name: Button
        at: [-2, 0]
        layer: 8
        BoxCollider2D: {size: [1, 1], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
      - name: Jar place
        at: [2, 0]
        layer: 8
        BoxCollider2D: {size: [1.2, 1.5], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\HoneyJar}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
)";

// The indentation makes this the `children` of Jar place, the last entry of Pot, so it has to
// follow Pot directly. An empty string in its stead leaves the socket without a jar.
const std::string Jar = R"(
        children:
          - name: Jar
            use: toys/draggable
            with: {id: 60, picture: "emoji:🫙", size: [1, 1.4], tags: [{socketTag: {name: Farm\HoneyJar}}]}
            children:
              - name: Sprites
                children:
                  - {name: Level 1, active: false, SpriteRenderer: {}}
                  - {name: Level 2, active: false, SpriteRenderer: {}}
                  - {name: Level 3, active: false, SpriteRenderer: {}}
)";

// The paths to the flowers and the pot climb two steps, to the yard, so each scene needs a Flower
// 1, a Flower 2 and a Honey pot beside the hive. The order of `flowers` matters to the tests: a
// scripted draw of 1 picks the second.
const std::string Hive = R"(
  - name: Beehive
    at: [-4, 2]
    children:
      - {name: Door, at: [0, -0.5]}
      - name: Bees
        layer: 8
        BoxCollider2D: {size: [1.6, 1.6], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
        MWCBees: {flowers: [../../Flower 1, ../../Flower 2], beginPos: ../Door, buzzSound: sounds/hum, honeyPlace: ../../Honey pot}
        children:
          - {name: Bee 1, SpriteRenderer: {sprite: "emoji:🐝"}}
          - {name: Bee 2, SpriteRenderer: {sprite: "emoji:🐝"}}
          - {name: Bee 3, SpriteRenderer: {sprite: "emoji:🐝"}}
)";

class BeesTest : public PooledLocationTest {
protected:
    void Yard(const std::string& flowers, const std::string& jar = Jar) { Room(Scene(flowers, jar)); }
    // Kept apart from Yard so that a test can load the same scene with LoadRoom and change it
    // before its components start.
    static std::string Scene(const std::string& flowers, const std::string& jar = Jar) {
        return "- name: Yard\n  children:\n" + Hive + flowers + Pot + jar;
    }
    MWCBees& Bees() { return Component<MWCBees>("Bees"); }
    MWCFlowerForBees& Flower(const char* name) { return Component<MWCFlowerForBees>(name); }
    MWCFarmHouseHoneySocket& HoneyPot() { return Component<MWCFarmHouseHoneySocket>("Honey pot"); }
    // A missing variable reads as -99, which cannot be mistaken for an empty pot or for a counter
    // that fell a little below zero.
    int Counter() { return Named("Honey pot").Get<Engine::StateMachine>()->GetInt("counter").value_or(-99); }
    int Level() { return HoneyPot().GetLevelForHoney(Thing("Jar")); }
    // Sets the counter and the bar together, without going through the state machine, so that the
    // two agree. 5 units put the bar at -1.7 + 1.5 + 0.01 = -0.19. The extra 0.01 stays in the
    // bar's height through a pour, which is why the expected heights carry it too.
    void SetHoney(int units) {
        Named("Honey pot").Get<Engine::StateMachine>()->SetInt("counter", units);
        Named("Bar").GetTransform().SetLocalPosition({0, -1.7f + 0.3f * static_cast<float>(units) + 0.01f, 0});
    }
    // A jar's level is the index of the one active child under its Sprites, so all the others are
    // switched off.
    void SetLevel(int level) {
        Engine::Transform& sprites = Thing("Jar").Sprites()->GetTransform();
        for (int i = 0; i < sprites.ChildCount(); ++i)
            sprites.Child(i)->Owner().SetActive(i == level);
    }
    bool Shown(const char* name) { return Named(name).Get<Engine::SpriteRenderer>()->Enabled(); }
};

TEST_F(BeesTest, ATapSendsEveryBeeToOneBloomingFlowerThatBearsAFruitAndTheFirstHomeBringsHoney) {
    Yard(FlowerYaml("Flower 1", "[0, -2]", 51) + FlowerYaml("Flower 2", "[2, -2]", 52));
    // The scene leaves the bees' renderers on, so it is the hive that hides them at the start.
    EXPECT_FALSE(Shown("Bee 1")) << "the bees wait inside";
    Engine::ScriptDraws({1}); // the second flower
    Tap(Bees().WorldPosition());
    EXPECT_TRUE(Bees().isOnCooldown);
    EXPECT_TRUE(Bees().Buzzing());
    EXPECT_TRUE(Shown("Bee 1"));
    // The first bee leaves with the tap and the others 0.3 s and 0.6 s later, so all three are out
    // by 0.7 s.
    RunFor(0.7f);
    EXPECT_EQ(Bees().beesNumberOut, 3) << "a bee leaves every 0.3 s";
    Tap(Bees().WorldPosition());
    EXPECT_EQ(Bees().beesNumberOut, 3) << "a tap while the bees are out does nothing";

    RunFor(9);
    EXPECT_TRUE(Flower("Flower 2").hasBeenPollened);
    EXPECT_FALSE(Flower("Flower 1").hasBeenPollened) << "all bees of a flight visit the same flower";
    EXPECT_FALSE(Flower("Flower 2").Blooming()) << "the blossom gave way to the fruit";
    // The full path is needed because both flowers have a child called Fruit place.
    ASSERT_EQ(Component<MWSocket>("Yard/Flower 2/Fruit place").Count(), 1);
    EXPECT_NEAR(Thing("Berry 52").GetTransform().LocalScale().x, 1, 1e-3f);
    // The list holds fruit that is still growing; a ripe one at full scale has left it.
    EXPECT_TRUE(Flower("Flower 2").spawnedItems.empty());

    RunFor(3);
    EXPECT_EQ(Bees().beesNumberOut, 0);
    EXPECT_FALSE(Bees().isOnCooldown);
    EXPECT_FALSE(Bees().Buzzing());
    EXPECT_FALSE(Shown("Bee 3"));
    EXPECT_EQ(Counter(), 1) << "one portion a flight, however many bees";
    // The pot's own reading has to agree with the state machine's counter.
    EXPECT_EQ(HoneyPot().HoneyUnits(), 1);

    // Picked, the fruit leaves the flower to bloom again 2 s later, grown in 1.3 s. The carry takes 0.9 s.
    Carry(Thing("Berry 52").WorldPosition(), {5, -3});
    // 0.9 s of carrying and 0.9 s here make 1.8 s, short of the 2 s wait. The 1.9 s that follow
    // make 3.7 s, past the 3.3 s at which the blossom is fully grown.
    RunFor(0.9f);
    EXPECT_FALSE(Flower("Flower 2").Blooming());
    RunFor(1.9f);
    EXPECT_TRUE(Flower("Flower 2").Blooming());
    EXPECT_NEAR(Named("Yard/Flower 2/Blossom").GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(Named("Yard/Flower 2/Blossom").GetTransform().LocalEulerAngles().z, 4, 0.1f) << "a little turned";
    // Cleared again, so a later flight can visit this flower.
    EXPECT_FALSE(Flower("Flower 2").hasBeenPollened);
}

// Every flower bears a fruit, so none blooms. The hive used to stay busy after such a tap, deaf for the rest of the
// visit.
TEST_F(BeesTest, ATapWithNoFlowerInBloomLeavesTheHiveReady) {
    // Both blossoms are off and both fruits hang, so the hive has no flower to choose.
    Yard(FlowerYaml("Flower 1", "[0, -2]", 51, "", ", enabled: false", true) +
         FlowerYaml("Flower 2", "[2, -2]", 52, "", ", enabled: false", true));
    Tap(Bees().WorldPosition());
    EXPECT_FALSE(Bees().isOnCooldown);
    EXPECT_EQ(Bees().beesNumberOut, 0);
    EXPECT_FALSE(Bees().Buzzing());
    // Showing the blossom by hand is enough to make the flower a target, though its fruit still
    // hangs. The second tap then proves that the first did not leave the hive busy.
    Named("Yard/Flower 1/Blossom").Get<Engine::SpriteRenderer>()->SetEnabled(true);
    Tap(Bees().WorldPosition());
    EXPECT_TRUE(Bees().isOnCooldown);
}

// A save caught a fruit growing and another flower between its picking and its regrowth.
TEST_F(BeesTest, AtStartAFruitCaughtGrowingIsRipeAndABareFlowerBloomsAgain) {
    // Flower 1 has its blossom showing, its fruit in the socket and that fruit still listed as
    // growing. Flower 2 has neither blossom nor fruit, its berry being in the pool. Both states
    // have to be put right at the start, without a tap.
    Yard(FlowerYaml("Flower 1", "[0, -2]", 51, ", spawnedItems: [./Fruit place/Berry 51]", "", true) +
         FlowerYaml("Flower 2", "[2, -2]", 52, "", ", enabled: false"));
    // Flower 1 was saved with its fruit hanging in its socket, still growing.
    EXPECT_TRUE(Flower("Flower 1").spawnedItems.empty()) << "the list lets go of the ripe fruit";
    EXPECT_FALSE(Flower("Flower 1").Blooming());
    EXPECT_NEAR(Thing("Berry 51").GetTransform().LocalScale().x, 1, 1e-3f);
    EXPECT_TRUE(TouchArea(Thing("Berry 51"))->Enabled()) << "and can be picked";
    // Two seconds cover the 1.3 s of growing, but not a 2 s wait before it as well.
    RunFor(2);
    EXPECT_FALSE(Flower("Flower 1").Blooming()) << "its fruit still hangs";
    EXPECT_TRUE(Flower("Flower 2").Blooming()) << "neither blossom nor fruit: it grows again";
    EXPECT_NEAR(Named("Yard/Flower 2/Blossom").GetTransform().LocalScale().x, 1, 1e-3f);
}

// The jar and the pot before the pour, then after it. What the jar gains the pot loses: the lesser
// of the honey there is and the levels missing up to 3, the full jar. Level 2 with 5 units takes
// min(1, 5) = 1, level 0 with 2 units takes min(3, 2) = 2.
struct PourCase {
    int level, honey, expectLevel, expectCounter;
};
class PourTest : public BeesTest, public ::testing::WithParamInterface<PourCase> {};

TEST_P(PourTest, APourFillsTheJarALevelATimeUntilItIsFullOrThePotEmpty) {
    const PourCase c = GetParam();
    Yard(FlowerYaml("Flower 1", "[0, -2]", 51) + FlowerYaml("Flower 2", "[2, -2]", 52));
    SetLevel(c.level);
    SetHoney(c.honey);
    Tap(Component<MWClickableObject>("Button").WorldPosition());
    // This holds for the empty pot too: with a jar in place, the tap starts the sound even when
    // nothing will flow.
    EXPECT_TRUE(Playing(HoneyPot().pourHoney));
    RunFor(1);
    EXPECT_EQ(Level(), c.expectLevel);
    EXPECT_EQ(Counter(), c.expectCounter);
    EXPECT_NEAR(Named("Bar").GetTransform().LocalPosition().y, -1.7f + 0.3f * c.expectCounter + 0.01f, 1e-3f);
    // The flag marks a pour in progress, so it has to be down once the pour is over; a start that
    // finds it up finishes the pour.
    EXPECT_FALSE(HoneyPot().hasBeenPressed);
    EXPECT_TRUE(TouchArea(Thing("Jar"))->Enabled()) << "the jar can be taken again";
}
// A jar at level 2 of 4 with 5 units takes one; an empty pot gives nothing.
INSTANTIATE_TEST_SUITE_P(Jars, PourTest,
                         ::testing::Values(PourCase{2, 5, 3, 4}, PourCase{0, 2, 2, 0}, PourCase{1, 0, 1, 0}));

TEST_F(BeesTest, ATapWithNoJarInTheSocketPoursNothing) {
    Yard(FlowerYaml("Flower 1", "[0, -2]", 51) + FlowerYaml("Flower 2", "[2, -2]", 52), "");
    // The pot is given honey so that the missing jar is the only reason for nothing to flow.
    SetHoney(3);
    Tap(Component<MWClickableObject>("Button").WorldPosition());
    EXPECT_FALSE(Playing(HoneyPot().pourHoney));
    EXPECT_FALSE(HoneyPot().IsPouring());
    EXPECT_EQ(Counter(), 3);
}

// The pour used to take the whole target level off the pot, not what the jar still had to take: with 2 units and a
// jar at level 1 the counter fell to -1.
TEST_F(BeesTest, APourASaveCutShortIsFinishedAtStartWithTheHoneyItStillOwed) {
    LoadRoom(Scene(FlowerYaml("Flower 1", "[0, -2]", 51) + FlowerYaml("Flower 2", "[2, -2]", 52)));
    // Set after loading but before the first frames, so that the pot finds the flag, the level and
    // the honey when it starts.
    HoneyPot().hasBeenPressed = true;
    SetLevel(1);
    SetHoney(2);
    // No tap and no second of pouring: the pot settles the debt at once. The jar lacks 3 - 1 = 2
    // levels and the pot has 2 units, so both are used and the counter ends at 0.
    Frames(2);
    EXPECT_FALSE(HoneyPot().hasBeenPressed);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Counter(), 0);
    EXPECT_NEAR(Named("Bar").GetTransform().LocalPosition().y, -1.7f + 0.01f, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
