// The sand pit under real taps and drops: a tap heaps sand over an open, empty patch and buries what its hole holds,
// a pet on a patch brings up what is buried there, and the chain of finds gives one find at a time, a pending one
// surviving a load without being given twice.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/pets_yard/sand_pit.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Two patches, the left one open with a ball in its hole, the right one heaped over a buried bone (the first find),
// and `finds` spawners giving their toys into the left hole.
std::string PitRoom(int finds, bool dog) {
    std::string spawners, list;
    for (int i = 0; i < finds; ++i) {
        const std::string n = std::to_string(i + 1);
        list += std::string(i ? ", " : "") + "/Finds/Find " + n;
        spawners += "    - name: Find " + n +
                    "\n      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: \"/Holes/Left hole\"}\n" +
                    "      children: [{name: Pool, children: [{name: Toy " + n +
                    ", use: toys/draggable, with: {id: " + std::to_string(960 + i) +
                    ", picture: \"emoji:🧸\", size: [0.5, 0.5], tags: [{socketTag: {name: Test\\Hole}}]}}]}]\n";
    }
    auto patch = [](const char* name, float x, bool covered, int id) {
        const std::string open = covered ? "false" : "true", shut = covered ? "true" : "false";
        return std::string("    - name: ") + name + "\n      at: [" + std::to_string(x) +
               ", -2.5]\n      layer: 8\n      BoxCollider2D: {size: [1.4, 1], isTrigger: true, enabled: " + shut +
               "}\n      MWIdentifier: {ID: " + std::to_string(id) +
               "}\n      MWSocket: {socketTag: {name: Pets\\PetSitArea}, GoToAnchorX: true, GoToAnchorY: true}\n" +
               "      children:\n        - {name: Hole look, layer: 8, SpriteRenderer: {sprite: \"emoji:🕳\", "
               "enabled: " +
               open +
               "}, PolygonCollider2D: {points: [[-0.6, -0.4], [0.6, -0.4], [0.6, 0.4], [-0.6, 0.4]], isTrigger: true, "
               "enabled: " +
               open +
               "}, MWClickableObject: {actAsBackground: false}}\n        - {name: Mound, SpriteRenderer: {sprite: "
               "\"emoji:⛰\", enabled: " +
               shut + "}}\n";
    };
    return R"(
- name: Pit
  MWCPoliceSand:
    particle: ./Puff
    outsideSocket: [./Left, ./Right]
    insideSocket: ["/Holes/Left hole", "/Holes/Right hole"]
    spawners: [)" +
           list + R"(]
    sandSound: sounds/dig
    clickSound: sounds/sand
    firstSocket: "/Holes/Right hole"
  children:
    - {name: Puff, MWEInstantiateParticleSystem: {sprite: "emoji:🟤", loop: false}}
)" + patch("Left", -2, false, 940) +
           patch("Right", 2, true, 941) + R"(
- name: Holes
  at: [0, 0, -0.05]
  children:
    - name: Left hole
      at: [-2, -2.6]
      use: toys/socket
      with: {id: 942, tag: Test\Hole, capacity: -1, size: [1, 0.7]}
      children: [{name: Ball, use: toys/draggable, with: {id: 944, picture: "emoji:⚽", size: [0.5, 0.5], tags: [{socketTag: {name: Test\Hole}}]}}]
    - name: Right hole
      at: [2, -2.6]
      use: toys/socket
      with: {id: 943, tag: Test\Hole, capacity: -1, size: [1, 0.7]}
      BoxCollider2D: {enabled: false}
      children: [{name: Bone, use: toys/draggable, with: {id: 945, picture: "emoji:🦴", size: [0.5, 0.5], tags: [{socketTag: {name: Test\Hole}}]}}]
- name: Finds
  at: [0, -6]
  children:
)" + spawners +
           (dog ? "- {name: Dog, use: pets/dog, at: [-5, -3.4], MWIdentifier: {ID: 946}}\n" : "");
}

