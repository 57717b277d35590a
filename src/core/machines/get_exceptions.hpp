// A state-machine action that finds, among a set of integer variables, the value that occurs a given number of
// times (the odd one out of three when the count is 1), stores it and sends an event.
#pragma once

#include <string>
#include <vector>

#include "engine/machine/machine_action.hpp"

namespace Mirrowen::Core {

class GetExceptions : public Engine::MachineAction {
public:
    // Integer variables of its machine; an empty name is skipped, as is an unset variable.
    std::vector<std::string> intVariables;
    std::string groupEvent;
    // Takes the value found; may be empty.
    std::string storedValue;
    int searchCount = 0;
    // When set, only this variable's value counts as found.
    std::string searchValue;
    bool everyFrame = false;

private:
    void Enter() override;
    void Frame() override { Search(); }
    void Search();
};

} // namespace Mirrowen::Core
