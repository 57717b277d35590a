// The gym under real touches: the barbell's plate order, the dumbbell rack, the moving bar, the scale, the punching
// bag, the fan, the treadmill and the music player.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/gym/barbell.hpp"
#include "locations/firestation/gym/dumbbell_rack.hpp"
#include "locations/firestation/gym/music_player.hpp"
#include "locations/firestation/gym/scale.hpp"
#include "locations/firestation/gym/treadmill.hpp"
#include "locations/firestation/gym/wall_bar.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A piece of YAML spliced into each plate's settings. The doubled backslash is one in the string,
// so the tag reads Gym\Weight, the same as the bar's in the raw text below.
const char* PlateTags = "tags: [{socketTag: {name: Gym\\Weight}}]";

// One bar socket, three hidden sprites that stand for the plates on it, and three loose plates.
// Tests carry plates with Takes, take them off with a direct bar->Remove, and read the size flags
// from weights. The capacity of 3 leaves room for every plate, so a refusal comes from the order
// and not from a full bar.
class Barbell : public FireStationTest {
protected:
    Barbell() {
        std::string yaml = R"(
- name: Bar
  use: toys/socket
  with: {id: 10, tag: Gym\Weight, size: [4, 1.4], capacity: 3}
  MWCFireStationBarWeights: {leftSmallLeft: ./S, leftMediumLeft: ./M, leftLargeLeft: ./L}
  children:
    - {name: S, SpriteRenderer: {enabled: false}}
    - {name: M, SpriteRenderer: {enabled: false}}
    - {name: L, SpriteRenderer: {enabled: false}}
)";
        // Ids 11, 12 and 13 also place the plates: x = id * 2 - 30 gives -8, -6 and -4, two units
        // apart. The bar itself has id 10.
        int id = 11;
        for (const char* name : {"Weight small", "Weight medium", "Weight large"}) {
            const std::string number = std::to_string(id), x = std::to_string(id * 2 - 30);
            // The std::string around name is needed, as two plain character pointers can't be
            // joined with +.
            yaml += "- {name: " + std::string(name) + ", use: toys/draggable, at: [" + x +
                    ", -3.3], with: {id: " + number + ", picture: \"emoji:⚪\", " + PlateTags + "}}\n";
            ++id;
        }
        Room(yaml);
        // Both components sit on the same object and can be looked up only once Room has built it.
        bar = Find("Bar").Get<Core::MWSocket>();
        weights = Find("Bar").Get<MWCFireStationBarWeights>();
    }
    // Carried by a finger onto the bar and let go there.
    bool Takes(const char* plate) {
        // The press goes to where the plate is now, so a plate can be tried again after a refusal
        // or a removal wherever that left it.
        Press(Thing(plate).WorldPosition());
        RunFor(0.3f);
        BringTo(Thing(plate), {0, 0.3f});
        Frames(6);
        Release();
        RunFor(0.5f);
        // A plate counts as taken when its parent is the bar's own transform; lying near the bar
        // isn't enough.
        return Thing(plate).GetTransform().Parent() == &bar->GetTransform();
    }
    Ref<Core::MWSocket> bar;
    Ref<MWCFireStationBarWeights> weights;
};

// The small plate goes on first and shuts out both larger ones. Once it is off, the medium one
// fits, still shuts out the large one, and lets the small one follow.
TEST_F(Barbell, PlatesGoOnFromTheLargestToTheSmallest) {
    ASSERT_TRUE(Takes("Weight small"));
    EXPECT_TRUE(Find("Bar/S").Get<Engine::SpriteRenderer>()->Enabled()) << "shown on the bar";
    EXPECT_FALSE(Takes("Weight medium"));
    EXPECT_FALSE(Takes("Weight large"));
    ASSERT_TRUE(bar->Remove(Thing("Weight small")));
    // No frame runs after Remove, so the flag has to be cleared within that call.
    EXPECT_FALSE(weights->hasAcceptedSmall);
    ASSERT_TRUE(Takes("Weight medium"));
    EXPECT_FALSE(Takes("Weight large"));
    EXPECT_TRUE(Takes("Weight small"));
}

// With large and medium on, removing the large one must leave the medium flag set. That flag is
// what the last line leans on: the large plate's own flag is already clear, yet it can't go back
// on.
TEST_F(Barbell, TakingTheLargePlateOffClearsOnlyItsOwnSize) {
    ASSERT_TRUE(Takes("Weight large"));
    ASSERT_TRUE(Takes("Weight medium"));
    ASSERT_TRUE(bar->Remove(Thing("Weight large")));
    EXPECT_FALSE(weights->hasAcceptedLarge);
    EXPECT_TRUE(weights->hasAcceptedMedium);
    EXPECT_FALSE(Takes("Weight large")) << "the medium plate still on the bar refuses it";
}