class SandPitTest : public LocationTest {
protected:
    SandPitTest() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~SandPitTest() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // The dog blinks by draws of its own: rooms whose draws a test scripts have none.
    void Load(int finds = 7, bool dog = false) {
        Room(PitRoom(finds, dog));
        Frames(5);
        pit = &Component<MWCPoliceSand>("Pit");
    }
    bool Covered(const std::string& patch) {
        return Named(patch).GetTransform().Find("Mound")->Owner().Get<Engine::SpriteRenderer>()->Enabled();
    }
    bool Buried(const std::string& thing) { return !Named(thing).GetTransform().Find("Sprites")->Owner().ActiveSelf(); }
    void Carry(const std::string& name, Vec2 to, Vec2 grip = {0, 0}) {
        MWDraggableObject& thing = Thing(name);
        Press(thing.WorldPosition() + grip);
        DragTo(finger + Vec2{0, 1});
        BringTo(thing, to);
        Release();
        Frames(10);
    }
    // The first find taken out of its hole (a dog has dug it up).
    void TakeTheBone() { Component<MWSocket>("Right hole").Remove(Thing("Bone")); }
    // The pit's own after-load step, as a resume runs it.
    void Loaded() { pit->CallSaveHook(Engine::SaveMoment::Loaded); }
    MWCPoliceSand* pit = nullptr;
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(SandPitTest, ATapHeapsSandOverAnEmptyPatchAndBuriesWhatItsHoleHolds) {
    Load();
    Tap({-2.45f, -2.75f}); // beside the ball in the hole
    EXPECT_TRUE(Covered("Left"));
    EXPECT_TRUE(pit->particle->isPlaying);
    EXPECT_TRUE(Buried("Ball"));
    EXPECT_FALSE(Thing("Ball").Physics()->DraggableCollider()->Enabled()) << "out of reach";
    EXPECT_FALSE(Named("Left hole").Get<Engine::BoxCollider2D>()->Enabled()) << "nothing goes into a heaped hole";
    EXPECT_TRUE(Named("Left").Get<Engine::BoxCollider2D>()->Enabled()) << "the mound takes what is dropped on it";
}

TEST_F(SandPitTest, APetOnAMoundDigsItOpenAndBringsUpWhatIsBuriedThere) {
    Load(7, true);
    EXPECT_TRUE(Buried("Bone")) << "shown once a pet digs";
    Carry("Dog", {2, -2.5f}, {0, 0.8f});
    ASSERT_TRUE(Component<MWSocket>("Right").Contains(Thing("Dog")));
    EXPECT_FALSE(Covered("Right"));
    EXPECT_FALSE(Buried("Bone"));
    EXPECT_TRUE(pit->particle->isPlaying) << "sand flies from a mound";
    EXPECT_TRUE(Named("Right hole").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Named("Right").Get<Engine::BoxCollider2D>()->Enabled()) << "open until the next heaping tap";
    // A tap on the patch the dog sits on heaps nothing there.
    Tap({2, -2.5f});
    EXPECT_FALSE(Covered("Right"));
}

class SandPitChainTest : public SandPitTest, public testing::WithParamInterface<int> {};

TEST_P(SandPitChainTest, OnlyAPitOfSevenSpawnersStartsTheChainOfFinds) {
    const int finds = GetParam();
    Load(finds);
    Engine::ScriptDraws({0, 60});
    TakeTheBone();
    RunFor(61);
    EXPECT_EQ(pit->spawners.size(), static_cast<std::size_t>(finds == 7 ? 6 : finds));
    EXPECT_EQ(Component<MWSocket>("Left hole").Count(), finds == 7 ? 2 : 1);
}
INSTANTIATE_TEST_SUITE_P(Spawners, SandPitChainTest, testing::Values(6, 7, 8));

TEST_F(SandPitTest, ALoadWhileAFindIsOnItsWayGivesItOnceAndTheLastSpawnerComesLast) {
    Load();
    Engine::ScriptDraws({3, 80}); // the fourth spawner, in 80 s
    TakeTheBone();
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    RunFor(30);
    ASSERT_TRUE(pit->isInCoroutine);
    Loaded();
    RunFor(60);
    EXPECT_FALSE(pit->isInCoroutine);
    EXPECT_EQ(pit->spawners.size(), 6u) << "one find, not two";
    EXPECT_TRUE(Component<MWSocket>("Left hole").Contains(Thing("Toy 4")));
    // Taking each find brings the next; the last of the list is used only when it is the only one left.
    for (int left = 6; left > 0; --left) {
        const Ref<MWDraggableObject> find = pit->dobSpawner;
        ASSERT_TRUE(find);
        if (left == 1)
            Engine::ScriptDraws({60}); // a list of one draws no place
        else
            Engine::ScriptDraws({0, 60});
        Component<MWSocket>("Left hole").Remove(*find);
        RunFor(61);
        EXPECT_EQ(pit->spawners.size(), static_cast<std::size_t>(left - 1));
    }
    EXPECT_TRUE(Component<MWSocket>("Left hole").Contains(Thing("Toy 7")));
    Component<MWSocket>("Left hole").Remove(Thing("Toy 7"));
    RunFor(1);
    EXPECT_FALSE(pit->dobSpawner) << "the chain is over";
}

TEST_F(SandPitTest, AFindOnItsWayThatNamesNoSpawnerIsDrawnAgain) {
    Load();
    pit->isInCoroutine = true;
    pit->randomNumber = 9;
    pit->dobSpawner = Ref<MWDraggableObject>(&Thing("Toy 1"));
    Engine::ScriptDraws({12, 2, 60});
    Loaded();
    RunFor(13);
    EXPECT_EQ(pit->spawners.size(), 7u);
    EXPECT_EQ(pit->randomNumber, 2);
    RunFor(61);
    EXPECT_EQ(pit->spawners.size(), 6u);
    EXPECT_TRUE(Component<MWSocket>("Left hole").Contains(Thing("Toy 3")));
}

// The ball basket by the sand, with its keeper's record of whether the ball was thrown away.
constexpr const char* BasketRoom = R"(
- name: Basket
  at: [0, -2]
  use: toys/spawner
  with: {tag: Test\Ball, pause: 0}
  MWCPoliceSandSpawner: {}
  children:
    - name: Pool
      children: [{name: Ball, use: toys/draggable, with: {id: 990, picture: "emoji:🏀", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Ball}}]}}]
    - {name: Keeper, StateMachine: {machineName: Keeper, startState: Here, states: [{name: Here}], variables: [{name: wasDestroyed, kind: Bool, set: true}]}}
)";

