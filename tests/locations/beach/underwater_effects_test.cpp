// The underwater world's effects: the shell bed that never runs out, the bubbles of a doll that lands on the sea
// floor, the clam's burst and the starfish's one jump.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/things_fixture.hpp"
#include "locations/beach/underwater/shells.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec2;

// These tests follow things whose effect depends on what was brought or tapped: shells moving
// between pool and places, bubbles set off by a landing doll, and a burst and a jump set off by a
// finger. Shells are looked up through the recycler's own list rather than by path, since their
// parent changes as they are put out, carried off and taken back. Everything else is found by its
// place in the scene, and the effects are judged by whether their particle system or animator is
// playing.
class UnderwaterEffects : public Extensions::Testing::ThingsTest {
protected:
    // Gives the recycler's list as names, in its order: the front is next to be brought back. An
    // entry whose shell was destroyed reads as null and shows up as "gone", so it can be seen
    // keeping its place.
    std::vector<std::string> Order(const MWCBeachConstantSpawnerRecycler& recycler) {
        std::vector<std::string> names;
        for (const Core::RGameObject& r : recycler.spawnedList) {
            const Engine::SceneObject* o = r;
            names.push_back(o ? o->Name() : "gone");
        }
        return names;
    }
    // A shell wherever it lies now: in the pool, on its place or carried off.
    static Engine::SceneObject& Shell(const MWCBeachConstantSpawnerRecycler& recycler, const std::string& name) {
        // The list also holds shells still waiting in the pool, so each living shell can be found
        // from the first spawn on.
        for (const Core::RGameObject& r : recycler.spawnedList)
            if (Engine::SceneObject* o = r; o && o->Name() == name)
                return *o;
        // Throwing ends the test with the missing name, where a returned reference would have
        // nothing to refer to.
        throw std::runtime_error("no shell " + name);
    }
    // The finger stays down for two frames and gets two more after lifting, so press and release
    // are met in separate frames.
    void TapAt(Vec2 at) {
        Engine::TouchScript::Down(1, Pixel(at));
        Frames(2);
        Engine::TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
};

// Two places, three shells: the third comes out only when a shell is taken, and then the one put out longest ago
// slides back; a shell gone for good is passed over.
TEST_F(UnderwaterEffects, TheShellBedBringsBackTheShellPutOutLongestAgoOnceItsPoolIsEmpty) {
    LoadScene(R"(
- {name: Floor, use: rooms/floor, at: [-8, -3.4], with: {size: [16, 2.3], middle: [8, 1.15]}}
- name: Shell bed
  at: [0, -2.4]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./A, ./B], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCBeachConstantSpawnerRecycler: {}
  children:
    - {name: A, at: [-1, 0]}
    - {name: B, at: [1, 0]}
    - name: Pool
      children:
        - {name: Shell 1, use: toys/draggable, with: {id: 701, picture: "emoji:🐚", size: [0.7, 0.6]}}
        - {name: Shell 2, use: toys/draggable, with: {id: 702, picture: "emoji:🐚", size: [0.7, 0.6]}}
        - {name: Shell 3, use: toys/draggable, with: {id: 703, picture: "emoji:🐚", size: [0.7, 0.6]}}
)");
    // Both places are filled at intervals of 0.1 s, so a second is ample, and the third shell
    // stays in the pool because no place is free.
    RunFor(1);
    auto& recycler = *Find("Shell bed").Get<MWCBeachConstantSpawnerRecycler>();
    ASSERT_TRUE(recycler.Ready());
    EXPECT_EQ(Order(recycler), (std::vector<std::string>{"Shell 1", "Shell 2", "Shell 3"}));
    auto& pool = Find("Shell bed/Pool").GetTransform();
    ASSERT_EQ(pool.ChildCount(), 1) << "two shells out, one waiting";

    // Taking Shell 1 frees a place for Shell 3 and so empties the pool. Shell 1 has been out
    // longest, so it returns to the pool from where it lay and moves to the end of the list.
    Bring(*Shell(recycler, "Shell 1").Get<MWDraggableObject>(), {5, -3});
    RunFor(2);
    EXPECT_EQ(Order(recycler), (std::vector<std::string>{"Shell 2", "Shell 3", "Shell 1"}));
    ASSERT_EQ(pool.ChildCount(), 1);
    EXPECT_EQ(&pool.Child(0)->Owner(), &Shell(recycler, "Shell 1")) << "back in the pool from where it was left";

