// The baking room's cake oven under real touches: the two-step choice, a bake that clears an earlier cake out of
// the oven, a cut cake that takes back its slices, one set aside until a load finds them, and the save hooks.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/baking_room/cake_oven.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// One pooled slice as an inline YAML map: n = 1 gives the name Slice 1 and id 931, and n = 5 gives
// id 935, clear of ids 920 to 923 used elsewhere in the room.
std::string Slice(int n) {
    return "{name: Slice " + std::to_string(n) + ", use: toys/draggable, with: {id: " + std::to_string(930 + n) +
           R"(, picture: "emoji:🍰", size: [0.5, 0.5]}})";
}

// The oven with its door of three frames, its type arrows and tick on the left, its cake arrows and tick on the
// right, its batter socket; two bread types, the first giving a sponge cake that cuts into five slices.
std::string OvenRoom() {
    // The slices go inside one bracketed YAML list, so every slice but the first brings its own
    // comma in front.
    std::string slices;
    for (int i = 1; i <= 5; ++i)
        slices += (i > 1 ? ", " : "") + Slice(i);
    // Both the first type's second cake and the second type's only cake come from /Cupcakes, so
    // either choice ends with a Cupcake in the oven. The id in targetSock must stay equal to the
    // id given to Inside, 921.
    return R"(
- name: Oven
  MWCBakeyCakeMachinev2:
    sock: "./Batter socket#MWSocket"
    changeBread: "./Type arrows#MWClickableObject"
    finishedChangeBread: "./Type tick#MWClickableObject"
    changeBreadResults: "./Cake arrows#MWClickableObject"
    finishedChangeBreadResults: "./Cake tick#MWClickableObject"
    doorHandler: "./Handle#MWClickableObject"
    door: [./Door/Shut, ./Door/Half, ./Door/Open]
    readySwitch: ./Lamp
    breadTypeSR: "./Type#SpriteRenderer"
    breadResultSR: "./Cake#SpriteRenderer"
    targetSock: {_target: ./Inside, _objectId: 921, _typeId: "Game:Mirrowen.Core.MWSocket"}
    breads:
      - breadType: "emoji:🍰"
        breadSpawnerAndSprite:
          - {breadResult: "emoji:🎂", clickSpawner: {_target: /Sponges}}
          - {breadResult: "emoji:🧁", clickSpawner: {_target: /Cupcakes}}
      - breadType: "emoji:🍞"
        breadSpawnerAndSprite: [{breadResult: "emoji:🥖", clickSpawner: {_target: /Cupcakes}}]
  children:
    - {name: Batter socket, use: toys/socket, at: [-5, 2], with: {id: 920, tag: Bakery\Batter, size: [2, 2], capacity: 0}}
    - {name: Type arrows, at: [-3, 2.5], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Type tick, at: [-3, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Cake arrows, at: [3, 2.5], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Cake tick, at: [3, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Handle, at: [0, 2.8], layer: 8, BoxCollider2D: {size: [1, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Type, at: [-3, -1], SpriteRenderer: {enabled: false}}
    - {name: Cake, at: [3, -1], SpriteRenderer: {enabled: false}}
    - {name: Lamp, children: [{name: Ready}, {name: Working, active: false}]}
    - {name: Door, children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]}
    - {name: Inside, use: toys/socket, at: [0, 0], with: {id: 921, tag: Bakery\Oven, size: [2, 1.5]}}
- name: Sponges
  at: [6, 3]
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Oven/Inside, generateInPointer: false}
  children:
    - name: Pool
      children:
        - name: Sponge
          use: toys/draggable
          with: {id: 922, picture: "emoji:🎂", size: [1, 1], tags: [{socketTag: {name: Bakery\Oven}}]}
          children:
            - name: Slices
              MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false}
              MWESpawnerContentDisplay: {stateObjectsParent: ./Fill}
              children:
                - {name: Fill, children: [{name: Cut}, {name: Whole}]}
                - {name: Pool, children: [)" +
           slices + R"(]}
- name: Cupcakes
  at: [6, 2]
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Oven/Inside, generateInPointer: false}
  children: [{name: Pool, children: [{name: Cupcake, use: toys/draggable, with: {id: 923, picture: "emoji:🧁", size: [0.8, 0.8], tags: [{socketTag: {name: Bakery\Oven}}]}}]}]
)";
}

