// What the engine carries for every behaviour: handlers that take only what they use, vetoes that forget the dead,
// required siblings, the save moments, holds, and timed calls owned by their host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/object/veto.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hold.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Each handler writes its own word into the list, so one comparison shows which handlers ran, in
// what order and with which arguments.
class Hearer : public Behaviour {
public:
    std::vector<std::string> heard;
    void Everything(Ref<Behaviour>, int n, float) { heard.push_back("all " + std::to_string(n)); }
    void OnlyTheCount(int n, float) { heard.push_back("count " + std::to_string(n)); }
    void OnlyTheSender(Ref<Behaviour> sender) { heard.push_back(sender ? "sender" : "no sender"); }
    void Nothing() { heard.push_back("nothing"); }
    // The returned bool is the answer a Veto collects: 3 passes, 1 does not.
    bool Objects(int n) { return n > 2; }
};
MW_COMPONENT(Hearer, Behaviour);

using Pattern = Testing::WorldTest;

// Handlers are bound to a three-argument event, each taking a different part of the arguments in
// their original order. The expected list also fixes that they run in the order they were added.
TEST_F(Pattern, HandlersTakeOnlyTheArgumentsTheyUse) {
    auto& sender = Make("Sender").Add<Hearer>();
    auto& l = Make("Hearer").Add<Hearer>();
    Event<Ref<Behaviour>, int, float> changed;
    changed.Add<&Hearer::Everything>(&l);
    changed.Add<&Hearer::OnlyTheCount>(&l);
    changed.Add<&Hearer::OnlyTheSender>(&l);
    changed.Add<&Hearer::Nothing>(&l);
    changed.Add(&l, [&l](float f) { l.heard.push_back("closure " + std::to_string(static_cast<int>(f))); });
    changed.Raise(Ref<Behaviour>(&sender), 3, 7.f);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"all 3", "count 3", "sender", "nothing", "closure 7"}));

    // Removal finds a shortened handler as it was added.
    changed.Remove<&Hearer::OnlyTheSender>(&l);
    l.heard.clear();
    changed.Raise(Ref<Behaviour>(&sender), 1, 0.f);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"all 1", "count 1", "nothing", "closure 0"}));
}

// The same method on the same object counts once, so three adds leave two answerers. Both accept
// 3, since 3 > 2, and both decline 1.
TEST_F(Pattern, AVetoForgetsAnAnswererThatIsDestroyedAndHoldsEachOnce) {
    Veto<int> veto;
    auto& first = Make("First").Add<Hearer>();
    auto& second = Make("Second").Add<Hearer>();
    veto.Add<&Hearer::Objects>(&first);
    veto.Add<&Hearer::Objects>(&first);
    veto.Add<&Hearer::Objects>(&second);
    EXPECT_EQ(veto.Count(), 2u);
    EXPECT_TRUE(veto.Invoke(3));
    EXPECT_FALSE(veto.Invoke(1));

    world.DestroyImmediate(first.Owner());
    Frames(2); // the memory is gone too
    EXPECT_EQ(veto.Count(), 1u);
    EXPECT_TRUE(veto.Invoke(3));
    world.DestroyImmediate(second.Owner());
    Frames(2);
    // With no answerer left the result is false, even for 3, which Objects would accept. A caller
    // can tell this from a refusal by asking Empty.
    EXPECT_FALSE(veto.Invoke(3));
    EXPECT_TRUE(veto.Empty());
}

// Raises an event from its destroy hook, as a thing that lets go of what it holds does.
class Departing : public Behaviour {
public:
    // Both pointers must be set before the object is destroyed, because the destroy hook uses them
    // without a test, and what they point to must outlive it.
    Event<int>* changed = nullptr;
    std::vector<std::string>* heard = nullptr;
    void Hear(int n) { heard->push_back(Name() + " " + std::to_string(n)); }

private:
    // The number sent is the count of lines heard so far, which tells the raises apart in the
    // list.
    void WhenDestroyed() override { changed->Raise(static_cast<int>(heard->size())); }
};
MW_COMPONENT(Departing, Behaviour);

TEST_F(Pattern, ABehaviourWhoseDestroyHookHasBegunHearsNoMore) {
    Event<int> changed;
    std::vector<std::string> heard;
    auto& box = Make("Box");
    for (const char* name : {"first", "second"}) {
        auto& d = Make(name, &box).Add<Departing>();
        d.SetName(name);
        d.changed = &changed;
        d.heard = &heard;
        changed.Add<&Departing::Hear>(&d);
    }
    // The first hook raises 0 while the list is empty, and the second child writes "second 0". The
    // second hook then raises 1; a line ending in 1 would mean that a behaviour already in its
    // destroy hook was still called.
    world.DestroyImmediate(box);
    // The first one's hook reaches only the second, still standing; the second's reaches nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"second 0"}));
}

