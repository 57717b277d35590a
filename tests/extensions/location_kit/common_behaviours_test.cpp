// Behaviours any room may use, under real touches: a switch that fades lamps in and out, a fountain that runs on a
// tap with a sound that rests in other rooms, and a spawner whose things fall once they have appeared.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/location_kit/object_switch.hpp"
#include "extensions/location_kit/particles_when_pressed.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class CommonBehaviours : public LocationKitTest {
protected:
    // The settings are pasted at the end of the switch's mapping, so they come without a closing
    // brace. The two targets differ on purpose: Lamp has a picture whose alpha can fade, Shade has
    // none and can be no more than shown or hidden.
    void Switch(const std::string& settings) {
        Room(R"(
- name: Switch
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCClickObjectEnablerNonR: {objectsToSet: [/Lamp, /Shade], turnOnSound: sounds/tap, )" +
             settings + R"(}
- {name: Lamp, at: [3, 2], SpriteRenderer: {sprite: "emoji:💡"}}
- {name: Shade, at: [5, 2]}
)");
    }
    float Alpha() { return Find("Lamp").Get<Engine::SpriteRenderer>()->Alpha(); }
    bool Shown() { return Find("Lamp").ActiveSelf(); }
};

TEST_F(CommonBehaviours, ASwitchFadesInIgnoringPressesUntilItIsDone) {
    // The fade rises to maxAlpha, 0.8, and not to 1. The two waits add up to 0.45 s, and the
    // frames spent on the taps make up the rest of the 0.5 s. Had the tap in the middle counted,
    // the lamp would have gone off at once, since no fade out is set.
    Switch("toFadeIn: true, fadeInTime: 0.5, maxAlpha: 0.8");
    EXPECT_FALSE(Shown());
    Tap({0, 0});
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Find("Shade").ActiveSelf()) << "a thing without a picture is shown at once";
    EXPECT_LT(Alpha(), 0.1f);
    RunFor(0.2f);
    Tap({0, 0}); // ignored: the fade runs
    RunFor(0.25f);
    EXPECT_NEAR(Alpha(), 0.8f, 0.001f);
    EXPECT_TRUE(Shown());
    Tap({0, 0}); // no fade out: off at once
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Find("Shade").ActiveSelf());
}

TEST_F(CommonBehaviours, ASwitchStartsWhereItsPositionSaysWhateverItShows) {
    struct Case {
        const char* settings;
        bool shownAtStart, shownAfterOnePress, shownAfterTwo;
    };
    // startEnabled says what is seen at the start, isOn where the switch stands. In the first case
    // the lamp is lit while the switch is still off: the first press turns the switch on and
    // changes nothing to be seen, and the second hides the lamp. With isOn set as well, the first
    // press already hides it.
    for (const Case& c :
         {Case{"startEnabled: true", true, true, false}, Case{"startEnabled: true, isOn: true", true, false, true},
          Case{"toFadeOut: true, isOn: true, startEnabled: true", true, false, true}}) {
        SCOPED_TRACE(c.settings);
        Switch(c.settings);
        EXPECT_EQ(Shown(), c.shownAtStart);
        Tap({0, 0});
        Frames(2); // a fade of no time ends on the next frame
        EXPECT_EQ(Shown(), c.shownAfterOnePress);
        Tap({0, 0});
        Frames(2);
        EXPECT_EQ(Shown(), c.shownAfterTwo);
        // The next case builds objects with the same names, so these are removed first for Find to
        // reach the new ones.
        for (const char* o : {"Switch", "Lamp", "Shade"})
            Engine::DestroyImmediate(Find(o));
    }
}

TEST_F(CommonBehaviours, AFountainRunsOnATapAndItsSoundRestsInOtherRooms) {
    Room(R"(
- name: Fountain
  use: toys/draggable
  at: [0, 0]
  with: {id: 23301, picture: "emoji:⛲"}
  ParticleSystem: {playOnAwake: false, rateOverTime: 20}
  MWCOnClickParticleSystemLoop: {sound: sounds/tap, currentRoom: {RoomName: Hall}}
)");
    auto& loop = *Find("Fountain").Get<MWCOnClickParticleSystemLoop>();
    auto& ps = *Find("Fountain").Get<Engine::ParticleSystem>();
    int started = 0;
    loop.OnPlayParticleSystem.Add(nullptr, [&](Ref<MWBehaviour>) { ++started; });
    // Down, a move of two units and up: the same finger events as a tap apart from the distance.
    // The fountain must take this as carrying and stay off.
    Hold({0, 0}, {2, 0});
    Release({2, 0});
    EXPECT_FALSE(loop.isPlaying) << "carrying it is not a tap";
    // Read again after the drop, since the fountain no longer stands where it was built.
    const Vec2 at = loop.WorldPosition();
    Tap(at);
    EXPECT_TRUE(loop.isPlaying);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_TRUE(loop.audioController->IsPlaying());
    EXPECT_EQ(started, 1);
    // The sound belongs to Hall and falls silent in Kitchen, while the particles run on. The loop
    // still counts as playing, which is why the sound comes back with the camera and needs no new
    // tap.
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_FALSE(loop.audioController->IsPlaying());
    EXPECT_TRUE(ps.IsPlaying());
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(1);
    EXPECT_TRUE(loop.audioController->IsPlaying());
    Tap(at);
    EXPECT_FALSE(loop.isPlaying);
    EXPECT_FALSE(loop.audioController->IsPlaying());
}

// A fountain saved running comes back running, and the first tap stops it rather than starting it a second time.
TEST_F(CommonBehaviours, AFountainSavedRunningRunsAgainAtTheStart) {
    // isPlaying in the text stands for what a save holds. The particle system has playOnAwake off,
    // so if it runs at the start, it is the loop that started it.
    Room(R"(
- name: Fountain
  use: toys/draggable
  at: [0, 0]
  with: {id: 23301, picture: "emoji:⛲"}
  ParticleSystem: {playOnAwake: false, rateOverTime: 20}
  MWCOnClickParticleSystemLoop: {sound: sounds/tap, currentRoom: {RoomName: Hall}, isPlaying: true}
)");
    auto& loop = *Find("Fountain").Get<MWCOnClickParticleSystemLoop>();
    EXPECT_TRUE(Find("Fountain").Get<Engine::ParticleSystem>()->IsPlaying());
    Tap(loop.WorldPosition());
    EXPECT_FALSE(loop.isPlaying);
    EXPECT_FALSE(Find("Fountain").Get<Engine::ParticleSystem>()->IsEmitting());
}

TEST_F(CommonBehaviours, SpawnedThingsFallOnceTheyHaveAppeared) {
    // The pool manager is woken before the room is built, so it is already there when the spawner
    // starts.
    WakePool();
    Room(R"(
- name: Tree
  at: [0, 2]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Branch], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCSetSpawnedDraggableDynamic: {}
  children:
    - {name: Branch, at: [0, 1]}
    - name: Pool
      children:
        - {name: Apple, use: toys/draggable, with: {id: 23311, picture: "emoji:🍎"}}
)");
    // Found while it still lies in the pool; the reference holds after the spawner has put the
    // apple out. Half a second leaves room for the 0.1 s between spawns and for the apple to
    // appear. A body that is no longer kinematic is one that gravity can move.
    auto& apple = *Find("Tree/Pool/Apple").Get<Core::MWDraggableObject>();
    RunFor(0.5f);
    ASSERT_TRUE(apple.Owner().ActiveInHierarchy()) << "the spawner put the apple out";
    EXPECT_FALSE(apple.Physics()->Kinematic());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