class CakeOvenTest : public LocationTest {
protected:
    CakeOvenTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    // Instance is static and outlives the test, so it is cleared along with the manager; otherwise
    // the next test could start with a pointer to a destroyed object.
    ~CakeOvenTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Puts extra fields at the head of the oven component, before its first key. Each must be a
    // whole line with four spaces of indent and a closing newline, or the YAML around it breaks.
    // The three frames are also what a bake restored by these fields needs to come out.
    void Start(const std::string& fields = {}) {
        std::string room = OvenRoom();
        room.replace(room.find("    sock:"), 0, fields);
        Room(room);
        Frames(3);
    }
    MWCBakeyCakeMachinev2& Oven() { return Component<MWCBakeyCakeMachinev2>("Oven"); }
    MWSocket& Inside() { return Component<MWSocket>("Inside"); }
    // Index of the first active door picture: 0 shut, 1 half, 2 open, or -1 if none is active.
    // This is the picture shown, which trails the isOpen flag while the door moves.
    int DoorFrame() {
        const char* frames[] = {"Shut", "Half", "Open"};
        for (int i = 0; i < 3; ++i)
            if (Named(frames[i]).ActiveSelf())
                return i;
        return -1;
    }
    // The spawner inside the sponge. Its pool holds the slices not yet cut off, so the pool's
    // child count tells how whole the cake is: 5 is uncut.
    Core::MWClickSpawner& Slices() { return Component<Core::MWClickSpawner>("Slices"); }
    // Bakes the current choice of a machine that holds batter, by its two ticks.
    void ConfirmBoth() {
        // The cake tick answers only once the type tick has been taken, hence the wait between
        // them. Nothing runs after the second tap, so callers can time the bake from here.
        Tap({-3, 1});
        RunFor(0.5f);
        Tap({3, 1});
    }
    // The arrows take no taps while the picture they changed grows in.
    void TapAndWait(Vec2 at) {
        Tap(at);
        RunFor(0.45f);
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(CakeOvenTest, TheTypeStepAndThenTheCakeStepChooseAndTheSecondTickBakes) {
    Start();
    Tap({-2.5f, 2.5f});
    Tap({3.5f, 2.5f});
    Tap({3, 1});
    EXPECT_EQ(Oven().currentBreadIndex, 0) << "nothing answers before batter";
    EXPECT_FALSE(Oven().isPreparingFood);

    Oven().hasAccepted = true; // as a poured bowl leaves it
    // Despite its name, this flag marks the type step as done: false leaves the type arrows live,
    // and the type tick sets it to true.
    Oven().disableRightButton = false;
    TapAndWait({3.5f, 2.5f});
    EXPECT_EQ(Oven().breads[0].currentBreadResultIndex, 0) << "the cake step waits for the type's tick";
    // With two types the index goes 0, 1, 0 and then, stepping back past the first, 1. The forward
    // tap further down wraps it from 1 to 0 again.
    TapAndWait({-2.5f, 2.5f}); // right of the middle: forward
    TapAndWait({-3.5f, 2.5f}); // left: back
    TapAndWait({-3.5f, 2.5f}); // back before the first is the last
    EXPECT_EQ(Oven().currentBreadIndex, 1);
    TapAndWait({-2.5f, 2.5f});
    TapAndWait({-3, 1});
    EXPECT_TRUE(Oven().disableRightButton);
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Cake").Enabled());
    // Were the arrows still live, this tap would move the type from 0 to 1.
    TapAndWait({-2.5f, 2.5f});
    EXPECT_EQ(Oven().currentBreadIndex, 0) << "the type step is locked after its tick";
    TapAndWait({3.5f, 2.5f});
    EXPECT_EQ(Oven().breads[0].currentBreadResultIndex, 1);
    Tap({3, 1});
    EXPECT_TRUE(Oven().isPreparingFood);
    EXPECT_TRUE(Named("Working").ActiveSelf());
    // The first type has two cakes, so an accepted tap would wrap the choice from 1 back to 0.
    Tap({3.5f, 2.5f});
    EXPECT_EQ(Oven().breads[0].currentBreadResultIndex, 1) << "locked while baking";
    EXPECT_EQ(DoorFrame(), 0) << "an empty oven stays shut";
    RunFor(3.1f);
    ASSERT_EQ(Inside().Count(), 1);
    EXPECT_EQ(Inside().FirstChild()->Owner().Name(), "Cupcake");
    EXPECT_FALSE(Oven().hasAccepted);
    EXPECT_TRUE(Named("Ready").ActiveSelf());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Type").Enabled());
}

TEST_F(CakeOvenTest, BakingWithACakeInsideOpensTheDoorLetsItFallAndShutsItAtHalfTheDelay) {
    // Type 1 bakes a Cupcake, so the new cake can be told by name from the Sponge already inside.
    Start("    hasAccepted: true\n    disableRightButton: false\n    currentBreadIndex: 1\n");
    Component<Core::MWClickSpawner>("Sponges").GenerateNewItem();
    Frames(2);
    ASSERT_EQ(Inside().FirstChild()->Owner().Name(), "Sponge");
    ConfirmBoth();
    // One frame is enough for isOpen to change, while the pictures need the next tenths of a
    // second. Counted from the second tick, the checks that follow fall at about 0.3, 0.8, 1.1,
    // 1.5, 1.8 and 3.2 seconds.
    Frames(1);
    EXPECT_TRUE(Oven().isOpen);
    RunFor(0.3f);
    EXPECT_EQ(DoorFrame(), 2) << "a frame every tenth of a second";
    RunFor(0.5f);
    EXPECT_EQ(Inside().Count(), 1) << "the old cake falls out at one second";
    RunFor(0.3f);
    EXPECT_EQ(Inside().Count(), 0);
    RunFor(0.4f);
    EXPECT_FALSE(Oven().isOpen) << "shut from half the delay";
    // Leaves time for the pictures to step from open through half to shut.
    RunFor(0.3f);
    EXPECT_EQ(DoorFrame(), 0);
    RunFor(1.4f);
    ASSERT_EQ(Inside().Count(), 1);
    EXPECT_EQ(Inside().FirstChild()->Owner().Name(), "Cupcake");
}

TEST_F(CakeOvenTest, ACutCakePutBackTakesItsSlicesBackOrWaitsSetAsideForALoadThatFindsThemAll) {
    Start();
    Component<Core::MWClickSpawner>("Sponges").GenerateNewItem();
    Frames(2);
    Ref<MWDraggableObject> sponge(&Thing("Sponge"));
    Inside().Discard(*sponge);
    Frames(30);
    // The spawner takes an offset, so the cake's own x is subtracted to land the slices at world x
    // -5 and -3. Two of five are cut off, which leaves three in the pool.
    for (float x : {-5.f, -3.f})
        Slices().GenerateNewItemOffsetedAndDrop(x - sponge->WorldPosition().x, 0);
    Frames(30);
    ASSERT_EQ(Slices().poolTransform->ChildCount(), 3);

    Inside().Receive(*sponge);
    RunFor(0.5f);
    EXPECT_EQ(Slices().poolTransform->ChildCount(), 5) << "the slices went back into the cake";
    EXPECT_EQ(Slices().itemsLeft, 5);
    EXPECT_TRUE(Inside().Contains(*sponge));

    // Cut again; one slice is somewhere no one sees it.
    Inside().Discard(*sponge);
    // All five slices were back in the cake, so this cut leaves four in the pool and exactly one
    // loose.
    Slices().GenerateNewItemOffsetedAndDrop(-1, 0);
    Frames(30);
    ASSERT_EQ(Slices().poolTransform->ChildCount(), 4);
    Ref<MWDraggableObject> hidden;
    // The loose slice is found by being active in the hierarchy, so the test does not depend on
    // which one the spawner hands out.
    for (int i = 1; i <= 5; ++i)
        if (Named("Slice " + std::to_string(i)).ActiveInHierarchy())
            hidden = Ref<MWDraggableObject>(&Thing("Slice " + std::to_string(i)));
    ASSERT_TRUE(hidden);
    // An inactive slice is not found when the cake goes back in, so the cake cannot be made whole
    // and ends up in missingSlice.
    hidden->Owner().SetActive(false);
    Inside().Receive(*sponge);
    RunFor(0.5f);
    EXPECT_FALSE(sponge->Owner().ActiveSelf()) << "set aside";
    EXPECT_FALSE(Inside().Contains(*sponge));
    ASSERT_EQ(Oven().missingSlice.size(), 1u);

    // The slice is still inactive, so this load's search fails and the cake must stay on the list
    // for a later one.
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Loaded);
    RunFor(0.3f);
    EXPECT_EQ(Oven().missingSlice.size(), 1u) << "still a slice short";
    hidden->Owner().SetActive(true);
    // DestroyMe returns the slice to its pool instead of deleting it, which makes the count five
    // again.
    hidden->DestroyMe();
    Frames(5);
    ASSERT_EQ(Slices().poolTransform->ChildCount(), 5);
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Loaded);
    // The load hook only schedules the search: at 0.1 s the cake is still listed, and by 0.3 s it
    // has been dealt with.
    RunFor(0.1f);
    EXPECT_EQ(Oven().missingSlice.size(), 1u) << "looked at 0.2 s after the load";
    RunFor(0.2f);
    EXPECT_TRUE(Oven().missingSlice.empty());
    EXPECT_EQ(sponge->GetTransform().Parent()->Owner().Name(), "Pool") << "back in its own pool";
}

