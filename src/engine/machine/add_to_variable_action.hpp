// Adds a whole number to an integer variable of its machine: a counter that a state counts up or down. An unset
// variable counts from 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine/machine_action.hpp"

namespace Mirrowen::Engine {

class AddToVariableAction : public MachineAction {
public:
    std::string variable;
    std::int32_t amount = 1;

    void Check(const StateMachine& machine, std::vector<MachineProblem>& problems) const override;

private:
    void Enter() override;
};

} // namespace Mirrowen::Engine
