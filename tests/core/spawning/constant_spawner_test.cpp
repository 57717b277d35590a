// The steady spawner under real frames: it fills its targets, pops new things up, sleeps while it has nothing to give
// or nowhere to put it, and wakes as soon as it has both.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "core/spawning/mw_constant_spawner_saver.hpp"
#include "core/spawning/spawn_fixture.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::TouchScript;

struct ConstantSpawner : SpawnTest {
    // Set by Shelf(); it stays null in a test that loads its own scene.
    MWConstantSpawner* shelf = nullptr;

    // A shelf at (0, 2) with the given targets as children after its pool of `toys` toys (numbered 5 and up).
    void Shelf(const std::string& settings, int toys, const std::string& targets, const std::string& beside = {}) {
        std::string pool;
        // Toy0 gets number 5, Toy1 gets 6 and so on, with a comma before each but the first. No
        // toys gives an empty list.
        for (int i = 0; i < toys; ++i)
            pool += (i ? ", " : "") + Toy("Toy" + std::to_string(i), 5 + i, "Shelf");
        // `targets` continues the children list after the pool, so its lines need four spaces of
        // indent; `beside` holds components of the shelf and needs two. Target positions are
        // relative to the shelf: [-2, 0] is (-2, 2) in the world.
        LoadScene(R"(
- name: Shelf
  at: [0, 2]
  MWConstantSpawner: {)" +
                  settings + "}\n" + beside + R"(
  children:
    - {name: Pool, MWIdentifier: {ID: 80}, children: [)" +
                  pool + "]}\n" + targets);
        // The first fill comes some frames after loading, so a listener added here misses none of
        // it.
        shelf = Find("Shelf").Get<MWConstantSpawner>().Get();
        shelf->OnDraggableSpawned.Add(nullptr, [this](Ref<MWBehaviour>, Ref<MWDraggableObject> d) {
            // Records the place and not the toy. This relies on the toy already being a child of
            // its target when the event is raised.
            events.push_back(d->GetTransform().Parent()->Owner().Name());
        });
    }
    int InPool() { return Find("Shelf/Pool").GetTransform().ChildCount(); }
    int On(const char* target) { return Find(std::string("Shelf/") + target).GetTransform().ChildCount(); }
    // The target has to hold a toy: the first child is taken without a look at whether there is
    // one.
    MWDraggableObject& OnlyOn(const char* target) {
        return *Find(std::string("Shelf/") + target)
                    .GetTransform()
                    .Children()
                    .front()
                    ->Owner()
                    .Get<MWDraggableObject>();
    }
};

// Plain places without a socket, which take one thing each.
constexpr const char* ThreeAnchors = R"(    - {name: A, at: [-2, 0]}
    - {name: B, at: [0, 0]}
    - {name: C, at: [2, 0]}
)";

