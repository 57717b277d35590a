// A state that counts: each entry adds its amount to a whole-number variable; an unset one counts from 0, and a
// variable of another kind is left alone with a warning.
#include <gtest/gtest.h>

#include "engine/machine/add_to_variable_action.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct AddToVariable : Testing::WorldTest {
    StateMachine& Counter(MachineVariable variable, int amount) {
        SceneObject& o = Make("Pot");
        o.SetActive(false);
        auto& m = o.Add<StateMachine>();
        m.states = {{"Waiting", {{"Fill", "Filling"}}}, {"Filling", {{"Done", "Waiting"}}}};
        m.variables = {std::move(variable)};
        auto& add = o.Add<AddToVariableAction>();
        add.state = "Filling";
        add.variable = "counter";
        add.amount = amount;
        o.SetActive(true);
        Frames(1);
        return m;
    }
};

TEST_F(AddToVariable, EachEntryAddsItsAmountAndAnUnsetCounterStartsFromNought) {
    StateMachine& m = Counter({.name = "counter", .kind = VariableKind::Integer}, 2);
    for (int i = 0; i < 3; ++i) {
        m.SendEvent("Fill");
        Frames(1);
    }
    EXPECT_EQ(m.GetInt("counter"), 6);
    EXPECT_EQ(m.ActiveStateName(), "Waiting") << "the action finishes at once";
}

TEST_F(AddToVariable, AVariableOfAnotherKindIsLeftAloneAndTheCheckSaysSo) {
    AllowError("no whole-number variable");
    StateMachine& m = Counter({.name = "counter", .kind = VariableKind::Float, .set = true, .number = 1.5f}, 1);
    m.SendEvent("Fill");
    Frames(1);
    EXPECT_EQ(m.GetFloat("counter"), 1.5f);
    std::vector<MachineProblem> problems;
    m.Owner().Get<AddToVariableAction>()->Check(m, problems);
    EXPECT_EQ(problems.size(), 1u);
}

} // namespace
} // namespace Mirrowen::Engine
