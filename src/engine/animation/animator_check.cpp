/*
 * Checks an animator's controller against the object it sits on and returns the problems as pairs
 * of a field path and a message. It first gathers the known states, parameters and operations,
 * then tests each name the controller refers to against those lists, and each track's path against
 * the objects below. Nothing is changed or played, and the checking goes on after a problem, so
 * one call can report several.
 */
#include "engine/animation/animator_check.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

namespace {
std::string Unknown(std::string_view what, std::string_view name, const std::vector<std::string_view>& known) {
    std::string text = fmt::format("unknown {} \"{}\"", what, name);
    // The suggestion is added only when NearestName finds one; otherwise the text ends after the
    // unknown name.
    if (const std::string near = NearestName(name, known); !near.empty())
        text += fmt::format("; did you mean \"{}\"?", near);
    return text;
}
} // namespace

std::vector<AnimatorProblem> CheckAnimator(const Animator& animator) {
    std::vector<AnimatorProblem> problems;
    const AnimatorController& c = animator.controller;
    // These views point into the controller and the type descriptions, so they serve only within
    // this call.
    std::vector<std::string_view> states, parameters, operations;
    for (const AnimatorState& s : c.states)
        states.push_back(s.name);
    for (const AnimatorParameter& p : c.parameters)
        parameters.push_back(p.name);
    for (const Component* component : animator.Owner().Components())
        for (const TypeInfo* type = &component->Type(); type; type = type->Base())
            for (const OperationInfo& op : type->OwnOperations())
                operations.push_back(op.name);
    auto has = [](const std::vector<std::string_view>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // States are found with the layer's prefix too, as Play finds them.
    auto isState = [&](std::string_view name) {
        // With layer "Base Layer", the name "Base Layer.open" is looked up as "open".
        const std::string prefix = c.layer + ".";
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
        return has(states, name);
    };

    // An empty default is no problem, as Setup then starts in the first state.
    if (!c.defaultState.empty() && !isState(c.defaultState))
        problems.push_back({"controller.defaultState", Unknown("state", c.defaultState, states)});
    // Shared by the any-state list and each state's own. The prefix makes the path point at the
    // exact entry, such as "controller.states[1].transitions[0].to".
    auto transitions = [&](const std::string& prefix, const std::vector<AnimatorTransition>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const AnimatorTransition& t = list[i];
            if (!isState(t.to))
                problems.push_back({fmt::format("{}[{}].to", prefix, i), Unknown("state", t.to, states)});
            for (std::size_t j = 0; j < t.conditions.size(); ++j)
                if (!has(parameters, t.conditions[j].parameter))
                    problems.push_back({fmt::format("{}[{}].conditions[{}].parameter", prefix, i, j),
                                        Unknown("parameter", t.conditions[j].parameter, parameters)});
        }
    };
    transitions("controller.anyState", c.anyState);
    for (std::size_t s = 0; s < c.states.size(); ++s) {
        const std::string state = fmt::format("controller.states[{}]", s);
        transitions(state + ".transitions", c.states[s].transitions);
        const AnimationClip& clip = c.states[s].clip;
        // An empty path means the animator's own object and needs no search. Others use the same
        // Find as Enter, so the answer holds for the objects present now.
        for (std::size_t i = 0; i < clip.tracks.size(); ++i)
            if (const std::string& path = clip.tracks[i].path; !path.empty() && !animator.GetTransform().Find(path))
                problems.push_back({fmt::format("{}.clip.tracks[{}].path", state, i),
                                    fmt::format("no object \"{}\" below {}", path, animator.Owner().Name())});
        // Compares names alone; whether the operation's argument type suits the event is not
        // tested here.
        for (std::size_t i = 0; i < clip.events.size(); ++i)
            if (!has(operations, clip.events[i].operation))
                problems.push_back({fmt::format("{}.clip.events[{}].operation", state, i),
                                    Unknown("operation", clip.events[i].operation, operations)});
    }
    return problems;
}

} // namespace Mirrowen::Engine
