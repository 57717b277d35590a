/*
 * Reads an integer variable of the action's machine, adds `amount` and writes it back, all in
 * Enter. Check looks at the same name and kind beforehand, so a scene's mistake can be reported
 * before the warning in Enter would show it.
 */
#include "engine/machine/add_to_variable_action.hpp"

#include "engine/log/log.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(AddToVariableAction, MachineAction, variable, amount);

void AddToVariableAction::Enter() {
    if (Ref<StateMachine> m = Machine()) {
        const MachineVariable* v = m->FindVariable(variable);
        if (v && v->kind == VariableKind::Integer)
            m->SetInt(variable, m->GetInt(variable).value_or(0) + amount);
        else
            LogWarning("{}: no whole-number variable \"{}\" to add to", Describe(this), variable);
    }
    // Reached on a failed lookup too, so a wrong name does not hold back the state's "Done" event.
    Finish();
}

void AddToVariableAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    const MachineVariable* v = m.FindVariable(variable);
    if (!v) {
        // Gathered only for a miss, as candidates for the suggested name.
        std::vector<std::string_view> names;
        for (const MachineVariable& each : m.variables)
            names.push_back(each.name);
        Report(problems, "variable", UnknownName("variable", variable, names));
    } else if (v->kind != VariableKind::Integer) {
        Report(problems, "variable", fmt::format("\"{}\" holds {}, not a whole number", variable, KindName(v->kind)));
    }
}

} // namespace Mirrowen::Engine
