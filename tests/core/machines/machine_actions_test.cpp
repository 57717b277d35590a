/*
 * Runs machine actions inside small state machines and reads the results back from machine
 * variables and the active state. Each test describes states and variables as data, builds them on
 * an inactive object through Build, adds the action under test, and activates the object so that
 * its first state is entered with everything in place. MachineBell supplies an event for the
 * listener tests; the transfer test lets three machines talk to each other.
 */
#include <gtest/gtest.h>

#include "core/machines/event_listener.hpp"
#include "core/machines/fsm_var_transfer.hpp"
#include "core/machines/get_all_children.hpp"
#include "core/machines/get_exceptions.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {

using namespace Engine;

// Something that rings: an event with the ringer and a number, for the listener to hear.
class MachineBell : public Behaviour {
public:
    Event<Ref<MachineBell>, int> OnRang;
    void Ring(int n) { OnRang.Raise(Ref<MachineBell>(this), n); }
};
MW_REGISTER(MachineBell, Behaviour) {
    // EventListener is given its event as a string, so the name registered here has to match the
    // eventName the tests set.
    type.Event<&MachineBell::OnRang>("OnRang");
}

namespace {

MachineVariable Var(std::string name, VariableKind kind) {
    MachineVariable v;
    v.name = std::move(name);
    v.kind = kind;
    return v;
}
// An empty optional leaves the variable without a value, which is not the same as storing 0: the
// tests compare GetInt with an empty optional to see that nothing was written.
MachineVariable Int(std::string name, std::optional<int> value) {
    MachineVariable v = Var(std::move(name), VariableKind::Integer);
    if (value)
        v.SetInteger(*value);
    return v;
}

struct MachineActions : Mirrowen::Testing::WorldTest {
    // A machine whose object stays inactive until the test has added its actions.
    StateMachine& Build(SceneObject& o, std::vector<MachineState> states, std::vector<MachineVariable> vars = {}) {
        o.SetActive(false);
        auto& m = o.Add<StateMachine>();
        m.states = std::move(states);
        m.variables = std::move(vars);
        return m;
    }
};

TEST_F(MachineActions, EventListenerCopiesTheArgumentsItCanAndSendsItsEvent) {
    auto& bellObject = Make("Bell");
    auto& bell = bellObject.Add<MachineBell>();
    auto& o = Make("Listener");
    MachineVariable target = Var("bell", VariableKind::Object);
    // The variable carries its object type by qualified name, taken from the registered type so
    // that it stays in step with the class.
    target.objectType = TypeOf<MachineBell>().QualifiedName();
    auto& m = Build(o, {{"Listening", {{"Rang", "Heard"}}}, {"Heard", {{"Again", "Listening"}}}},
                    {target, Var("who", VariableKind::Object), Int("count", 5), Var("wrong", VariableKind::Text)});
    auto& listener = o.Add<EventListener>();
    listener.state = "Listening";
    listener.targetObject = "bell";
    listener.eventName = "OnRang";
    listener.calledEvent = "Rang";
    m.SetObject("bell", Ref<Object>(&bell));
    o.SetActive(true);
    Frames(1);
    ASSERT_EQ(m.ActiveStateName(), "Listening");

    struct Case {
        std::vector<std::string> results;
        bool whoWritten;
        int count;
    };
    // The second argument is an int: it reaches an Integer variable, an unset slot skips it, a Text one refuses it.
    for (const Case& c : {Case{{"who", "count"}, true, 3}, Case{{"who", ""}, true, 5}, Case{{"", "wrong"}, false, 5}}) {
        // Undoes what the case before wrote. The first case leaves who set and count at 3, while
        // the last expects who empty and count 5, so without the reset it would be judged on old
        // values.
        m.ClearVariable("who");
        m.SetInt("count", 5);
        listener.results = c.results;
        bell.Ring(3);
        // The event is sent in each case, even when an argument was skipped or refused.
        EXPECT_EQ(m.ActiveStateName(), "Heard");
        EXPECT_EQ(m.GetObject("who").Get() == &bell, c.whoWritten);
        EXPECT_EQ(m.GetInt("count"), c.count);
        EXPECT_FALSE(m.GetText("wrong"));
        // Goes back to Listening, so that the next ring finds the listener's state active again.
        m.SendEvent("Again");
    }
}

TEST_F(MachineActions, EventListenerLetsGoOfTheObjectItSubscribedTo) {
    auto& first = Make("First").Add<MachineBell>();
    auto& second = Make("Second").Add<MachineBell>();
    auto& o = Make("Listener");
    MachineVariable target = Var("bell", VariableKind::Object);
    target.objectType = TypeOf<MachineBell>().QualifiedName();
    auto& m = Build(o, {{"Idle", {{"Listen", "Listening"}}}, {"Listening", {{"Stop", "Idle"}}}}, {target});
    auto& listener = o.Add<EventListener>();
    listener.state = "Listening";
    listener.targetObject = "bell";
    listener.eventName = "OnRang";
    m.SetObject("bell", Ref<Object>(&first));
    o.SetActive(true);
    Frames(1);
    m.SendEvent("Listen");
    // One subscription after entering Listening; a second one here would make a single ring be
    // heard twice.
    EXPECT_EQ(first.OnRang.Count(), 1u);

    // The variable moves on while the state is active; leaving drops the subscription it made, not another.
    m.SetObject("bell", Ref<Object>(&second));
    m.SendEvent("Stop");
    EXPECT_EQ(first.OnRang.Count(), 0u);
    EXPECT_EQ(second.OnRang.Count(), 0u);

    m.SendEvent("Listen");
    EXPECT_EQ(second.OnRang.Count(), 1u);
    // Removed while its state is still active, so no state exit comes first: destruction itself
    // has to drop the handler, or the bell would keep one for a component that is gone.
    DestroyImmediate(listener);
    EXPECT_EQ(second.OnRang.Count(), 0u);
}

TEST_F(MachineActions, TheFirstMachineToAnswerAGetFillsIt) {
    // Builds a machine that waits in Idle, moves to Answer on Ask, and there offers its a and b.
    // Values are matched to the asker's list by position and not by name, so a fills x and b fills
    // y.
    auto answerer = [&](const char* name, int a, float b) -> StateMachine& {
        auto& o = Make(name);
        MachineVariable fb = Var("b", VariableKind::Float);
        fb.SetNumber(b);
        auto& m = Build(o, {{"Idle", {{"Ask", "Answer"}}}, {"Answer", {{"Done", "Idle"}}}}, {Int("a", a), fb});
        auto& set = o.Add<FsmVarTransfer>();
        set.state = "Answer";
        set.transferType = TransferType::Set;
        set.vars = {"a", "b"};
        return m;
    };
    auto& first = answerer("First", 7, 2.5f);
    auto& second = answerer("Second", 9, 4.f);

    auto& o = Make("Asker");
    auto& asker = Build(o, {{"Idle", {{"Fetch", "Fetching"}}}, {"Fetching"}},
                        {Int("x", 0), Var("y", VariableKind::Float), Int("z", 1)});
    auto& get = o.Add<FsmVarTransfer>();
    get.state = "Fetching";
    get.eventName = "Ask";
    get.vars = {"x", "y", "z"};
    for (StateMachine* m : {&first, &second, &asker})
        m->Owner().SetActive(true);
    Frames(1);
    // The test adds no FsmVarTransferCaller itself, yet two exist after one frame for three
    // machines, and one of them sits on First's object.
    ASSERT_EQ(FsmVarTransferCaller::Instances().size(), 2u);
    EXPECT_TRUE(first.Owner().Get<FsmVarTransferCaller>()->IsDontSave());

    // No frame runs between this call and the checks, so the whole exchange happens inside it: the
    // asker enters Fetching, First answers with 7 and 2.5, and the request is closed again.
    asker.SendEvent("Fetch");
    EXPECT_EQ(asker.GetInt("x"), 7);
    EXPECT_EQ(asker.GetFloat("y"), 2.5f);
    EXPECT_EQ(asker.GetInt("z"), 1); // nobody gave a third value
    EXPECT_FALSE(FsmVarTransfer::HasPendingRequest());
    EXPECT_EQ(second.ActiveStateName(), "Idle"); // it answered, and found nothing left to fill

    // A position whose kinds differ is skipped.
    get.vars = {"y", "z"};
    asker.SetState("Idle");
    asker.SetInt("z", 1);
    asker.SendEvent("Fetch");
    EXPECT_EQ(asker.GetFloat("y"), 2.5f);
    EXPECT_EQ(asker.GetInt("z"), 1);
}

TEST_F(MachineActions, GetExceptionsFindsTheValueThatOccursTheGivenNumberOfTimes) {
    struct Case {
        int searchCount;
        std::optional<int> searchValue;
        std::optional<int> stored; // none: no event either
    };
    // The list read is 4, 7, unset, 4. Without a wanted value, one occurrence finds 7 and two find
    // 4. Wanting 4 succeeds with a count of 2 but not of 1, because the number of occurrences must
    // match exactly; nothing occurs three times.
    for (const Case& c : {Case{1, {}, 7}, Case{2, {}, 4}, Case{2, 4, 4}, Case{1, 4, {}}, Case{3, {}, {}}}) {
        auto& o = Make("Cards");
        auto& m = Build(
            o, {{"Look", {{"Found", "Found"}}}, {"Found"}},
            {Int("a", 4), Int("b", 7), Int("c", 4), Int("unset", {}), Int("out", {}), Int("wanted", c.searchValue)});
        auto& a = o.Add<GetExceptions>();
        a.state = "Look";
        a.intVariables = {"a", "b", "unset", "c"};
        a.groupEvent = "Found";
        a.storedValue = "out";
        a.searchCount = c.searchCount;
        a.searchValue = "wanted";
        o.SetActive(true);
        Frames(1);
        EXPECT_EQ(m.GetInt("out"), c.stored) << c.searchCount;
        EXPECT_EQ(m.ActiveStateName(), c.stored ? "Found" : "Look");
        DestroyImmediate(o);
    }
}

TEST_F(MachineActions, GetAllChildrenListsOnlyTheDirectChildrenInOrder) {
    auto& shelf = Make("Shelf");
    Make("Cup", &shelf);
    // Jar is a grandchild of Shelf: it must neither raise the count above 2 nor land in the third
    // variable.
    Make("Jar", &Make("Box", &shelf));
    auto& o = Make("Counter");
    auto& m = Build(o, {{"Count"}},
                    {Var("first", VariableKind::SceneObject), Var("second", VariableKind::SceneObject),
                     Var("third", VariableKind::SceneObject), Int("count", {})});
    // Filled beforehand, so that finding it empty later proves the action cleared it.
    m.SetSceneObject("third", Ref<SceneObject>(&o));
    auto& a = o.Add<GetAllChildren>();
    a.state = "Count";
    a.gameObject = &shelf;
    a.storeChildren = {"first", "second", "third"};
    a.storeLenght = "count";
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(m.GetInt("count"), 2);
    EXPECT_EQ(m.GetSceneObject("first").Get(), &Find("Shelf/Cup"));
    EXPECT_EQ(m.GetSceneObject("second").Get(), &Find("Shelf/Box"));
    EXPECT_FALSE(m.GetSceneObject("third")) << "a variable beyond the children is emptied";
    EXPECT_TRUE(a.Finished());
}

} // namespace
} // namespace Mirrowen::Core::Testing
