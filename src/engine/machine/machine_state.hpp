// The states of a state machine and the transitions between them: plain registered data, so that scenes write them
// and copies and saves take them like any other field.
#pragma once

#include <string>
#include <vector>

namespace Mirrowen::Engine {

// On the named event, go to the named state.
struct MachineTransition {
    std::string event;
    std::string to;
    bool operator==(const MachineTransition&) const = default;
};

// A state's actions are the machine's action components that name it; see MachineAction.
struct MachineState {
    std::string name;
    std::vector<MachineTransition> transitions;
    bool operator==(const MachineState&) const = default;
};

} // namespace Mirrowen::Engine
