/*
 * Ties an action to its machine, which is looked up by name on the owner at each call and not
 * kept.
 */
#include "engine/machine/machine_action.hpp"

#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(MachineAction, Component, state, machine);

Ref<StateMachine> MachineAction::Machine() const {
    return StateMachine::Find(Owner(), machine);
}

void MachineAction::SendEvent(std::string_view event) const {
    // An empty name means there is nothing to send.
    if (event.empty())
        return;
    if (Ref<StateMachine> m = Machine())
        m->SendEvent(event);
}

void MachineAction::Check(const StateMachine&, std::vector<MachineProblem>&) const {}

// The problem keeps a pointer to this action, so it must not be read after the action is gone.
void MachineAction::Report(std::vector<MachineProblem>& problems, std::string_view field, std::string message) const {
    problems.push_back({this, std::string(field), std::move(message)});
}

} // namespace Mirrowen::Engine
