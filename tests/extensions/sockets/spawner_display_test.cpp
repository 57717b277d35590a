// The pictures of a spawner that show how much is left in it, under real frames: the share shown follows what the
// spawner hands out and takes back, its limit of spawns, and the time a returning thing takes to arrive.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Puts a spawner and a content display on one Box, spawns or returns toys, and reads back which
// child pictures are switched on. Make() loads the room with the display settings a test passes in
// and fills the two pointers, so it has to run before a test uses them. Shown() reduces the
// switches under Fill and Empty to a short string that tests compare with the share they expect.
// The tests that load a room of their own leave the pointers null and look their objects up by
// path.
class SpawnerDisplay : public LocationKitTest {
protected:
    // A spawner of five toys with four fill pictures and an empty one.
    void Make(const std::string& settings) {
        // Comes before Room, as in the other tests here, because spawners hand things out through
        // the pool manager.
        WakePool();
        std::string pool;
        // The number is glued onto the id, giving 27201 to 27205, and the eight spaces of indent
        // place the entries under the children of Pool.
        for (int i = 1; i <= 5; ++i)
            pool += "        - {name: Toy " + std::to_string(i) + ", use: toys/draggable, with: {id: 2720" +
                    std::to_string(i) + ", picture: \"emoji:🧸\"}}\n";
        // The settings land at the end of a flow map, right after a comma. An empty string is fine
        // there, since YAML allows a trailing comma before the closing brace. Both spawn times are
        // 0 so that a test can spawn twice in a row without waiting.
        Room(R"(
- name: Box
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWESpawnerContentDisplay: {stateObjectsParent: ./Fill, emptyState: ./Empty, )" +
             settings + R"(}
  children:
    - name: Fill
      children:
        - {name: A}
        - {name: B}
        - {name: C}
        - {name: D}
    - {name: Empty}
    - name: Pool
      children:
)" + pool);
        Frames(2);
        // Plain pointers into the loaded room: they hold only as long as Box and its components
        // exist.
        spawner = &*Find("Box").Get<Core::MWClickSpawner>();
        display = &*Find("Box").Get<MWESpawnerContentDisplay>();
    }
    // The pictures shown, as letters, with "-" for the empty one.
    std::string Shown() {
        // The letters come in the fixed order A to D, whatever order the pictures were switched
        // in, and an empty string means that no picture is on.
        std::string s;
        for (const char* n : {"A", "B", "C", "D"})
            if (Find(std::string("Box/Fill/") + n).ActiveSelf())
                s += n;
        if (Find("Box/Empty").ActiveSelf())
            s += "-";
        return s;
    }
    Core::MWClickSpawner* spawner = nullptr;
    MWESpawnerContentDisplay* display = nullptr;
};

// Five toys and four pictures: 3 left of 5 shows ceil(0.6 x 4) = 3 pictures, 1 left shows ceil(0.8) = 1.
class SpawnerShares : public SpawnerDisplay, public ::testing::WithParamInterface<bool> {};

TEST_P(SpawnerShares, TheShareShownFollowsWhatIsLeft) {
    const bool incremental = GetParam();
    // Entry i is what shows after i toys have gone. With 4 of 5 left the share is ceil(0.8 x 4) =
    // ceil(3.2) = 4, the same as for a full pool, so the first two entries are equal.
    const std::vector<std::string> afterEachSpawn =
        incremental ? std::vector<std::string>{"ABCD", "ABCD", "ABC", "AB", "A", "-"}
                    : std::vector<std::string>{"D", "D", "C", "B", "A", "-"};
    Make(incremental ? "useIncremental: true" : "");
    EXPECT_EQ(Shown(), afterEachSpawn[0]);
    for (std::size_t i = 1; i < afterEachSpawn.size(); ++i) {
        spawner->GenerateNewItemOffsetedAndDrop(static_cast<float>(i), 0);
        Frames(1);
        EXPECT_EQ(Shown(), afterEachSpawn[i]) << i << " handed out";
    }
    EXPECT_FALSE(spawner->canSpawn);
}

// Bool() yields false and true, so the test runs once with a single picture for the share and once
// with the pictures adding up.
INSTANTIATE_TEST_SUITE_P(AddingUpOrOneAtATime, SpawnerShares, ::testing::Bool());

TEST_F(SpawnerDisplay, ALimitOfSpawnsEmptiesThePictureButNotThePool) {
    Make("");
    // The limit is set directly instead of being used up by spawning, so the test calls Refresh
    // itself before it reads the pictures.
    spawner->itemsLeft = 0;
    display->Refresh();
    EXPECT_EQ(Shown(), "-");
    EXPECT_TRUE(spawner->canSpawn) << "the pool still holds toys";
}

