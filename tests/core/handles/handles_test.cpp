/*
 * Tests reference counters and the scene components that act on them. A counter reports its
 * changes to listeners; an effect runs Do when the count leaves zero and Undo when it returns
 * there, so several holders can share one effect. Scene components name a counter by its content
 * path, and the test reaches the same object through an inactive Holder, takes handles by hand and
 * watches what the scene does. A test steps a frame first, to let the components start before it
 * looks at them.
 */
#include <gtest/gtest.h>

#include "core/content_fixture.hpp"
#include "core/handles/handle_execute_action.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/handles/ref_counter.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {
namespace {
using Engine::SceneObject;

// Counts its effect, to watch when Do and Undo run.
class CountingAction : public HandleExecuteAction {
public:
    int does = 0, undoes = 0;

protected:
    void Do() override { ++does; }
    void Undo() override { ++undoes; }
};
// Scene text below creates this class by its name, so it must be registered; the `_handle` field
// in that text comes from the base given here.
MW_COMPONENT(CountingAction, HandleExecuteAction);

struct Handles : Testing::ContentTest {
    Handles() { WriteContent("data/counter.yaml", "ScriptableHandle: {}\n"); }
    // Skips the leading slash, so "/Holder" looks up "Holder". Holders are loaded inactive,
    // because an enabled one takes a handle of its own and would shift the counts.
    ScriptableHandle& Shared(const char* path = "/Holder") {
        return *Find(path + 1).Get<GameObjectEnableRefCounter>()->_scriptableRefCounter;
    }
};

TEST(RefCounter, EveryChangeIsReportedAfterTheCountAndASecondDisposeDoesNothing) {
    RefCounter counter;
    std::vector<std::uint32_t> seen;
    std::vector<std::uint32_t> read;
    struct Watch {
        std::vector<std::uint32_t>* seen;
        RefCounter* counter;
        std::vector<std::uint32_t>* read;
    };
    // The unary plus turns the lambda into a plain function pointer, which cannot capture, so it
    // reaches the test's locals through this static.
    static Watch* watch = nullptr;
    Watch w{&seen, &counter, &read};
    watch = &w;
    counter.CountChanged.Add(+[](RefCounter*, std::uint32_t n) {
        watch->seen->push_back(n);
        // Reading the count inside the callback shows that it already has the new value when
        // listeners run.
        watch->read->push_back(watch->counter->RefCount());
    });
    RefCounter::Handle a = counter.GetHandle();
    RefCounter::Handle b = counter.GetHandle();
    a.Dispose();
    a.Dispose();
    b.Dispose();
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 1, 0}));
    EXPECT_EQ(read, seen);
    EXPECT_FALSE(a.IsHeld());
}

TEST(RefCounter, ListsGiveBackWhatTheyHold) {
    RefCounter one, two;
    UniqueHandleList unique(4);
    unique.Add(one);
    unique.Add(one);
    unique.Add(two);
    EXPECT_EQ(one.RefCount(), 1u);
    unique.DisposeHandles();
    EXPECT_EQ(one.RefCount() + two.RefCount(), 0u);

    HandleList list(2);
    list.Add(one.GetHandle());
    list.Add(one.GetHandle());
    list.DisposeHandles();
    EXPECT_EQ(one.RefCount(), 0u);

    // Three of the four handles carry "menu"; with either flag value all three go, and 4 - 3
    // leaves the one for "shop".
    for (bool removeAll : {false, true}) {
        HandleListOf<std::string> tagged(4);
        for (const char* v : {"menu", "shop", "menu", "menu"})
            tagged.Add(one.GetHandle(), v);
        tagged.Dispose("menu", removeAll);
        EXPECT_EQ(one.RefCount(), 1u) << removeAll;
        EXPECT_EQ(tagged.Count(), 1u);
        tagged.DisposeHandles();
        EXPECT_EQ(one.RefCount(), 0u);
    }
}

TEST_F(Handles, AnEffectAppliesWhileAnyHandleIsHeldAndStartsFromTheCurrentCount) {
    LoadScene(R"(
- {name: Holder, GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}, active: false}
- {name: Late, CountingAction: {_handle: data/counter}, active: false}
- {name: Rate, HandleFramerateIncrease: {_handle: data/counter}}
)");
    ScriptableHandle& shared = Shared();
    Frames(1);
    // Read before the first handle is taken, as this is the value the effect must put back at the
    // end.
    const int before = world.GetClock().targetFrameRate;
    RefCounter::Handle a = shared.GetHandle();
    RefCounter::Handle b = shared.GetHandle();
    EXPECT_EQ(world.GetClock().targetFrameRate, 999);
    world.GetClock().targetFrameRate = 30; // overwritten by the restore
    a.Dispose();
    // The count went from 2 to 1, not to 0, so nothing is restored yet and the 30 written by hand
    // stands.
    EXPECT_EQ(world.GetClock().targetFrameRate, 30);

    Find("Late").SetActive(true);
    Frames(1);
    auto& late = *Find("Late").Get<CountingAction>();
    EXPECT_EQ(late.does, 1); // started while the count was above zero
    b.Dispose();
    EXPECT_EQ(late.undoes, 1);
    EXPECT_EQ(world.GetClock().targetFrameRate, before);
    RefCounter::Handle c = shared.GetHandle();
    // Going from 0 to 1 again runs Do a second time: the effect stays subscribed after an Undo.
    EXPECT_EQ(late.does, 2);
    c.Dispose();
}