    // The list was 2, 3, 1 with Shell 1 in the pool. With Shell 2 destroyed, Shell 1 comes out,
    // the dead entry at the front is skipped, and Shell 3, the next living one, goes into the pool
    // and to the end.
    Engine::DestroyImmediate(Shell(recycler, "Shell 2"));
    RunFor(2);
    EXPECT_EQ(Order(recycler), (std::vector<std::string>{"gone", "Shell 1", "Shell 3"}));
    EXPECT_EQ(&pool.Child(0)->Owner(), &Shell(recycler, "Shell 3"));
}

TEST_F(UnderwaterEffects, ADollLandingOnTheSeaFloorBreathesBubblesInFrontOfItAndABallDoesNot) {
    LoadScene(R"(
- name: Sea floor
  layer: 9
  EdgeCollider2D: {points: [[-8, -3], [8, -3]]}
  MWPlacementCollider: {}
  MWEInstantiateParticleSystem: {sprite: "emoji:🫧", loop: false, duration: 1}
  MWCUnderwaterBubblesForCharacters: {bubbleSounds: [sounds/bubbles]}
- {name: Girl, use: characters/girl, at: [-3, 0]}
- {name: Ball, use: toys/draggable, at: [3, 0], with: {id: 720, picture: "emoji:⚽", size: [0.7, 0.7]}}
)");
    auto& effect = *Find("Sea floor").Get<Extensions::MWEInstantiateParticleSystem>();
    const Ref<Engine::ParticleSystem> bubbles = effect.ParticleSystem();
    ASSERT_TRUE(bubbles);
    // The ball comes before the girl, while the effect has not played yet, so bubbles seen here
    // could only be the ball's.
    Bring(*Find("Ball").Get<MWDraggableObject>(), {3, 1});
    RunFor(1);
    EXPECT_FALSE(bubbles->IsPlaying()) << "a ball makes none";

    auto& girl = *Find("Girl").Get<Extensions::MWECharacterController>();
    Bring(girl, {-3, 1});
    // Short against the effect's duration of 1 s, so the bubbles are still playing and she has
    // hardly moved from where they were placed.
    RunFor(0.2f);
    EXPECT_TRUE(bubbles->IsPlaying());
    const Engine::Vec3 mouth = girl.socketData.mouth->GetTransform().Position();
    const Engine::Vec3 at = bubbles->GetTransform().Position();
    EXPECT_NEAR(at.x, mouth.x, 0.3f);
    EXPECT_NEAR(at.y, mouth.y, 0.3f);
    // The order is compared with the girl's own sorting group, because a fixed number would put
    // the bubbles behind her whenever hers is higher.
    const Ref<Engine::SortingGroup> group = bubbles->Owner().Get<Engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->sortingOrder, girl.Get<Engine::SortingGroup>()->sortingOrder + 1) << "just in front of her";
}

TEST_F(UnderwaterEffects, TheClamBurstsOnATapAndTheStarfishJumpsOnceForTwoQuickTaps) {
    LoadScene(R"(
- name: Clam
  MWCPlayParticleEffectAndRandomSound: {bubbleSounds: [sounds/bubbles]}
  children:
    - {name: Shell, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧", loop: false, duration: 0.8}}
- name: Starfish
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCClickAnimateOnce: {onSound: sounds/boing}
  Animator:
    controller:
      name: Starfish
      defaultState: idle
      states:
        - {name: idle}
        - {name: click, clip: {name: click, length: 0.8, tracks: [{path: ., property: rotation.z, keys: [{time: 0, value: 0}, {time: 0.8, value: 90}]}]}, transitions: [{to: idle, hasExitTime: true, exitTime: 1}]}
)");
    Frames(2);
    auto& burst = *Find("Clam/Bubbles").Get<Extensions::MWEInstantiateParticleSystem>();
    // The finger meets the Shell child, which has the collider, while the component sits on the
    // parent and the particles on another child, so the press has to be passed on between them.
    TapAt({0, 0});
    EXPECT_TRUE(burst.ParticleSystem()->IsPlaying());

    auto& star = *Find("Starfish").Get<Engine::Animator>();
    TapAt({3, 0});
    ASSERT_TRUE(star.IsInState("click"));
    RunFor(0.3f);
    // The time within the state is what tells the cases apart: started over, the clip would be
    // back near 0 while the state's name stayed the same.
    const float into = star.StateTime();
    TapAt({3, 0});
    EXPECT_TRUE(star.IsInState("click"));
    EXPECT_GT(star.StateTime(), into) << "the second tap did not start it over";
    // More than what is left of the 0.8 s clip, whose transition leads back to idle at its end.
    RunFor(1);
    EXPECT_TRUE(star.IsInState("idle"));
    TapAt({3, 0});
    EXPECT_TRUE(star.IsInState("click")) << "and once it is still, a tap plays it again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