TEST_F(SpawnerDisplay, AReturningThingCountsOnlyOnceItHasArrived) {
    Make("delay: 2, useIncremental: true");
    Ref<Core::MWDraggableObject> back;
    // The handler overwrites the reference at every spawn, so after the two spawns below it names
    // the second toy.
    spawner->OnDraggableSpawned.Add(nullptr, [&](Ref<MWBehaviour>, Ref<Core::MWDraggableObject> d) { back = d; });
    spawner->GenerateNewItemOffsetedAndDrop(1, 0);
    spawner->GenerateNewItemOffsetedAndDrop(2, 0);
    Frames(1);
    // 3 of 5 left: ceil(0.6 x 4) = 3 pictures.
    ASSERT_EQ(Shown(), "ABC");
    ASSERT_TRUE(back);
    back->DestroyMe(false);
    // With the toy counted the share would be 4 of 5, hence ABCD. At 2 s, the length of the delay,
    // it must not count yet; at 2.2 s it must.
    RunFor(2);
    EXPECT_EQ(Shown(), "ABC") << "on its way back";
    RunFor(0.2f);
    EXPECT_EQ(Shown(), "ABCD");
}

TEST_F(SpawnerDisplay, EnablingItAgainRefreshes) {
    Make("");
    // The limit changes while the display is off, and no Refresh follows, so the empty picture can
    // only come from switching it on again.
    display->SetEnabled(false);
    spawner->itemsLeft = 0;
    display->SetEnabled(true);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(SpawnerDisplay, WithoutPicturesItSaysSoAndSwitchesItselfOff) {
    WakePool();
    // Announced before the room is loaded, because loading it is what brings the message.
    AllowError("stateObjectsParent is null in MWESpawnerContentDisplay on /Box");
    Room(R"(
- name: Box
  MWClickSpawner: {poolTransform: ./Pool}
  MWESpawnerContentDisplay: {}
  children:
    - name: Pool
      children:
        - {name: Toy, use: toys/draggable, with: {id: 27211, picture: "emoji:🧸"}}
)");
    EXPECT_FALSE(Find("Box").Get<MWESpawnerContentDisplay>()->Enabled());
}

TEST_F(SpawnerDisplay, TheLightDisplayChangesOnlyWhenTheSpawnerDoes) {
    WakePool();
    // The display names its targets by path and object id, so 27221 and 27222 must match the
    // MWIdentifier entries on Fill and Empty. The five pictures all start active, which is why the
    // first check reads ABCD-.
    Room(R"(
- name: Box
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWESpawnerContentDisplayOptimized:
    stateObjectsGO: {_target: ./Fill, _objectId: 27221}
    emptyStateGO: {_target: ./Empty, _objectId: 27222}
  children:
    - name: Fill
      MWIdentifier: {ID: 27221}
      children:
        - {name: A}
        - {name: B}
        - {name: C}
        - {name: D}
    - {name: Empty, MWIdentifier: {ID: 27222}}
    - name: Pool
      children:
        - {name: Toy 1, use: toys/draggable, with: {id: 27223, picture: "emoji:🧸"}}
        - {name: Toy 2, use: toys/draggable, with: {id: 27224, picture: "emoji:🧸"}}
)");
    EXPECT_EQ(Shown(), "ABCD-") << "untouched until the spawner raises an event";
    // One of two toys left gives 0.5 x 4 = 2, and without adding up only the second picture, B, is
    // on.
    Find("Box").Get<Core::MWClickSpawner>()->GenerateNewItemOffsetedAndDrop(1, 0);
    Frames(1);
    EXPECT_EQ(Shown(), "B") << "one of two left: the second of four pictures";
}

TEST_F(SpawnerDisplay, TheLightDisplayShowsWhatALoadBroughtBack) {
    WakePool();
    Room(
        R"(- {name: Basket, use: toys/ball_basket, with: {id: 27230, heap_id: 27231, empty_id: 27232, a: 27233, b: 27234, c: 27235, d: 27236}})");
    // This local hides the fixture's member of the same name, which is still null here because
    // Make() was not called.
    auto& spawner = *Find("Basket").Get<Core::MWClickSpawner>();
    for (int i = 0; i < 4; ++i)
        spawner.GenerateNewItemOffsetedAndDrop(3 + i, 0);
    Frames(2);
    ASSERT_FALSE(Find("Basket/Heap/Low").ActiveSelf());
    ASSERT_TRUE(Find("Basket/Empty").ActiveSelf());
    // A load brings the pool back as it was saved, and the heap and the empty bottom as the template draws them.
    Find("Basket/Heap/Low").SetActive(true);
    Find("Basket/Heap/High").SetActive(true);
    Find("Basket/Empty").SetActive(false);
    // No frame runs between this call and the checks, so the display has to correct the pictures
    // set wrongly above within the call itself.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Find("Basket/Heap/Low").ActiveSelf()) << "no balls left: no heap";
    EXPECT_FALSE(Find("Basket/Heap/High").ActiveSelf());
    EXPECT_TRUE(Find("Basket/Empty").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