TEST_F(ConstantSpawner, EnablingFillsEveryFreeTargetThenItWaitsForOne) {
    Shelf("spawnTargets: [./A, ./B, ./C], TimeBetweenSpawnsStart: 1, TimeBetweenSpawnsEnd: 1", 5, ThreeAnchors);
    Frames(2);
    EXPECT_EQ(InPool(), 5) << "nothing yet: the pool is hidden first";
    Frames(1);
    // All three come in one frame although the pause is 1: the first fill does not wait between
    // spawns.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A", "B", "C"})) << "at the end of the frame";
    EXPECT_EQ(InPool(), 2);
    MWDraggableObject& first = OnlyOn("A");
    EXPECT_EQ(first.LocalPosition(), (Vec2{0, 0}));

    // Each pops up from nothing to a little over its size, and settles.
    float peak = 0;
    // The scale is sampled once a frame and may miss the exact top, hence the tolerance on the
    // peak. The final size is compared exactly, so the pop-up must end on it and not just near it.
    for (int i = 0; i < 60; ++i) {
        peak = std::max(peak, first.Scale().x);
        Frames(1);
    }
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    EXPECT_EQ(first.Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(MWConstantSpawner::IsPoppingUp(first));

    // Five times the pause, with two toys still in the pool, so the silence can only come from the
    // lack of a free place.
    RunFor(5);
    EXPECT_TRUE(TakeEvents().empty()) << "no free target";

    // A thing carried off its place leaves the place free: the loop wakes and fills it after its pause.
    MWDraggableObject& middle = OnlyOn("B");
    const Vec2 at = middle.WorldPosition();
    TouchScript::Down(1, Pixel(at));
    Frames(1);
    Move(1, at, {4, 3});
    // The place is free as soon as the toy is carried off; the finger is still down.
    EXPECT_EQ(On("B"), 0);
    // The pause is 1: nothing may come after 0.8, and another 0.4 brings the time to 1.2, past its
    // end.
    RunFor(0.8f);
    EXPECT_TRUE(TakeEvents().empty()) << "the pause before a spawn";
    RunFor(0.4f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(InPool(), 1);
    TouchScript::Up(1, Pixel({4, 3}));
    Frames(2);
}

TEST_F(ConstantSpawner, InOrderTheFirstFreeTargetIsFilledSocketsUpToTheirCapacity) {
    // Both pauses above 9999: no fill at enabling; spawns come only when asked for.
    Shelf("spawnTargets: [./Cup, ./Plate, ./Bowl, ./Basket], TimeBetweenSpawnsStart: 10000, TimeBetweenSpawnsEnd: "
          "10000",
          7, R"(
    - {name: Cup, at: [-3, 0], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Shelf}}}
    - {name: Plate, at: [-1, 0]}
    - {name: Bowl, at: [1, 0], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Shelf}, maxAcceptedItems: 2}}
    - {name: Basket, at: [3, 0], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Shelf}, maxAcceptedItems: -1}}
)");
    // Time for a fill at enabling to show itself, if the long pauses did not prevent it.
    RunFor(1);
    EXPECT_TRUE(TakeEvents().empty());
    // Seven toys in target order: one for Cup, whose socket names no limit, one for Plate, which
    // has no socket, two for Bowl, and the last three for Basket.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(shelf->GenerateNewItem()) << i;
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Cup", "Plate", "Bowl", "Bowl", "Basket", "Basket", "Basket"}));
    EXPECT_EQ(Find("Shelf/Bowl").Get<MWSocket>()->Count(), 2);
    MWSocket& basket = *Find("Shelf/Basket").Get<MWSocket>();
    EXPECT_EQ(basket.Count(), 3) << "an unlimited socket is never full";
    // No frame has run since the toys were generated, so their pop-ups are still at the very
    // start.
    for (const Ref<MWDraggableObject>& d : basket.DraggablesList())
        EXPECT_LT(d->Scale().x, 0.02f) << "each starts its pop-up from nearly nothing";

    // Asked to fill, it fills what is free and no more.
    Frames(60);
    // DestroyMe sends the toy back to the pool instead of deleting it, which gives SpawnAll one
    // toy to place. Plate gets it because it comes before Basket, which has room as well.
    OnlyOn("Plate").DestroyMe();
    EXPECT_EQ(InPool(), 1);
    shelf->SpawnAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Plate"}));
    EXPECT_FALSE(shelf->GenerateNewItem()) << "the pool is empty";
}

