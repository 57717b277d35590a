// The classroom's small props: the air conditioner's light, the two clocks, the eye chart and the candy bowl, and the
// play corner's toy chest, crayon box and cupboard.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/preschool/classroom/play_corner.hpp"
#include "locations/preschool/classroom/wall_props.hpp"
#include "locations/preschool/preschool_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Taps props at their places in the room and reads what they show: picture names, children
// switched on or off, scales and playing flags. The wall tests call Build themselves before they
// look anything up, while the play corner's room is built in SetUp. Animated props are read frame
// by frame and only changes of picture are counted, so the tests do not depend on the exact frame
// of a change. Where a prop must ignore a tap, the second tap comes while the first is still being
// played out.
constexpr const char* Wall = R"(
- name: Air conditioner
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolAirConditioner: {isOn: true}
  children: [{name: Light}]
- name: Bee clock
  at: [-3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🐝"}
  MWCPreschoolBeeClock: {frames: ["emoji:🐝", "emoji:🌼"], animationSpeed: 0.1, timesToPlay: 2}
- name: Still bee clock
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🐝"}
  MWCPreschoolBeeClock: {frames: ["emoji:🐝", "emoji:🌼"], animationSpeed: 0.1, timesToPlay: 0}
- name: Cuckoo clock
  at: [-1, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCPreschoolClock: {frames: ["emoji:🕰️", "emoji:🏠", "emoji:🐦"], animationSpeed: 0.1, timesToLoop: 1, cuckooSound: sounds/bird_squawk}
- name: Eye chart
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolEyeBoard: {}
  children: [{name: Down}, {name: Up, active: false}, {name: Surface}]
- name: Candy bowl
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWIdentifier: {ID: 75281}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Out, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCPreschoolCandyBowlSpriteManager: {fullSprites: [./Full], emptySprites: [./Empty]}
  children:
    - name: Pool
      children:
        - {name: Candy 1, use: toys/draggable, with: {id: 75282, picture: "emoji:🍬", size: [0.5, 0.5]}}
        - {name: Candy 2, use: toys/draggable, with: {id: 75283, picture: "emoji:🍬", size: [0.5, 0.5]}}
    - {name: Out, at: [0, -3]}
    - {name: Full}
    - {name: Empty}
- name: Emptied bowl
  at: [5, 2]
  MWIdentifier: {ID: 75290}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, prefabsToSpawn: [75291]}
  MWCPreschoolCandyBowlSpriteManager: {fullSprites: [./Heaped], emptySprites: [./Bare]}
  children: [{name: Pool}, {name: Heaped}, {name: Bare}]
- {name: Candy out, use: toys/draggable, at: [5, -3], with: {id: 75291, picture: "emoji:🍬", size: [0.5, 0.5]}}
)";

class WallPropsTest : public PreschoolTest {
protected:
    void Build() { Room(Wall); }
    // Gives "" when the renderer has no sprite, as the cuckoo clock's is laid out, so pictures can
    // be compared as plain strings.
    std::string Picture(const char* name) {
        const Ref<Engine::Sprite> s = Component<Engine::SpriteRenderer>(name).GetSprite();
        return s ? s->Name() : "";
    }
};

TEST_F(WallPropsTest, TheAirConditionerStartsOffAndEachTapTurnsItsLightOnOrOff) {
    Build();
    // The room data says isOn: true, yet the light must be off here: the stored value does not
    // decide how the air conditioner starts.
    EXPECT_FALSE(Component<MWCPreschoolAirConditioner>("Air conditioner").isOn);
    EXPECT_FALSE(Named("Light").ActiveSelf());
    Tap({-5, 2});
    EXPECT_TRUE(Named("Light").ActiveSelf());
    Tap({-5, 2});
    EXPECT_FALSE(Named("Light").ActiveSelf());
}

TEST_F(WallPropsTest, TheBeeClockPlaysItsPicturesAsOftenAsItIsToldAndEndsOnTheFirst) {
    Build();
    // With two pictures played twice the clock goes bee, flower, bee, flower and back to bee,
    // which is 4 changes. With timesToPlay 0 the tap changes nothing.
    const struct {
        const char* name;
        Vec2 at;
        int changes;
    } clocks[] = {{"Bee clock", {-3, 2}, 4}, {"Still bee clock", {-3, 0}, 0}};
    for (const auto& c : clocks) {
        const std::string first = Picture(c.name);
        Tap(c.at);
        int changes = 0;
        std::string last = first;
        for (int i = 0; i < 40; ++i) {
            // The comparison adds 1 when the picture differs from the last one read. The picture
            // is read before the frame runs, so a change made by the tap itself is counted too.
            changes += Picture(c.name) != last;
            last = Picture(c.name);
            Frames(1);
        }
        EXPECT_EQ(changes, c.changes) << c.name << ": twice round both pictures, or never";
        EXPECT_FALSE(Component<MWCPreschoolBeeClock>(c.name).isPlaying) << c.name;
        EXPECT_EQ(Picture(c.name), first) << c.name;
    }
}

