/*
 * Collects the state names first, then tests the start state, transitions and variables against
 * the machine's own data, and last lets the actions that belong to the machine add problems of
 * their own. A problem does not stop the walk, so one call can return several. UnknownName words
 * the misses, here and in the actions' checks, and CheckEvent compares an event with the list that
 * EventsOf builds from the transitions.
 */
#include "engine/machine/machine_check.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/machine/machine_action.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string_view>& known) {
    std::string text = fmt::format("unknown {} \"{}\"", what, name);
    // NearestName gives an empty string when it has nothing to suggest, and the message then ends
    // after the quoted name.
    if (const std::string near = NearestName(name, known); !near.empty())
        text += fmt::format("; did you mean \"{}\"?", near);
    return text;
}

// The views point into the machine's transitions, so the result holds only while those stay
// unchanged. An event used by several transitions is listed once, in order of first use, with the
// states' events before those of `anyState`.
std::vector<std::string_view> EventsOf(const StateMachine& m) {
    std::vector<std::string_view> events;
    auto add = [&](const std::vector<MachineTransition>& ts) {
        for (const MachineTransition& t : ts)
            if (std::find(events.begin(), events.end(), t.event) == events.end())
                events.push_back(t.event);
    };
    for (const MachineState& s : m.states)
        add(s.transitions);
    add(m.anyState);
    return events;
}

void CheckEvent(const StateMachine& m, const Object* component, std::string_view field, std::string_view event,
                std::vector<MachineProblem>& problems) {
    if (event.empty())
        return;
    // `m` is the machine that would receive the event, which need not be the one the component
    // belongs to.
    const std::vector<std::string_view> events = EventsOf(m);
    if (std::find(events.begin(), events.end(), event) == events.end())
        problems.push_back({component, std::string(field), UnknownName("event", event, events)});
}

std::vector<MachineProblem> CheckMachine(const StateMachine& m) {
    std::vector<MachineProblem> problems;
    auto report = [&](const Object* where, std::string field, std::string message) {
        problems.push_back({where, std::move(field), std::move(message)});
    };
    // Filled completely before any reference is checked, so that a suggestion can name a state
    // that stands later in the list than the transition pointing to it.
    std::vector<std::string_view> stateNames;
    for (std::size_t i = 0; i < m.states.size(); ++i) {
        // Compared with earlier names only, so of two states called "Full" at 0 and 2 just
        // states[2].name is reported. Nameless states get the first message and are not called
        // duplicates of each other.
        const std::string& name = m.states[i].name;
        if (name.empty())
            report(&m, fmt::format("states[{}].name", i), "a state needs a name");
        else if (std::find(stateNames.begin(), stateNames.end(), name) != stateNames.end())
            report(&m, fmt::format("states[{}].name", i), fmt::format("a second state \"{}\"", name));
        stateNames.push_back(name);
    }
    auto checkState = [&](std::string field, std::string_view name) {
        if (!m.FindState(name))
            report(&m, std::move(field), UnknownName("state", name, stateNames));
    };
    // A machine may leave its start state empty; only a name that was given is looked up.
    if (!m.startState.empty())
        checkState("startState", m.startState);
    auto checkTransitions = [&](const std::string& prefix, const std::vector<MachineTransition>& ts) {
        // The event and the destination are tested separately, so one transition can yield two
        // problems. With the prefix "anyState", the third transition's fields are
        // "anyState[2].event" and "anyState[2].to".
        for (std::size_t i = 0; i < ts.size(); ++i) {
            if (ts[i].event.empty())
                report(&m, fmt::format("{}[{}].event", prefix, i), "a transition needs an event");
            checkState(fmt::format("{}[{}].to", prefix, i), ts[i].to);
        }
    };
    for (std::size_t i = 0; i < m.states.size(); ++i)
        checkTransitions(fmt::format("states[{}].transitions", i), m.states[i].transitions);
    checkTransitions("anyState", m.anyState);

    std::vector<std::string_view> variableNames;
    for (std::size_t i = 0; i < m.variables.size(); ++i) {
        const MachineVariable& v = m.variables[i];
        // As with states, the later of two equal names is the one reported.
        if (std::find(variableNames.begin(), variableNames.end(), v.name) != variableNames.end())
            report(&m, fmt::format("variables[{}].name", i), fmt::format("a second variable \"{}\"", v.name));
        variableNames.push_back(v.name);
        if (v.kind == VariableKind::Object && !v.objectType.empty() && !TypeRegistry::Get().Find(v.objectType))
            report(&m, fmt::format("variables[{}].objectType", i),
                   fmt::format("unknown type \"{}\"{}", v.objectType, [&] {
                       const std::string near = TypeRegistry::Get().Nearest(v.objectType, TypeKind::Object);
                       return near.empty() ? std::string() : fmt::format("; did you mean \"{}\"?", near);
                   }()));
        // Accepts refuses a value when the declared type is unknown, so a misspelt `objectType` on
        // a variable that holds an object gives this problem as well as the one above.
        if (v.kind == VariableKind::Object && v.object && !v.Accepts(v.object.Get()))
            report(&m, fmt::format("variables[{}].object", i),
                   fmt::format("holds a {}, not a {}", v.object->Type().Name(), v.objectType));
    }

    for (const Ref<MachineAction>& a : m.Owner().GetAll<MachineAction>()) {
        // An action naming a machine that the object lacks belongs to none of them, yet each
        // machine on the object meets it here. Only the first machine reports it: with two
        // machines, the mistake appears once when both are checked.
        if (!a->machine.empty() && !StateMachine::Find(m.Owner(), a->machine)) {
            if (&m == StateMachine::Find(m.Owner()).Get())
                report(a.Get(), "machine", fmt::format("no machine \"{}\" on this object", a->machine));
            continue;
        }
        // Actions of another machine on the same object are left to that machine's check.
        if (a->Machine() != &m)
            continue;
        if (!m.FindState(a->state))
            report(a.Get(), "state", UnknownName("state", a->state, stateNames));
        // Runs even when the action's state is unknown, so its other names are checked in the same
        // pass.
        a->Check(m, problems);
    }
    return problems;
}

} // namespace Mirrowen::Engine