class BasketTest : public SandPitTest {
protected:
    void LoadBasket() {
        Room(BasketRoom);
        Frames(5);
        keeper = &Component<MWCPoliceSandSpawner>("Basket");
        ball = Component<Core::MWClickSpawner>("Basket").PoolChildrens().front();
    }
    bool Out() { return ball->Owner().ActiveInHierarchy(); }
    MWCPoliceSandSpawner* keeper = nullptr;
    Ref<Engine::Transform> ball;
};

TEST_F(BasketTest, TheBasketGivesItsBallAgainTwentySecondsAfterItIsPutBack) {
    LoadBasket();
    Component<Core::MWClickSpawner>("Basket").GenerateNewItem();
    Frames(2);
    ASSERT_TRUE(Out());
    Carry("Ball", {3, -3});
    Carry("Ball", {0, -2}); // put back into the basket
    Frames(5);
    ASSERT_FALSE(Out()) << "back in the pool";
    EXPECT_TRUE(keeper->isGenerating);
    RunFor(19);
    EXPECT_FALSE(Out());
    RunFor(1.5f);
    EXPECT_TRUE(Out());
    EXPECT_FALSE(keeper->isGenerating);
}

// After a load: a put-back that was on its way comes 5 s later, and a ball the keeper says was thrown away 4 s later.
class BasketLoadTest : public BasketTest, public testing::WithParamInterface<bool> {};

TEST_P(BasketLoadTest, ALoadGivesTheBallThatWasOnItsWayOrThrownAway) {
    const bool thrownAway = GetParam();
    LoadBasket();
    Named("Keeper").Get<Engine::StateMachine>()->SetBool("wasDestroyed", thrownAway);
    keeper->isGenerating = !thrownAway;
    keeper->CallSaveHook(Engine::SaveMoment::Loaded);
    RunFor(3.5f);
    EXPECT_FALSE(Out());
    RunFor(2);
    EXPECT_TRUE(Out());
    EXPECT_EQ(keeper->wasDestroyed, thrownAway);
}
INSTANTIATE_TEST_SUITE_P(Ball, BasketLoadTest, testing::Bool());

} // namespace
} // namespace Mirrowen::Locations::Testing