TEST_F(WallPropsTest, TheCuckooClockCallsPlaysForwardAndBackAndIgnoresTapsMeanwhile) {
    Build();
    auto& clock = Component<MWCPreschoolClock>("Cuckoo clock");
    const std::string first = Picture("Cuckoo clock");
    Tap({-1, 2});
    EXPECT_TRUE(clock.isPlaying);
    EXPECT_TRUE(Playing(Component<MWCPreschoolClock>("Cuckoo clock").cuckooSound));
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // Repeats in a row are dropped, so seen lists the steps and not the frames. One round
        // gives clock, house, bird, house, clock: 5 entries. Another such round would add four
        // more.
        if (seen.empty() || seen.back() != Picture("Cuckoo clock"))
            seen.push_back(Picture("Cuckoo clock"));
        if (i == 10)
            Tap({-1, 2}); // while it plays
        Frames(1);
    }
    // Stops the test before the indexing below: with an empty list, size() - 2 would wrap round to
    // a huge unsigned number.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[seen.size() - 2], seen[1]) << "back down to the second picture";
    EXPECT_EQ(seen.back(), first);
    EXPECT_EQ(seen.size(), 5u) << "one round only: the tap during it was ignored";
    EXPECT_FALSE(clock.isPlaying);
}

TEST_F(WallPropsTest, TheEyeChartRollsUpAndDownAndIgnoresTapsWhileRolling) {
    Build();
    auto& chart = Component<MWCPreschoolEyeBoard>("Eye chart");
    Tap({1, 2});
    EXPECT_TRUE(chart.rolling);
    // Comes while the chart is still rolling up. If it counted, the chart would not simply be
    // rolled up 0.7 s later.
    Tap({1, 2});
    RunFor(0.7f);
    EXPECT_TRUE(chart.rolledUp);
    EXPECT_FALSE(chart.rolling);
    // The rolled-up sheet keeps a thin strip of about 0.04 of its height instead of vanishing, and
    // unrolling brings the scale back to 1.
    EXPECT_NEAR(Named("Surface").GetTransform().LocalScale().y, 0.04f, 0.01f);
    EXPECT_TRUE(Named("Up").ActiveSelf());
    EXPECT_FALSE(Named("Down").ActiveSelf());
    Tap({1, 2});
    RunFor(0.7f);
    EXPECT_FALSE(chart.rolledUp);
    EXPECT_NEAR(Named("Surface").GetTransform().LocalScale().y, 1, 0.01f);
    EXPECT_TRUE(Named("Down").ActiveSelf());
}

TEST_F(WallPropsTest, TheCandyBowlLooksEmptyOnlyOnceItsLastCandyIsOut) {
    Build();
    EXPECT_TRUE(Named("Full").ActiveSelf());
    EXPECT_FALSE(Named("Empty").ActiveSelf());
    // The pool holds two candies and both spawn times are 0, so each tap can bring one out without
    // a wait: the first leaves one, the second none.
    Tap({3, 2});
    RunFor(0.2f);
    EXPECT_TRUE(Named("Full").ActiveSelf()) << "one candy is left";
    Tap({3, 2});
    RunFor(0.2f);
    EXPECT_FALSE(Named("Full").ActiveSelf());
    EXPECT_TRUE(Named("Empty").ActiveSelf());
    // A bowl whose candies were all out when the room was saved starts empty.
    EXPECT_FALSE(Named("Heaped").ActiveSelf());
    // This bowl is never tapped. Its pool has no children and its candy, ID 75291, lies out in the
    // room, so the look was chosen from the pool at the start.
    EXPECT_TRUE(Named("Bare").ActiveSelf());
}

// The teddy's socket tag is the chest's own, so the chest accepts it. The cupboard lists Shut
// before Open, which makes index 0 the shut door in the hatch test.
constexpr const char* Corner = R"(
- name: Chest
  use: toys/socket
  at: [-4, -2]
  with: {id: 75284, tag: Preschool\Toy, size: [2, 2], capacity: 4, places: 2}
  MWCPreschoolSortingInSocket: {}
