#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/plain_calls.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Records every hook it receives, and can be told to misbehave inside one.
class Recorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string deactivateIn, destroyIn, throwIn;
    Behaviour* wakes = nullptr; // woken on the frame's list from this one's frame hook

    void Note(const std::string& hook) {
        if (log)
            log->push_back(Name() + "." + hook);
        if (throwIn == hook)
            throw std::runtime_error("thrown in " + hook);
        if (deactivateIn == hook)
            Owner().SetActive(false);
        if (destroyIn == hook)
            World::Current().DestroyImmediate(Owner());
    }

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachFrame() override {
        Note("frame");
        if (wakes)
            World::Current().Wake(*wakes, World::HookList::Frame);
    }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
};
MW_COMPONENT(Recorder, Behaviour);

class Idle : public Behaviour {};
MW_COMPONENT(Idle, Behaviour);

using Testing::WorldTest;
struct Lifecycle : WorldTest {
    std::vector<std::string> log;
};

Recorder& AddRecorder(SceneObject& o, std::vector<std::string>& log, std::string name) {
    // Added while inactive, so that the name is set before any hook runs.
    const bool was = o.ActiveSelf();
    o.SetActive(false);
    auto& r = o.Add<Recorder>();
    r.SetName(std::move(name));
    r.log = &log;
    o.SetActive(was);
    return r;
}

// A resting behaviour is passed by, keeps its turn among the others, and is woken by every way back onto the list.
TEST_F(Lifecycle, ARestingBehaviourKeepsItsTurnUntilItIsWoken) {
    using List = World::HookList;
    struct Case {
        const char* what;
        std::function<void(std::vector<Recorder*>&)> change; // with b resting
        std::vector<std::string> frame;                      // the next frame's hooks
    };
    const std::vector<Case> cases = {
        {"resting", [](auto&) {}, {"a.frame", "c.frame"}},
        {"woken", [&](auto& r) { world.Wake(*r[1], List::Frame); }, {"a.frame", "b.frame", "c.frame"}},
        {"woken on another list", [&](auto& r) { world.Wake(*r[1], List::Late); }, {"a.frame", "c.frame"}},
        {"switched off and on",
         [](auto& r) { r[1]->SetEnabled(false), r[1]->SetEnabled(true); },
         {"a.frame", "c.frame", "b.frame"}},
        {"its object deactivated and activated",
         [](auto& r) { r[1]->Owner().SetActive(false), r[1]->Owner().SetActive(true); },
         {"a.frame", "c.frame", "b.frame"}},
        // The list closes up over the one that went: the rest moves with b, and waking b wakes b alone.
        {"one before it gone", [&](auto& r) { world.DestroyImmediate(*r[0]); }, {"c.frame"}},
        {"one before it gone, a frame later", [&](auto& r) { world.DestroyImmediate(*r[0]), Frames(1); }, {"c.frame"}},
        {"one before it gone, then woken",
         [&](auto& r) { world.DestroyImmediate(*r[0]), Frames(1), world.Wake(*r[1], List::Frame); },
         {"b.frame", "c.frame"}},
        // Woken by a hook run before its turn in the same frame: it runs in that frame, in its turn.
        {"woken by one before it", [](auto& r) { r[0]->wakes = r[1]; }, {"a.frame", "b.frame", "c.frame"}},
        {"woken by one after it", [](auto& r) { r[2]->wakes = r[1]; }, {"a.frame", "c.frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Recorder*> r;
        std::vector<Ref<SceneObject>> objects;
        for (const char* name : {"a", "b", "c"}) {
            objects.emplace_back(&Make(name));
            r.push_back(&AddRecorder(*objects.back(), log, name));
        }
        Frames(1);
        world.Rest(*r[1], List::Frame);
        EXPECT_TRUE(world.IsResting(*r[1], List::Frame));
        Frames(1);
        c.change(r);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.frame);
        for (const Ref<SceneObject>& o : objects)
            world.DestroyImmediate(*o);
    }
}

// Runs a piece of test code in one of its hooks.
class Hooked : public Behaviour {
public:
    std::string in;
    std::function<void(Hooked&)> run;

private:
    void Run(const char* hook) {
        if (run && in == hook)
            std::exchange(run, nullptr)(*this);
    }
    void EachFrame() override { Run("frame"); }
    void WhenDisabled() override { Run("disabled"); }
    void WhenDestroyed() override { Run("destroyed"); }
};
MW_COMPONENT(Hooked, Behaviour);

// A recorder of the late hook too, which comes after the frame hooks that may make it.
class LateRecorder : public Recorder {
    void LateInFrame() override { Note("late"); }
};
MW_REGISTER(LateRecorder, Recorder) {}

// A final class whose frame and late calls the lists make as plain calls: each call notes whether it came that way.
bool inPlainCall = false;
class PlainRecorder final : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;

private:
    void Note(const char* hook) {
        log->push_back(Name() + "." + hook + (std::exchange(inPlainCall, false) ? "" : " by its class table"));
    }
    void EachFrame() override { Note("frame"); }
    void LateInFrame() override { Note("late"); }
    static const std::uint8_t plainFrame_, plainLate_;
};
MW_COMPONENT(PlainRecorder, Behaviour);
const std::uint8_t PlainRecorder::plainFrame_ = Detail::AddPlainFrameCall(typeid(PlainRecorder), [](Behaviour& b) {
    inPlainCall = true;
    static_cast<PlainRecorder&>(b).PlainRecorder::EachFrame();
});
const std::uint8_t PlainRecorder::plainLate_ = Detail::AddPlainLateCall(typeid(PlainRecorder), [](Behaviour& b) {
    inPlainCall = true;
    static_cast<PlainRecorder&>(b).PlainRecorder::LateInFrame();
});