TEST_F(CakeOvenTest, ASaveShutsTheDoorOnABakeAndABakeASaveInterruptedComesOutAtStart) {
    Start("    hasAccepted: true\n    disableRightButton: false\n    isOpen: true\n");
    // The field sets only the flag, and the room starts with the Shut picture, so the pictures are
    // switched by hand to match an open door.
    Named("Shut").SetActive(false);
    Named("Open").SetActive(true);
    ConfirmBoth();
    // Only 0.2 s into the bake, well before the half-delay at which a bake shuts the door, so it
    // is the save hook that clears isOpen.
    RunFor(0.2f);
    Engine::World::Current().CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Oven().isOpen);
    RunFor(0.3f);
    EXPECT_EQ(DoorFrame(), 0);
}

TEST_F(CakeOvenTest, ABakeASaveInterruptedComesOutAtStart) {
    Start("    hasAccepted: true\n    isPreparingFood: true\n    currentBreadIndex: 1\n");
    // No tap and no bake delay come before this: the cake of type 1 is already in the oven after
    // the three frames Start runs.
    ASSERT_EQ(Inside().Count(), 1);
    EXPECT_EQ(Inside().FirstChild()->Owner().Name(), "Cupcake");
    EXPECT_FALSE(Oven().isPreparingFood);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