TEST_F(ConstantSpawner, AtRandomEachEmptyTargetGetsOneThing) {
    Shelf("spawnTargets: [./A, ./B, ./C], randomSpawnTarget: true, randomItem: true, TimeBetweenSpawnsStart: 0.2, "
          "TimeBetweenSpawnsEnd: 0.4",
          5, ThreeAnchors);
    RunFor(3);
    // The order is random, so the names are sorted before comparing. Exactly one of each shows
    // that no target was picked twice, though toys were left over.
    std::vector<std::string> filled = TakeEvents();
    std::sort(filled.begin(), filled.end());
    EXPECT_EQ(filled, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(InPool(), 2);
}

TEST_F(ConstantSpawner, WithNothingToGiveItSleepsUntilSomethingComesBack) {
    Shelf("spawnTargets: [./A, ./B, ./C], TimeBetweenSpawnsStart: 0.5, TimeBetweenSpawnsEnd: 0.5", 2, ThreeAnchors);
    Frames(3);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A", "B"}));
    RunFor(60);
    EXPECT_TRUE(TakeEvents().empty()) << "C stays empty";
    // The loop is asleep and not ended; if it had ended, the toy returned below would not be
    // noticed.
    EXPECT_TRUE(shelf->LoopRunning());

    // This does two things: it puts a toy into the pool and frees A. C is free too, but A comes
    // first in the list.
    OnlyOn("A").DestroyMe();
    EXPECT_EQ(InPool(), 1);
    RunFor(0.7f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A"})) << "the first free target in order";
}

TEST_F(ConstantSpawner, OneTargetWaitsForItsOnlyThingToComeBack) {
    Shelf("spawnTargets: [./A], spawnAfterOldDestroyed: true, TimeBetweenSpawnsStart: 0.2, TimeBetweenSpawnsEnd: 0.2",
          1, "    - {name: A, at: [-2, 0]}\n");
    Frames(3);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A"}));
    MWDraggableObject& toy = OnlyOn("A");

    // Picked up half way through its pop-up, it is left at its full size.
    Frames(4);
    // Guards the test itself: the toy must still be growing here, or the check after the pick-up
    // would prove nothing.
    ASSERT_LT(toy.Scale().x, 1);
    const Vec2 at = toy.WorldPosition();
    TouchScript::Down(1, Pixel(at));
    Frames(1);
    Move(1, at, {3, 3});
    EXPECT_EQ(toy.Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(MWConstantSpawner::IsPoppingUp(toy));
    TouchScript::Up(1, Pixel({3, 3}));
    // A hundred times the pause of 0.2, so waiting longer would not bring a new toy either.
    RunFor(20);
    EXPECT_TRUE(TakeEvents().empty()) << "A is free, but its thing is still out";

    toy.DestroyMe();
    RunFor(0.5f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A"}));
    // The toy that comes back is the same object as before, so the reference taken at the start
    // still holds.
    EXPECT_EQ(toy.GetTransform().Parent(), &Find("Shelf/A").GetTransform());
}

TEST_F(ConstantSpawner, ASaveDuringAPopUpFindsEverythingAtItsSize) {
    Shelf("spawnTargets: [./A, ./B, ./C], TimeBetweenSpawnsStart: 1, TimeBetweenSpawnsEnd: 1", 3, ThreeAnchors);
    // The fill comes in the third frame, so the pop-up is about two frames old when the save
    // starts.
    Frames(5);
    MWDraggableObject& toy = OnlyOn("B");
    ASSERT_LT(toy.Scale().x, 1);
    // The pop-up is finished inside this call, with no frame after it, so what is saved next
    // cannot hold a toy at part of its size.
    MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(toy.Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(MWConstantSpawner::IsPoppingUp(toy));
}

TEST_F(ConstantSpawner, TheSaverPointsALostPoolAndTargetsAtTheirObjectsAgain) {
    // The long pauses keep the shelf from filling its targets while the references are taken away.
    // The saver lists its ids in the order of `spawnTargets`: 81 for slot 0, 82 for slot 1, 83 for
    // slot 2.
    Shelf("spawnTargets: [./A, ./B, ./C], TimeBetweenSpawnsStart: 10000, TimeBetweenSpawnsEnd: 10000", 2,
          R"(    - {name: A, at: [-2, 0], MWIdentifier: {ID: 81}}
    - {name: B, at: [0, 0], MWIdentifier: {ID: 82}}
    - {name: C, at: [2, 0], MWIdentifier: {ID: 83}}
)",
          "  MWConstantSpawnerSaver: {poolTarget: {_objectId: 80}, spawnTargets: [{_objectId: 81}, {_objectId: 82}, "
          "{_objectId: 83}]}");
    Frames(2);
    // As after a load that made the room anew: the spawner's own references are lost, the saved ones bound again.
    Engine::Transform& b = Find("Shelf/C").GetTransform();
    shelf->poolTransform = nullptr;
    shelf->spawnTargets[0] = nullptr;
    // This is C's transform in the slot whose saved id, 82, belongs to B. If the saver wrote over
    // slots that are set, B would turn up here and the check below would fail.
    shelf->spawnTargets[1] = &b; // kept: the saver only fills in what is missing
    shelf->spawnTargets[2] = nullptr;
    RGameObject::AssignAllGameObjects(MWIdentifier::GetIdentifierDictionary());
    MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(shelf->poolTransform.Get(), &Find("Shelf/Pool").GetTransform());
    EXPECT_EQ(shelf->spawnTargets[0].Get(), &Find("Shelf/A").GetTransform());
    EXPECT_EQ(shelf->spawnTargets[1].Get(), &b);
    EXPECT_EQ(shelf->spawnTargets[2].Get(), &Find("Shelf/C").GetTransform());
}

TEST_F(ConstantSpawner, AFailedSetUpIsTold) {
    AllowError("prefabsTransform could not be auttomaticaly assigned");
    AllowError("Why do i have more childrens in pool(Pool) if spawnAfterOldDestroyed is set to true?");
    AllowError("You must define a spawn target!");
    // One mistake to each shelf: Bare has no pool, Greedy has two toys where
    // `spawnAfterOldDestroyed` allows one, and Aimless has no target.
    LoadScene(R"(
- {name: Bare, MWConstantSpawner: {spawnTargets: [/Spot]}}
- name: Greedy
  MWConstantSpawner: {spawnTargets: [/Spot], spawnAfterOldDestroyed: true}
  children: [{name: Pool, children: [{name: One}, {name: Two}]}]
- name: Aimless
  MWConstantSpawner: {}
  children: [{name: Pool, children: [{name: One}]}]
- {name: Spot}
)");
    // One frame more than a working shelf needs for its first fill, so a failed shelf that went on
    // to spawn would have had its chance to report more than its one error.
    Frames(4);
    EXPECT_EQ(Errors().size(), 3u);
}

} // namespace
} // namespace Mirrowen::Core::Testing
