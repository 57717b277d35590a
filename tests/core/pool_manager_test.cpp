/*
 * Drives the pool manager through its whole cycle: identifiers register with it, look-ups by ID
 * hand out unused instances, and destroyed objects are taken by a hook, sent off or put back at
 * their place. Small behaviours stand in for game objects and count the calls they get, so the
 * tests read the manager's decisions from those counters and from the active flags. A returning
 * object waits in the manager's animation list, which moves on only when HandleUpdate is called or
 * a save is raised. The manager has to be awake before identifiers are created for them to
 * register by themselves.
 */
#include "core/pools/mw_pool_manager.hpp"

#include "core/objects/sharing_hooks.hpp"
#include "core/pools/returns_to_place.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

// A carried object as the pool manager sees it: a start place, a sprite child and a touch switch.
class Carried : public MWBehaviour, public IReturnsToPlace {
public:
    Vec2 start{5, 5};
    bool touchable = true;
    int poppedBack = 0;
    void ResetToInitialPosition(bool) override { SetWorldPosition(start); }
    // Only the first child is hidden and scaled while the object waits, so the object itself can
    // stay active. An object without children gives null.
    Engine::Transform* SpritesTransform() override {
        return GetTransform().ChildCount() ? GetTransform().Child(0) : nullptr;
    }
    bool Touchable() const override { return touchable; }
    void SetTouchable(bool t) override { touchable = t; }
    void AfterPopBack() override { ++poppedBack; }
};
MW_COMPONENT(Carried, MWBehaviour);

// Stands for an object that may come from another game. LeaveToRestore only counts and reports
// success, so left tells how often the manager sent it away. The fromHere field is registered by
// name, which lets the scene text below set it.
class Foreign : public MWBehaviour, public IShareOrigin {
public:
    bool fromHere = false;
    int left = 0;
    bool IsFromThisGame() const override { return fromHere; }
    bool LeaveToRestore() override {
        ++left;
        return true;
    }
};
MW_COMPONENT(Foreign, MWBehaviour, fromHere);

// Takes objects named "Pooled" back itself.
class Spawner : public MWBehaviour {
public:
    int seen = 0;
    // Returning false means the hook has taken the object and the manager must not send it to
    // restore. True lets the destruction go on.
    bool Take(MWBehaviour& obj) {
        ++seen;
        return obj.Owner().Name() != "Pooled";
    }
};
MW_COMPONENT(Spawner, MWBehaviour);

using NoPoolYet = Testing::CoreTest;

// The member initializer wakes the manager before a test body runs, so identifiers made there find
// it.
struct PoolManager : Testing::CoreTest {
    MWPoolManager& pool = WakePoolManager();
};

TEST_F(NoPoolYet, IdentifiersRegisterOnceAPoolExistsAndUnregisterThemselves) {
    auto& early = Make("Early").Add<MWIdentifier>();
    auto& never = Make("Never").Add<MWIdentifier>();
    MWPoolManager& pool = WakePoolManager();
    EXPECT_EQ(pool.Objects().size(), 0u) << "woken before the pool manager";
    early.Awake();
    // A second Awake must not add a second entry, so the count stays at 1. The other identifier is
    // never woken again, and destroying it unregistered must do no harm.
    early.Awake();
    EXPECT_EQ(pool.Objects().size(), 1u);
    Engine::Destroy(early.Owner());
    Engine::Destroy(never.Owner());
    Frames(1);
    EXPECT_EQ(pool.Objects().size(), 0u);
}

TEST_F(PoolManager, AnUnusedInstanceIsAnInactiveOneOfThisGame) {
    // Identifiers register when they are created; unused ones are hidden afterwards, as spawners do.
    LoadScene(R"(
- {name: A, MWIdentifier: {ID: 5}}
- {name: B, MWIdentifier: {ID: 3}}
- {name: C, MWIdentifier: {ID: 5}}
- {name: D, MWIdentifier: {ID: 5}, Foreign: {}}
- {name: E, MWIdentifier: {ID: 7}, Foreign: {fromHere: true}}
)");
    // C stays active on purpose: of the four candidates for look-ups, only A, B and E are both
    // hidden and of this game.
    for (const char* unused : {"A", "B", "D", "E"})
        Find(unused).SetActive(false);
    EXPECT_TRUE(pool.RequireSort());
    EXPECT_EQ(pool.GetObject(5), &Find("A"));
    EXPECT_FALSE(pool.RequireSort());
    std::vector<int> ids;
    for (const auto& h : pool.Objects())
        ids.push_back(h.ID);
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 5, 5, 7})) << "sorted at the first look-up";
    Find("A").SetActive(true);
    EXPECT_EQ(pool.GetObject(5), nullptr) << "neither the active nor the foreign one";
    EXPECT_EQ(pool.GetObject(7), &Find("E"));
    EXPECT_EQ(pool.GetObject(9), nullptr);
    // The last argument caps the result, so three wanted ids give two objects. With 0 there is no
    // cap: id 9 has no instance and is skipped, and 3 is found twice.
    EXPECT_EQ(pool.GetObjectsFromList({3, 7, 3}, 2).size(), 2u);
    EXPECT_EQ(pool.GetObjectsFromList({3, 9, 3}, 0).size(), 2u) << "repeated ids may give one object twice";
}

