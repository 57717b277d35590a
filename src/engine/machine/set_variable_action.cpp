/*
 * Copies a fixed value or another variable's value into a variable of the machine, once or on each
 * frame. Apply does the work for both Enter and Frame, and TakeValueFrom decides whether the value
 * fits.
 */
#include "engine/log/log.hpp"
#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(SetVariableAction, MachineAction, variable, value, fromVariable, everyFrame);

void SetVariableAction::Apply() const {
    Ref<StateMachine> m = Machine();
    MachineVariable* v = m ? m->FindVariable(variable) : nullptr;
    if (!v)
        return;
    // TakeValueFrom also fails for an unset source, so IsSet tells that quiet case from a real
    // mismatch: a Float of 2.5 for an Integer variable is warned about, an unset Float is not.
    const MachineVariable* from = &value;
    if (!fromVariable.empty()) {
        from = m->FindVariable(fromVariable);
        if (!from)
            return;
    }
    // An unset source leaves the variable as it is.
    if (!v->TakeValueFrom(*from) && from->IsSet())
        LogWarning("{}: cannot put {} into {}", Describe(this), from->Describe(), v->Describe());
}

void SetVariableAction::Enter() {
    Apply();
    // With `everyFrame` nothing here finishes the action, so it keeps applying until the state is
    // left and holds back "Done".
    if (!everyFrame)
        Finish();
}

void SetVariableAction::Frame() {
    Apply();
}

void SetVariableAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    std::vector<std::string_view> names;
    for (const MachineVariable& v : m.variables)
        names.push_back(v.name);
    const MachineVariable* v = m.FindVariable(variable);
    if (!v)
        Report(problems, "variable", UnknownName("variable", variable, names));
    // Kinds are compared only when both variables exist, so an unknown name does not bring a
    // second message about its kind.
    if (!fromVariable.empty()) {
        const MachineVariable* f = m.FindVariable(fromVariable);
        if (!f)
            Report(problems, "fromVariable", UnknownName("variable", fromVariable, names));
        else if (v && f->kind != v->kind)
            Report(problems, "fromVariable",
                   fmt::format("\"{}\" holds {}, \"{}\" {}", fromVariable, KindName(f->kind), variable,
                               KindName(v->kind)));
    }
}

} // namespace Mirrowen::Engine
