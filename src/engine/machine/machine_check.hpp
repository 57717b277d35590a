// Checks a machine's names before it runs: states, events, variables and operations that do not resolve.
//
// Each problem names the component and the registered field it is about ("states[1].transitions[0].to"), so that the
// content checker can put the scene's file and line in front of the message.
#pragma once

#include <string>
#include <vector>

namespace Mirrowen::Engine {

class Object;
class StateMachine;

struct MachineProblem {
    const Object* component = nullptr; // the machine or one of its actions
    std::string field;
    std::string message;
};

// The machine's own problems and those its actions report.
std::vector<MachineProblem> CheckMachine(const StateMachine& machine);

// "unknown state \"Ful\"; did you mean \"Full\"?" from a name and the names it could have been.
std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string_view>& known);

} // namespace Mirrowen::Engine

namespace Mirrowen::Engine {
// The events some transition of the machine takes.
std::vector<std::string_view> EventsOf(const StateMachine& machine);
// Reports an event name that no transition of the machine takes; an empty name is fine.
void CheckEvent(const StateMachine& machine, const Object* component, std::string_view field, std::string_view event,
                std::vector<MachineProblem>& problems);
} // namespace Mirrowen::Engine