TEST_F(PoolManager, ChildrenAreEachUsedOnceInTheOrderAsked) {
    LoadScene(R"(
- name: Box
  children:
    - {name: X, MWIdentifier: {ID: 7}}
    - {name: Y}
    - {name: Z, MWIdentifier: {ID: 7}}
    - {name: W, MWIdentifier: {ID: 8}}
)");
    auto& box = Find("Box").GetTransform();
    EXPECT_EQ(pool.GetObjectsFromChild({7, 7}, box, 0),
              (std::vector<Engine::SceneObject*>{&Find("Box/X"), &Find("Box/Z")}));
    // Results follow the ids asked for, not the order of the children: W comes first although it
    // is the last child. The cap of 2 ends the search before Z. Active children count here, unlike
    // in GetObject.
    EXPECT_EQ(pool.GetObjectsFromChild({8, 7, 7, 7}, box, 2),
              (std::vector<Engine::SceneObject*>{&Find("Box/W"), &Find("Box/X")}));
    EXPECT_EQ(pool.GetObjectFromChild(8, box), &Find("Box/W"));
    EXPECT_EQ(pool.GetObjectFromChild(9, box), nullptr);
}

TEST_F(PoolManager, DestroyingSendsACarriedObjectBackToGrowAgain) {
    auto& o = Make("Cup");
    auto& sprites = Make("Sprites", &o);
    auto& cup = o.Add<Carried>();
    cup.SetWorldPosition({1, 1});
    Frames(1);

    cup.DestroyMe();
    EXPECT_EQ(cup.WorldPosition(), (Vec2{5, 5}));
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FALSE(sprites.ActiveSelf());
    EXPECT_FALSE(cup.touchable);
    ASSERT_EQ(pool.ObjectAnimations().size(), 1u);

    // The manager is driven every frame by the game manager; here the test drives it.
    auto run = [&](float seconds) {
        // Counts 60 frames to a second. The calls below make 1770 and then 36 frames, so the
        // sprites must reappear between 29.5 and 30.1 seconds, and the growth must end within one
        // second more.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            pool.HandleUpdate();
        }
    };
    run(29.5f);
    EXPECT_FALSE(sprites.ActiveSelf());
    run(0.6f);
    EXPECT_TRUE(sprites.ActiveSelf());
    EXPECT_LT(sprites.GetTransform().LocalScale().x, 1.f) << "it grows, not jumps";
    run(1.f);
    EXPECT_EQ(sprites.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(cup.touchable);
    EXPECT_EQ(cup.poppedBack, 1);
    EXPECT_TRUE(pool.ObjectAnimations().empty());
}

TEST_F(PoolManager, ASaveShowsWaitingObjectsAtFullSize) {
    auto& o = Make("Cup");
    auto& sprites = Make("Sprites", &o);
    auto& cup = o.Add<Carried>();
    Frames(1);
    cup.DestroyMe();
    // Raising the save ends the wait at once, with no HandleUpdate in between. Otherwise the
    // object would be saved hidden and untouchable.
    MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(sprites.ActiveSelf());
    EXPECT_EQ(sprites.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(cup.touchable);
    EXPECT_TRUE(pool.ObjectAnimations().empty());

    cup.DestroyMe(false);
    EXPECT_TRUE(pool.ObjectAnimations().empty()) << "without animating back it is simply at its place";
    o.SetActive(false);
    // The object is moved off its start of (5, 5) so that an unwanted reset would show in its
    // position.
    cup.SetWorldPosition({2, 2});
    pool.DestroyGameObject(cup);
    EXPECT_EQ(cup.WorldPosition(), (Vec2{2, 2})) << "an inactive object stays as it is";
}

TEST_F(PoolManager, HooksSeeEveryDestructionAndForeignObjectsLeave) {
    auto& spawner = Make("Spawner").Add<Spawner>();
    pool.StartListenToDestroy<&Spawner::Take>(&spawner);
    auto& pooled = Make("Pooled").Add<Foreign>();
    auto& visitor = Make("Visitor").Add<Foreign>();
    Frames(1);

    pooled.DestroyMe();
    EXPECT_EQ(pooled.left, 0) << "a hook that took the object keeps it from leaving";
    EXPECT_FALSE(pooled.Owner().ActiveSelf());
    visitor.DestroyMe();
    EXPECT_EQ(visitor.left, 1);
    EXPECT_EQ(spawner.seen, 2);

    pool.StopListenToDestroy<&Spawner::Take>(&spawner);
    // The flag is static and outlives this test, so it is set back to true right after the one
    // destruction that needs it off.
    MWSharingHooks::sharingEnabled = false;
    // An inactive object is passed over by destruction, so the visitor has to be active for the
    // unchanged count to prove that the flag is what keeps it.
    visitor.Owner().SetActive(true);
    visitor.DestroyMe();
    MWSharingHooks::sharingEnabled = true;
    EXPECT_EQ(visitor.left, 1) << "without saving nothing goes to the restore folder";
    EXPECT_EQ(spawner.seen, 2);
}

} // namespace
} // namespace Mirrowen::Core