class NeedsABody : public Behaviour {
public:
    Required<Rigidbody2D> body{this};
    int created = 0, started = 0, frames = 0;
    bool boundFirst = false;

private:
    // The counter is still 0 only if binding runs ahead of WhenCreated, so the flag records the
    // order of the two hooks.
    void BindToObject() override { boundFirst = created == 0; }
    void WhenCreated() override { ++created; }
    void WhenStarted() override {
        ++started;
        body->SetSimulated(false); // no test: it is there
    }
    void EachFrame() override { ++frames; }
};
MW_COMPONENT(NeedsABody, Behaviour);

TEST_F(Pattern, ARequiredSiblingIsFoundBeforeCreationOrTheBehaviourStaysOff) {
    auto& with = Make("With");
    with.Add<Rigidbody2D>();
    auto& ok = with.Add<NeedsABody>();
    Frames(2);
    EXPECT_TRUE(ok.boundFirst);
    EXPECT_EQ(ok.created, 1);
    EXPECT_EQ(ok.started, 1);
    EXPECT_GT(ok.frames, 0);
    // The body was switched off through the required reference in WhenStarted, so this shows that
    // the reference found the sibling on the same object.
    EXPECT_FALSE(with.Get<Rigidbody2D>()->Simulated());

    AllowError("needs a");
    auto& broken = Make("Without").Add<NeedsABody>();
    // Switching it on by hand must not get round the missing body: it is still off three frames
    // later.
    broken.SetEnabled(true);
    Frames(3);
    EXPECT_FALSE(broken.Enabled());
    // The counters only go up, so a sum of zero means that none of the three hooks ran.
    EXPECT_EQ(broken.created + broken.started + broken.frames, 0);
}

class SaveMoments : public Behaviour {
public:
    // Must be set before the first save hook runs, as both hooks write through it untested.
    std::vector<std::string>* log = nullptr;

private:
    void WhenSaving() override { log->push_back(Name() + " saving"); }
    void WhenLoaded() override { log->push_back(Name() + " loaded"); }
};
MW_COMPONENT(SaveMoments, Behaviour);

TEST_F(Pattern, SaveMomentsReachEveryCreatedBehaviourInTheScenesOrder) {
    std::vector<std::string> log;
    auto add = [&](SceneObject& o, const char* name) {
        auto& s = o.Add<SaveMoments>();
        s.SetName(name);
        s.log = &log;
        return &s;
    };
    auto& room = Make("Room");
    add(room, "room");
    auto& shelf = Make("Shelf", &room);
    add(shelf, "shelf");
    Make("Idle").Add<Hearer>(); // does not override the hooks: never called
    auto& off = Make("Off");
    add(off, "off")->SetEnabled(false); // switched off: still hears it, its state is saved too
    world.CallSaveHooks(SaveMoment::Saving);
    // This moment leaves no line in the log, because SaveMoments overrides only the saving and
    // loaded hooks.
    world.CallSaveHooks(SaveMoment::Saved);
    world.CallSaveHooks(SaveMoment::Loaded);
    EXPECT_EQ(log, (std::vector<std::string>{"room saving", "shelf saving", "off saving", "room loaded", "shelf loaded",
                                             "off loaded"}));
}

TEST_F(Pattern, AHoldPutsTheColliderBackWhenItEndsAndSavesSeeItsNormalState) {
    auto& lamp = Make("Lamp");
    auto& collider = lamp.Add<BoxCollider2D>();
    auto& body = lamp.Add<Rigidbody2D>();
    {
        // Two holds on one collider overlap here, so that releasing one can be told from releasing
        // the last. For a body, being held shows in Simulated rather than Enabled.
        Held first = Hold(collider);
        Held second = Hold(collider);
        Held sleeping = Hold(body);
        EXPECT_FALSE(collider.Enabled());
        EXPECT_FALSE(body.Simulated());
        {
            // The normal state shows only while this object lives; when its scope closes the holds
            // take effect again.
            const HoldsSuspended saving;
            EXPECT_TRUE(collider.Enabled());
            EXPECT_TRUE(body.Simulated());
        }
        EXPECT_FALSE(collider.Enabled());
        first.Release();
        EXPECT_FALSE(collider.Enabled()); // the second still holds it
    }
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(body.Simulated());

    // A collider that was off before the hold stays off after it.
    collider.SetEnabled(false);
    // The hold gives back the state it found, which here is off, rather than switching the
    // collider on.
    Hold(collider).Release();
    EXPECT_FALSE(collider.Enabled());
    EXPECT_EQ(HeldCount(), 0u);
}

