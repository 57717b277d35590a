/*
 * Drives a StateMachine and its actions inside a small test world and checks where events,
 * finished actions, copies and restarts leave it. Tests generally build an object while it is
 * inactive, add states, variables and actions, then activate it; the machine starts with the first
 * frame, or earlier if an event or forced state reaches it. Time passes through Frames and RunFor,
 * so waits and tweens follow world time. NoteAction writes its steps to the fixture's list, which
 * shows the order in which a state's actions are entered, left and reset. The last test leaves the
 * machine unstarted and checks its names alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tween.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Writes each step it receives to a shared list, and can send an event or finish when entered.
class NoteAction : public MachineAction {
public:
    // Borrowed, not owned: the fixture points it at its own list. While it is null, the action
    // still sends and finishes but records nothing.
    std::vector<std::string>* log = nullptr;
    std::string sendOnEnter;
    bool finishOnEnter = false;

private:
    // An entry is made of state, action name and step, so action "a" of state "Full" writes
    // "Full.a.enter" on entry.
    void Note(const std::string& step) {
        if (log)
            log->push_back(state + "." + Name() + "." + step);
    }
    void Prepare() override { Note("prepare"); }
    // The note comes first, so that "enter" stands in the list ahead of whatever the finish or the
    // event sets off.
    void Enter() override {
        Note("enter");
        if (finishOnEnter)
            Finish();
        SendEvent(sendOnEnter);
    }
    void Exit() override { Note("exit"); }
    // Reset is a step of stopping the machine, not of leaving a state: a plain transition logs
    // "exit" alone, a stop logs "exit" and then "reset".
    void Reset() override { Note("reset"); }
};
MW_COMPONENT(NoteAction, MachineAction);

// A receiver for operations called by name.
class Counter : public Behaviour {
public:
    int plays = 0, total = 0;
    void Play() { ++plays; }
    void Add(int n) { total += n; }
};
// The strings are what CallOperationAction looks an operation up by, and what the machine check
// draws on when it suggests "Play" for "Pley".
MW_REGISTER(Counter, Behaviour) {
    type.Operation<&Counter::Play>("Play");
    type.Operation<&Counter::Add>("Add");
}

// Transitions are written as pairs of event and target state: {"Fill", "Full"} goes to Full when
// Fill arrives. Without the second argument no event leads out of the state, unless the machine's
// anyState list has one.
MachineState State(std::string name, std::vector<MachineTransition> transitions = {}) {
    return {std::move(name), std::move(transitions)};
}

struct Machines : Testing::WorldTest {
    std::vector<std::string> log;

    // The object stays inactive while it is built, as a scene builds it.
    StateMachine& Build(SceneObject& o, std::vector<MachineState> states) {
        // The object is left inactive on return. The caller adds variables and actions and then
        // activates it; activated sooner, the machine could start before they are in place.
        o.SetActive(false);
        auto& m = o.Add<StateMachine>();
        m.states = std::move(states);
        return m;
    }
    // An action belongs to the state it names. Several may name the same state, and they are
    // entered in the order they were added.
    NoteAction& Note(SceneObject& o, std::string state, std::string name) {
        auto& a = o.Add<NoteAction>();
        a.state = std::move(state);
        a.SetName(std::move(name));
        a.log = &log;
        return a;
    }
};

// On Fill, action "a" sends Pour while it is being entered. That event waits until the entry is
// over, then takes the machine on to Empty, all before the outer SendEvent returns.
TEST_F(Machines, EventsAreHandledInsideTheCallInOrder) {
    auto& o = Make("Cup");
    auto& m = Build(o, {State("Idle", {{"Fill", "Full"}}), State("Full", {{"Pour", "Empty"}}), State("Empty")});
    Note(o, "Full", "a").sendOnEnter = "Pour"; // queued behind nothing, so handled before SendEvent returns
    Note(o, "Full", "b");                      // cut short: the state is left before it starts
    Note(o, "Empty", "c");
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(m.ActiveStateName(), "Idle");
    // Drops whatever the start wrote, so that the comparison below sees the steps of one event.
    log.clear();
    m.SendEvent("Fill");
    EXPECT_EQ(m.ActiveStateName(), "Empty");
    // "b" appears neither as entered nor as left: an action that was not entered gets no Exit.
    EXPECT_EQ(log, (std::vector<std::string>{"Full.a.enter", "Full.a.exit", "Empty.c.enter"}));
    m.SendEvent("NoSuchEvent");
    // Fill is a real event, but its transition belongs to Idle. In Empty it does as little as an
    // unknown name.
    m.SendEvent("Fill");
    EXPECT_EQ(m.ActiveStateName(), "Empty");
}

TEST_F(Machines, AnEventSentEveryFrameIsHandledEveryFrame) {
    auto& o = Make("Lamp");
    auto& m = Build(o, {State("Off", {{"Tap", "On"}}), State("On", {{"Tap", "Off"}})});
    o.SetActive(true);
    int entered = 0;
    // Added before the first tap starts the machine, so the entry into Off is counted too.
    m.StateEntered.Add(&o, [&](std::string) { ++entered; });
    for (int i = 0; i < 9; ++i) {
        m.SendEvent("Tap");
        Frames(1);
    }
    EXPECT_EQ(entered, 10); // the start state, then one per tap
    // Nine taps from Off are an odd number of switches, which ends in On.
    EXPECT_EQ(m.ActiveStateName(), "On");
}

TEST_F(Machines, EventsBeforeTheFirstFrameStartTheMachineFirst) {
    auto& o = Make("Door");
    auto& m = Build(o, {State("Shut", {{"Open", "Open"}}), State("Open")});
    m.startState = "Shut";
    o.SetActive(true);
    // Activation alone does not enter a state: until a frame or an event starts the machine, the
    // active state's name is empty.
    EXPECT_EQ(m.ActiveStateName(), "");
    // The machine first enters Shut and then handles the event from there. An event handled before
    // the start would find no active state with a transition for it.
    m.SendEvent("Open");
    EXPECT_EQ(m.ActiveStateName(), "Open");
}

// At run time a name that leads nowhere is logged or ignored, never taken: the machine goes on where it is.
TEST_F(Machines, NamesThatLeadNowhereChangeNothing) {
    auto& o = Make("Jar");
    // The misspelt "Opne" is deliberate, as is "Shutt" below: both must fail to resolve while the
    // machine keeps running.
    auto& m = Build(o, {State("Shut", {{"Open", "Opne"}, {"Tip", "Open"}}), State("Open")});
    m.startState = "Shutt";
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(m.ActiveStateName(), "Shut"); // an unknown start state starts in the first
    m.SendEvent("Open");                    // its transition leads to no state
    m.SendEvent("Nobody");                  // no transition takes it
    EXPECT_FALSE(m.SetState("open"));       // names are case-sensitive
    EXPECT_EQ(m.ActiveStateName(), "Shut");
    // A valid event still works after the refused ones, so they left the machine running and its
    // queue usable.
    m.SendEvent("Tip");
    EXPECT_EQ(m.ActiveStateName(), "Open");
}

// Ringing has two actions: the note finishes on entry, the wait after 0.5 seconds. Done has to
// hold back for the slower one, so the state still stands after 0.45 seconds and has changed after
// another 0.1.
TEST_F(Machines, DoneFollowsWhenEveryActionHasFinished) {
    auto& o = Make("Bell");
    auto& m = Build(o, {State("Ringing", {{"Done", "Quiet"}}), State("Quiet")});
    auto& wait = o.Add<WaitAction>();
    wait.state = "Ringing";
    wait.seconds = 0.5f;
    Note(o, "Ringing", "n").finishOnEnter = true;
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(m.ActiveStateName(), "Ringing");
    RunFor(0.45f);
    EXPECT_EQ(m.ActiveStateName(), "Ringing");
    RunFor(0.1f);
    EXPECT_EQ(m.ActiveStateName(), "Quiet");
}

// A machine rests in a frame once its state has sent its end, or while it is stopped; every way into a state wakes it,
// so that the state's actions go on in the frames that follow.
TEST_F(Machines, AMachineAtRestWakesWithEveryStateItEnters) {
    struct Case {
        const char* what;
        std::function<void(StateMachine&)> enter; // leads into "Ringing"
    };
    // The last two cases change the start state before they stop the machine, since a restart
    // would otherwise lead to Quiet, the first state in the list.
    const std::vector<Case> cases = {
        {"an event", [](StateMachine& m) { m.SendEvent("Ring"); }},
        {"a forced state", [](StateMachine& m) { m.SetState("Ringing"); }},
        {"a restart", [](StateMachine& m) { m.startState = "Ringing", m.SetEnabled(false), m.SetEnabled(true); }},
        {"its object activated",
         [](StateMachine& m) { m.startState = "Ringing", m.Owner().SetActive(false), m.Owner().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& o = Make("Bell");
        auto& m = Build(o, {State("Quiet", {{"Ring", "Ringing"}}), State("Ringing", {{"Done", "Quiet"}})});
        auto& wait = o.Add<WaitAction>();
        wait.state = "Ringing";
        wait.seconds = 0.3f;
        o.SetActive(true);
        Frames(2);
        // Quiet has nothing to wait for and no transition on Done, so the machine stays in it and
        // needs no more frames.
        EXPECT_TRUE(world.IsResting(m, World::HookList::Frame)) << "a state without actions has ended";
        c.enter(m);
        EXPECT_EQ(m.ActiveStateName(), "Ringing");
        // Slightly longer than the wait of 0.3 seconds. If entering Ringing did not wake the
        // machine, the wait would get no frames and the state would not change.
        RunFor(0.35f);
        EXPECT_EQ(m.ActiveStateName(), "Quiet") << "the wait went on to its end";
        Frames(1);
        EXPECT_TRUE(world.IsResting(m, World::HookList::Frame));
        m.SetEnabled(false);
        Frames(1);
        EXPECT_FALSE(world.IsResting(m, World::HookList::Frame)) << "off the list";
        // Removes this case's Bell at once, so that the next case starts without it.
        world.DestroyImmediate(o);
    }
}

// Disabling the machine and deactivating its object must have the same effect: the active action
// is left and then reset, and the next start begins in A.
TEST_F(Machines, ReEnablingRestartsFromTheStartState) {
    auto& o = Make("Toy");
    auto& m = Build(o, {State("A", {{"Go", "B"}}), State("B")});
    Note(o, "B", "n");
    o.SetActive(true);
    Frames(1);
    m.SendEvent("Go");
    log.clear();
    for (bool viaObject : {false, true}) {
        // In the first pass the machine is already in B, which takes no Go, so nothing happens. In
        // the second it has restarted in A and this brings it back to B.
        m.SendEvent("Go");
        ASSERT_EQ(m.ActiveStateName(), "B");
        log.clear();
        if (viaObject)
            o.SetActive(false);
        else
            m.SetEnabled(false);
        EXPECT_EQ(m.ActiveStateName(), "");
        m.SendEvent("Go"); // a stopped machine hears nothing
        if (viaObject)
            o.SetActive(true);
        else
            m.SetEnabled(true);
        EXPECT_EQ(m.ActiveStateName(), "A") << viaObject;
        // The list holds the steps of the stop alone: the Go sent meanwhile was dropped rather
        // than kept for the restart, and A has no action to write anything.
        EXPECT_EQ(log, (std::vector<std::string>{"B.n.exit", "B.n.reset"})) << viaObject;
    }
}

TEST_F(Machines, ForcedStatesAndLookUps) {
    auto& parent = Make("Shelf");
    auto& machine = Build(parent, {State("Closed"), State("Open")});
    machine.machineName = "Lid";
    auto& child = Make("Book", &parent);
    parent.SetActive(true);
    // The search climbs from the book to the shelf and compares machineName, not the object's
    // name. With no match it gives an empty reference.
    EXPECT_EQ(StateMachine::FindInParents(child, "Lid").Get(), &machine);
    EXPECT_FALSE(StateMachine::FindInParents(child, "Other"));
    // A forced state needs no transition, as Closed has none, and it works before the first frame
    // has run.
    EXPECT_TRUE(machine.SetState("Open"));
    EXPECT_EQ(machine.ActiveStateName(), "Open");
    EXPECT_FALSE(machine.SetState("Ajar"));
    EXPECT_EQ(machine.ActiveStateName(), "Open");
}

// Neither state has an action, so each one is done as soon as it is entered and Done leads
// straight to the other. The machine limits how many states one call may enter, logs an error at
// the limit and stays running.
TEST_F(Machines, ALoopOfInstantTransitionsIsStoppedAndLogged) {
    auto& o = Make("Spinner");
    auto& m = Build(o, {State("A", {{"Done", "B"}}), State("B", {{"Done", "A"}})});
    AllowError("states entered in one call");
    o.SetActive(true);
    // No transition takes this event; sending it serves to start the machine, which sets the loop
    // going.
    m.SendEvent("Anything");
    EXPECT_TRUE(m.IsRunning());
    Frames(1);
}

TEST_F(Machines, VariablesAreTypedAndMayBeUnset) {
    auto& o = Make("Pot");
    auto& m = Build(o, {});
    m.variables = {{.name = "count", .kind = VariableKind::Integer, .set = true, .integer = 3},
                   {.name = "hot", .kind = VariableKind::Bool},
                   {.name = "where", .kind = VariableKind::Vector},
                   {.name = "lid", .kind = VariableKind::Object, .objectType = "Transform"}};
    o.SetActive(true);
    EXPECT_EQ(m.GetInt("count"), 3);
    // Unset, which is not the same as holding false: the variable exists and has a kind, but no
    // value yet.
    EXPECT_FALSE(m.GetBool("hot"));
    EXPECT_FALSE(m.FindVariable("hot")->IsSet());
    EXPECT_FALSE(m.GetInt("hot")); // another kind
    EXPECT_FALSE(m.GetInt("missing"));
    EXPECT_TRUE(m.SetBool("hot", false));
    EXPECT_EQ(m.GetBool("hot"), false);
    // A setter of the wrong kind is refused rather than converted, so the count stays 3 and does
    // not become 1.
    EXPECT_FALSE(m.SetFloat("count", 1.5f)); // the kind stays
    EXPECT_EQ(m.GetInt("count"), 3);
    EXPECT_TRUE(m.SetVector("where", {1, 2, 3}));
    EXPECT_EQ(*m.GetVector("where"), Vec3(1, 2, 3));
    // objectType limits what the variable accepts: the machine itself is refused, the object's
    // Transform is taken.
    EXPECT_FALSE(m.SetObject("lid", Ref<Object>(&m))); // not a transform
    EXPECT_TRUE(m.SetObject("lid", Ref<Object>(&o.GetTransform())));
    // Clearing takes away the value, so that reading the count gives nothing, not 0.
    EXPECT_TRUE(m.ClearVariable("count"));
    EXPECT_FALSE(m.GetInt("count"));
}

// A list of pictures is a variable like the others: read whole, set while it holds any, and of its own kind.
TEST_F(Machines, AVariableMayHoldAListOfPictures) {
    auto& o = Make("Bag");
    auto& m = Build(o, {});
    Ref<Texture> texture(Texture::Create(4, 4));
    const std::vector<Ref<Sprite>> pictures{Ref<Sprite>(Sprite::Create(texture)), Ref<Sprite>(Sprite::Create(texture))};
    // The first list is given without the set flag: for this kind, holding at least one picture is
    // what makes the variable set.
    m.variables = {{.name = "states", .kind = VariableKind::Pictures, .pictures = pictures},
                   {.name = "none", .kind = VariableKind::Pictures},
                   {.name = "count", .kind = VariableKind::Integer, .set = true, .integer = 2}};
    o.SetActive(true);
    EXPECT_EQ(m.GetPictures("states"), pictures);
    EXPECT_TRUE(m.FindVariable("states")->IsSet());
    EXPECT_FALSE(m.FindVariable("none")->IsSet()) << "an empty list is unset";
    EXPECT_TRUE(m.GetPictures("count").empty()) << "another kind";
    EXPECT_TRUE(m.GetPictures("missing").empty());
    MachineVariable copy{.name = "copy", .kind = VariableKind::Pictures};
    // A value passes between variables of the same kind whatever their names. The integer below is
    // refused.
    EXPECT_TRUE(copy.TakeValueFrom(*m.FindVariable("states")));
    EXPECT_EQ(copy.pictures, pictures);
    EXPECT_FALSE(copy.TakeValueFrom(*m.FindVariable("count")));
    EXPECT_TRUE(m.ClearVariable("states"));
    EXPECT_TRUE(m.GetPictures("states").empty());
}

// The five actions all start inside the one SendEvent. The instant ones have done their work when
// it returns, while the move needs a second of world time.
TEST_F(Machines, BuiltInActionsSetCallMoveAndActivate) {
    auto& o = Make("Oven");
    auto& door = Make("Door", &o);
    auto& counter = o.Add<Counter>();
    auto& m = Build(o, {State("Idle", {{"Bake", "Baking"}}), State("Baking")});
    m.variables = {{.name = "heat", .kind = VariableKind::Integer, .set = true, .integer = 1},
                   {.name = "step", .kind = VariableKind::Integer, .set = true, .integer = 5}};
    auto& set = o.Add<SetVariableAction>();
    set.state = "Baking";
    set.variable = "heat";
    set.value.SetInteger(200);
    auto& call = o.Add<CallOperationAction>();
    call.state = "Baking";
    call.operation = "Add";
    // The argument is read from the variable "step", so Add receives 5 and the total goes from 0
    // to 5.
    call.argumentVariable = "step";
    auto& sound = o.Add<PlaySoundAction>();
    sound.state = "Baking";
    sound.source = &counter;
    auto& shut = o.Add<ActivateAction>();
    shut.state = "Baking";
    shut.target = &door;
    shut.active = false;
    shut.undoOnExit = true;
    auto& move = o.Add<MoveAction>();
    move.state = "Baking";
    move.target = &door;
    move.to = {0, 2, 0};
    // Makes the target an offset from where the door stands. It starts at the origin, so it ends
    // at (0, 2, 0).
    move.relative = true;
    move.seconds = 1;
    o.SetActive(true);
    Frames(1);
    m.SendEvent("Bake");
    EXPECT_EQ(m.GetInt("heat"), 200);
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(counter.plays, 1);
    EXPECT_FALSE(door.ActiveSelf());
    RunFor(0.5f);
    // Half of the second gives half of the 2 units. The door moves although the ActivateAction has
    // already switched it off.
    EXPECT_NEAR(door.GetTransform().Position().y, 1, 0.05f);
    RunFor(0.6f);
    EXPECT_EQ(door.GetTransform().Position(), Vec3(0, 2, 0));
    EXPECT_TRUE(move.Finished());
    // Baking has no transitions, so the machine stays there after the move and has to be forced
    // out. Leaving it is what undoes the deactivation.
    m.SetState("Idle");
    EXPECT_TRUE(door.ActiveSelf());
}

// Move, scale and punch run as object tweens with their ease, end exactly on the target and then send their event.
TEST_F(Machines, TweenActionsEaseLandAndSendTheirEvent) {
    struct Case {
        const char* name;
        // Adds the action with its own fields; the loop below fills in what the cases share. A
        // null read marks the punch, which is judged by its peak instead of by half.
        std::function<TweenAction&(SceneObject&)> add;
        std::function<Vec3(const Transform&)> read;
        Vec3 half, end;
    };
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The move should then be at 1 + 4 * 0.75 = 4
    // and the scale at 1 + 2 * 0.75 = 2.5, where a linear run would give 3 and 2.
    const float outQuad = Evaluate(Ease::OutQuad, 0.5f);
    const std::vector<Case> cases = {
        {"move by",
         [](SceneObject& o) -> TweenAction& {
             auto& a = o.Add<MoveAction>();
             a.to = {4, 0, 0};
             a.relative = true;
             return a;
         },
         [](const Transform& t) { return t.Position(); },
         {1 + 4 * outQuad, 0, 0},
         {5, 0, 0}},
        {"scale by",
         [](SceneObject& o) -> TweenAction& {
             auto& a = o.Add<ScaleAction>();
             a.to = {3, 3, 1};
             // For a scale, relative means a factor: 1 times 3 ends at 3. For the move above it is
             // a sum: 1 plus 4 ends at 5.
             a.relative = true;
             return a;
         },
         [](const Transform& t) { return t.LocalScale(); },
         {1 + 2 * outQuad, 1 + 2 * outQuad, 1},
         {3, 3, 1}},
        {"punch scale",
         [](SceneObject& o) -> TweenAction& {
             auto& a = o.Add<PunchAction>();
             a.amount = {0.5f, 0.5f, 0};
             return a;
         },
         nullptr,
         {},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto& o = Make(c.name);
        auto& toy = Make("Teddy");
        // Starts away from the origin, so that a relative move, ending at 5, can be told from an
        // absolute one, ending at 4.
        toy.GetTransform().SetPosition({1, 0, 0});
        auto& m = Build(o, {State("Still", {{"Tap", "Busy"}}), State("Busy", {{"Landed", "Still"}})});
        TweenAction& a = c.add(o);
        a.state = "Busy";
        a.target = &toy;
        a.seconds = 1;
        a.ease = Ease::OutQuad;
        a.doneEvent = "Landed";
        o.SetActive(true);
        Frames(1);
        m.SendEvent("Tap");
        float peak = 0; // a punch swings out and back, so its half-way value says little
        // Ten steps of 0.05 seconds reach the middle of the one-second tween, with the largest
        // scale noted on the way.
        for (int i = 0; i < 10; ++i) {
            RunFor(0.05f);
            peak = std::max(peak, toy.GetTransform().LocalScale().x);
        }
        if (c.read) {
            const Vec3 v = c.read(toy.GetTransform());
            EXPECT_NEAR(v.x, c.half.x, 0.05f) << c.name;
            EXPECT_NEAR(v.y, c.half.y, 0.05f) << c.name;
        } else {
            EXPECT_GT(peak, 1.2f) << c.name;
        }
        EXPECT_EQ(m.ActiveStateName(), "Busy") << c.name;
        RunFor(0.6f);
        EXPECT_EQ(m.ActiveStateName(), "Still") << c.name;
        // Compared exactly: the final value must be written before the done event takes the
        // machine out of Busy, or the toy would stop just short.
        EXPECT_EQ(c.read ? c.read(toy.GetTransform()) : toy.GetTransform().LocalScale(), c.end) << c.name;
    }
}

// Leaving the state stops the tween where it is; stopping every tween, or destroying the target, from a callback
// leaves the action unfinished and the machine sound.
TEST_F(Machines, ATweenActionStopsWithItsStateAndSurvivesItsTween) {
    auto& o = Make("Cart");
    auto& toy = Make("Box");
    auto& m = Build(o, {State("Rest", {{"Go", "Rolling"}}), State("Rolling", {{"Halt", "Rest"}})});
    auto& move = o.Add<MoveAction>();
    move.state = "Rolling";
    move.target = &toy;
    move.to = {10, 0, 0};
    move.seconds = 1;
    o.SetActive(true);
    Frames(1);
    m.SendEvent("Go");
    RunFor(0.3f);
    m.SendEvent("Halt");
    const Vec3 stopped = toy.GetTransform().Position();
    EXPECT_GT(stopped.x, 2);
    RunFor(1);
    EXPECT_EQ(toy.GetTransform().Position(), stopped);
    // Leaving the state has to remove the tween itself, not just hold it: a full second later the
    // box has not moved and no tween is left on it.
    EXPECT_EQ(Tween::Count(toy), 0);

    m.SendEvent("Go");
    // A helper tween on the cart ends after 0.2 seconds, well before the move, and its callback
    // stops every tween while tweens are being run. A stopped tween does not count as completed,
    // so the action sends no end and the machine stays in Rolling.
    Tween::Value(o, 0.f, 1.f, 0.2f, [](float) {}).OnComplete([] { Tween::StopAll(); });
    RunFor(1.2f);
    EXPECT_EQ(m.ActiveStateName(), "Rolling");
    EXPECT_FALSE(move.Finished());
    m.SendEvent("Halt");

    m.SendEvent("Go");
    // The same timing, but now the box goes away in the middle of its move. Nothing below uses toy
    // again; Halt must still be able to leave the state without its target.
    Tween::Value(o, 0.f, 1.f, 0.2f, [](float) {}).OnComplete([&] { world.Destroy(toy); });
    RunFor(1.2f);
    EXPECT_EQ(m.ActiveStateName(), "Rolling");
    m.SendEvent("Halt");
    EXPECT_EQ(m.ActiveStateName(), "Rest");
}

TEST_F(Machines, ACloneCopiesVariablesStatesAndActions) {
    auto& o = Make("Toy");
    auto& inner = Make("Light", &o);
    auto& m = Build(o, {State("Off", {{"On", "On"}}), State("On")});
    m.variables = {{.name = "taps", .kind = VariableKind::Integer, .set = true, .integer = 0},
                   {.name = "light", .kind = VariableKind::SceneObject}};
    auto& act = o.Add<ActivateAction>();
    act.state = "On";
    act.target = &inner;
    act.active = false;
    o.SetActive(true);
    Frames(1);
    // Changed after the start, so that the copy is seen to take the present value, 4, and not the
    // 0 it was declared with.
    m.SetInt("taps", 4);
    m.SetSceneObject("light", &inner);
    SceneObject* copy = SceneObject::Instantiate(o);
    Ref<StateMachine> cm = StateMachine::Find(*copy);
    ASSERT_TRUE(cm);
    // The light is the toy's one child, so child 0 of the copy is the copied light.
    SceneObject& copyLight = copy->GetTransform().Child(0)->Owner();
    EXPECT_EQ(cm->GetInt("taps"), 4);
    // References to objects inside the copied tree are turned to their copies. The variable and
    // the action's target both follow, so On in the copy leaves the original light alone.
    EXPECT_EQ(cm->GetSceneObject("light").Get(), &copyLight);
    EXPECT_EQ(cm->states, m.states);
    Frames(1);
    cm->SendEvent("On");
    EXPECT_FALSE(copyLight.ActiveSelf());
    EXPECT_TRUE(inner.ActiveSelf());
    EXPECT_EQ(m.ActiveStateName(), "Off");
}

// A door that narrows as it swings open and shows its open picture: a copy of a machine that keeps its state (as a
// saved room is restored) comes back as the original was left, showing what the state shows; one that does not,
// and a kept machine that was stopped, start in the start state.
TEST_F(Machines, AKeptStateComesBackInACopy) {
    // The first three fields set up the original; state and width are what its copy must show in
    // the end.
    struct Case {
        bool keep, open, stopFirst;
        const char* state;
        float width;
    };
    // Kept and opened comes back Open at width 0.4. Kept but not opened, opened but not kept, and
    // opened but then stopped all come back Closed at width 1.
    for (const Case c : {Case{true, true, false, "Open", 0.4f}, Case{true, false, false, "Closed", 1},
                         Case{false, true, false, "Closed", 1}, Case{true, true, true, "Closed", 1}}) {
        auto& o = Make("Door");
        auto& picture = Make("Open picture", &o);
        picture.SetActive(false);
        auto& m = Build(o, {State("Closed", {{"Tap", "Open"}}), State("Open", {{"Tap", "Closed"}})});
        m.startState = "Closed";
        m.keepState = c.keep;
        // Gives both states a scale action that sets an absolute width, so whichever state a copy
        // settles in brings the door to that state's width.
        for (const auto& [state, width] : {std::pair{"Open", 0.4f}, std::pair{"Closed", 1.0f}}) {
            auto& scale = o.Add<ScaleAction>();
            scale.state = state;
            scale.to = {width, 1, 1};
            scale.seconds = 0.15f;
        }
        auto& show = o.Add<ActivateAction>();
        show.state = "Open";
        show.target = &picture;
        show.active = true;
        show.undoOnExit = true;
        o.SetActive(true);
        Frames(1);
        if (c.open)
            m.SendEvent("Tap");
        RunFor(0.3f);
        if (c.stopFirst) {
            // Stopping gives up the state reached so far. The machine starts again in Closed, and
            // the wait that follows lets the door widen to 1 before it is copied.
            o.SetActive(false);
            o.SetActive(true);
            RunFor(0.3f);
        }
        SceneObject* copy = SceneObject::Instantiate(o);
        RunFor(0.3f);
        Ref<StateMachine> cm = StateMachine::Find(*copy);
        ASSERT_TRUE(cm);
        const std::string what =
            std::string(c.state) + (c.keep ? " kept" : " not kept") + (c.stopFirst ? " stopped" : "");
        EXPECT_EQ(cm->ActiveStateName(), c.state) << what;
        EXPECT_NEAR(copy->GetTransform().LocalScale().x, c.width, 1e-4f) << what;
        if (c.keep) {
            // With a kept state the picture must agree with it: visible in the Open case and
            // hidden in the two Closed ones.
            EXPECT_EQ(copy->GetTransform().Child(0)->Owner().ActiveSelf(), std::string(c.state) == "Open") << what;
        }
        cm->SendEvent("Tap"); // and it goes on from there
        EXPECT_EQ(cm->ActiveStateName(), std::string(c.state) == "Open" ? "Closed" : "Open") << what;
    }
}

TEST_F(Machines, TheCheckReportsNamesThatDoNotResolve) {
    auto& o = Make("Cup");
    o.Add<Counter>();
    auto& m = Build(o, {State("Empty", {{"Fill", "Ful"}}), State("Full")});
    m.startState = "Emtpy";
    m.variables = {{.name = "level", .kind = VariableKind::Float},
                   {.name = "holder", .kind = VariableKind::Object, .objectType = "NoSuchType"}};
    // A transition from any state also makes its event known, which is why "Spil" below gets
    // "Spill" as its suggestion.
    m.anyState = {{"Spill", "Empty"}};
    auto& set = o.Add<SetVariableAction>();
    set.state = "Full";
    set.variable = "levl";
    auto& send = o.Add<SendEventAction>();
    send.state = "Fulll";
    send.event = "Spil";
    // Names no target, so the operation is looked for on the object's own components, where
    // Counter offers Play and Add.
    auto& call = o.Add<CallOperationAction>();
    call.state = "Full";
    call.operation = "Pley";
    struct Expect {
        const Object* component;
        std::string field, text;
    };
    // The order counts, as the lists are compared index by index: the machine's own problems come
    // first, then those of the actions in the order they were added.
    const std::vector<Expect> expected = {
        {&m, "startState", "unknown state \"Emtpy\"; did you mean \"Empty\"?"},
        {&m, "states[0].transitions[0].to", "unknown state \"Ful\"; did you mean \"Full\"?"},
        {&m, "variables[1].objectType", "unknown type \"NoSuchType\""},
        {&set, "variable", "unknown variable \"levl\"; did you mean \"level\"?"},
        {&send, "state", "unknown state \"Fulll\"; did you mean \"Full\"?"},
        {&send, "event", "unknown event \"Spil\"; did you mean \"Spill\"?"},
        {&call, "operation", "unknown operation \"Pley\"; did you mean \"Play\"?"},
    };
    const std::vector<MachineProblem> problems = CheckMachine(m);
    // Has to stop the test on a mismatch, because the loop uses the expected count to index the
    // problems found.
    ASSERT_EQ(problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(problems[i].component, expected[i].component) << i;
        EXPECT_EQ(problems[i].field, expected[i].field) << i;
        // Compares just the beginning of the message, so it may go on after the expected text.
        EXPECT_EQ(problems[i].message.substr(0, expected[i].text.size()), expected[i].text) << problems[i].message;
    }
}

} // namespace
} // namespace Mirrowen::Engine