TEST_F(Handles, PhysicsStopsWhileHeldAndComesBackWhenTheEffectIsDestroyed) {
    LoadScene(R"(
- {name: Holder, GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}, active: false}
- {name: Pause, HandleDisablePhysics: {_handle: data/counter}}
)");
    RefCounter::Handle held = Shared().GetHandle();
    Frames(1);
    EXPECT_FALSE(Engine::Physics2D::AutoSimulation());
    // The count is still 1 here, so it is the removal of the effect, not a release, that must turn
    // the simulation on again.
    world.DestroyImmediate(Find("Pause"));
    EXPECT_TRUE(Engine::Physics2D::AutoSimulation());
    held.Dispose();
}

TEST_F(Handles, ACameraRendersNothingWhileHeldAndGetsItsLayersBack) {
    LoadScene(R"(
- {name: Holder, GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}, active: false}
- {name: Main, tag: MainCamera, Camera: {cullingMask: [0, 5]}}
- {name: Other, Camera: {cullingMask: [3]}}
- {name: Dark, HandleDisableCameraRendering: {_handle: data/counter}}
- {name: DarkOther, HandleDisableCameraRendering: {_handle: data/counter, _camera: /Other}}
)");
    Engine::Camera& main = *Find("Main").Get<Engine::Camera>();
    Engine::Camera& other = *Find("Other").Get<Engine::Camera>();
    // Layers 0 and 5 make the mask 1 + 32 = 33 and layer 3 makes 8. Each effect must remember its
    // own camera's mask, since both masks are 0 while held.
    RefCounter::Handle held = Shared().GetHandle();
    Frames(1);
    EXPECT_EQ(main.cullingMask.value, 0u) << "the main camera when none is named";
    EXPECT_EQ(other.cullingMask.value, 0u);
    held.Dispose();
    EXPECT_EQ(main.cullingMask.value, (1u << 0) | (1u << 5));
    EXPECT_EQ(other.cullingMask.value, 1u << 3);
}

TEST_F(Handles, BuildSettingsForSymbolsAreSceneData) {
    LoadScene(R"(
- name: Debug panel
  DestroyObjectWithSymbol: {_action: DestroyWhenValid, _toDestroy: [/Debug panel], _defineConstraints: [RELEASE]}
)");
    Frames(1);
    EXPECT_TRUE(Find("Debug panel").ActiveSelf()) << "the running game leaves it be";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Handles, AnEnabledObjectHoldsAHandleFromTheEndOfItsFrameUntilDisabled) {
    LoadScene(R"(
- {name: Holder, GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}, active: false}
)");
    ScriptableHandle& shared = Shared();
    SceneObject& holder = Find("Holder");
    holder.SetActive(true);
    // Disabled before its frame ended, the object must not take a handle later; the two frames
    // give a leftover request time to show.
    holder.SetActive(false);
    Frames(2);
    EXPECT_EQ(shared.Counter().RefCount(), 0u);
    holder.SetActive(true);
    EXPECT_EQ(shared.Counter().RefCount(), 0u);
    Frames(1);
    EXPECT_EQ(shared.Counter().RefCount(), 1u);
    holder.SetActive(false);
    EXPECT_EQ(shared.Counter().RefCount(), 0u);
}

TEST_F(Handles, CountersHideAndShowObjects) {
    WriteContent("data/other.yaml", "ScriptableHandle: {}\n");
    LoadScene(R"(
- {name: Holder, GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}, active: false}
- {name: Other, GameObjectEnableRefCounter: {_scriptableRefCounter: data/other}, active: false}
- {name: Panel, RefCountedHideBehaviour: {}, RefCounterHideBehaviourScriptable: {_handles: [data/counter, data/other]}}
- {name: Badge, CanShow: {_canShowHandle: data/counter}}
)");
    ScriptableHandle& shared = Shared();
    ScriptableHandle& other = Shared("/Other");
    Frames(1);
    SceneObject& panel = Find("Panel");
    SceneObject& badge = Find("Badge");
    RefCounter::Handle a = shared.GetHandle();
    RefCounter::Handle b = other.GetHandle();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(panel.Get<RefCountedHideBehaviour>()->HideCount(), 1u); // one hide handle for two counters
    a.Dispose();
    // The badge follows data/counter alone; the panel waits for data/other as well.
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_FALSE(panel.ActiveSelf());
    b.Dispose();
    EXPECT_TRUE(panel.ActiveSelf());

    // A hide handle taken by hand, through the caller's slot.
    auto& hide = *panel.Get<RefCountedHideBehaviour>();
    RefCounter::Handle slot;
    hide.SetActive(slot, false);
    // The slot already holds a handle, so the repeated hide takes no second one and a single
    // SetActive(slot, true) is enough to show the panel.
    hide.SetActive(slot, false);
    EXPECT_EQ(hide.HideCount(), 1u);
    hide.SetActive(slot, true);
    EXPECT_TRUE(panel.ActiveSelf());

    world.DestroyImmediate(badge);
    RefCounter::Handle c = shared.GetHandle(); // the destroyed CanShow is no longer touched
    c.Dispose();
}

} // namespace
} // namespace Mirrowen::Core