// The two shelves are gated by their colliders: filling the lower one turns its own off and the
// upper one's on. Dumbbells are handed over with Receive, without a finger, so this checks the
// gating and not the drag.
TEST_F(FireStationTest, TheRackFillsFromBelowAndItsLowerDumbbellStaysWhileOneLiesOnIt) {
    Room(R"(
- name: Rack
  MWCFireStationGymWeight: {socket1: ./Low, socket2: ./High, sprite1: ./Low/Lit, sprite2: ./High/Lit}
  children:
    - {name: Low, use: toys/socket, with: {id: 10, tag: Gym\Dumbbell, size: [2, 1]}, children: [{name: Lit, SpriteRenderer: {enabled: false}}]}
    - {name: High, at: [0, 2], use: toys/socket, with: {id: 11, tag: Gym\Dumbbell, size: [2, 1]}, children: [{name: Lit, SpriteRenderer: {enabled: false}}]}
- {name: One, use: toys/draggable, at: [-4, -3.3], with: {id: 12, picture: "emoji:🏋️", tags: [{socketTag: {name: Gym\Dumbbell}}]}}
- {name: Two, use: toys/draggable, at: [4, -3.3], with: {id: 13, picture: "emoji:🏋️", tags: [{socketTag: {name: Gym\Dumbbell}}]}}
)");
    auto& low = Component<Core::MWSocket>("Rack/Low");
    auto& high = Component<Core::MWSocket>("Rack/High");
    EXPECT_FALSE(high.Collider()->Enabled()) << "the top shelf waits for the bottom one";
    ASSERT_TRUE(low.Receive(Thing("One")));
    RunFor(0.5f);
    EXPECT_TRUE(high.Collider()->Enabled());
    EXPECT_FALSE(low.Collider()->Enabled());
    EXPECT_TRUE(Find("Rack/Low/Lit").Get<Engine::SpriteRenderer>()->Enabled());
    ASSERT_TRUE(high.Receive(Thing("Two")));
    RunFor(0.5f);
    // It is the dumbbell's own collider that is off here, not the shelf's. It must be back on as
    // soon as Remove returns, with no frame in between.
    EXPECT_FALSE(Thing("One").Get<Engine::BoxCollider2D>()->Enabled()) << "held under the top one";
    ASSERT_TRUE(high.Remove(Thing("Two")));
    EXPECT_TRUE(Thing("One").Get<Engine::BoxCollider2D>()->Enabled());
}