class Wobbly : public Behaviour {
public:
    Ref<Collider2D> collider;
    RoutineSlot wobble;
    float angle = 0;
    // The hold is a local of the coroutine, so it lasts as long as the routine's frame: it ends
    // when the routine finishes and also when the routine is stopped halfway. The collider must be
    // set before the routine runs.
    Routine Wobble() {
        auto off = Hold(collider);
        co_await OverAngle(1.f, 350.f, 10.f, [this](float a) { angle = a; });
    }
};
MW_COMPONENT(Wobbly, Behaviour);

TEST_F(Pattern, AHoldInARoutineEndsWhenTheRoutineIsStoppedAndTurnsGoTheShortWay) {
    auto& o = Make("Top");
    auto& w = o.Add<Wobbly>();
    w.collider = Ref<Collider2D>(&o.Add<CircleCollider2D>());
    w.wobble.Restart(&w, w.Wobble());
    RunFor(0.5f);
    EXPECT_FALSE(w.collider->Enabled());
    // Going from 350 to 10 the short way is 20 degrees, so halfway the angle is near 0 or 360. The
    // long way would be near 180.
    EXPECT_TRUE(w.angle > 350.f || w.angle < 10.f) << w.angle; // through 0, not back through 180
    w.wobble.Stop();
    Frames(1);
    EXPECT_TRUE(w.collider->Enabled());

    w.wobble.Restart(&w, w.Wobble());
    RunFor(1.1f);
    // The turn takes one second, so it is over by now, and it ends on 10 as given, not on 370.
    // This time the hold ended because the routine ran out, not through Stop.
    EXPECT_FLOAT_EQ(w.angle, 10.f);
    EXPECT_TRUE(w.collider->Enabled());
}

class AlarmClock : public Behaviour {
public:
    int ticks = 0, rings = 0;
    std::vector<float> seen;
    void Ring() { ++rings; }
    Routine Eased() {
        co_await Over(
            0.5f, [this](float t) { seen.push_back(t); }, Ease::InQuad);
    }
    // The step answers whether to go on. The first progress at or above 0.5 is still recorded,
    // then the wait ends and the ring after it shows that the routine itself carried on.
    Routine Cut() {
        co_await Over(1.f, [this](float t) {
            seen.push_back(t);
            return t < 0.5f;
        });
        ++rings;
    }
};
MW_COMPONENT(AlarmClock, Behaviour);

TEST_F(Pattern, AfterAndEveryBelongToTheirHost) {
    auto& clock = Make("AlarmClock").Add<AlarmClock>();
    After(clock, 0.5f, &AlarmClock::Ring);
    // Ticks fall due at 0.25 and 0.5 seconds and the ring at 0.5. At 0.45 there is thus one tick
    // and no ring, at 0.55 two ticks and one ring. The repeating call stays pending until it is
    // cancelled.
    TimedCall tick = Every(clock, 0.25f, [&clock] { ++clock.ticks; });
    RunFor(0.45f);
    EXPECT_EQ(clock.rings, 0);
    EXPECT_EQ(clock.ticks, 1);
    RunFor(0.1f);
    EXPECT_EQ(clock.rings, 1);
    EXPECT_EQ(clock.ticks, 2);
    EXPECT_TRUE(tick.Pending());
    tick.Cancel();
    RunFor(1.f);
    EXPECT_EQ(clock.ticks, 2);
    EXPECT_FALSE(tick.Pending());

    // A host that goes takes its calls along.
    TimedCall late = After(clock, 0.5f, &AlarmClock::Ring);
    world.Destroy(clock.Owner());
    // One frame is far short of the half second, so the call is no longer pending because its host
    // went, not because it rang.
    Frames(1);
    EXPECT_FALSE(late.Pending());
}

TEST_F(Pattern, OverEasesItsProgressEndsExactlyAtOneAndAStepCanEndItEarly) {
    auto& host = Make("Host").Add<AlarmClock>();
    StartRoutine(host, host.Eased());
    RunFor(0.6f);
    const std::vector<float>& seen = host.seen;
    ASSERT_GT(seen.size(), 10u);
    // Halfway through, plain progress would be about 0.5; squared by the easing it is about 0.25,
    // well under the limit.
    EXPECT_LT(seen[seen.size() / 2], 0.4f); // eased in: slow at first
    EXPECT_FLOAT_EQ(seen.back(), 1.f);

    // A step that answers false ends the wait there.
    host.seen.clear();
    StartRoutine(host, host.Cut());
    RunFor(0.7f);
    EXPECT_EQ(host.rings, 1);
    EXPECT_GE(host.seen.back(), 0.5f);
    // The routine was given 0.7 of its one second, so without the early end the last value would
    // be near 0.7. The margin above 0.5 allows for the frame that crosses it.
    EXPECT_LT(host.seen.back(), 0.55f);
}

} // namespace
} // namespace Mirrowen::Engine
