/*
 * Drives a minimal spawner through a full round trip: an object waiting under its pool is handed
 * out to the scene root, then comes back when its toy calls DestroyMe. The fixture wakes the pool
 * manager while its members are built, before SetUp loads the scene, and records the spawner's
 * callbacks as strings so that the tests can compare their order. The box takes kinds 5 and 6; a
 * stranger of kind 9 shows what happens to an object outside them.
 */
#include "core/spawning/mw_spawner_base.hpp"

#include "core/core_fixture.hpp"
#include "core/objects/mw_identifier.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

// Hands out the pool's first object of its kinds onto the floor beside it.
class TestToyBox : public MWSpawnerBase {
public:
    bool GeneratePrefab(Vec2 p, Ref<MWDraggableObject>& spawned) override {
        // The toys in this scene carry no draggable component, so the reference stays null even on
        // success and only the return value tells.
        spawned = nullptr;
        const std::vector<Engine::SceneObject*> candidates = PoolChildrenOfKinds(0);
        if (candidates.empty())
            return false;
        Engine::SceneObject& o = *candidates.front();
        o.SetActive(true);
        o.GetTransform().SetParent(nullptr);
        o.GetTransform().SetPosition(Vec3(p, 0));
        // The list was taken before the object left the pool, so one is subtracted: with Ball and
        // Cube waiting the count goes from 2 to 1, then to 0, where the out event comes.
        SetAvailItemsCount(static_cast<int>(candidates.size()) - 1);
        CallOnDraggableSpawned(nullptr);
        return true;
    }
};
MW_COMPONENT(TestToyBox, MWSpawnerBase);

// A toy that can be taken out of play.
class TestToy : public MWBehaviour {};
MW_COMPONENT(TestToy, MWBehaviour);

namespace {

struct SpawnerBase : Testing::CoreTest {
    MWPoolManager& pool = WakePoolManager();
    TestToyBox* box = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        LoadScene(R"(
- name: Box
  TestToyBox: {poolTransform: ./Pool, prefabsToSpawn: [5, 6]}
  children:
    - name: Pool
      children:
        - {name: Ball, active: false, MWIdentifier: {ID: 5}, TestToy: {}}
        - {name: Cube, active: false, MWIdentifier: {ID: 6}, TestToy: {}}
- {name: Stranger, MWIdentifier: {ID: 9}, TestToy: {}}
- {name: Nameless, TestToyBox: {prefabsToSpawn: [1]}}
)");
        // Whatever the box raises in this first frame goes unrecorded, since the listeners are
        // added after it.
        Frames(1);
        box = Find("Box").Get<TestToyBox>().Get();
        box->OnRanOutOfItems.Add(box, [this](Ref<MWBehaviour>) { events.push_back("out"); });
        box->OnHaveItemsAgain.Add(box, [this](Ref<MWBehaviour>) { events.push_back("again"); });
        box->OnDraggableAdded.Add(
            box, [this](Ref<MWBehaviour>, Ref<MWBehaviour> o) { events.push_back("added " + o->Owner().Name()); });
    }
};

TEST_F(SpawnerBase, HandsOutItsObjectsAndTakesThemBack) {
    EXPECT_EQ(box->AvailItemsCount(), 2);
    Ref<MWDraggableObject> spawned;
    ASSERT_TRUE(box->GeneratePrefab({3, 2}, spawned));
    ASSERT_TRUE(box->GeneratePrefab({4, 2}, spawned));
    EXPECT_FALSE(box->GeneratePrefab({5, 2}, spawned));
    EXPECT_EQ(events, std::vector<std::string>{"out"});
    Engine::SceneObject& ball = Find("Ball");
    EXPECT_TRUE(ball.ActiveSelf());
    EXPECT_EQ(ball.GetTransform().Parent(), nullptr);
    Frames(2);

    // Back from play: under the pool, hidden, and the spawner knows it has something again.
    events.clear();
    // DestroyMe gives the toy back instead of destroying it, so the reference to Ball stays usable
    // below.
    ball.Get<TestToy>()->DestroyMe();
    EXPECT_EQ(events, (std::vector<std::string>{"again", "added Ball"}));
    EXPECT_FALSE(ball.ActiveSelf());
    EXPECT_EQ(ball.GetTransform().Parent(), &Find("Box/Pool").GetTransform());
    EXPECT_EQ(box->AvailItemsCount(), 1);
    Frames(1);
    ASSERT_TRUE(box->GeneratePrefab({3, 2}, spawned));
    EXPECT_TRUE(ball.ActiveSelf());
}

TEST_F(SpawnerBase, LeavesOtherObjectsToThePoolManager) {
    Engine::SceneObject& stranger = Find("Stranger");
    // No box in the scene lists identifier 9, so nothing takes this one back.
    stranger.Get<TestToy>()->DestroyMe();
    EXPECT_EQ(stranger.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(stranger.ActiveSelf()); // hidden by the pool manager, as anything that has no place to go back to
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box->AvailItemsCount(), 2);
}

} // namespace
} // namespace Mirrowen::Core
