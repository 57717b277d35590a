/*
 * Calls a named operation on an object through CallByName, with a fixed argument, a machine
 * variable's value or none. Check walks the same components and parents that the call would and
 * reports a name that none of them declares.
 */
#include <algorithm>

#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(CallOperationAction, MachineAction, target, operation, argument, argumentVariable, upwards);

void CallOperationAction::Enter() {
    // Done before the call, so the early return below also leaves the action finished, and an
    // operation that looks at the machine already sees it so.
    Finish();
    const SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (!o)
        return;
    const MachineVariable* arg = argument.IsSet() ? &argument : nullptr;
    // A named variable replaces the fixed `argument` altogether. If it is unknown or unset, the
    // call goes out with no argument and does not fall back on `argument`.
    if (!argumentVariable.empty()) {
        Ref<StateMachine> m = Machine();
        arg = m ? m->FindVariable(argumentVariable) : nullptr;
        if (arg && !arg->IsSet())
            arg = nullptr;
    }
    CallByName(*o, operation, arg, upwards);
}

void CallOperationAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    if (!argumentVariable.empty() && !m.FindVariable(argumentVariable)) {
        std::vector<std::string_view> names;
        for (const MachineVariable& v : m.variables)
            names.push_back(v.name);
        Report(problems, "argumentVariable", UnknownName("variable", argumentVariable, names));
    }
    const SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    // A target that is named but gives no object has no components to search, so nothing is said
    // about the operation.
    if (!o)
        return;
    // The receivers stand in the scene already, so a name none of them has is a mistake.
    std::vector<std::string_view> known;
    for (const Transform* t = &o->GetTransform(); t; t = upwards ? t->Parent() : nullptr)
        for (const Component* c : t->Owner().Components())
            for (const TypeInfo* type = &c->Type(); type; type = type->Base())
                for (const OperationInfo& op : type->OwnOperations()) {
                    if (op.name == operation)
                        return;
                    known.push_back(op.name);
                }
    Report(problems, "operation", UnknownName("operation", operation, known));
}

} // namespace Mirrowen::Engine