// A plain call is made in the entry's turn among the others on both lists, however the list changed around it.
TEST_F(Lifecycle, PlainCallsKeepTheirTurnAmongTheOthers) {
    using List = World::HookList;
    struct Case {
        const char* what;
        std::function<void(Behaviour& a, PlainRecorder& b)> change;
        std::vector<std::string> frame; // the next frame's hooks
    };
    const std::vector<Case> cases = {
        {"as made", [](Behaviour&, PlainRecorder&) {}, {"a.frame", "b.frame", "c.frame", "a.late", "b.late", "c.late"}},
        {"switched off and on",
         [](Behaviour&, PlainRecorder& b) { b.SetEnabled(false), b.SetEnabled(true); },
         {"a.frame", "c.frame", "b.frame", "a.late", "c.late", "b.late"}},
        {"one before it gone",
         [&](Behaviour& a, PlainRecorder&) { world.DestroyImmediate(a.Owner()); },
         {"b.frame", "c.frame", "b.late", "c.late"}},
        {"one before it gone, then resting on the frame list",
         [&](Behaviour& a, PlainRecorder& b) {
             world.DestroyImmediate(a.Owner()), Frames(1), world.Rest(b, List::Frame);
         },
         {"c.frame", "b.late", "c.late"}},
        {"resting, then woken",
         [&](Behaviour&, PlainRecorder& b) { world.Rest(b, List::Frame), Frames(1), world.Wake(b, List::Frame); },
         {"a.frame", "b.frame", "c.frame", "a.late", "b.late", "c.late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<SceneObject>> objects;
        const auto recorder = [&](const char* name) -> Behaviour& {
            SceneObject& o = Make(name);
            objects.emplace_back(&o);
            o.SetActive(false);
            auto& r = o.Add<LateRecorder>();
            r.SetName(name);
            r.log = &log;
            o.SetActive(true);
            return r;
        };
        Behaviour& a = recorder("a");
        SceneObject& made = Make("b");
        objects.emplace_back(&made);
        auto& b = made.Add<PlainRecorder>();
        b.SetName("b");
        b.log = &log;
        recorder("c");
        Frames(1);
        c.change(a, b);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.frame);
        for (const Ref<SceneObject>& o : objects)
            if (o)
                world.DestroyImmediate(*o);
        Frames(1);
    }
}

// The frame tells a behaviour that has not started, or has been destroyed, by the byte beside its entry: whatever
// way one comes onto a list, it is called only once started and never once destroyed.
TEST_F(Lifecycle, TheFrameCallsOnlyStartedLiveBehaviours) {
    using List = World::HookList;
    struct Case {
        const char* what;
        const char* in; // the hook of the helper, on a child of the root, that acts
        std::function<void(Hooked&, Recorder*&)> act;
        bool destroy;                   // the tree is destroyed at the end of the frame the helper acts in
        std::vector<std::string> first; // the hooks the recorder got in that frame
        std::vector<std::string> next;  // and in the frame after
    };
    const auto make = [&](SceneObject& on, Recorder*& r) {
        const bool was = on.ActiveSelf();
        on.SetActive(false);
        r = &on.Add<LateRecorder>();
        r->SetName("r");
        r->log = &log;
        on.SetActive(was);
    };
    const std::vector<Case> cases = {
        {"made by a frame hook",
         "frame",
         [&](Hooked& h, Recorder*& r) { make(Make("n", &h.Owner()), r); },
         false,
         {"r.created", "r.enabled"},
         {"r.started", "r.frame", "r.late"}},
        {"made resting by a frame hook",
         "frame",
         [&](Hooked& h, Recorder*& r) {
             make(Make("n", &h.Owner()), r);
             world.Rest(*r, List::Late);
         },
         false,
         {"r.created", "r.enabled"},
         {"r.started", "r.frame"}},
        {"switched on by a frame hook",
         "frame",
         [&](Hooked& h, Recorder*& r) {
             SceneObject& n = Make("n", &h.Owner());
             n.SetActive(false);
             make(n, r);
             r->SetEnabled(false);
             n.SetActive(true);
             r->SetEnabled(true);
         },
         false,
         {"r.created", "r.enabled"},
         {"r.started", "r.frame", "r.late"}},
        // The root comes first in each pass of the destruction: what a child's hook does to it is not undone there.
        {"made on the dying root by a destroy hook",
         "destroyed",
         [&](Hooked& h, Recorder*& r) { make(h.GetTransform().Parent()->Owner(), r); },
         true,
         {"r.created", "r.enabled"},
         {}},
        {"switched back on by a disable hook",
         "disabled",
         [&](Hooked&, Recorder*& r) { r->SetEnabled(false), r->SetEnabled(true); },
         true,
         {"r.frame", "r.late", "r.disabled", "r.disabled", "r.enabled", "r.destroyed"},
         {}},
        {"switched back on by a destroy hook",
         "destroyed",
         [&](Hooked&, Recorder*& r) { r->SetEnabled(false), r->SetEnabled(true); },
         true,
         {"r.frame", "r.late", "r.disabled", "r.destroyed", "r.disabled", "r.enabled"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Recorder* r = nullptr;
        SceneObject& root = Make("root");
        if (std::string(c.what).find("switched back") != std::string::npos)
            make(root, r); // started, before the helper acts
        auto& h = Make("h", &root).Add<Hooked>();
        Frames(1);
        log.clear();
        h.in = c.in;
        h.run = [&](Hooked& self) { c.act(self, r); };
        if (c.destroy)
            Destroy(root);
        Frames(1);
        EXPECT_EQ(log, c.first);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.next);
        log.clear();
        Frames(2); // a destroyed one's memory is gone by now
        if (c.destroy)
            EXPECT_TRUE(log.empty());
        else
            world.DestroyImmediate(root);
    }
}

TEST_F(Lifecycle, HooksRunInOrderAndStartWaitsForTheFrame) {
    auto& o = Make("Lamp");
    AddRecorder(o, log, "r");
    EXPECT_EQ(log, (std::vector<std::string>{"r.created", "r.enabled"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r.created", "r.enabled", "r.started", "r.frame", "r.frame"}));
}

TEST_F(Lifecycle, InactiveHierarchyWaitsForItsFirstActivation) {
    auto& parent = Make("Parent");
    parent.SetActive(false);
    auto& child = Make("Child", &parent);
    auto& r = child.Add<Recorder>();
    r.SetName("r");
    r.log = &log;
    r.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.created"})); // creation runs on disabled components too
    r.SetEnabled(true);
    EXPECT_EQ(log.back(), "r.enabled");
}

// Classes that ask to be made earlier or later than the rest, and to start the other way round.
class Early : public Recorder {};
MW_REGISTER(Early, Recorder) {
    type.CreateOrder(-1);
    type.StartOrder(1);
}
class Late : public Recorder {};
MW_REGISTER(Late, Recorder) {
    type.CreateOrder(1);
    type.StartOrder(-1);
}

// One activation of a tree creates its components by their classes' creation order, in the walk's order among
// equals (each object before its children, components in order); the next frame starts them by start order, in the
// order their enable hooks ran among equals.
TEST_F(Lifecycle, ATreeIsCreatedAndStartedInItsClassesOrders) {
    auto& root = Make("Root");
    root.SetActive(false);
    auto& a = Make("A", &root);
    auto& b = Make("B", &root);
    const auto add = [&]<class T>(SceneObject& o, const char* name, T*) {
        auto& r = o.Add<T>();
        r.SetName(name);
        r.log = &log;
    };
    add(root, "rootLate", static_cast<Late*>(nullptr));
    add(root, "root", static_cast<Recorder*>(nullptr));
    add(a, "aEarly", static_cast<Early*>(nullptr));
    add(a, "a", static_cast<Recorder*>(nullptr));
    add(a, "aLate", static_cast<Late*>(nullptr));
    add(b, "bEarly", static_cast<Early*>(nullptr));
    root.SetActive(true);
    std::vector<std::string> expected;
    for (const char* name : {"aEarly", "bEarly", "root", "a", "rootLate", "aLate"})
        for (const char* hook : {".created", ".enabled"})
            expected.push_back(std::string(name) + hook);
    EXPECT_EQ(log, expected);
    log.clear();
    Frames(1);
    std::erase_if(log, [](const std::string& line) { return !line.ends_with(".started"); });
    EXPECT_EQ(log, (std::vector<std::string>{"rootLate.started", "aLate.started", "root.started", "a.started",
                                             "aEarly.started", "bEarly.started"}));
}

// An activation takes each component's creation order from the kind its object keeps beside the list, or from the
// component itself past the kept ones: whatever the list went through, the hooks run as a plain scan orders them,
// and a component destroyed while its object was inactive gets none.
TEST_F(Lifecycle, ActivationCreatesInClassOrderWhateverTheComponentListWentThrough) {
    const auto fill = [&](SceneObject& o, int count) {
        for (int i = 0; i < count; ++i) {
            Recorder* r = i % 3 == 0   ? &o.Add<Late>()
                          : i % 3 == 1 ? static_cast<Recorder*>(&o.Add<Recorder>())
                                       : &o.Add<Early>();
            r->SetName(o.Name() + std::to_string(o.Components().size() - 1));
            r->log = &log;
        }
    };
    const auto tree = [&](const char* name, int count) -> SceneObject& {
        SceneObject& root = Make(name);
        root.SetActive(false);
        fill(root, count);
        fill(Make(std::string(name) + "Child", &root), count);
        return root;
    };
    const auto destroyNth = [&](SceneObject& o, std::size_t n, bool now) {
        if (now)
            world.DestroyImmediate(*o.Components()[n]);
        else
            world.Destroy(*o.Components()[n]);
    };
    const auto child = [](SceneObject& root) -> SceneObject& {
        return root.GetTransform().Children().front()->Owner();
    };
    const std::vector<std::pair<std::string, std::function<SceneObject&()>>> cases = {
        {"within the kept kinds", [&]() -> SceneObject& { return tree("Few", 5); }},
        {"more than are kept", [&]() -> SceneObject& { return tree("Many", 11); }},
        {"one taken out before the last kept, the next moving up",
         [&]() -> SceneObject& {
             SceneObject& root = tree("MovesUp", 10);
             destroyNth(root, 3, true);
             destroyNth(child(root), 7, true);
             return root;
         }},
        {"destroyed at the frame's end and not yet freed, kept and beyond",
         [&]() -> SceneObject& {
             SceneObject& root = tree("Pending", 11);
             destroyNth(root, 2, false);
             destroyNth(child(root), 9, false);
             Frames(1);
             return root;
         }},
        {"added again after a removal",
         [&]() -> SceneObject& {
             SceneObject& root = tree("Again", 8);
             destroyNth(root, 1, true);
             fill(root, 3);
             return root;
         }},
    };
    for (const auto& [what, make] : cases) {
        SceneObject& root = make();
        std::vector<std::pair<int, std::string>> scan;
        for (SceneObject* o : {&root, &child(root)})
            for (Component* c : o->Components())
                if (auto* r = dynamic_cast<Recorder*>(c); r && !r->IsDestroyed())
                    scan.emplace_back(r->Type().CreateOrder(), r->Name());
        std::stable_sort(scan.begin(), scan.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<std::string> expected;
        for (const auto& [order, name] : scan)
            for (const char* hook : {".created", ".enabled"})
                expected.push_back(name + hook);
        log.clear();
        root.SetActive(true);
        EXPECT_EQ(log, expected) << what;
        world.DestroyImmediate(root);
    }
}

TEST_F(Lifecycle, ActivatingAndDeactivatingInOneCallStartsNothing) {
    auto& o = Make("O");
    AddRecorder(o, log, "r");
    o.SetActive(false);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.started"), 0);
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.started"), 1);
}

TEST_F(Lifecycle, HooksMayDeactivateOrDestroyTheirObject) {
    struct Case {
        std::string hook;
        bool destroy;
    };
    for (const Case& c : {Case{"created", false}, Case{"enabled", true}, Case{"started", true}, Case{"frame", false},
                          Case{"created", true}}) {
        log.clear();
        auto& o = Make("O");
        o.SetActive(false);
        auto& r = o.Add<Recorder>();
        r.SetName("r");
        r.log = &log;
        (c.destroy ? r.destroyIn : r.deactivateIn) = c.hook;
        const Ref<SceneObject> ref(&o);
        o.SetActive(true);
        Frames(3);
        if (c.destroy)
            EXPECT_FALSE(ref) << c.hook;
        else
            EXPECT_FALSE(ref->ActiveSelf()) << c.hook;
    }
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto& a = Make("A");
    auto& ra = AddRecorder(a, log, "a");
    ra.throwIn = "frame";
    auto& b = Make("B");
    AddRecorder(b, log, "b");
    AllowError("thrown in frame");
    AllowError("thrown in frame");
    Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.frame"), 2);
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("A (Recorder)"), std::string::npos) << Errors()[0];
}

TEST_F(Lifecycle, DestroyAtFrameEndKeepsTheObjectReadableUntilThen) {
    auto& o = Make("O");
    AddRecorder(o, log, "r");
    const Ref<SceneObject> ref(&o);
    Destroy(o);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.back(), "r.destroyed");
    // Its memory lasts one more frame; then `->` throws.
    EXPECT_NO_THROW((void)ref->Name());
    Frames(1);
    EXPECT_THROW((void)ref->Name(), MissingReference);
    EXPECT_THROW((void)Ref<SceneObject>()->Name(), MissingReference);
}

// Takes something else down in its destroy hook.
class Taker : public Behaviour {
public:
    Object* takes = nullptr;

private:
    void WhenDestroyed() override { World::Current().DestroyImmediate(*takes); }
};
MW_COMPONENT(Taker, Behaviour);

// A tree destroyed and freed goes at once, hooks first; what its hooks take down, a component of its own among it,
// and what a task retains wait for the frame's end as ever.
TEST_F(Lifecycle, ATreeFreedAtOnceKeepsOnlyWhatOthersMayStillRead) {
    enum class Hook { None, TakesOther, TakesOwnComponent, Retained };
    for (const Hook hook : {Hook::None, Hook::TakesOther, Hook::TakesOwnComponent, Hook::Retained}) {
        auto& root = Make("Root");
        auto& child = Make("Child", &root);
        AddRecorder(child, log, "r");
        auto& other = Make("Other");
        Idle& idle = child.Add<Idle>();
        if (hook == Hook::TakesOther)
            root.Add<Taker>().takes = &other;
        if (hook == Hook::TakesOwnComponent)
            root.Add<Taker>().takes = &idle;
        if (hook == Hook::Retained)
            child.Retain();
        const Ref<SceneObject> rootRef(&root), childRef(&child), otherRef(&other);
        const std::size_t before = world.ObjectCount();
        log.clear();
        world.DestroyAndFree(root);
        EXPECT_EQ(log, (std::vector<std::string>{"r.disabled", "r.destroyed"}));
        EXPECT_FALSE(rootRef);
        const bool waits = hook == Hook::TakesOwnComponent;
        EXPECT_EQ(rootRef.Resident() != nullptr, waits);
        EXPECT_EQ(childRef.Resident() != nullptr, waits || hook == Hook::Retained);
        if (!waits && hook != Hook::Retained) {
            EXPECT_THROW((void)rootRef->Name(), MissingReference);
        }
        EXPECT_TRUE(otherRef.Resident());
        EXPECT_EQ(bool(otherRef), hook != Hook::TakesOther);
        if (hook == Hook::None) {
            EXPECT_EQ(world.ObjectCount(), before - 6); // two objects, their transforms, the recorder and the idle
        }
        if (hook == Hook::Retained)
            child.Release();
        Frames(2);
        EXPECT_FALSE(rootRef.Resident());
        EXPECT_FALSE(childRef.Resident());
        EXPECT_EQ(otherRef.Resident() != nullptr, hook != Hook::TakesOther);
        if (otherRef)
            world.DestroyImmediate(other);
    }
}

// Each behaviour of such a class leaves the list as its call lands in the engine's own body; the others keep their
// turns, and the list closes up over the places left.
TEST_F(Lifecycle, ClassesThatDoNotOverrideAFrameHookLeaveTheList) {
    using List = World::HookList;
    std::vector<Recorder*> r;
    std::vector<Idle*> idle;
    for (const char* name : {"a", "b", "c"}) {
        idle.push_back(&Make(std::string("I") + name).Add<Idle>());
        r.push_back(&AddRecorder(Make(name), log, name));
    }
    Frames(2);
    EXPECT_EQ(TypeOf<Idle>().idleHooks & 1, 1);
    world.Rest(*idle[1], List::Frame); // off the list: nothing to rest
    EXPECT_FALSE(world.IsResting(*idle[1], List::Frame));
    // One made after its class was found idle never joins.
    Idle& late = Make("Id").Add<Idle>();
    world.Rest(*r[1], List::Frame);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.frame", "c.frame"}));
    world.Wake(*r[1], List::Frame);
    world.Rest(late, List::Frame);
    EXPECT_FALSE(world.IsResting(late, List::Frame));
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.frame", "b.frame", "c.frame"}));
}

TEST_F(Lifecycle, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    auto& outside = Make("Outside");
    auto& root = Make("Root");
    auto& child = Make("Child", &root);
    auto& r = root.Add<Recorder>();
    (void)r;
    (void)child;
    (void)outside;
    SceneObject* copy = SceneObject::Instantiate(root);
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(copy->GetTransform().Child(0)->Owner().Name(), "Child");
    EXPECT_TRUE(copy->Get<Recorder>());
    EXPECT_NE(copy->Get<Recorder>().Get(), &r);
}

// Events.

struct Listener : Behaviour {
    int calls = 0;
    std::vector<int> seen;
    Event<int>* event = nullptr;
    bool removeSelf = false, destroyOwner = false;
    void Handle(int v) {
        ++calls;
        seen.push_back(v);
        if (removeSelf)
            event->Remove<&Listener::Handle>(this);
        if (destroyOwner)
            World::Current().DestroyImmediate(Owner());
    }
};
MW_COMPONENT(Listener, Behaviour);

using Events = WorldTest;

TEST_F(Events, OrderDuplicatesAndRemovalOfOne) {
    Event<int> e;
    std::vector<int> order;
    auto& a = Make("A").Add<Listener>();
    e.Add<&Listener::Handle>(&a);
    e.Add(&a, [&](int v) { order.push_back(v * 10); });
    e.Add<&Listener::Handle>(&a);
    e.Raise(1);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(order, std::vector<int>{10});
    e.Remove<&Listener::Handle>(&a);
    e.Raise(2);
    EXPECT_EQ(a.calls, 3);
}

TEST_F(Events, RaiseWorksOnTheListAsItStood) {
    Event<int> e;
    auto& a = Make("A").Add<Listener>();
    auto& b = Make("B").Add<Listener>();
    a.event = &e;
    a.removeSelf = true;
    int added = 0;
    e.Add<&Listener::Handle>(&a);
    e.Add(&b, [&](int) { e.Add(&b, [&](int) { ++added; }); });
    e.Add<&Listener::Handle>(&b);
    e.Raise(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(added, 0); // added during the raise: not called by it
    e.Raise(2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(added, 1);
}

// Handlers added by a raise move the whole list while it runs; removals close it up in order; every closure is freed
// once, whether it goes by a removal, with its owner or with the event.
TEST_F(Events, AListMovedAndClosedUpUnderARaiseKeepsItsOrderAndFreesEachClosureOnce) {
    auto held = std::make_shared<int>(0);
    auto& a = Make("A").Add<Listener>();
    auto& b = Make("B").Add<Listener>();
    std::vector<int> order;
    {
        Event<int> e;
        e.Add(&a, [&, held](int v) {
            order.push_back(v * 100);
            if (v == 1)
                for (int i = 0; i < 20; ++i)
                    e.Add(&b, [&, held, i](int) { order.push_back(i); });
        });
        e.Add<&Listener::Handle>(&a);
        e.Add(&b, [&, held](int v) { order.push_back(v * 1000); });
        e.Raise(1);
        EXPECT_EQ(order, (std::vector<int>{100, 1000}));
        EXPECT_EQ(held.use_count(), 23);

        order.clear();
        e.Raise(2);
        std::vector<int> all{200, 2000};
        for (int i = 0; i < 20; ++i)
            all.push_back(i);
        EXPECT_EQ(order, all);
        EXPECT_EQ(a.calls, 2);

        e.RemoveAllOf(&a);
        EXPECT_EQ(held.use_count(), 22);
        World::Current().DestroyImmediate(b.Owner());
        order.clear();
        e.Raise(3);
        EXPECT_TRUE(order.empty());
        EXPECT_EQ(e.Count(), 0u);
        EXPECT_EQ(held.use_count(), 1); // the raise found the owner gone and freed its closures
        e.Add(nullptr, [&, held](int v) { order.push_back(v); });
        e.Raise(4);
        EXPECT_EQ(order, std::vector<int>{4});
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Events, DestroyedListenersAreDroppedEvenIfTheyDestroyTheSender) {
    auto& a = Make("A").Add<Listener>();
    auto& b = Make("B").Add<Listener>();
    Event<int> ev;
    a.destroyOwner = true;
    ev.Add<&Listener::Handle>(&a);
    ev.Add<&Listener::Handle>(&b);
    ev.Raise(1);
    EXPECT_EQ(b.calls, 1);
    ev.Raise(2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(ev.Count(), 1u);
}

// Raises an event from its destroy hook, when the behaviours of its object ahead of it have departed and those after
// it have not.
struct Farewell : Behaviour {
    Event<int>* event = nullptr;
    void WhenDestroyed() override { event->Raise(7); }
};
MW_COMPONENT(Farewell, Behaviour);

// A raise reads a listener's liveness again only once something somewhere has departed since it last found the
// listener live. Each change comes after raises that found every listener live, and what comes after it must see it:
// b is heard exactly as often as its object and component allow, wherever the departure comes from.
TEST_F(Events, AListenerFoundLiveIsLookedAtAgainAfterEveryDeparture) {
    using Change = std::function<void(Behaviour&, Event<int>&)>;
    struct Case {
        const char* what;
        Change before;     // between the raises
        Change during;     // in the handler ahead of b's in the second raise
        int farewell = 0;  // a Farewell on b's object ahead of b (-1) or after it (1)
        int heard = 1;     // b's calls by e from the change on
        bool stays = true; // b still listens to the event it did not leave
    };
    Change destroyObject = [](Behaviour& b, Event<int>&) { World::Current().DestroyImmediate(b.Owner()); };
    Change destroyComponent = [](Behaviour& b, Event<int>&) { World::Current().DestroyImmediate(b); };
    const std::vector<Case> cases = {
        {"nothing", nullptr, nullptr},
        {"another object destroyed", [&](Behaviour&, Event<int>&) { World::Current().DestroyImmediate(Make("X")); },
         nullptr},
        {"another object destroyed and freed",
         [&](Behaviour&, Event<int>&) {
             World::Current().Destroy(Make("X"));
             Frames(3);
         },
         nullptr},
        {"its component disabled", [](Behaviour& b, Event<int>&) { b.SetEnabled(false); }, nullptr},
        {"its object deactivated and active again",
         [](Behaviour& b, Event<int>&) {
             b.Owner().SetActive(false);
             b.Owner().SetActive(true);
         },
         nullptr},
        {"its object destroyed", destroyObject, nullptr, 0, 0, false},
        {"its component destroyed alone", destroyComponent, nullptr, 0, 0, false},
        {"its object destroyed at the frame's end",
         [&](Behaviour& b, Event<int>&) {
             World::Current().Destroy(b.Owner());
             Frames(1);
         },
         nullptr, 0, 0, false},
        {"its object destroyed by the handler ahead of it", nullptr, destroyObject, 0, 0, false},
        {"its component destroyed by the handler ahead of it", nullptr, destroyComponent, 0, 0, false},
        {"taken off by the handler ahead of it", nullptr, [](Behaviour& b, Event<int>& e) { e.RemoveAllOf(&b); }, 0, 0,
         true},
        {"its object raising the event from a destroy hook ahead of b's", destroyObject, nullptr, -1, 1, false},
        {"its object raising the event from a destroy hook after b's", destroyObject, nullptr, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Event<int> e, only;
        SceneObject& bo = Make("B");
        const Ref<SceneObject> kept(&bo);
        if (c.farewell < 0)
            bo.Add<Farewell>().event = &e;
        auto& b = bo.Add<Idle>();
        if (c.farewell > 0)
            bo.Add<Farewell>().event = &e;
        auto& a = Make("A").Add<Idle>();
        auto& z = Make("Z").Add<Idle>();
        int heard = 0, heardAlone = 0, after = 0;
        bool second = false;
        e.Add(&a, [&](int) {
            if (second && c.during)
                c.during(b, e);
        });
        e.Add(&b, [&](int) { ++heard; });
        e.Add(&z, [&](int) { ++after; });
        only.Add(&b, [&](int) { ++heardAlone; });
        e.Raise(1);
        only.Raise(1);
        ASSERT_EQ(heard + heardAlone, 2);
        heard = heardAlone = after = 0;
        if (c.before)
            c.before(b, e);
        second = true;
        e.Raise(2);
        only.Raise(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(heardAlone, c.stays ? 1 : 0);
        EXPECT_GE(after, 1);
        // b is still on e when it stays and was not taken off.
        EXPECT_EQ(e.Count(), c.stays && c.heard > 0 ? 3u : 2u);
        EXPECT_EQ(only.HasHandlers(), c.stays);
        EXPECT_EQ(only.Count(), c.stays ? 1u : 0u);
        World::Current().DestroyImmediate(a.Owner());
        World::Current().DestroyImmediate(z.Owner());
        if (kept)
            World::Current().DestroyImmediate(*kept);
        Frames(1);
    }
}

// Routines.

struct Runner : Behaviour {
    std::vector<std::string> trace;
    RoutineSlot slot;
    Routine Steps() {
        trace.push_back("begin");
        co_await Seconds(0);
        trace.push_back("after 0 s @" + std::to_string(FrameCount()));
        co_await NextFrame();
        trace.push_back("next @" + std::to_string(FrameCount()));
        co_await Over(0.05f, [this](float t) { trace.push_back("t=" + std::to_string(static_cast<int>(t * 100))); });
        trace.push_back("end");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Child() {
        co_await Seconds(0.1f);
        trace.push_back("child done");
    }
    Routine Awaits(RoutineHandle h) { co_await h; }
    Routine Parent() {
        trace.push_back("parent");
        co_await Child();
        trace.push_back("parent resumed");
    }
    // Three steps a frame apart, the first at once.
    Routine Steps(std::string name) {
        for (int i = 0; i < 3; ++i) {
            trace.push_back(name + " @" + std::to_string(FrameCount()));
            co_await NextFrame();
        }
    }
    Routine Phases() {
        co_await Steps("a");
        co_await Steps("b");
        trace.push_back("done @" + std::to_string(FrameCount()));
    }
    Routine DestroysHost() {
        World::Current().DestroyImmediate(Owner());
        trace.push_back("still readable"); // memory lasts to the end of the frame
        co_await NextFrame();
        trace.push_back("never");
    }
    Routine StopsItself() {
        slot.Stop();
        trace.push_back("goes on to its next wait");
        co_await NextFrame();
        trace.push_back("never");
    }
};
MW_COMPONENT(Runner, Behaviour);

using Routines = WorldTest;

TEST_F(Routines, RunToFirstWaitInsideStartAndZeroSecondsCostNoFrame) {
    auto& r = Make("R").Add<Runner>();
    const auto frame0 = FrameCount();
    const RoutineHandle h = StartRoutine(r, r.Steps());
    EXPECT_EQ(r.trace, (std::vector<std::string>{"begin", "after 0 s @" + std::to_string(frame0)}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(r.trace.back(), "next @" + std::to_string(frame0 + 1));
    Frames(5);
    EXPECT_EQ(r.trace.back(), "end");
    EXPECT_EQ(r.trace[r.trace.size() - 2], "t=100"); // ends exactly on 1
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, DeactivatingKillsDisablingDoesNot) {
    auto& r = Make("R").Add<Runner>();
    RoutineHandle h = StartRoutine(r, r.Steps());
    r.SetEnabled(false);
    EXPECT_TRUE(h.IsRunning());
    r.Owner().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // None starts on an inactive object.
    EXPECT_FALSE(StartRoutine(r, r.Steps()).IsRunning());
}

// An awaited routine's first step runs inside its waiter's step, and the waiter goes on in the frame the awaited one
// ends: phases awaited one after the other cost no frame between them.
TEST_F(Routines, AwaitedRoutinesStartAtOnceAndHandBackInTheFrameTheyEnd) {
    auto& r = Make("R").Add<Runner>();
    const auto f0 = FrameCount();
    auto at = [&](int later) { return " @" + std::to_string(f0 + later); };
    StartRoutine(r, r.Phases());
    Frames(7);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"a" + at(0), "a" + at(1), "a" + at(2), "b" + at(3), "b" + at(4),
                                                 "b" + at(5), "done" + at(6)}));
}

// A routine awaited as a step of another ends with it; one started on its own and awaited by its handle outlives
// its waiter.
TEST_F(Routines, AwaitedChildResumesItsParentAndEndsWithIt) {
    auto& r = Make("R").Add<Runner>();
    RoutineHandle parent = StartRoutine(r, r.Parent());
    RunFor(0.2f);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"parent", "child done", "parent resumed"}));
    r.trace.clear();
    parent = StartRoutine(r, r.Parent());
    parent.Stop();
    RunFor(0.2f);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"parent"}));
    EXPECT_EQ(world.Routines().Count(), 0u);

    // Restarting a slot whose routine waits for a step stops that step too: the two never run side by side.
    r.trace.clear();
    r.slot.Restart(&r, r.Phases());
    Frames(1);
    r.slot.Restart(&r, r.Phases());
    Frames(8);
    const auto f = std::count_if(r.trace.begin(), r.trace.end(), [](const std::string& t) { return t[0] == 'a'; });
    EXPECT_EQ(f, 5) << "two steps of the first run, three of the second";
    EXPECT_EQ(std::count_if(r.trace.begin(), r.trace.end(), [](const std::string& t) { return t[0] == 'd'; }), 1);
}

TEST_F(Routines, ARoutineAwaitedByItsHandleOutlivesItsWaiter) {
    auto& r = Make("R").Add<Runner>();
    const RoutineHandle child = StartRoutine(r, r.Child());
    RoutineHandle waiter = StartRoutine(r, r.Awaits(child));
    Frames(1);
    waiter.Stop();
    RunFor(0.2f);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"child done"}));
}

TEST_F(Routines, StoppedWhileRunningGoesOnToItsNextWait) {
    auto& r = Make("R").Add<Runner>();
    r.slot.Restart(&r, r.StopsItself());
    EXPECT_FALSE(r.slot.IsRunning());
    Frames(2);
    EXPECT_EQ(r.trace, std::vector<std::string>{"goes on to its next wait"});
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    auto& r = Make("R").Add<Runner>();
    StartRoutine(r, r.Throws());
    RoutineHandle h = StartRoutine(r, r.Steps());
    AllowError("routine failed");
    Frames(3);
    EXPECT_TRUE(h.IsRunning() || r.trace.back() == "end");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(Routines, DestroyingTheHostFromItsOwnRoutineIsSafe) {
    auto& r = Make("R").Add<Runner>();
    const Ref<Runner> ref(&r);
    StartRoutine(r, r.DestroysHost());
    EXPECT_FALSE(ref);
    Frames(3);
    EXPECT_EQ(Scheduler::Current().Count(), 0u);
}

} // namespace
} // namespace Mirrowen::Engine