// The stops are at y 3, 2, 1 and 0. The finger goes from 3 to 1.7 and the bar must already be at
// index 2, the stop at y 1, so a step doesn't wait for the finger to reach the stop.
TEST_F(FireStationTest, ASlowDragOfOnePointThreeDownMovesTheBarTwoStopsAndNotPastTheLast) {
    Room(R"(
- name: Stops
  children:
    - {name: S1, at: [0, 3]}
    - {name: S2, at: [0, 2]}
    - {name: S3, at: [0, 1]}
    - name: S4
      children:
        - {name: Bar, layer: 8, BoxCollider2D: {size: [3, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false},
           MWCFireStationGymBarMoving: {barPositions: [/Stops/S1, /Stops/S2, /Stops/S3, /Stops/S4]}}
)");
    auto& bar = *Named("Bar").Get<MWCFireStationGymBarMoving>();
    // The bar is written under S4 and moved to S1 here, which puts it at (0, 3), where the press
    // lands, and makes its stop 0. From then on its old path no longer finds it.
    Find("Stops/S4/Bar").GetTransform().SetParent(&Find("Stops/S1").GetTransform(), false);
    ASSERT_EQ(bar.Stop(), 0);
    Press({0, 3});
    RunFor(0.3f);
    DragTo({0, 1.7f}, 130); // about 0.01 a frame
    EXPECT_EQ(bar.Stop(), 2);
    // This is 4.2 units in 420 frames, the same 0.01 a frame, and ends well below the last stop at
    // y 0.
    DragTo({0, -2.5f}, 420);
    EXPECT_EQ(bar.Stop(), 3) << "the last stop";
    Release();
}

TEST_F(FireStationTest, TheScaleShowsAWeightInItsRangeAndComesBackToZero) {
    Room(R"(
- {name: Scale, use: toys/socket, with: {id: 10, tag: Default\CharSitArea, size: [2, 1]}, MWCFireStationWeightMachine: {machineArrow: ./Needle}, children: [{name: Needle}]}
- {name: Girl, use: characters/girl, at: [5, -3.4], MWIdentifier: {ID: 11}}
)");
    auto& scale = Component<Core::MWSocket>("Scale");
    auto& machine = Component<MWCFireStationWeightMachine>("Scale");
    // The angle is random, so one round could fall in the range by luck. Each round takes the girl
    // off again, which also leaves the socket free for the next.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(scale.Receive(Thing("Girl")));
        RunFor(1.5f);
        EXPECT_GE(machine.randomAngle, 13.3f);
        EXPECT_LE(machine.randomAngle, 217);
        // The needle turns towards negative angles and its z is read as 0 to 360: a randomAngle of
        // 100 reads as 260.
        EXPECT_NEAR(Find("Scale/Needle").GetTransform().LocalEulerAngles().z, 360 - machine.randomAngle, 0.5f);
        ASSERT_TRUE(scale.Remove(Thing("Girl")));
        // Read straight after Remove with no time run, so the needle must jump back and not swing.
        EXPECT_NEAR(Find("Scale/Needle").GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    }
}

// The runner is a child of the belt from the start and no Receive is called, so the treadmill has
// to find her by itself.
TEST_F(FireStationTest, TheTreadmillRunsForWhoeverTheRoomPutsOnItAndStopsWhenSheLeaves) {
    WakePoses();
    Room(R"(
- name: Belt
  use: toys/socket
  with: {id: 10, tag: Default\CharSitArea, size: [3, 1]}
  MWCFireStationThreadMill: {IconOn: ./On, Particle: ./Dust}
  children:
    - {name: On, SpriteRenderer: {enabled: false}}
    - {name: Dust, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}
    - {name: Runner, use: characters/girl, MWIdentifier: {ID: 11}}
)");
    auto& mill = Component<MWCFireStationThreadMill>("Belt");
    RunFor(0.3f);
    EXPECT_TRUE(mill.Running()) << "she was on it at the start";
    EXPECT_TRUE(Find("Belt/On").Get<Engine::SpriteRenderer>()->Enabled());
    ASSERT_TRUE(Component<Core::MWSocket>("Belt").Remove(Thing("Runner")));
    EXPECT_FALSE(mill.Running());
    EXPECT_NEAR(Find("Belt").GetTransform().LocalPosition().y, 0, 1e-4f) << "the belt back in its place";
}

// The player with three tracks, the switch at (4, 0), the play button at (0, 0) and two equalizer bars.
class MusicPlayer : public FireStationTest {
protected:
    // The room's text gives the player no musicList. The clips are only made here, and the test
    // that needs them hands them over.
    MusicPlayer() {
        musicTracks = {Clip("one"), Clip("two"), Clip("three")};
        Room(R"(
- name: Player
  MWCFireStationMusicPlayer: {PlayButton: ./Button, SwitchButton: ./Switch, indicators: ./Lights, equalizerSprites: [./Bar 1, ./Bar 2],
                              heightList: [0.5, 1, 1.5]}
  children:
    - name: Button
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children: [{name: Off, SpriteRenderer: {}}, {name: On, SpriteRenderer: {}}]
    - {name: Switch, at: [4, 0], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Lights, children: [{name: On light}, {name: Off light}]}
    - {name: Bar 1, at: [1, 0]}
    - {name: Bar 2, at: [2, 0]}
)");
        player = Find("Player").Get<MWCFireStationMusicPlayer>();
    }
    Ref<MWCFireStationMusicPlayer> player;
    std::vector<Ref<Engine::AudioClip>> musicTracks;
};

TEST_F(MusicPlayer, PlaysFromTheStartAndPausesToSilenceWithItsBarsAtRest) {
    EXPECT_TRUE(player->isOn);
    EXPECT_TRUE(Find("Player/Lights/On light").ActiveSelf());
    EXPECT_FALSE(Find("Player/Button/Off").Get<Engine::SpriteRenderer>()->Enabled());
    Tap({0, 0});
    EXPECT_FALSE(player->isOn);
    EXPECT_TRUE(Find("Player/Lights/Off light").ActiveSelf());
    EXPECT_TRUE(Find("Player/Button/Off").Get<Engine::SpriteRenderer>()->Enabled());
    // A second for the bars to settle at 0.5, the first entry of heightList, instead of the 0 they
    // were placed at.
    RunFor(1);
    for (const char* bar : {"Player/Bar 1", "Player/Bar 2"})
        EXPECT_NEAR(Find(bar).GetTransform().LocalPosition().y, 0.5f, 1e-4f) << bar;
}

// The switch is 2 wide around x = 4, so it spans 3 to 5: a tap at 3.5 is on its left half and one
// at 4.5 on its right. Two of the cases wrap, 2 to 0 and 0 to 2.
TEST_F(MusicPlayer, TheSwitchGoesToTheNextTrackOnItsLeftAndToThePreviousOnItsRightRoundTheList) {
    player->musicList = musicTracks;
    struct Case {
        int from;
        float x;
        int to;
    };
    for (const Case& c : {Case{2, 3.5f, 0}, Case{0, 4.5f, 2}, Case{1, 3.5f, 2}, Case{1, 4.5f, 0}}) {
        // Set by hand so that no case depends on where the one before it ended.
        player->index = c.from;
        Tap({c.x, 0});
        EXPECT_EQ(player->index, c.to) << c.from << " at " << c.x;
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