- name: Cupboard
  at: [2, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWIdentifier: {ID: 75285}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  MWCPreschoolSpawnOnlyWhenDoorClosed: {spawners: ["./Hatch#MWClickSpawner"]}
  children:
    - {name: Shut}
    - {name: Open, active: false}
    - name: Hatch
      at: [0, -2]
      MWIdentifier: {ID: 75286}
      MWClickSpawner: {poolTransform: ./Pool}
      children: [{name: Pool, children: [{name: Ball, use: toys/draggable, with: {id: 75287, picture: "emoji:⚽", size: [0.5, 0.5]}}]}]
- name: Crayons
  at: [5, -2]
  MWCPreschoolSetRotationOnSpawn: {angle: 35}
  children:
    - name: Box
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - {name: Place, at: [0, 0.5]}
        - {name: Pool, children: [{name: Crayon, use: toys/draggable, with: {id: 75288, picture: "emoji:🖍️", size: [0.5, 0.5]}}]}
- {name: Teddy, use: toys/draggable, at: [0, -3], with: {id: 75289, picture: "emoji:🧸", size: [0.6, 0.6], tags: [{socketTag: {name: Preschool\Toy}}]}, SortingGroup: {}}
)";

class PlayCornerTest : public PreschoolTest {
protected:
    void SetUp() override { Room(Corner); }
    // Reads the spawner's enabled flag instead of tapping the hatch, so looking at it does not
    // bring the ball out.
    bool HatchOn() { return Component<Core::MWClickSpawner>("Hatch").Enabled(); }
};

TEST_F(PlayCornerTest, AToyIsDrawnByItsHeightAndADishAlwaysAtTheBack) {
    auto& teddy = Thing("Teddy");
    // The order is the height times 100 with the fraction cut off, not rounded: 1.239 gives 123.9
    // and so 123, and -0.5 gives -50. A name with "dish" in it, in capitals or not, gives 0 at any
    // height.
    struct Case {
        const char* name;
        float y;
        int order;
    } cases[] = {{"Teddy", 1.239f, 123}, {"Teddy", -0.5f, -50}, {"Toy dish", 2.5f, 0}, {"DISHES", -1, 0}};
    for (const Case& c : cases) {
        teddy.Owner().SetName(c.name);
        teddy.GetTransform().SetPosition({0, c.y, 0});
        EXPECT_EQ(MWCPreschoolSortingInSocket::OrderFor(teddy), c.order) << c.name << " " << c.y;
    }
    // The last case left the toy named DISHES, which would fix its order at 0. With its own name
    // back, the chest has to work from its height.
    teddy.Owner().SetName("Teddy");
    ASSERT_TRUE(Component<MWSocket>("Chest").Receive(teddy, true));
    RunFor(1); // till it has settled in the chest
    // The expected order is worked out only now, from the height at which the teddy came to rest
    // in the chest.
    EXPECT_EQ(teddy.SortingOrder(), MWCPreschoolSortingInSocket::OrderFor(teddy));
}

TEST_F(PlayCornerTest, TheCupboardsHatchWorksOnlyOnceItsDoorHasShut) {
    EXPECT_TRUE(HatchOn());
    Tap({2, 1}); // opens
    EXPECT_FALSE(HatchOn());
    // Lets the door finish opening, so that the next tap shuts it.
    RunFor(0.5f);
    Tap({2, 1}); // shuts
    EXPECT_FALSE(HatchOn()) << "not before the door has shut";
    RunFor(0.3f);
    EXPECT_TRUE(HatchOn());
    // Opened again just after it has shut, before the hatch was to work again: the hatch stays off.
    Tap({2, 1});
    RunFor(0.5f);
    Tap({2, 1});
    RunFor(0.05f);
    // Makes sure the door is already back at its first picture, Shut. Otherwise the next tap would
    // meet a door still moving, and the case meant here would not be tested.
    ASSERT_EQ(Component<Extensions::MWEClickObjectAnimation>("Cupboard").index, 0);
    Tap({2, 1});
    // Long enough for an enabling left over from the shutting to come through. After the earlier
    // shutting it came within 0.3 s, so opening the door has to cancel it.
    RunFor(0.5f);
    EXPECT_FALSE(HatchOn());
}

TEST_F(PlayCornerTest, CrayonsComeOutOfTheBoxLyingAtItsAngle) {
    // Nothing is tapped here: the box's constant spawner lays the crayon out by itself, with both
    // its spawn times at 0.
    RunFor(0.5f);
    const auto& crayon = Named("Crayon");
    ASSERT_TRUE(crayon.ActiveInHierarchy());
    // The angle is read from the crayon's MWSprites child and not from the crayon's own transform.
    EXPECT_NEAR(crayon.GetInChildren<MWSprites>(false)->GetTransform().EulerAngles().z, 35, 0.01f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
